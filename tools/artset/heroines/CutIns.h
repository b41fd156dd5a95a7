// The match's cut-in animations of the art set: sprite-animation data in the engine's format
// (engine/anim/SpriteAnimData.h) and the picture of its one texture slot.
#pragma once

#include <string>
#include <vector>

#include "tools/artset/kit/Picture.h"

namespace artset {

struct CutIn {
  std::string name;     // the animation's entry, "prefab/<name>.json", and its one clip
  std::string texture;  // the texture slot, a picture of the same name in the bundle
  std::string data;     // the JSON text
  Picture picture{1, 1};
};

// A banner that sweeps in from the left, a spinning star above it, and fades out: `frames`
// frames at 30 per second; `hue` colours the banner. A cut-in's main animation, mirrored for
// the other side.
CutIn MakeCutIn(const std::string& name, float hue, int frames);
// The caption shown over the banner while it stands: a cut-in's text animation, which is never
// mirrored.
CutIn MakeCaption(const std::string& name, const std::string& caption, int frames);

// The match's event cut-ins share one banner sheet per bundle, a banner of each colour, and
// show the first player of each side: the texture slots "cutin_player_00" and
// "cutin_enemy_00", which the demo player fills with the heroines' cut-in pictures (512 x 256,
// her portrait on the left half, which is what the cut-in shows, so a mirrored play shows no
// mirrored text).
inline constexpr const char* kBannerSheet = "cutin_banners";
inline constexpr const char* kCutInSlots[] = {"cutin_player_00", "cutin_enemy_00"};
// The banner sheet of these hues, in this order, and the spark.
Picture BannerSheet(const std::vector<float>& hues);
// A slot's stand-in: transparent, so a side the demo gives no player shows nothing.
Picture CutInSlotStandIn();
// The animation data of a match cut-in: banner `row` of a sheet of `rows` sweeping in with both
// players above it and the spark, `frames` frames at 30 per second; mirrored for the other
// side. A prompt's players stand right of the centre, away from the command panel, which is
// on the left whenever the prompt is not mirrored.
std::string MatchCutInData(const std::string& name, int row, int rows, int frames, bool is_prompt);

}  // namespace artset

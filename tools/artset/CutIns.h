// The match's cut-in animations of the art set: sprite-animation data in the engine's format
// (engine/anim/SpriteAnimData.h) and the picture of its one texture slot.
#pragma once

#include <string>

#include "tools/artset/Picture.h"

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

}  // namespace artset

#pragma once

// The Lune fountain's draw production: a stone fountain under a rising moon in a starry night.
// The first stage drops a glowing wish into the basin, whose water ripples and lights up, and
// the fountain's jet rises, scattering drops; the second surges the jet into a column of light
// that bursts in rays and sparkles until white fills the screen before the result. One sheet,
// two animations of one part tree.

#include <string>
#include <utility>
#include <vector>

namespace artset {

// The animations the fountain scene plays, in the order it plays them.
inline constexpr const char* kFountainAnimations[] = {"LuneFoutain_1", "LuneFoutain_2"};
// The sound both stages play (the wish landing, the surge): the one the fountain scene loads.
inline constexpr const char* kFountainSound = "SE:5035";

// Part indexes of the tree both animations share, drawn in this order.
enum FountainPart {
  kFountainRoot,
  kFountainSky,
  kFountainHalo,
  kFountainMoon,
  kFountainSkyStar,                      // six stars of the night sky
  kFountainGlow = kFountainSkyStar + 6,  // the water's light, behind the fountain
  kFountainPillar,
  kFountainJet,  // the water column: it grows up from its foot
  kFountainBowl,
  kFountainBasin,
  kFountainDrop,  // six drops
  kFountainRipple = kFountainDrop + 6,
  kFountainRipple2,
  kFountainWish,
  kFountainRays,
  kFountainSpark,  // eight sparkles of the burst
  kFountainWhite = kFountainSpark + 8,
  kFountainPartCount
};
// Where the jet's foot stands (inside the upper bowl) and how tall its picture is, in pixels
// of the animation; the water surface of the basin, where the wish and the drops land.
inline constexpr float kJetFootY = -20, kJetH = 256, kBasinWaterY = -170;

// (entry name, bytes) of the bundle "ssp5/ssp_lunefoutain".
std::vector<std::pair<std::string, std::string>> FountainDrawBundle();

}  // namespace artset

// The players' speech effect the match ships among its resources: the band a player's line
// stands on, blue for the opponent and pink for the user's side, and the sprite animation that
// plays it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/artset/kit/Picture.h"

namespace artset {

// Shipped: "League/effect_sptalk_tex/effect_sptalk_blue" and "..._pink" (360 x 120: the band,
// 360 x 90 as the speech scene draws it, in the lower rows, and the white shine that sweeps
// over it in the top rows) and their pictures.
std::vector<std::pair<std::string, Picture>> ShippedSpeechEffectPictures();

// Shipped below the resources folder, path and bytes: the animation
// "League/effect_sptalk_tex/effect_sptalk.json", whose one texture slot "effect_sptalk_pink"
// the match swaps for a side's band. Its one clip loops: the band breathes while the shine
// sweeps across it once a second and a half.
std::vector<std::pair<std::string, std::string>> ShippedSpeechEffectFiles();

}  // namespace artset

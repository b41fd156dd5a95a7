// The players' speech effect the match ships among its resources: the band a player's line
// stands on, blue for the opponent and pink for the user's side.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/artset/kit/Picture.h"

namespace artset {

// Shipped: "League/effect_sptalk_tex/effect_sptalk_blue" and "..._pink" (360 x 90, the size
// the speech scene's band is drawn at) and their pictures.
std::vector<std::pair<std::string, Picture>> ShippedSpeechEffectPictures();

}  // namespace artset

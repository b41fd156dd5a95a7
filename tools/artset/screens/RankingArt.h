// The ranking hub's shipped pictures: the badge beside its event tile, one for an ordinary
// event ranking and one for a special event.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/artset/kit/Picture.h"

namespace artset {

// Shipped: path below the resources folder (without ".png") and its picture.
std::vector<std::pair<std::string, Picture>> ShippedRankingPictures();

}  // namespace artset

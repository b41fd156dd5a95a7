// The team battle ranking's costume pictures, below "cmn/": the costume ("costume/0001.png",
// 256 px) and its icon ("costume/icon_0001.png", 96 px).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/artset/Picture.h"

namespace artset {

// None (with `error`) when the font cannot be opened.
std::optional<std::vector<std::pair<std::string, Picture>>> TeamBattleCostumePictures(
    std::string* error);

}  // namespace artset

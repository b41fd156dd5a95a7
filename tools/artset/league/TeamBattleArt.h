// The team battle's pictures, below "cmn/": the ranking's costume ("costume/0001.png", 256 px)
// and its icon ("costume/icon_0001.png", 96 px), and the side select's side-choice picture of
// the sample world's battle ("team_btl/6001_team_select.png", 800 x 360).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/artset/kit/Picture.h"

namespace artset {

// None (with `error`) when the font cannot be opened.
std::optional<std::vector<std::pair<std::string, Picture>>> TeamBattlePictures(
    std::string* error);

}  // namespace artset

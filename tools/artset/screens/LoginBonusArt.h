// The login bonus's runtime sheets: "c32_login_bonus_v5_4_0" (the day stamp "stamp", the
// heroine day's back "face120_back" and frame "face120_border_touchable", the built-in title
// "text_login_bonus"), "login_bonus_v5_4_0_2" (one cell named after it: loaded, nothing picked)
// and the shared interface sheet "c32_ui_v5" (the plate "item_back" the cells tint, and a cell
// named after the sheet). Pale pictures, so a renderer's colour tints them.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/artset/kit/SheetPicture.h"

namespace artset {

std::optional<std::vector<std::pair<std::string, SheetPicture>>> LoginBonusSheets(
    std::string* error);

}  // namespace artset

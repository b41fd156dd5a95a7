// The skill and parameter icon sheets the resources folder ships: the rarity gems with the
// active-skill icons and pictures, the passive and parameter-up skill icons, and the
// ex-status parameter icons.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/artset/kit/SheetPicture.h"

namespace artset {

struct ShippedSheet {
  std::string path;  // below the resources folder, without extension
  SheetPicture sheet;
};

struct PlateCell {
  std::string name;
  Picture picture;
};

// A round plate of `size` px with a short caption, none when empty (the skill icons, the
// board's node icons); none, with `error`, when the font cannot be opened.
std::optional<Picture> Plate(int size, Rgba color, const std::string& caption, std::string* error);
// Cells of one size per row, their frame list counted from the bottom edge.
SheetPicture Pack(const std::vector<std::vector<PlateCell>>& rows);

// "Texture/Icon/rarity_materials" (rarity gems "rarity_a" ... "rarity_snr"; per active skill
// type and the sub-passive skill "icon_<number:07>" at 64 px and "<number:08>" at 96 px; the
// emblem's notice mark "mark_notice"),
// "Texture/Icon/pskill_icon" and "Texture/Icon/param_up_skill_icon" (cells named by item
// image id; "99999999" stands for an item without a picture of its own) and
// "Texture/Icon/ex_status_icon" ("param_1" shoot ... "param_5" stamina). None, with `error`,
// when the font cannot be opened.
std::optional<std::vector<ShippedSheet>> ShippedSkillIconSheets(std::string* error);

}  // namespace artset

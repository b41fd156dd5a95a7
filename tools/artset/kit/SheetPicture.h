// Picture sheets: named cells drawn in rows, with their frame list in the engine's sprite-sheet
// format (frames counted from the picture's bottom edge).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/artset/kit/Picture.h"

namespace artset {

struct SheetCell {
  std::string name;
  std::string text;
  Rgba ink;
  // Drawn behind the text when not transparent.
  Rgba plate{0, 0, 0, 0};
  // The plate as a coin (a disc with a darker rim) rather than the cell's square.
  bool disc = false;
};

// Cells of one size side by side; text of `px` font pixels (0: the cell's height less 4).
struct SheetRow {
  int w = 0, h = 0, px = 0;
  std::vector<SheetCell> cells;
};

struct SheetPicture {
  Picture picture{1, 1};
  // {"pixelsPerUnit": 100, "frames": [...]}
  std::string frames;
};

// The rows from the top down; none (with `error`) when the font cannot be opened.
std::optional<SheetPicture> DrawSheet(const std::vector<SheetRow>& rows, std::string* error);

// Ten cells named `prefix` + digit, each showing its digit.
SheetRow DigitRow(const std::string& prefix, int w, int h, Rgba ink);

// A sheet the screens load at run time by its picture's base name ("icon_position" for
// "common/icon_position.png"): the half-time slot's position marks ("text_<fw|mf|df|gk><1..11>"
// on the position's colour, "posi_<word>") and its bonus digits ("event_point_<0..9>").
struct RuntimeSheet {
  std::string name;
  std::vector<SheetRow> rows;
};
const std::vector<RuntimeSheet>& RuntimeSheets();

}  // namespace artset

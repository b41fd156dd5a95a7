#pragma once

// One row of a story script as the player reads it, and the script text read into its rows.
// A script is one JSON object whose member values are the rows, played in file order; row
// values are read through their text (numbers may come as numbers or texts).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/record/Value.h"

namespace Adv {

struct AdvRow {
  int32_t bg = -1;
  int32_t chara = -1;
  int32_t face = -1;
  int32_t appearance = 0;
  int32_t balloon = -1;
  int32_t center = 0;
  std::string serif;
  std::string name;
  std::string script;
  std::string param0;
  std::string param1;
};

// The row; with `error`, a required key ("bg", "chara", "face", "appearance", "balloon")
// that is missing or not a number, or an optional number that does not read, is reported
// there (the keys keep their defaults).
AdvRow ReadRow(const Dict& row, std::string* error = nullptr);

// The rows of a script text; false (logged, with the scenario id) when the text is not a JSON
// object of rows.
bool ReadScriptRows(const std::string& text, const std::string& adv_id, std::vector<Dict>& rows);

}  // namespace Adv

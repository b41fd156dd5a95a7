#pragma once

// One row of a story script as the player reads it, and the script text read into its rows.
// A script is one JSON object whose member values are the rows, played in file order; row
// values are read through their text (numbers may come as numbers or texts).

#include <cstddef>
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

// The largest script read, in bytes and in rows: a story of a few hundred rows takes well
// under a tenth of either; a script past them is refused whole rather than played for ever.
inline constexpr std::size_t kMaxScriptBytes = 2u << 20;
inline constexpr std::size_t kMaxScriptRows = 5000;

// The rows of a script text; false (logged, with the scenario id) when the text is not a JSON
// object of rows, or is past kMaxScriptBytes or kMaxScriptRows.
bool ReadScriptRows(const std::string& text, const std::string& adv_id, std::vector<Dict>& rows);

// The portrait key of a row showing a heroine: her id in four digits followed by the
// appearance's last four ("{0:D4}{1:D4}" read as one number); none for a heroine id outside
// 0 to 9999 or a negative appearance.
std::optional<int32_t> PortraitKey(int32_t chara, int32_t appearance);

}  // namespace Adv

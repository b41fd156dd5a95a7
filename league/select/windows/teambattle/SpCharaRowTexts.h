#pragma once

// The bonus line of a special-heroine row: its label, "+bonus" ("+??" for a heroine the user
// does not own) and the unit, by the row's kind (team battle points or event points).

#include <cstdint>
#include <string>

class CharaSpDataM_IF;

namespace League2Select {

struct SpCharaBonusTexts {
  std::string pt_name;
  std::string bonus;
  std::string unit;
  bool operator==(const SpCharaBonusTexts&) const = default;
};

SpCharaBonusTexts GetSpCharaBonusTexts(const CharaSpDataM_IF& row, int32_t bonus_val, bool is_get);

}  // namespace League2Select

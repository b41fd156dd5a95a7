// Splitting a skill cut-in's demo id ("sp_{skill type word}_{effect id}", most often followed
// by the cut-in's own "_{part}") into the parts its animation bundle is requested by.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace LeagueGame2 {

struct SkillDemoId {
  std::string skill_type_name;
  int32_t effect_id = 0;
};

// Decimal digits only (no sign, no space) that fit a 32-bit integer; none otherwise.
std::optional<int32_t> ParseDecimalDigits(std::string_view digits);

// The parts, or none (logged) unless the id is "sp_", a skill type word the skills know, "_"
// and decimal digits only that fit a 32-bit integer, then the end or "_" and anything.
std::optional<SkillDemoId> ParseSkillDemoId(std::string_view demo_id);

}  // namespace LeagueGame2

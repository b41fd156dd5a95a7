// The skill cut-in id split, checked against the skills' own type words.
#include "match/presentation/demo/SkillDemoId.h"

#include <algorithm>

#include "data/skill/SkillDataActive.h"
#include "foundation/common/CommonLog.h"
#include "foundation/record/NumberText.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace LeagueGame2 {

namespace {

// Splits a cut-in id such as "sp_shoot_0012_01" into its skill type word and its number.
// ParseSkillDemoId cuts the id from left to right, and a failed check ends in Refuse, which logs
// the whole id and gives back none. The word is compared with the names SkillDataActive itself
// produces, so no second list of words has to be kept in step here.
constexpr std::string_view kPrefix = "sp_";

// Fills a throwaway skill for each type number below NUM and asks it for its name. A type named
// "null" is passed over, so an id holding that word is refused.
bool IsKnownSkillTypeName(std::string_view word) {
  using TYPE = SkillDataActive::SKILL_TYPE;
  for (int32_t type = 0; type < static_cast<int32_t>(TYPE::NUM); ++type) {
    SkillDataActive skill;
    Dict row{{"skill_type", std::to_string(type)}};
    ReadStatus ignored;  // only the type is wanted from this row
    skill.SetSkillData(&row, ignored);
    const std::string name = skill.GetSkillTypeName();
    if (name != "null" && name == word) return true;
  }
  return false;
}

std::optional<SkillDemoId> Refuse(std::string_view demo_id) {
  CommonLog::LogError("not a skill cut-in id: \"" + std::string(demo_id) + "\"");
  return std::nullopt;
}

}  // namespace

std::optional<int32_t> ParseDecimalDigits(std::string_view digits) {
  // The test for empty is needed because all_of is true for an empty range.
  const bool only_digits = !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) {
    return c >= '0' && c <= '9';
  });
  return only_digits ? NumberText::ParseInt32(digits) : std::nullopt;
}

std::optional<SkillDemoId> ParseSkillDemoId(std::string_view demo_id) {
  if (!demo_id.starts_with(kPrefix)) return Refuse(demo_id);
  const std::string_view rest = demo_id.substr(kPrefix.size());
  const std::size_t split = rest.find('_');
  if (split == std::string_view::npos) return Refuse(demo_id);
  const std::string_view word = rest.substr(0, split);
  // The cut-in's own parts may follow the effect id ("sp_shoot_0012_01"); they name no bundle.
  std::string_view digits = rest.substr(split + 1);
  // With no further '_', find gives npos and substr keeps everything: "0012_01" and "0012" both
  // leave "0012".
  digits = digits.substr(0, digits.find('_'));
  const std::optional<int32_t> effect_id = ParseDecimalDigits(digits);
  if (!effect_id || !IsKnownSkillTypeName(word)) return Refuse(demo_id);
  return SkillDemoId{std::string(word), *effect_id};
}

}  // namespace LeagueGame2

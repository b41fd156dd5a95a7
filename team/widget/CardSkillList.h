// The skills a card shows in row order: its costume's skill and sub skill, its learned
// skills and its nova skill.
#pragma once

#include <memory>
#include <vector>

namespace StdChara {
class CharaDataEx;
}
class SkillData;

namespace Team {

enum class SkillRows {
  // The detail pop-up: every learned skill's record and always a nova row (null without one).
  DETAIL_WINDOW,
  // The card skill list: a learned entry with a negative id is an empty row, and the nova row
  // only when the card has one.
  SKILL_LIST,
};

// Entries may be null: such a row stays empty. The costume's skill row exists only when the
// skill does; its sub-skill row always.
std::vector<std::shared_ptr<SkillData>> MakeCardSkillList(const StdChara::CharaDataEx& card,
                                                          SkillRows rows);

}  // namespace Team

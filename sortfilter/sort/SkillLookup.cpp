// Skill lookups of the comparators.

#include "sortfilter/sort/SkillLookup.h"

#include <string>

#include "core/game/GameMgr.h"
#include "data/skill/SkillDataActive.h"
#include "data/skill/SkillDataParamUp.h"
#include "data/skill/SkillDataPassive.h"
#include "sortfilter/sort/SortFilterObject.h"

namespace SortProcessUtility {

// The caller shares ownership and must hold the pointer while it uses a view from the functions
// below.
std::shared_ptr<SkillData> SkillOf(int32_t skill_id) {
  auto skill = GameLib::GameMgr::GetSkillData(skill_id);
  if (!skill) throw MissingValueError("no skill " + std::to_string(skill_id));
  return skill;
}

const SkillDataActive& ActiveOf(const SkillData& skill) {
  // The cast tests the object's real class, not its category field. The result refers to the same
  // skill and copies nothing.
  const auto* view = dynamic_cast<const SkillDataActive*>(&skill);
  if (!view) throw InvalidCastError("skill " + std::to_string(skill._skill_id) + " is not active");
  return *view;
}

// Used for both the kind and the bonus sum of passive skills, so a wrong class stops the
// comparison before either is read.
const SkillDataPassive& PassiveOf(const SkillData& skill) {
  const auto* view = dynamic_cast<const SkillDataPassive*>(&skill);
  if (!view) throw InvalidCastError("skill " + std::to_string(skill._skill_id) + " is not passive");
  return *view;
}

// A failed cast raises a different error type here than in the two views above, which matters to
// code that catches by type.
const SkillDataParamUp& ParamUpOf(const SkillData& skill) {
  const auto* view = dynamic_cast<const SkillDataParamUp*>(&skill);
  if (!view)
    throw NullObjectError("skill " + std::to_string(skill._skill_id) + " is not parameter-up");
  return *view;
}

}  // namespace SortProcessUtility

#pragma once

// The skill records comparators read, looked up again at every comparison, and their typed
// views; a missing skill or a view of the wrong class throws the errors the chain reports.

#include <cstdint>
#include <memory>

class SkillData;
class SkillDataActive;
class SkillDataPassive;
class SkillDataParamUp;

namespace SortProcessUtility {

// MissingValueError when no skill has that id.
std::shared_ptr<SkillData> SkillOf(int32_t skill_id);
// InvalidCastError for a skill of another class.
const SkillDataActive& ActiveOf(const SkillData& skill);
const SkillDataPassive& PassiveOf(const SkillData& skill);
// NullObjectError for a skill that is not a parameter-up skill.
const SkillDataParamUp& ParamUpOf(const SkillData& skill);

}  // namespace SortProcessUtility

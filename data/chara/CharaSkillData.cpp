/*
 * Resolves the skill record once, at construction; assigning _skill_id later leaves _skillData on
 * the earlier record.
 */
#include "data/chara/CharaSkillData.h"

#include "data/skill/SkillTable.h"

namespace StdChara {

CharaSkillData::CharaSkillData(int32_t man_id, int32_t skill_id, int32_t lern)
    : _man_id(man_id),
      _skill_id(skill_id),
      _lern(lern),
      _skillData(SkillTable::GetSkillData(skill_id)) {}

}  // namespace StdChara

#pragma once

// A card's parameter-up skill: the passive skills' bonus table, which the match adds to the
// card's base parameters.

#include "data/skill/SkillBonusTable.h"

class SkillDataParamUp : public SkillBonusTable {
 public:
  int32_t GetShoot() const { return GetParam(0); }
  int32_t GetDribble() const { return GetParam(1); }
  int32_t GetPass() const { return GetParam(2); }
  int32_t GetTechnic() const { return GetParam(3); }
};

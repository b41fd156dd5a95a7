#pragma once

// A skill of fixed bonuses to the four play parameters, with an optional event bonus; a card
// adds the bonuses of its learned passive skills to its parameters.

#include "data/skill/SkillBonusTable.h"

class SkillDataPassive : public SkillBonusTable {};

// The command types a skill command answers.

#include "match/sim/event/cmd/SkillCmdNode.h"

#include "data/skill/SkillDataActive.h"

namespace LeagueGame2 {

// Decides by asking the skill whether its command counts as a given type, so the type list stored
// in the base class is not consulted. Answers can overlap: a direct shot skill says yes to SKILL,
// SHOOT and DIRECT_SHOOT, and a pass skill to both heights. Types without a case, such as
// CANT_MOVE, give false.
bool SkillCmdNode::IsCmdType(CMD_TYPE type) const {
  using K = SkillDataActive::SKILL_TYPE;
  const SkillDataActive& s = *_skill;
  switch (type) {
    case CMD_TYPE::SKILL:
      return true;
    case CMD_TYPE::DRIBBLE:
      return s.IsSkill_Dribble();
    case CMD_TYPE::PASS_CUT:
    case CMD_TYPE::PASS_CUT_STANDBY:
      return s.IsSkill_PassCut();
    case CMD_TYPE::SLIDING:
      return s.IsSkill_Sliding();
    case CMD_TYPE::SHOOT:
      return s.IsSkill_Shoot() || s.IsSkill_DirectShoot();
    case CMD_TYPE::DIRECT_SHOOT:
      return s.IsSkill_DirectShoot();
    case CMD_TYPE::KEEPER_CATCH:
      return s.IsSkill_KeeperCatch();
    case CMD_TYPE::KEEPER_PUNCHING:
      return s.IsSkill_KeeperPunching();
    case CMD_TYPE::PASS:
    case CMD_TYPE::HI_PASS:
    case CMD_TYPE::LOW_PASS:
      return s.IsSkill_Pass();
    case CMD_TYPE::PASS_AND_GO:
      return s.IsSkillType(K::PASS_AND_GO);
    default:
      return false;
  }
}

}  // namespace LeagueGame2

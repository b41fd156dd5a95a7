// Which command types each node kind answers.

#include "match/presentation/commands/CmdNodeKinds.h"

#include <algorithm>

#include "data/skill/SkillDataActive.h"

namespace LeagueGame2 {

CmdNodeBase::CmdNodeBase(std::string id, std::string text, int32_t use_val,
                         std::string next_panel_key) {
  Setup(std::move(id), std::move(text), use_val, std::move(next_panel_key));
}

void CmdNodeBase::Setup(std::string id, std::string text, int32_t use_val,
                        std::string next_panel_key) {
  _id = std::move(id);
  _text = std::move(text);
  _use_val = use_val;
  _next_panel_ctrl_key = std::move(next_panel_key);
}

// An empty list of types gives false.
bool CmdNodeBase::IsCmdTypeOR(std::span<const CMD_TYPE> types) const {
  return std::any_of(types.begin(), types.end(), [this](CMD_TYPE t) { return IsCmdType(t); });
}

// Goes through the virtual GetSkillData, so a node kind gets its name here just by overriding that
// method.
std::string CmdNodeBase::GetSkillName() const {
  const SkillDataActive* skill = GetSkillData();
  return skill != nullptr ? skill->GetSkillName() : std::string();
}

// One height is answered beside PASS, never both: a low pass with the advance lock answers PASS,
// LOW_PASS and PASS_AND_GO.
bool CmdNode_Pass::IsCmdType(CMD_TYPE type) const {
  switch (type) {
    case CMD_TYPE::PASS:
      return true;
    case CMD_TYPE::HI_PASS:
      return _is_hi_pass;
    case CMD_TYPE::LOW_PASS:
      return !_is_hi_pass;
    case CMD_TYPE::PASS_AND_GO:
      return _is_advance_lock;
    default:
      return false;
  }
}

bool CmdNode_Skill::IsCmdType(CMD_TYPE type) const {
  using K = SkillDataActive::SKILL_TYPE;
  // The node keeps a pointer to the skill it was given by reference, so the skill data must
  // outlive the node.
  const SkillDataActive& s = *_skill_data;
  switch (type) {
    case CMD_TYPE::SKILL:
      return true;
    case CMD_TYPE::DRIBBLE:
      return s.IsSkillType(K::DRIBBLE);
    // Height is not looked at for skills: a pass skill answers HI_PASS and LOW_PASS alike, unlike
    // CmdNode_Pass.
    case CMD_TYPE::PASS:
    case CMD_TYPE::HI_PASS:
    case CMD_TYPE::LOW_PASS:
      return s.IsSkillType(K::PASS) || s.IsSkillType(K::PASS_AND_GO);
    case CMD_TYPE::PASS_AND_GO:
      return s.IsSkillType(K::PASS_AND_GO);
    case CMD_TYPE::PASS_CUT:
    case CMD_TYPE::PASS_CUT_STANDBY:
      return s.IsSkillType(K::PASS_CUT);
    // The wider type takes in the narrower one: a DIRECT_SHOOT skill is also found when SHOOT is
    // asked for.
    case CMD_TYPE::SHOOT:
      return s.IsSkillType(K::SHOOT) || s.IsSkillType(K::DIRECT_SHOOT);
    case CMD_TYPE::DIRECT_SHOOT:
      return s.IsSkillType(K::DIRECT_SHOOT);
    case CMD_TYPE::SLIDING:
      return s.IsSkillType(K::SLIDING);
    case CMD_TYPE::KEEPER_CATCH:
      return s.IsSkillType(K::KEEPER_CATCH);
    case CMD_TYPE::KEEPER_PUNCHING:
      return s.IsSkillType(K::KEEPER_PUNCHING);
    default:
      return false;
  }
}

std::string CmdNode_Skill::ToString() const {
  // ClassName is virtual, so CmdNode_Skill_Pass ends the text with its own name without overriding
  // ToString.
  return _skill_data->GetSkillName() + _skill_data->GetSkillTypeName() + ClassName();
}

}  // namespace LeagueGame2

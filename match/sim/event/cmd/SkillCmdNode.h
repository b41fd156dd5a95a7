#pragma once

// A skill command: offered by the headless panels or rebuilt from a save record. It answers
// SKILL and the command types of its skill (a shoot skill counts as a shot, a keeper skill as
// its save, a pass skill as a pass to the receiver it names).

#include <cstdint>
#include <string>

#include "match/sim/event/LeagueCmdNode.h"

namespace LeagueGame2 {

class SkillCmdNode : public LeagueCmdNode {
 public:
  SkillCmdNode(std::string id, std::string text, int32_t use_val, const SkillDataActive& skill)
      : LeagueCmdNode(std::move(id), std::move(text), use_val, {CMD_TYPE::SKILL}), _skill(&skill) {}
  bool IsCmdType(CMD_TYPE type) const override;
  bool IsSkill() const override { return true; }
  const SkillDataActive* GetSkillData() const override { return _skill; }

 private:
  const SkillDataActive* _skill;
};

}  // namespace LeagueGame2

#pragma once

// A command the panels offer: its id, label, base stamina cost and the command types it
// answers; a pass names its receiver, a dribble move its direction, a skill command its skill.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "match/sim/CmdNode.h"

namespace LeagueGame2 {

class LeagueCmdNode : public CmdNode {
 public:
  LeagueCmdNode(std::string id, std::string text, int32_t use_val,
                std::initializer_list<CMD_TYPE> types);
  LeagueCmdNode& SetTarget(Chara* target) {
    _target = target;
    return *this;
  }
  LeagueCmdNode& SetMove(MOVE_TYPE move) {
    _move = move;
    return *this;
  }

  bool IsCmdType(CMD_TYPE type) const override;
  bool IsSkill() const override { return false; }
  const SkillDataActive* GetSkillData() const override { return nullptr; }
  std::string GetText() const override { return _text; }
  Chara* GetTargetPassChara() const override { return _target; }
  MOVE_TYPE GetMoveType() const override { return _move; }
  std::string GetId() const override { return _id; }
  int32_t GetUseVal() const override { return _use_val; }

 private:
  std::string _id;
  std::string _text;
  int32_t _use_val;
  std::vector<CMD_TYPE> _types;
  Chara* _target = nullptr;
  MOVE_TYPE _move = CENTER;
};

}  // namespace LeagueGame2

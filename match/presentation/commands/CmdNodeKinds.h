#pragma once

// The command nodes the panels offer: a concrete base holding the id, label, cost and the
// older panel tree's next-panel key, and one class per kind of action. The class decides
// which command types a node answers; callers ask IsCmdType and never the class itself.

#include <cstdint>
#include <span>
#include <string>

#include "match/sim/CmdNode.h"

namespace LeagueGame2 {

class CmdPanel;

// The plain node: answers no type. Also the base of every kind.
class CmdNodeBase : public CmdNode {
 public:
  CmdNodeBase(std::string id, std::string text, int32_t use_val, std::string next_panel_key = "");
  // Overwrites the four values of an existing node.
  void Setup(std::string id, std::string text, int32_t use_val, std::string next_panel_key);

  std::string GetId() const override { return _id; }
  std::string GetText() const override { return _text; }
  // The cost, 0 while it was never set (-1).
  int32_t GetUseVal() const override { return _use_val < 0 ? 0 : _use_val; }
  // The cost as given; -1 marks a node without one.
  int32_t GetRawUseVal() const { return _use_val; }
  bool IsCmdType(CMD_TYPE /*type*/) const override { return false; }
  bool IsSkill() const override { return false; }
  const SkillDataActive* GetSkillData() const override { return nullptr; }
  Chara* GetTargetPassChara() const override { return nullptr; }
  MOVE_TYPE GetMoveType() const override { return CENTER; }
  // The class name, for logs; a skill node puts its skill's name and kind word first.
  virtual std::string ToString() const { return "LeagueGame2.CmdNode"; }

  // True when any of the types is answered, tried in order.
  bool IsCmdTypeOR(std::span<const CMD_TYPE> types) const;
  // The name of the node's skill; empty without one.
  std::string GetSkillName() const;

  // The older panel tree (CmdPanelMgr): the panel pressing the node opens ("prev_panel" goes
  // back, empty for a final choice), the panel holding it and whether it reacts to presses.
  const std::string& GetCallPanel() const { return _next_panel_ctrl_key; }
  void SetCallPanel(std::string key) { _next_panel_ctrl_key = std::move(key); }
  CmdPanel* GetCmdPanel() const { return _cmd_panel; }
  void SetCmdPanel(CmdPanel* panel) { _cmd_panel = panel; }
  bool IsHitCheck() const { return _is_hit_check; }
  void SetHitCheckFlag(bool hit) { _is_hit_check = hit; }

 private:
  CmdPanel* _cmd_panel = nullptr;
  std::string _id;
  std::string _next_panel_ctrl_key;
  std::string _text;
  int32_t _use_val = -1;
  bool _is_hit_check = true;
};

// A node answering exactly one type.
template <CMD_TYPE kType, const char* kName>
class CmdNodeOneType : public CmdNodeBase {
 public:
  using CmdNodeBase::CmdNodeBase;
  bool IsCmdType(CMD_TYPE type) const override { return type == kType; }
  std::string ToString() const override { return kName; }
};

namespace cmd_node_names {
inline constexpr char kDribble[] = "LeagueGame2.CmdNode_Dribble";
inline constexpr char kPassCut[] = "LeagueGame2.CmdNode_PassCut";
inline constexpr char kPassCutCancel[] = "LeagueGame2.CmdNode_PassCutCancel";
inline constexpr char kPassCutStandby[] = "LeagueGame2.CmdNode_PassCutStandby";
inline constexpr char kSliding[] = "LeagueGame2.CmdNode_Sliding";
inline constexpr char kKeeperCatch[] = "LeagueGame2.CmdNode_KeeperCatch";
inline constexpr char kKeeperPunching[] = "LeagueGame2.CmdNode_KeeperPunching";
inline constexpr char kTrap[] = "LeagueGame2.CmdNode_Trap";
}  // namespace cmd_node_names

using CmdNode_Dribble = CmdNodeOneType<CMD_TYPE::DRIBBLE, cmd_node_names::kDribble>;
using CmdNode_PassCut = CmdNodeOneType<CMD_TYPE::PASS_CUT, cmd_node_names::kPassCut>;
using CmdNode_PassCutCancel =
    CmdNodeOneType<CMD_TYPE::PASS_CUT_CANCEL, cmd_node_names::kPassCutCancel>;
using CmdNode_PassCutStandby =
    CmdNodeOneType<CMD_TYPE::PASS_CUT_STANDBY, cmd_node_names::kPassCutStandby>;
using CmdNode_Sliding = CmdNodeOneType<CMD_TYPE::SLIDING, cmd_node_names::kSliding>;
using CmdNode_KeeperCatch = CmdNodeOneType<CMD_TYPE::KEEPER_CATCH, cmd_node_names::kKeeperCatch>;
using CmdNode_KeeperPunching =
    CmdNodeOneType<CMD_TYPE::KEEPER_PUNCHING, cmd_node_names::kKeeperPunching>;
using CmdNode_Trap = CmdNodeOneType<CMD_TYPE::TRAP, cmd_node_names::kTrap>;

class CmdNode_DribbleMove : public CmdNodeBase {
 public:
  CmdNode_DribbleMove(std::string id, std::string text, int32_t use_val, MOVE_TYPE move_type)
      : CmdNodeBase(std::move(id), std::move(text), use_val), _move_type(move_type) {}
  bool IsCmdType(CMD_TYPE type) const override { return type == CMD_TYPE::DRIBBLE_MOVE; }
  MOVE_TYPE GetMoveType() const override { return _move_type; }
  std::string ToString() const override { return "LeagueGame2.CmdNode_DribbleMove"; }

 private:
  MOVE_TYPE _move_type;
};

class CmdNode_Pass : public CmdNodeBase {
 public:
  CmdNode_Pass(std::string id, std::string text, int32_t use_val, Chara* target_pass_chara,
               bool is_hi_pass, bool is_advance_lock, bool is_corner_kick)
      : CmdNodeBase(std::move(id), std::move(text), use_val),
        _target_pass_chara(target_pass_chara),
        _is_hi_pass(is_hi_pass),
        _is_advance_lock(is_advance_lock),
        _is_corner_kick(is_corner_kick) {}
  bool IsCmdType(CMD_TYPE type) const override;
  Chara* GetTargetPassChara() const override { return _target_pass_chara; }
  Chara* GetEndPassChara() const { return _target_pass_chara; }
  bool IsCornerKick() const { return _is_corner_kick; }
  std::string ToString() const override { return "LeagueGame2.CmdNode_Pass"; }

 private:
  Chara* _target_pass_chara;
  bool _is_hi_pass;
  bool _is_advance_lock;
  bool _is_corner_kick;
};

class CmdNode_Shoot : public CmdNodeBase {
 public:
  CmdNode_Shoot(std::string id, std::string text, int32_t use_val, bool is_direct_shoot)
      : CmdNodeBase(std::move(id), std::move(text), use_val), _is_direct_shoot(is_direct_shoot) {}
  bool IsCmdType(CMD_TYPE type) const override {
    return type == CMD_TYPE::SHOOT || (_is_direct_shoot && type == CMD_TYPE::DIRECT_SHOOT);
  }
  std::string ToString() const override { return "LeagueGame2.CmdNode_Shoot"; }

 private:
  bool _is_direct_shoot;
};

class CmdNode_CantMove : public CmdNodeBase {
 public:
  using CmdNodeBase::CmdNodeBase;
  bool IsCmdType(CMD_TYPE type) const override { return type == CMD_TYPE::CANT_MOVE; }
  std::string ToString() const override { return "LeagueGame2.CmdNode_CantMove"; }
};

// A pass made without paying; answers PASS but neither height.
class CmdNode_CantMovePass : public CmdNode_CantMove {
 public:
  using CmdNode_CantMove::CmdNode_CantMove;
  // Aimed at its receiver, so the AI picks it for that receiver as it does a paid pass.
  CmdNode_CantMovePass(std::string id, std::string text, int32_t use_val, Chara* receiver)
      : CmdNode_CantMove(std::move(id), std::move(text), use_val), _receiver(receiver) {}
  bool IsCmdType(CMD_TYPE type) const override {
    return type == CMD_TYPE::PASS || CmdNode_CantMove::IsCmdType(type);
  }
  Chara* GetTargetPassChara() const override { return _receiver; }
  std::string ToString() const override { return "LeagueGame2.CmdNode_CantMovePass"; }

 private:
  Chara* _receiver = nullptr;
};

class CmdNode_CantMoveShoot : public CmdNode_CantMove {
 public:
  CmdNode_CantMoveShoot(std::string id, std::string text, int32_t use_val, bool is_direct_shoot)
      : CmdNode_CantMove(std::move(id), std::move(text), use_val),
        _is_direct_shoot(is_direct_shoot) {}
  bool IsCmdType(CMD_TYPE type) const override {
    return type == CMD_TYPE::SHOOT || (_is_direct_shoot && type == CMD_TYPE::DIRECT_SHOOT) ||
           CmdNode_CantMove::IsCmdType(type);
  }
  std::string ToString() const override { return "LeagueGame2.CmdNode_CantMoveShoot"; }

 private:
  bool _is_direct_shoot;
};

// The defender's wait; carries no skill although it can report one.
class CmdNode_DefenceWait : public CmdNodeBase {
 public:
  using CmdNodeBase::CmdNodeBase;
  bool IsCmdType(CMD_TYPE type) const override { return type == CMD_TYPE::DEFENCE_WAIT; }
  const SkillDataActive* GetSkillData() const override { return nullptr; }
  Chara* GetSkillChara() const { return nullptr; }
  std::string ToString() const override { return "LeagueGame2.CmdNode_DefenceWait"; }
};

class CmdNode_Skill : public CmdNodeBase {
 public:
  // A skill node always has its skill: a player without the skill gets no node.
  CmdNode_Skill(std::string id, std::string text, int32_t use_val, Chara* skill_chara,
                const SkillDataActive& skill_data)
      : CmdNodeBase(std::move(id), std::move(text), use_val),
        _skill_chara(skill_chara),
        _skill_data(&skill_data) {}
  bool IsCmdType(CMD_TYPE type) const override;
  bool IsSkill() const override { return true; }
  const SkillDataActive* GetSkillData() const override { return _skill_data; }
  Chara* GetSkillChara() const { return _skill_chara; }
  std::string ToString() const override;

 protected:
  virtual const char* ClassName() const { return "LeagueGame2.CmdNode_Skill"; }

 private:
  Chara* _skill_chara;
  const SkillDataActive* _skill_data;
};

class CmdNode_Skill_Pass : public CmdNode_Skill {
 public:
  CmdNode_Skill_Pass(std::string id, std::string text, int32_t use_val, Chara* skill_chara,
                     const SkillDataActive& skill_data, Chara* pass_target_chara,
                     bool is_corner_kick)
      : CmdNode_Skill(std::move(id), std::move(text), use_val, skill_chara, skill_data),
        _pass_target_chara(pass_target_chara),
        _is_corner_kick(is_corner_kick) {}
  Chara* GetTargetPassChara() const override { return _pass_target_chara; }
  bool IsCornerKick() const { return _is_corner_kick; }

 protected:
  const char* ClassName() const override { return "LeagueGame2.CmdNode_Skill_Pass"; }

 private:
  Chara* _pass_target_chara;
  bool _is_corner_kick;
};

}  // namespace LeagueGame2

#pragma once

// The command chosen for a player in the current event, as the simulation sees it. The command
// panels build the concrete nodes; the formulas only ask what kind of command it is.

#include <cstdint>
#include <string>

class SkillDataActive;

namespace LeagueGame2 {

class Chara;

enum class CMD_TYPE : int32_t {
  NONE = -1,
  DRIBBLE = 0,
  PASS = 1,
  HI_PASS = 2,
  LOW_PASS = 3,
  PASS_CUT = 4,
  PASS_CUT_CANCEL = 5,
  PASS_CUT_STANDBY = 6,
  SKILL = 7,
  SHOOT = 8,
  DIRECT_SHOOT = 9,
  SLIDING = 10,
  KEEPER_CATCH = 11,
  KEEPER_PUNCHING = 12,
  CANT_MOVE = 13,
  DRIBBLE_MOVE = 14,
  PASS_AND_GO = 15,
  DEFENCE_WAIT = 16,
  PASS_CORNER_KICK = 17,
  TRAP = 18,
};

class CmdNode {
 public:
  virtual ~CmdNode() = default;
  // The command's id ("dribble_up", "pass_12") and the stamina it costs this player (the
  // base cost with the player's add rate; 0 or more).
  virtual std::string GetId() const = 0;
  virtual int32_t GetUseVal() const = 0;
  // A node may stand for several types (a skill node answers SKILL and its skill's types).
  virtual bool IsCmdType(CMD_TYPE type) const = 0;
  virtual bool IsSkill() const = 0;
  // The skill of a skill node, else null.
  virtual const SkillDataActive* GetSkillData() const = 0;
  // The command's label, the cut-in title of a command without a skill.
  virtual std::string GetText() const = 0;
  // The receiver a pass node names; null for other nodes.
  virtual Chara* GetTargetPassChara() const = 0;
  // The direction of a dribble-move node: CENTER 0, UP 1, DOWN 2.
  enum MOVE_TYPE : int32_t { CENTER = 0, UP = 1, DOWN = 2 };
  virtual MOVE_TYPE GetMoveType() const = 0;
};

}  // namespace LeagueGame2

#pragma once

// The restarts with an aimed pass: the keeper's goal kick after a save or a wide shot, and the
// throw-in from the touch line after the ball left the pitch at the side.

#include <cstdint>

#include "engine/math/Math.h"
#include "match/sim/event/shoot/SetPieceEvent.h"

namespace LeagueGame2 {

// Owner the keeper.
class EventNode_GoalKick : public SetPieceEvent {
 public:
  // A real goal kick after the ball went out; false when the keeper restarts from his hands.
  EventNode_GoalKick(EventPitch& pitch, bool is_goal_kick)
      : SetPieceEvent(pitch), _is_goal_kick(is_goal_kick) {}
  const char* GetKindName() const override { return "EventNode_GoalKick"; }
  void StartupUserInput() override;
  bool IsGoalKick() const { return _is_goal_kick; }
  Chara* GetPassChara() const { return _pass_chara; }

 protected:
  void OnPlayEncountDemo() override;
  void OnExeEvent() override;
  void OnPlayResultDemo() override;

 private:
  Chara* _pass_chara = nullptr;
  bool _is_goal_kick;
};

// Owner a player of the throwing side.
class EventNode_ThrowIn : public SetPieceEvent {
 public:
  EventNode_ThrowIn(EventPitch& pitch, float ball_x, float ball_y, Chara* defence_chara);
  const char* GetKindName() const override { return "EventNode_ThrowIn"; }
  void StartupUserInput() override;
  // Puts the thrower, the receiver and the defender in their places; the thrower, or null.
  Chara* SetupThrowInPos();
  bool IsBottom() const { return _is_bottom; }
  Chara* GetThrowInChara() const { return _throwin_chara; }

 protected:
  void OnExeEvent() override;
  void OnPlayResultDemo() override;

 private:
  bool _is_bottom;
  Chara* _throwin_chara = nullptr;
  Chara* _defence_chara;
  engine::Vec2 _ball_pos;
};

// The receiver a restart's pass command names ("pass_" and the in-match id); null when the id
// names nobody.
Chara* FindPassReceiver(EventLeague& league, const CmdNode& node);

}  // namespace LeagueGame2

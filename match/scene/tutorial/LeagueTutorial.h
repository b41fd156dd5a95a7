#pragma once

// The tutorial match's state: whether the scene is in tutorial mode (fixed at the scene's
// start: the opening still runs and no demo player mode is set), its pause (players stop, the
// current cut-in pauses) and the fixed places of its script.

#include <cstdint>

#include "engine/math/Math.h"
#include "match/scene/demo/DemoPlayerMode.h"

namespace LeagueGame2 {

class LeagueCutInStage;
class TutorialHooks;

bool IsTutorialModeAtStart(const TutorialHooks& hooks, DEMO_PLAYER_MODE mode);

// Kick-off taker (user's index 10) and partner (index 9) of the script.
inline constexpr engine::Vec2 TUTORIAL_KICK_OFF_POS{525, 340};
inline constexpr engine::Vec2 TUTORIAL_KICK_OFF_PARTNER_POS{525, 390};
// The turn counter at each scripted run, and at the goal.
inline constexpr int32_t TUTORIAL_RUN_TURNS = 3;
inline constexpr int32_t TUTORIAL_GOAL_TURN_CNT = 14;

// Where the shot lesson places the shooter: 0.8 of his shoot range before the goal.
engine::Vec2 GetTutorialShootPos(float shoot_range);

class LeagueTutorialPause {
 public:
  explicit LeagueTutorialPause(LeagueCutInStage& stage) : _stage(stage) {}

  // Pausing stops the players and pauses the current cut-in; resuming lets them move again.
  void tutorial_SetPause(bool enable);
  void tutorial_SetCharaMove(bool is_move);
  bool IsCharaMove() const { return _tutorial_is_chara_move; }
  bool IsFirstMove() const { return _is_first_move; }
  // After each moving frame.
  void ClearFirstMove() { _is_first_move = false; }

 private:
  LeagueCutInStage& _stage;
  bool _tutorial_is_chara_move = false;
  bool _is_first_move = false;
};

}  // namespace LeagueGame2

// Tutorial mode, its pause and its fixed places.

#include "match/scene/tutorial/LeagueTutorial.h"

#include "match/scene/cutin/LeagueCutInStage.h"
#include "match/scene/tutorial/TutorialHooks.h"

namespace LeagueGame2 {

// Decides tutorial mode from the demo mode and the opening hook, and keeps the flags that hold or
// release the players.
bool IsTutorialModeAtStart(const TutorialHooks& hooks, DEMO_PLAYER_MODE mode) {
  return !IsDemoPlayerMode(mode) && hooks.IsNowOpening();
}

// A shoot range of 300 gives x = 1050 - 240 = 810; y is fixed at 340.
engine::Vec2 GetTutorialShootPos(float shoot_range) {
  return {1050 - 0.8f * shoot_range, 340};
}

void LeagueTutorialPause::tutorial_SetPause(bool enable) {
  _tutorial_is_chara_move = !enable;
  // Set on pausing too, and kept until ClearFirstMove, so the first moving frame after a pause
  // still sees it.
  _is_first_move = true;
  _stage.PauseDemo(enable);
}

void LeagueTutorialPause::tutorial_SetCharaMove(bool is_move) {
  _tutorial_is_chara_move = is_move;
  _is_first_move = true;
}

}  // namespace LeagueGame2

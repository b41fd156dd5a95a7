// The speed choice window's routine.

#include "match/presentation/view/speed/GameSpeedSelect.h"

#include <utility>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "match/presentation/hud/MatchButtons.h"
#include "match/scene/speed/LeagueGameSpeed.h"
#include "match/sim/Def.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {

GameSpeedSelect::GameSpeedSelect(LeagueGameSpeed& speed, engine::SceneObject* root)
    : _speed(speed), _root(root) {
  if (!root) {
    engine::LogError("GameSpeedSelect: no window \"GameSpeedSelect\"");
    return;
  }
  for (const auto& [name, rate] :
       {std::pair{"speed_hi", Def::GAME_SPEED_HI}, std::pair{"speed_normal", Def::GAME_SPEED}}) {
    // The handler runs long after the loop and its list of pairs have gone, so it holds its own
    // copy of the rate.
    const float chosen = rate;
    if (ButtonAction* button = CreateButtonAction(root->Find(name), "se_0001"))
      button->SetActionFunction([this, chosen] { Choose(chosen); });
  }
  root->SetActive(false);
}

void GameSpeedSelect::Start() {
  if (_root) _root->SetActive(true);
  _phase = Phase::CHOOSING;
}

void GameSpeedSelect::Choose(float rate) {
  // Only the first press counts: a second one, before Step has hidden the window or after, finds
  // another phase and cannot change the speed again.
  if (_phase != Phase::CHOOSING) return;
  _speed.SetGameSpeedRate(rate);
  _phase = Phase::CHOSEN;
}

// After a choice, the next Step hides the window and returns false, and the one after it returns
// true and goes back to IDLE. From then on it returns true until Start is called again.
bool GameSpeedSelect::Step() {
  switch (_phase) {
    case Phase::IDLE:
      return true;
    case Phase::CHOOSING:
      return false;
    case Phase::CHOSEN:
      if (_root) _root->SetActive(false);
      _phase = Phase::LAST_FRAME;
      return false;
    case Phase::LAST_FRAME:
      _phase = Phase::IDLE;
      return true;
  }
  return true;
}

}  // namespace LeagueGame2

#pragma once

#include "engine/EngineFwd.h"

// The speed choice window: "speed_hi" and "speed_normal" set the match's speed at once (no
// change left pending) and end the choice; the window hides and the routine ends one frame
// later. Stepped once per frame while it runs.

namespace LeagueGame2 {

class LeagueGameSpeed;

class GameSpeedSelect {
 public:
  // On the screen's window "GameSpeedSelect" (logged when there is none), hidden.
  GameSpeedSelect(LeagueGameSpeed& speed, engine::SceneObject* root);

  engine::SceneObject* GetRoot() const { return _root; }
  // Shows the window and waits for a choice.
  void Start();
  // One frame; true once the routine has ended (also when it was never started).
  bool Step();

 private:
  enum class Phase { IDLE, CHOOSING, CHOSEN, LAST_FRAME };
  void Choose(float rate);

  LeagueGameSpeed& _speed;
  engine::SceneObject* _root;
  Phase _phase = Phase::IDLE;
};

}  // namespace LeagueGame2

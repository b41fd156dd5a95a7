#pragma once

// The shown match's two developer test buttons: "enable_sp_action" flips the user's special
// tricks switch, "enable_side_attack" steps the team strategy as the tactic button does. Their
// labels follow the match every frame. Developer builds only: elsewhere the screen's buttons
// are removed.

#include "engine/EngineFwd.h"
#include "match/scene/debug/TestButton.h"

namespace LeagueGame2 {

class LeagueGame2;
class TeamStrategyView;

class DeveloperTestButtons {
 public:
  // The buttons of those names found under the screen.
  DeveloperTestButtons(LeagueGame2& game, TeamStrategyView& strategy_view,
                       engine::SceneObject* screen);

  // Once a frame: the labels from the switch and the user's strategy.
  void UpdateFrame();

 private:
  LeagueGame2& _game;
  TestButton _enable_sp_act_btn;
  TestButton _enable_side_attack;
};

}  // namespace LeagueGame2

// The shown match's developer test buttons and their labels.

#include "match/presentation/view/DeveloperTestButtons.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "match/presentation/hud/TeamStrategyView.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/debug/DebugLayout.h"
#include "match/scene/demo/DemoPlayerMode.h"
#include "match/scene/game/LeagueGame2.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {
namespace {

// Wires two named buttons of the match screen to the match in developer builds and removes them in
// others. The constructor finds the buttons, binds their press actions and sets the first labels;
// UpdateFrame then reads the labels afresh from the pitch, so the actions bound here set no text
// themselves.
constexpr const char* kSpActionButton = "enable_sp_action";
constexpr const char* kSideAttackButton = "enable_side_attack";

// The label of a strategy of the cycle; null for another value.
const char* StrategyLabel(int32_t strategy) {
  switch (strategy) {
    case LeaguePitch::CENTRAL_BREAK_THROUGH:
      return "Strat: Front Assault";
    case LeaguePitch::SIDE_ATTACK_UPPER:
      return "Strat: Side Attack (Up)";
    case LeaguePitch::SIDE_ATTACK_LOWER:
      return "Strat: Side Attack (Down))";
    default:
      return nullptr;
  }
}

}  // namespace

DeveloperTestButtons::DeveloperTestButtons(LeagueGame2& game, TeamStrategyView& strategy_view,
                                           engine::SceneObject* screen)
    : _game(game) {
  engine::SceneObject* sp_action = screen ? screen->FindDeep(kSpActionButton) : nullptr;
  engine::SceneObject* side_attack = screen ? screen->FindDeep(kSideAttackButton) : nullptr;
  if (!IsDeveloperBuild()) {
    // The layout carries them for developer builds; the others show none.
    for (engine::SceneObject* button : {sp_action, side_attack})
      if (button) engine::DestroyImmediate(button);
    // Leaves both test buttons without Startup and the debug aids unplaced.
    return;
  }
  // The hook may be unset, hence the test before the call.
  if (const auto& place = DebugAidsHooks::Installed().place_debug_aids) place(game, screen);
  // The button is null when there is no screen or the screen lacks it, so an action is bound only
  // if Startup succeeds.
  if (_enable_sp_act_btn.Startup(game, sp_action)) {
    // The action captures this, so the object has to stay at its address while the button can be
    // pressed.
    _enable_sp_act_btn.GetBtnAction()->SetActionFunction([this] {
      LeaguePitch& pitch = _game.GetPitch();
      pitch.SetEnableSPAction(!pitch.IsEnableSPAction2());
    });
  }
  if (_enable_side_attack.Startup(game, side_attack)) {
    // The strategy view is held by reference and has to outlive the button's action.
    _enable_side_attack.GetBtnAction()->SetActionFunction(
        [&strategy_view] { strategy_view.OnPressStrategyButton(); });
  }
  UpdateFrame();
}

void DeveloperTestButtons::UpdateFrame() {
  const LeaguePitch& pitch = _game.GetPitch();
  _enable_sp_act_btn.SetText(pitch.IsEnableSPAction2() ? "Special Tricks: ON"
                                                       : "Special Tricks: OFF");
  // Team 0 is the user's. A strategy outside the three labelled ones leaves the last label
  // standing.
  if (const char* label = StrategyLabel(pitch.GetTeamStrategy(0))) {
    _enable_side_attack.SetText(label);
  }
}

}  // namespace LeagueGame2

// The shown match's developer test buttons and their labels.

#include "match/presentation/view/DeveloperTestButtons.h"

#include <string>

#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "match/presentation/hud/TeamStrategyView.h"
#include "match/presentation/view/PlaceholderArt.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/demo/DemoPlayerMode.h"
#include "match/scene/game/LeagueGame2.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {
namespace {

constexpr int kOrder = 60;

// A pressable box with its "text" label.
engine::SceneObject* BuildButton(engine::SceneObject* parent, const std::string& name,
                                 engine::Vec3 pos) {
  engine::SceneObject* obj =
      placeholder::Box(parent, name, pos, {2.8f, 0.45f}, {0.35f, 0.1f, 0.35f, 0.85f}, kOrder, true);
  obj->AddComponent<ButtonAction>();
  engine::SceneObject* text =
      placeholder::Text(obj, "text", {0.0f, 0.0f, -0.01f}, 14, engine::Color::White(), kOrder + 1)
          ->gameObject();
  auto* unit = text->AddComponent<TextUnit>();
  unit->SetSortingLayer("middle", kOrder + 1);
  unit->SetColor(engine::Color::White());
  return obj;
}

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
                                           engine::SceneObject* parent)
    : _game(game) {
  if (!IsDeveloperBuild()) return;
  if (_enable_sp_act_btn.Startup(game,
                                 BuildButton(parent, "enable_sp_action", {-5.0f, 2.75f, -0.3f}))) {
    _enable_sp_act_btn.GetBtnAction()->SetActionFunction([this] {
      LeaguePitch& pitch = _game.GetPitch();
      pitch.SetEnableSPAction(!pitch.IsEnableSPAction2());
    });
  }
  if (_enable_side_attack.Startup(
          game, BuildButton(parent, "enable_side_attack", {-5.0f, 2.2f, -0.3f}))) {
    _enable_side_attack.GetBtnAction()->SetActionFunction(
        [&strategy_view] { strategy_view.OnPressStrategyButton(); });
  }
  UpdateFrame();
}

void DeveloperTestButtons::UpdateFrame() {
  const LeaguePitch& pitch = _game.GetPitch();
  _enable_sp_act_btn.SetText(pitch.IsEnableSPAction2() ? "Special Tricks: ON"
                                                       : "Special Tricks: OFF");
  if (const char* label = StrategyLabel(pitch.GetTeamStrategy(0))) {
    _enable_side_attack.SetText(label);
  }
}

}  // namespace LeagueGame2

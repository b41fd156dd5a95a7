// The HUD's speed switch.

#include "match/presentation/view/speed/GameSpeedObj.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "match/presentation/hud/MatchButtons.h"
#include "match/presentation/view/PlaceholderArt.h"
#include "match/scene/speed/LeagueGameSpeed.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {
namespace {

constexpr int kOrder = 420;
constexpr engine::Vec2 kButtonSize{1.1f, 0.45f};

engine::SceneObject* SwitchButton(engine::SceneObject* root, const char* name, const char* text,
                                  engine::Color color) {
  engine::SceneObject* button = placeholder::Box(root, name, {}, kButtonSize, color, kOrder, true);
  placeholder::Text(button, "label", {0, 0, -0.01f}, 18, {1, 1, 1}, kOrder + 5)->SetText(text);
  return button;
}

}  // namespace

GameSpeedObj::GameSpeedObj(LeagueGameSpeed& speed, engine::SceneObject* parent)
    : _speed(speed), _root(placeholder::Node(parent, "GameSpeed", {4.6f, 2.9f, -0.2f})) {
  _on = SwitchButton(_root, "on", "x3", {0.75f, 0.45f, 0.1f});
  _off = SwitchButton(_root, "off", "x1", {0.2f, 0.35f, 0.6f});
  _changing = placeholder::Box(_root, "changing", {0, -0.35f, -0.01f}, {1.1f, 0.1f},
                               {1.0f, 0.9f, 0.2f}, kOrder + 6);
  _changing_limit = placeholder::Box(_root, "changing_limit", {0, 0, -0.02f}, kButtonSize,
                                     {0.2f, 0.2f, 0.2f, 0.7f}, kOrder + 7);
  for (engine::SceneObject* button : {_on, _off}) {
    CreateButtonAction(button, "se_0001")->SetActionFunction([this] { Press(); });
  }
  Refresh();
}

void GameSpeedObj::SetActive(bool active) {
  _root->SetActive(active);
}

void GameSpeedObj::Press() {
  if (_speed.PressSwitch()) Refresh();
}

void GameSpeedObj::Refresh() {
  // While a change is pending the button of the speed asked for shows already.
  const bool is_hi_shown = _speed.IsHiSpeedMode() != _speed.IsGameSpeedChanging();
  _on->SetActive(is_hi_shown);
  _off->SetActive(!is_hi_shown);
  _changing->SetActive(_speed.IsGameSpeedChanging());
  _changing_limit->SetActive(_speed.IsLocked());
}

}  // namespace LeagueGame2

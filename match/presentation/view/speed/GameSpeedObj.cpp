// The HUD's speed switch.

#include "match/presentation/view/speed/GameSpeedObj.h"

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "match/presentation/hud/MatchButtons.h"
#include "match/scene/speed/LeagueGameSpeed.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {
namespace {

engine::SceneObject* Part(engine::SceneObject* root, const char* name) {
  return root ? root->Find(name) : nullptr;
}

}  // namespace

// The parts are looked up once and kept as plain pointers, so the screen's objects must outlive
// this one.
GameSpeedObj::GameSpeedObj(LeagueGameSpeed& speed, engine::SceneObject* root)
    : _speed(speed),
      _root(root),
      _on(Part(root, "on")),
      _off(Part(root, "off")),
      _changing(Part(root, "changing")),
      _changing_limit(Part(root, "changing_limit")) {
  if (!_on || !_off) engine::LogError("GameSpeedObj: no \"GameSpeed/on\" and \"off\"; no switch");
  for (engine::SceneObject* button : {_on, _off}) {
    // Both buttons run the same Press: neither carries a speed of its own, and the speed object
    // decides what the press asks for.
    if (ButtonAction* action = CreateButtonAction(button, "se_0001"))
      action->SetActionFunction([this] { Press(); });
  }
  Refresh();
}

void GameSpeedObj::SetActive(bool active) {
  engine::SetShown(_root, active);
}

// A refused press changes nothing on show; an accepted one redraws at once instead of waiting for
// the next frame's Refresh.
void GameSpeedObj::Press() {
  if (_speed.PressSwitch()) Refresh();
}

void GameSpeedObj::Refresh() {
  // While a change is pending the button of the speed asked for shows already.
  const bool is_hi_shown = _speed.IsHiSpeedMode() != _speed.IsGameSpeedChanging();
  // The two flags differ in just two cases: high speed with nothing pending, or normal speed with
  // a change pending. Both show "on"; high speed with a change pending gives true against true, so
  // "off" shows.
  engine::SetShown(_on, is_hi_shown);
  engine::SetShown(_off, !is_hi_shown);
  engine::SetShown(_changing, _speed.IsGameSpeedChanging());
  engine::SetShown(_changing_limit, _speed.IsLocked());
}

}  // namespace LeagueGame2

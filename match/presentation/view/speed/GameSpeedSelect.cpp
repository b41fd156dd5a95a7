// The speed choice window's routine.

#include "match/presentation/view/speed/GameSpeedSelect.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "match/presentation/hud/MatchButtons.h"
#include "match/presentation/view/PlaceholderArt.h"
#include "match/scene/speed/LeagueGameSpeed.h"
#include "match/sim/Def.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {
namespace {

constexpr int kOrder = 460;

}  // namespace

GameSpeedSelect::GameSpeedSelect(LeagueGameSpeed& speed, engine::SceneObject* parent)
    : _speed(speed), _root(placeholder::Node(parent, "GameSpeedSelect", {0, 0, -0.4f})) {
  placeholder::Box(_root, "frame", {}, {5.0f, 2.2f}, {0.05f, 0.08f, 0.15f, 0.9f}, kOrder);
  placeholder::Text(_root, "title", {0, 0.65f, -0.01f}, 22, {1, 1, 1}, kOrder + 5)
      ->SetText("Game Speed");
  struct Choice {
    const char* name;
    const char* text;
    float x;
    float rate;
  };
  for (const Choice& c : {Choice{"speed_hi", "High", 1.2f, Def::GAME_SPEED_HI},
                          Choice{"speed_normal", "Normal", -1.2f, Def::GAME_SPEED}}) {
    engine::SceneObject* button = placeholder::Box(
        _root, c.name, {c.x, -0.3f, -0.01f}, {1.8f, 0.6f}, {0.16f, 0.42f, 0.75f}, kOrder + 2, true);
    placeholder::Text(button, "label", {0, 0, -0.01f}, 20, {1, 1, 1}, kOrder + 6)->SetText(c.text);
    const float rate = c.rate;
    CreateButtonAction(button, "se_0001")->SetActionFunction([this, rate] { Choose(rate); });
  }
  _root->SetActive(false);
}

void GameSpeedSelect::Start() {
  _root->SetActive(true);
  _phase = Phase::CHOOSING;
}

void GameSpeedSelect::Choose(float rate) {
  if (_phase != Phase::CHOOSING) return;
  _speed.SetGameSpeedRate(rate);
  _phase = Phase::CHOSEN;
}

bool GameSpeedSelect::Step() {
  switch (_phase) {
    case Phase::IDLE:
      return true;
    case Phase::CHOOSING:
      return false;
    case Phase::CHOSEN:
      _root->SetActive(false);
      _phase = Phase::LAST_FRAME;
      return false;
    case Phase::LAST_FRAME:
      _phase = Phase::IDLE;
      return true;
  }
  return true;
}

}  // namespace LeagueGame2

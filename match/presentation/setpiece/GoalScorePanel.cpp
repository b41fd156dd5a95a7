// The goal's score panel and celebration animations.

#include "match/presentation/setpiece/GoalScorePanel.h"

#include <string>

#include "display/text/TextUnit.h"
#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "match/presentation/halftime/PlaceholderArt.h"

namespace LeagueGame2 {

using engine::Color;
using engine::SceneObject;
using LeagueHalfTime2::PlaceholderArt;

namespace {

constexpr int kScoreOrder = 40;

// A celebration: a caption that grows in and fades its backing in the given colour; `loop`
// repeats it for as long as it stays.
SceneObject* MakeGoalAnim(SceneObject* parent, const std::string& name, const std::string& text,
                          Color color, float y, bool loop, float game_speed_rate) {
  const PlaceholderArt art{parent};
  SceneObject* anim = art.Node(name, {0.0f, 0.0f, -2.0f});
  art.In(anim).Box("back", {0.0f, y, 0.0f}, {11.0f, 1.6f}, color, kScoreOrder - 4);
  art.In(anim).Caption("text", text, {0.0f, y, -0.01f}, 64, kScoreOrder - 2);
  auto* animator = anim->AddComponent<engine::Animator>();
  engine::AnimState state;
  state.name = "anim_0";
  state.length = loop ? 1.0f : 0.5f;
  state.loop = loop;
  const float peak = loop ? 1.1f : 1.3f;
  for (const char* axis : {"scaleX", "scaleY"}) {
    state.curves.push_back(
        {"text",
         axis,
         {{0.0f, loop ? 1.0f : 0.2f}, {state.length * 0.5f, peak}, {state.length, 1.0f}}});
  }
  animator->AddState(std::move(state));
  animator->SetSpeed(game_speed_rate);
  animator->Play("anim_0");
  return anim;
}

}  // namespace

GoalScorePanel::GoalScorePanel(SceneObject* parent) : _parent(parent) {
  const PlaceholderArt art{parent};
  _score = art.Node("Score", {0.0f, 2.4f, -3.0f});
  const PlaceholderArt score = art.In(_score);
  score.Box("back", {0.0f, 0.0f, 0.0f}, {3.6f, 1.1f}, {0.05f, 0.08f, 0.2f, 0.9f}, kScoreOrder);
  score.Caption("dash", "-", {0.0f, 0.0f, -0.01f}, 48, kScoreOrder + 2);
  for (const char* side : {"left", "right"}) {
    const float x = side[0] == 'l' ? -1.0f : 1.0f;
    for (const std::string& name : {std::string(side), std::string(side) + "10"}) {
      SceneObject* widget = score.Text(name, {x, 0.0f, -0.01f}, 56, kScoreOrder + 2);
      widget->SetActive(false);
    }
  }
  _score->SetActive(false);
}

void GoalScorePanel::SetScoreWidgets(SceneObject* score, const char* side, int32_t value) {
  if (!score) return;
  SceneObject* one = score->Find(side);
  SceneObject* two = score->Find(std::string(side) + "10");
  if (!one || !two) return;
  const bool is_two_digits = value > 9;
  one->SetActive(!is_two_digits);
  two->SetActive(is_two_digits);
  if (auto* text = (is_two_digits ? two : one)->GetComponent<TextUnit>()) {
    text->SetText(std::to_string(value));
  }
}

void GoalScorePanel::ShowScore(int32_t score_1p, int32_t score_2p, bool is_player_atk_right) {
  _score->SetActive(true);
  SetScoreWidgets(_score, "left", is_player_atk_right ? score_1p : score_2p);
  SetScoreWidgets(_score, "right", is_player_atk_right ? score_2p : score_1p);
}

void GoalScorePanel::PlayGoalAnimations(float game_speed_rate,
                                        const std::function<void()>& clear_now_demo) {
  DeleteAnims();
  _goal_anim = MakeGoalAnim(_parent, "bg170", "GOAL!", {0.85f, 0.55f, 0.1f, 0.85f}, 0.0f, false,
                            game_speed_rate);
  if (clear_now_demo) clear_now_demo();
  _loop_anim = MakeGoalAnim(_parent, "display_kmfbk", "NICE SHOT", {0.9f, 0.9f, 0.9f, 0.15f}, -2.2f,
                            true, game_speed_rate);
}

void GoalScorePanel::Hide() {
  _score->SetActive(false);
  DeleteAnims();
}

void GoalScorePanel::DeleteAnims() {
  for (SceneObject** anim : {&_goal_anim, &_loop_anim}) {
    if (*anim) engine::Destroy(*anim);
    *anim = nullptr;
  }
}

}  // namespace LeagueGame2

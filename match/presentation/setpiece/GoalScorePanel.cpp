// The goal's score panel and celebration animations.

#include "match/presentation/setpiece/GoalScorePanel.h"

#include <string>

#include "display/text/TextUnit.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "match/presentation/setpiece/SspCaptionAnim.h"

namespace LeagueGame2 {

using engine::SceneObject;

namespace {

// Keeps one score object, shown and hidden as needed, while the two celebration animations are
// made anew for each goal. ShowScore and PlayGoalAnimations do not depend on each other; Hide
// undoes both and HideScore only the first.
constexpr float kAnimDepth = -2.0f;

}  // namespace

GoalScorePanel::GoalScorePanel(SceneObject* parent) : _parent(parent) {
  _score = engine::Instantiate(TEMPLATE, parent);
  // Logged by the template reader; an empty object keeps the calls harmless.
  if (!_score) _score = engine::CreateObject("Score", parent);
  _score->SetName("Score");
  _score->SetActive(false);
}

void GoalScorePanel::SetScoreWidgets(SceneObject* score, const char* side,
                                     const BigScoreDigits& digits) {
  if (!score) return;
  SceneObject* one = score->Find(side);
  // For "left" the pair is "left" and "left10"; if either is missing, neither is changed.
  SceneObject* two = score->Find(std::string(side) + "10");
  if (!one || !two) return;
  one->SetActive(!digits.two_digits);
  two->SetActive(digits.two_digits);
  // Only the widget just shown gets the text: 12 goes to "left10", 7 to "left".
  if (auto* text = (digits.two_digits ? two : one)->GetComponent<TextUnit>()) {
    text->SetText(std::to_string(digits.value));
  }
}

void GoalScorePanel::ShowScore(int32_t score_1p, int32_t score_2p, bool is_player_atk_right) {
  LeagueScore score;
  score.SetScore1P(score_1p);
  score.SetScore2P(score_2p);
  const BigScoreView view = GetBigScoreView(score, is_player_atk_right);
  _score->SetActive(true);
  SetScoreWidgets(_score, "left", view.left);
  SetScoreWidgets(_score, "right", view.right);
}

void GoalScorePanel::HideScore() {
  _score->SetActive(false);
}

void GoalScorePanel::PlayGoalAnimations(float game_speed_rate,
                                        const std::function<void()>& clear_now_demo) {
  // A second goal may come without a Hide in between; the old animations would then stay in the
  // scene with no pointer left to delete them.
  DeleteAnims();
  _goal_anim = MakeSspCaptionAnim(_parent, "bg170", kAnimDepth, false, game_speed_rate);
  if (clear_now_demo) clear_now_demo();
  _loop_anim = MakeSspCaptionAnim(_parent, "display_kmfbk", kAnimDepth, true, game_speed_rate);
}

void GoalScorePanel::Hide() {
  _score->SetActive(false);
  DeleteAnims();
}

void GoalScorePanel::DeleteAnims() {
  // Loops over the addresses of the fields so that the fields themselves become null, which makes
  // a repeated call do nothing.
  for (SceneObject** anim : {&_goal_anim, &_loop_anim}) {
    if (*anim) engine::Destroy(*anim);
    *anim = nullptr;
  }
}

}  // namespace LeagueGame2

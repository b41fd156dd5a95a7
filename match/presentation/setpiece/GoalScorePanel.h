#pragma once

// The goal's score panel and its two celebration animations. The score object holds the
// number widgets "left" and "right" (one digit) and "left10" and "right10" (two digits); the
// left side is the side attacking towards x = 1050. The animations "bg170" (played once) and
// "display_kmfbk" (looping) are made for each goal and deleted with the panel's hiding. It is
// also the big score display of the end of a half. The score object is the template
// "League/Score".

#include <cstdint>
#include <functional>

#include "engine/EngineFwd.h"
#include "match/scene/LeagueScore.h"

namespace LeagueGame2 {

class GoalScorePanel {
 public:
  static constexpr const char* TEMPLATE = "League/Score";

  // Makes the hidden score object "Score" under the parent; the animations go there too.
  explicit GoalScorePanel(engine::SceneObject* parent);

  // Left = the player's score when the player's side attacks towards x = 1050, else the
  // opponent's; a value above 9 shows its two-digit widget, otherwise the one-digit one.
  void ShowScore(int32_t score_1p, int32_t score_2p, bool is_player_atk_right);
  // "bg170" once, then the scene's current cut-in is released (`clear_now_demo`), then
  // "display_kmfbk" looping; both at the game speed rate.
  void PlayGoalAnimations(float game_speed_rate, const std::function<void()>& clear_now_demo);
  // Hides the score object and deletes both animations.
  void Hide();
  // Hides only the score object.
  void HideScore();

  engine::SceneObject* GetScoreObj() const { return _score; }
  engine::SceneObject* GetGoalAnim() const { return _goal_anim; }
  engine::SceneObject* GetLoopAnim() const { return _loop_anim; }

  // The widget pair "<side>" / "<side>10" under the score object set to the digits.
  static void SetScoreWidgets(engine::SceneObject* score, const char* side,
                              const BigScoreDigits& digits);

 private:
  void DeleteAnims();

  engine::SceneObject* _parent;
  engine::SceneObject* _score = nullptr;
  engine::SceneObject* _goal_anim = nullptr;
  engine::SceneObject* _loop_anim = nullptr;
};

}  // namespace LeagueGame2

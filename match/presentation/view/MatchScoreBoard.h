#pragma once

// The footer's score board of the main UI: the clock panel "Footer/Scoreboard_time" (half and
// match clock) and the panels "Footer/Scoreboard/left" and "right" (team name, score, blue back
// for the user's side, red for the opponent's, and the clear "touch" box pressed). The match screen
// refreshes it whenever the turn counter steps and when a goal's answer sets the score. Pressing a
// side's panel reports which side it shows.

#include <array>
#include <functional>
#include <string>

#include "engine/EngineFwd.h"
#include "match/scene/LeagueScore.h"

namespace LeagueGame2 {

class MatchScoreBoard {
 public:
  // On the main UI's objects, empty until the first refresh; a missing one is logged and shows
  // nothing.
  explicit MatchScoreBoard(engine::SceneObject* main_ui);
  // Its panels' buttons call back into it.
  MatchScoreBoard(const MatchScoreBoard&) = delete;
  MatchScoreBoard& operator=(const MatchScoreBoard&) = delete;

  void Update_ScoreBoard(const ScoreBoardView& view);
  // Called with whether the pressed panel shows the opponent (the user's side is the blue one).
  void SetOnPressSide(std::function<void(bool is_enemy)> on_press) {
    _on_press_side = std::move(on_press);
  }
  // What the board shows now (for the screen's tests): "1st 03:12" and "ABC 1 - 0 XYZ".
  std::string GetTimeText() const;
  std::string GetScoreText() const;

 private:
  struct Panel {
    engine::TextLabel* team_name = nullptr;
    engine::TextLabel* score = nullptr;
    engine::SceneObject* back_blue = nullptr;
    engine::SceneObject* back_red = nullptr;
  };
  Panel FindPanel(engine::SceneObject* main_ui, size_t index, const std::string& path);
  static void ShowSide(Panel& panel, const ScoreBoardSide& side);
  void PressPanel(const Panel& panel) const;

  engine::TextLabel* _half = nullptr;
  engine::TextLabel* _time = nullptr;
  std::array<Panel, 2> _panels{};
  std::function<void(bool)> _on_press_side;
};

}  // namespace LeagueGame2

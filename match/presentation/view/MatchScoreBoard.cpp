// The footer's score board of the match screen.

#include "match/presentation/view/MatchScoreBoard.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "match/presentation/hud/MatchButtons.h"
#include "match/presentation/view/PlaceholderArt.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {
namespace {

constexpr int kOrder = 400;
constexpr engine::Color kWhite{1, 1, 1};

// The clock text ends in a line break for the two-line layout; one line here.
std::string OneLine(std::string text) {
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

}  // namespace

MatchScoreBoard::MatchScoreBoard(engine::SceneObject* parent) {
  // One row along the top, between the battle display's title and the speed switch.
  engine::SceneObject* footer = placeholder::Node(parent, "Footer", {1.7f, 2.9f, -0.2f});
  engine::SceneObject* clock = placeholder::Node(footer, "Scoreboard_time", {0.0f, 0.0f, 0.0f});
  _half =
      placeholder::Text(clock, "text_beforeOrAfterHalf", {-0.3f, 0.0f, 0.0f}, 16, kWhite, kOrder);
  _time = placeholder::Text(clock, "text_time", {0.2f, 0.0f, 0.0f}, 16, kWhite, kOrder);
  engine::SceneObject* board = placeholder::Node(footer, "Scoreboard", {1.3f, 0.0f, 0.0f});
  _panels[0] = BuildPanel(board, 0, "left", -0.4f);
  _panels[1] = BuildPanel(board, 1, "right", 0.4f);
}

MatchScoreBoard::Panel MatchScoreBoard::BuildPanel(engine::SceneObject* parent, size_t index,
                                                   const std::string& name, float x) {
  engine::SceneObject* obj = placeholder::Node(parent, name, {x, 0.0f, 0.0f});
  Panel panel;
  panel.back_blue = placeholder::Box(obj, "score_back_blue", {0.0f, 0.0f, 0.05f}, {0.75f, 0.3f},
                                     {0.15f, 0.3f, 0.8f, 0.85f}, kOrder - 1);
  panel.back_red = placeholder::Box(obj, "score_back_red", {0.0f, 0.0f, 0.05f}, {0.75f, 0.3f},
                                    {0.8f, 0.15f, 0.15f, 0.85f}, kOrder - 1);
  panel.team_name =
      placeholder::Text(obj, "text_teamName", {-0.12f, 0.0f, 0.0f}, 16, kWhite, kOrder);
  panel.score = placeholder::Text(obj, "text_score", {0.25f, 0.0f, 0.0f}, 18, kWhite, kOrder);
  // The backs swap at half time, so the press goes on a clear box of their size.
  engine::SceneObject* touch = placeholder::Box(obj, "touch", {0.0f, 0.0f, -0.05f}, {0.75f, 0.3f},
                                                {0.0f, 0.0f, 0.0f, 0.0f}, kOrder - 2, true);
  if (ButtonAction* button = CreateButtonAction(touch, "se_0001")) {
    button->SetActionFunction([this, index] { PressPanel(_panels[index]); });
  }
  return panel;
}

void MatchScoreBoard::ShowSide(Panel& panel, const ScoreBoardSide& side) {
  panel.team_name->SetText(side.text_teamName);
  panel.score->SetText(std::to_string(side.score));
  panel.back_blue->SetActive(side.is_blue);
  panel.back_red->SetActive(!side.is_blue);
}

void MatchScoreBoard::PressPanel(const Panel& panel) const {
  if (_on_press_side) _on_press_side(!panel.back_blue->activeSelf());
}

void MatchScoreBoard::Update_ScoreBoard(const ScoreBoardView& view) {
  _half->SetText(view.text_beforeOrAfterHalf);
  _time->SetText(OneLine(view.text_time));
  ShowSide(_panels[0], view.left);
  ShowSide(_panels[1], view.right);
}

std::string MatchScoreBoard::GetTimeText() const {
  return _half->text() + " " + _time->text();
}

std::string MatchScoreBoard::GetScoreText() const {
  return _panels[0].team_name->text() + " " + _panels[0].score->text() + " - " +
         _panels[1].score->text() + " " + _panels[1].team_name->text();
}

}  // namespace LeagueGame2

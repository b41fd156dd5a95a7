// The footer's score board of the match screen.

#include "match/presentation/view/MatchScoreBoard.h"

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "match/presentation/hud/MatchButtons.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {
namespace {

// The clock text ends in a line break for the two-line layout; one line here.
std::string OneLine(std::string text) {
  while (!text.empty() && text.back() == '\n') text.pop_back();
  // Only breaks at the end are removed: "03:12\n" becomes "03:12", while one inside the text
  // stays.
  return text;
}

engine::TextLabel* BoardLabelAt(engine::SceneObject* under, const std::string& path) {
  engine::SceneObject* obj = under ? under->Find(path) : nullptr;
  auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
  if (label == nullptr) engine::LogError("MatchScoreBoard: no label \"" + path + "\"");
  return label;
}

// A missing label was logged when it was looked up, so it is skipped quietly here on each refresh.
void SetText(engine::TextLabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

std::string BoardTextOf(const engine::TextLabel* label) {
  return label ? label->text() : std::string();
}

}  // namespace

// Finds the objects once and keeps plain pointers, so the main UI must live as long as the board
// is used.
MatchScoreBoard::MatchScoreBoard(engine::SceneObject* main_ui)
    : _half(BoardLabelAt(main_ui, "Footer/Scoreboard_time/text_beforeOrAfterHalf")),
      _time(BoardLabelAt(main_ui, "Footer/Scoreboard_time/text_time")) {
  _panels[0] = FindPanel(main_ui, 0, "Footer/Scoreboard/left");
  _panels[1] = FindPanel(main_ui, 1, "Footer/Scoreboard/right");
}

MatchScoreBoard::Panel MatchScoreBoard::FindPanel(engine::SceneObject* main_ui, size_t index,
                                                  const std::string& path) {
  engine::SceneObject* obj = main_ui ? main_ui->Find(path) : nullptr;
  if (obj == nullptr) {
    engine::LogError("MatchScoreBoard: no panel \"" + path + "\"");
    // An empty panel has only null members, which the refresh and the press both check for. No
    // button is made for it.
    return {};
  }
  Panel panel;
  panel.team_name = BoardLabelAt(obj, "text_teamName");
  panel.score = BoardLabelAt(obj, "text_score");
  panel.back_blue = obj->Find("score_back_blue");
  panel.back_red = obj->Find("score_back_red");
  // The backs swap at half time, so the press goes on a clear box of their size.
  if (ButtonAction* button = CreateButtonAction(obj->Find("touch"), "se_0001")) {
    // Captures the index, not the local panel, which is gone after the return. A press then reads
    // the stored entry in _panels. The captured this is why the board must stay where it was
    // built.
    button->SetActionFunction([this, index] { PressPanel(_panels[index]); });
  }
  return panel;
}

// Exactly one back is active after a refresh, and PressPanel relies on this to tell whose side the
// panel shows.
void MatchScoreBoard::ShowSide(Panel& panel, const ScoreBoardSide& side) {
  SetText(panel.team_name, side.text_teamName);
  SetText(panel.score, std::to_string(side.score));
  if (panel.back_blue) panel.back_blue->SetActive(side.is_blue);
  if (panel.back_red) panel.back_red->SetActive(!side.is_blue);
}

void MatchScoreBoard::PressPanel(const Panel& panel) const {
  // The side is read from the back at the moment of the press, so it stays right after the teams
  // swap panels. An active blue back reports false, the user's side; without a handler or a blue
  // back nothing is reported.
  if (_on_press_side && panel.back_blue) _on_press_side(!panel.back_blue->activeSelf());
}

void MatchScoreBoard::Update_ScoreBoard(const ScoreBoardView& view) {
  SetText(_half, view.text_beforeOrAfterHalf);
  SetText(_time, OneLine(view.text_time));
  ShowSide(_panels[0], view.left);
  ShowSide(_panels[1], view.right);
}

std::string MatchScoreBoard::GetTimeText() const {
  return BoardTextOf(_half) + " " + BoardTextOf(_time);
}

// The right side is read in reverse, score before name, so that the two scores meet in the middle.
std::string MatchScoreBoard::GetScoreText() const {
  return BoardTextOf(_panels[0].team_name) + " " + BoardTextOf(_panels[0].score) + " - " +
         BoardTextOf(_panels[1].score) + " " + BoardTextOf(_panels[1].team_name);
}

}  // namespace LeagueGame2

#pragma once

// The match HUD's point, combo and commentary displays on the screen's main UI: the
// action-point total and gain, the combo count and its multiplier, and the two commentators'
// lines and figure states. The match scene's counters and commentary drive it through their
// hooks. It also holds the footer's score board.

#include <array>
#include <cstdint>
#include <string>

#include "engine/EngineFwd.h"
#include "match/presentation/view/MatchScoreBoard.h"
#include "match/scene/action/ActionPointObj.h"
#include "match/scene/commentary/LeagueCommentary.h"

namespace LeagueGame2 {

class MatchHud final : public ActionPointHud, public CommentaryView {
 public:
  // On the main UI's "WeeklyChallengePoint" ("total", "gain"), "Combo" and "Combo_kakeru"
  // ("nums"), "Commentary/0" and "Commentary/1" ("text", "figure"); a missing label is logged
  // and shows nothing.
  explicit MatchHud(engine::SceneObject* main_ui);

  engine::SceneObject* GetRoot() const { return _root; }
  MatchScoreBoard& GetScoreBoard() { return _score_board; }

  // ActionPointHud.
  void SetVisible(bool point, bool combo, bool combo_rate) override;
  void ShowTotal(int32_t total) override;
  bool StopCountUp() override;
  void CountUpTotal(int32_t from, int32_t to) override;
  void PlayGain(int32_t gain, int32_t combo_cnt) override;
  void PlayComboIn(int32_t combo_cnt) override;
  void PlayComboOut(bool forced) override;

  // CommentaryView; an index other than 0 or 1 changes nothing.
  void PlayFigureAnim(int32_t index, const std::string& anim) override;
  void PlayTextAnim(int32_t index, const std::string& anim) override;
  void SetText(int32_t index, const std::string& text) override;
  // Both commentators' objects hidden for the rest of the match (the shoot-out's end).
  void HideCommentary();

  // Once a frame: a count-up waits 15 frames, then moves a thirtieth of the way (truncated) on
  // each of 30 frames and shows the exact total on the next; a gain shows for 60 frames.
  void UpdateFrame();
  // What the displays show now (for the screen's tests).
  std::string GetTotalText() const;
  std::string GetComboText() const;
  std::string GetGainText() const;       // empty while no gain shows
  std::string GetComboRateText() const;  // empty while no multiplier shows
  std::string GetCommentaryText(int32_t index) const;

 private:
  static constexpr int32_t COUNT_UP_WAIT_FRAMES = 15;
  static constexpr int32_t COUNT_UP_FRAMES = 30;
  static constexpr int32_t GAIN_FRAMES = 60;
  bool IsCountingUp() const { return _count_frame <= COUNT_UP_WAIT_FRAMES + COUNT_UP_FRAMES; }

  engine::SceneObject* _root;
  engine::SceneObject* _point;
  engine::SceneObject* _combo;
  engine::SceneObject* _combo_rate;
  engine::SceneObject* _commentary;
  engine::TextLabel* _total_label;
  engine::TextLabel* _gain_label;
  engine::TextLabel* _combo_label;
  engine::TextLabel* _combo_rate_label;
  std::array<engine::TextLabel*, LeagueCommentary::COMMENTATOR_NUM> _commentary_labels{};
  std::array<engine::TextLabel*, LeagueCommentary::COMMENTATOR_NUM> _figure_labels{};
  int64_t _count_shown = 0;
  int64_t _count_to = 0;
  int64_t _count_step = 0;
  // Past the last frame: no count-up runs.
  int32_t _count_frame = COUNT_UP_WAIT_FRAMES + COUNT_UP_FRAMES + 1;
  int32_t _gain_frames_left = 0;
  MatchScoreBoard _score_board;
};

// "{0:#,0}": whole number with grouped thousands.
std::string FormatGrouped(int64_t value);

}  // namespace LeagueGame2

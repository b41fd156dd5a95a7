#pragma once

// The score of both sides and what the score board and the big score display show of it. The
// presentation writes these texts into the footer and the number widgets.

#include <cstdint>
#include <string>
#include <string_view>

namespace LeagueGame2 {

class LeagueScore {
 public:
  void SetScore1P(int32_t val) { _score_1p = val; }
  void SetScore2P(int32_t val) { _score_2p = val; }
  void AddScore(bool is_enemy, int32_t val) { (is_enemy ? _score_2p : _score_1p) += val; }
  int32_t GetScore(bool is_enemy) const { return is_enemy ? _score_2p : _score_1p; }
  int32_t GetScore1P() const { return _score_1p; }
  int32_t GetScore2P() const { return _score_2p; }

 private:
  int32_t _score_1p = 0;
  int32_t _score_2p = 0;
};

// One panel of the footer board.
struct ScoreBoardSide {
  std::string text_teamName;
  int32_t score = 0;
  bool is_blue = false;  // "score_back_blue" shown, else "score_back_red"
};

struct ScoreBoardView {
  std::string text_beforeOrAfterHalf;
  std::string text_time;
  ScoreBoardSide left;
  ScoreBoardSide right;
};

struct ScoreBoardState {
  int32_t turn_cnt = 0;
  bool is_second_half = false;
  bool is_tutorial = false;
  std::string_view my_team_name;
  std::string_view target_team_name;
};

// Each turn stands for 192 seconds of the clock; from the turn limit on it reads 45:00.
std::string GetScoreBoardTimeText(int32_t turn_cnt);
// The first 3 characters of a team name.
std::string GetScoreBoardTeamName(std::string_view name);
// The user's side is on the left and blue in the first half, on the right in the second
// (still blue).
ScoreBoardView GetScoreBoardView(const LeagueScore& score, const ScoreBoardState& state);

// The big score display: the left value is the user's when the user attacks right.
struct BigScoreDigits {
  int32_t value = 0;
  bool two_digits = false;  // "left10"/"right10" shown instead of "left"/"right"
};
struct BigScoreView {
  BigScoreDigits left;
  BigScoreDigits right;
};
BigScoreView GetBigScoreView(const LeagueScore& score, bool is_atk_right);

}  // namespace LeagueGame2

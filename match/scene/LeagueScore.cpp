/*
 * Turns the match score and clock into plain view values for the footer board and the big score
 * display. These are free functions without state: the board view combines the time and name
 * helpers with the two scores, then seats each side by half.
 */
#include "match/scene/LeagueScore.h"

#include <cstdio>
#include <vector>

#include "engine/text/Utf8.h"
#include "match/sim/Def.h"

namespace LeagueGame2 {

std::string GetScoreBoardTimeText(int32_t turn_cnt) {
  if (turn_cnt >= Def::TURN_LIMIT) return "45:00\n";
  // Turn 10 gives 1920 seconds, shown as 32:00.
  const int32_t seconds = turn_cnt * 192;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d\n", seconds / 60, seconds % 60);
  return buf;
}

std::string GetScoreBoardTeamName(std::string_view name) {
  const std::vector<std::string_view> chars = engine::SplitCharacters(name);
  std::string out;
  for (std::size_t i = 0; i < chars.size() && i < 3; ++i) out += chars[i];
  return out;
}

ScoreBoardView GetScoreBoardView(const LeagueScore& score, const ScoreBoardState& state) {
  ScoreBoardView view;
  // Either flag gives "2nd", but the seating below follows is_second_half alone.
  view.text_beforeOrAfterHalf = state.is_second_half || state.is_tutorial ? "2nd" : "1st";
  view.text_time = GetScoreBoardTimeText(state.turn_cnt);
  const ScoreBoardSide mine{GetScoreBoardTeamName(state.my_team_name), score.GetScore1P(), true};
  const ScoreBoardSide theirs{GetScoreBoardTeamName(state.target_team_name), score.GetScore2P(),
                              false};
  // Colour travels with the side, so swapping seats keeps the user blue.
  view.left = state.is_second_half ? theirs : mine;
  view.right = state.is_second_half ? mine : theirs;
  return view;
}

BigScoreView GetBigScoreView(const LeagueScore& score, bool is_atk_right) {
  const int32_t left = is_atk_right ? score.GetScore1P() : score.GetScore2P();
  const int32_t right = is_atk_right ? score.GetScore2P() : score.GetScore1P();
  return {{left, left >= 10}, {right, right >= 10}};
}

}  // namespace LeagueGame2

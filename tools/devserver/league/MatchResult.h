#pragma once

// The result of a league or exhibition match as the stand-in decides it: the client's report
// (score, shoot-out kicks, each player's goals, fans and halves on the pitch) read from the
// result request, the verdict and the win points it gives, the earnings the division's or
// exhibition's master rows pay for it, the MVP, and the records of the two result answers.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/record/Value.h"

namespace devserver {

// `League2ResultDataI.RESULT` of the result scene.
enum class MatchVerdict : int32_t { LOSE = 0, WIN = 1, DRAW = 2, PK_LOSE = 3, PK_WIN = 4 };

struct MatchReport {
  int32_t own_goals = 0;
  int32_t opponent_goals = 0;
  // Shoot-out goals (own, opponent) when the match went to one.
  std::optional<std::pair<int32_t, int32_t>> shoot_out;
  // The kick list as the client sent it ("|side,kicker,keeper,goal|...").
  std::string kicks;
  // By the user's card id: goals, fan value, halves on the pitch (1 first, 2 second, 3 both).
  std::map<int32_t, int32_t> goals;
  std::map<int32_t, int32_t> fans;
  std::map<int32_t, int32_t> halves;
};

// Reads "score" ("own-opponent"), "pk_result", "shoot_info", "fan" and "field_flg" of a result
// request; none (and `error`) when the score or a list does not read.
std::optional<MatchReport> ReadMatchReport(const Dict& fields, std::string* error);

// The verdict of the score: a level score goes by the shoot-out's goals, and without kicks by
// the client's own "result" (3 or 4) or else stands as a draw.
MatchVerdict Verdict(const MatchReport& report, std::optional<int64_t> reported_result);
bool IsWon(MatchVerdict verdict);

// The master row's rules of one match kind (a division's or an exhibition's row and its reward
// row).
struct MatchRules {
  int32_t use_act = 0;
  int32_t use_condition = 0;
  int32_t point_win = 3;
  int32_t point_draw = 1;
  int32_t point_lose = 0;
  int64_t gold_base = 0;
  int64_t fan_base = 0;
  int64_t owner_exp_base = 0;
  int64_t chara_exp_base = 0;
  std::string reward_join;
  std::string reward_win;
  std::string reward_manual;
  std::string reward_semi_auto;
  std::string reward_event_join;
  std::string reward_event_win;
};
MatchRules RulesOf(const Dict* row, const Dict* reward_row);

// Win points: a won match the row's win points, a shoot-out won the draw points, else the
// loss points.
int32_t WinPoints(const MatchRules& rules, MatchVerdict verdict);

// The three parts of the sales, fans and player experience (base, staff, the players'
// popularity): a match not won pays half, the day's first win twice; the sales' third part is
// ten gold a goal.
struct Earnings {
  std::vector<int64_t> gold, fans, chara_exp;
  int64_t owner_exp = 0;
};
Earnings EarningsOf(const MatchRules& rules, MatchVerdict verdict, bool is_day_first_win,
                    int32_t own_goals);
int64_t Sum(const std::vector<int64_t>& parts);
// "a,b,c".
std::string PartsText(const std::vector<int64_t>& parts);

// One of the user's players in the match, as both answers list her.
struct PlayerLine {
  int32_t owner_id = 0;
  int32_t man_id = 0;
  int32_t chara_id = 0;
  int32_t pose = 0;
  int32_t costume = 0;
  int32_t max_lv = 1;
  bool is_rental = false;
  bool is_mvp = false;
  bool is_injured = false;
  int64_t before_exp = 0;
  int64_t after_exp = 0;
  int32_t goals = 0;
  int32_t fans = 0;
  int32_t levels_gained = 0;
};
// The MVP among the players who played, rentals left out: most goals, then the highest fan
// value, then the first in team order; none when no own player played.
std::optional<size_t> PickMvp(const std::vector<PlayerLine>& players);

// The players' node list of the result scene: {"n": {"0": "user-man,chara,pose,costume,max lv,
// rental,mvp,injured,exp before,exp after,goals", ...}} as a JSON text.
std::string CharaInfoText(const std::vector<PlayerLine>& players);
// The hand-off's per-player lists: "man,value|..." of the players for whom `value` is not 0.
std::string PlayerList(const std::vector<PlayerLine>& players, int64_t (*value)(const PlayerLine&));

}  // namespace devserver

#pragma once

// The account's standing in the leagues as the stand-in keeps it: one record per division
// (win points of the running series, chains, totals, championships, cleared and unlocked
// flags) and the matches of each running series, seeded from the league select's canned
// answer and moved on by every league match.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/record/Value.h"
#include "tools/devserver/league/MatchResult.h"

namespace devserver {

class LeagueStanding {
 public:
  // What closing a series did: whether the division was won (its win points reached the
  // promotion points) and whether that was its first championship.
  struct Series {
    bool is_over = false;
    bool is_championship = false;
    bool is_first_championship = false;
  };

  // From a league select answer's "league_division_data_i_ary" and
  // "league_division_play_data_i_ary".
  explicit LeagueStanding(const Dict& league_data);

  // The id of the division's next match: league type 0, the league in 4 digits, the division
  // in 2 and the series' game count in 2.
  std::string NextMatchId(int32_t league_id, int32_t division_id) const;
  // Counts a match of the division: its win points, the chains and totals, its play record;
  // the series' last game (the row's "max_games") closes it: the division is won when its
  // points reach "promote_point" (cleared, one more championship, the next division unlocked),
  // and the next series starts from nothing.
  Series Count(int32_t league_id, int32_t division_id, const Dict& division_row,
               const std::string& match_id, MatchVerdict verdict, const std::string& score,
               int32_t win_points);
  // A division change: every running series of the league ends unplayed, its matches and win
  // points gone (the records' totals and championships stay).
  void Reset(int32_t league_id);
  // The kept record of the division (an empty record when there is none).
  Dict Division(int32_t league_id, int32_t division_id) const;
  // `canned` (the league select's answer) with the kept records.
  Dict Patch(Dict canned) const;

 private:
  Dict* Find(int32_t league_id, int32_t division_id);

  int32_t _user_id = 0;
  std::vector<Dict> _divisions;
  std::vector<Dict> _plays;
};

}  // namespace devserver

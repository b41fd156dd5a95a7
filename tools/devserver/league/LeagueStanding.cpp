// The account's division records and the matches of their running series.

#include "tools/devserver/league/LeagueStanding.h"

#include <algorithm>
#include <cstdio>

#include "tools/devserver/FieldText.h"

namespace devserver {
namespace {

// Keeps the records in the block's order and drops their keys; entries that are not objects are
// skipped, and Block numbers the rest anew.
std::vector<Dict> Records(const Dict& answer, std::string_view key) {
  std::vector<Dict> records;
  const Value* block = answer.Find(key);
  for (const auto& [index, record] : DictOf(block)) {
    if (record.IsDict()) records.push_back(record.AsDict());
  }
  return records;
}

// A missing field reads as 0, which lets Add and the comparisons in Count work on a record that
// was created with only its ids.
int64_t Get(const Dict& record, std::string_view key) {
  return NumberOf(record, key).value_or(0);
}

void Add(Dict& record, std::string_view key, int64_t amount) {
  record.Set(key, Get(record, key) + amount);
}

// Keys the records "0", "1", "2" and so on by position, the object form in which Records reads
// them.
Dict Block(const std::vector<Dict>& records) {
  Dict block;
  for (size_t i = 0; i < records.size(); ++i) block.Set(std::to_string(i), records[i]);
  return block;
}

}  // namespace

LeagueStanding::LeagueStanding(const Dict& league_data)
    : _divisions(Records(league_data, "league_division_data_i_ary")),
      _plays(Records(league_data, "league_division_play_data_i_ary")) {
  // New records and play entries take their user id from the first seeded division; with no
  // division it stays 0.
  if (!_divisions.empty()) _user_id = static_cast<int32_t>(Get(_divisions.front(), "user_id"));
}

// The pointer leads into _divisions, so adding a division can invalidate it.
Dict* LeagueStanding::Find(int32_t league_id, int32_t division_id) {
  for (Dict& record : _divisions) {
    if (Get(record, "league_id") == league_id && Get(record, "division_id") == division_id)
      return &record;
  }
  return nullptr;
}

Dict LeagueStanding::Division(int32_t league_id, int32_t division_id) const {
  for (const Dict& record : _divisions) {
    if (Get(record, "league_id") == league_id && Get(record, "division_id") == division_id)
      return record;
  }
  return Dict{};
}

// League 3, division 2 with four games played gives "00" + "0003" + "02" + "05", that is
// "0000030205". The remainders keep each part at its width for ids that are not negative, and
// Count and Reset rely on those fixed positions.
std::string LeagueStanding::NextMatchId(int32_t league_id, int32_t division_id) const {
  const int64_t played = NumberOf(Division(league_id, division_id), "now_division_cnt").value_or(0);
  char id[16];
  std::snprintf(id, sizeof id, "00%04d%02d%02d", league_id % 10000, division_id % 100,
                static_cast<int>((played + 1) % 100));
  return id;
}

// Updates the division's record first and only then tests whether the series is over, so the match
// being counted is part of the decision. A division without a record gets one, already unlocked.
LeagueStanding::Series LeagueStanding::Count(int32_t league_id, int32_t division_id,
                                             const Dict& division_row, const std::string& match_id,
                                             MatchVerdict verdict, const std::string& score,
                                             int32_t win_points) {
  Dict* record = Find(league_id, division_id);
  if (!record) {
    record = &_divisions.emplace_back(Dict{{"user_id", _user_id},
                                           {"league_type", 0},
                                           {"league_id", league_id},
                                           {"division_id", division_id},
                                           {"unlock_flg", 1}});
  }
  const bool won = IsWon(verdict);
  Add(*record, "now_division_cnt", 1);
  Add(*record, "now_win_point", win_points);
  // The best values are taken after the running ones have moved, so this match can set a new best.
  record->Set("best_win_point",
              std::max(Get(*record, "best_win_point"), Get(*record, "now_win_point")));
  // A draw breaks the winning chain just as a defeat does.
  record->Set("now_chain_win", won ? Get(*record, "now_chain_win") + 1 : 0);
  record->Set("best_chain_win",
              std::max(Get(*record, "best_chain_win"), Get(*record, "now_chain_win")));
  Add(*record, "total_games", 1);
  Add(*record, won ? "total_win" : verdict == MatchVerdict::DRAW ? "total_draw" : "total_lose", 1);
  _plays.push_back(Dict{{"user_id", _user_id},
                        {"league_man_id", match_id},
                        {"result", static_cast<int32_t>(verdict)},
                        {"result_score_str", score},
                        {"win_point_get", win_points}});
  Series series;
  const int64_t games = NumberOf(division_row, "max_games").value_or(0);
  // A row without a positive "max_games" leaves the series open, which is also what an empty row
  // from the caller leads to.
  if (games <= 0 || Get(*record, "now_division_cnt") < games) return series;
  series.is_over = true;
  // With "promote_point" 10, a series standing at 7 that gains 3 in its last game reaches 10 and
  // is won. The points must be compared before they are cleared below.
  series.is_championship = Get(*record, "now_win_point") >= Get(division_row, "promote_point");
  if (series.is_championship) {
    // Read before the count goes up, otherwise no championship would look like the first.
    series.is_first_championship = Get(*record, "championship_num") == 0;
    Add(*record, "championship_num", 1);
    record->Set("clear_flg", 1);
    Dict* next = Find(league_id, division_id + 1);
    if (!next) {
      next = &_divisions.emplace_back(Dict{{"user_id", _user_id},
                                           {"league_type", 0},
                                           {"league_id", league_id},
                                           {"division_id", division_id + 1}});
      // The new element may have moved the vector's storage, so the old pointer is looked up again
      // before the series is cleared through it.
      record = Find(league_id, division_id);
    }
    next->Set("unlock_flg", 1);
  }
  record->Set("now_division_cnt", 0);
  record->Set("now_win_point", 0);
  // The first eight characters are "00", the league and the division, so the plays of this series
  // go, including the one just added, and other divisions keep theirs.
  const std::string prefix = match_id.substr(0, 8);
  std::erase_if(_plays, [&prefix](const Dict& play) {
    return TextOf(play, "league_man_id").starts_with(prefix);
  });
  return series;
}

void LeagueStanding::Reset(int32_t league_id) {
  for (Dict& record : _divisions) {
    if (Get(record, "league_id") != league_id) continue;
    record.Set("now_division_cnt", 0);
    record.Set("now_win_point", 0);
  }
  char prefix[16];
  // Only "00" and the league's four digits are compared, which matches the plays of every division
  // in that league.
  std::snprintf(prefix, sizeof prefix, "00%04d", league_id % 10000);
  std::erase_if(_plays, [&prefix](const Dict& play) {
    return TextOf(play, "league_man_id").starts_with(prefix);
  });
}

// Works on its own copy of the answer and replaces just the two record blocks, leaving the other
// fields as they were.
Dict LeagueStanding::Patch(Dict canned) const {
  canned.Set("league_division_data_i_ary", Block(_divisions));
  canned.Set("league_division_play_data_i_ary", Block(_plays));
  return canned;
}

}  // namespace devserver

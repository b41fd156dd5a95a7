/*
 * Fills the user's division record and played-match records from either a dictionary or a compact
 * line, and answers a few questions about a running series. The dictionary readers store field by
 * field, while the line readers parse into locals and store after the parser reports success. A
 * dictionary carries its own user id; a compact line takes the one UserData holds, so that must be
 * set before lines are read. Both match readers finish in ReadLeagueManId, which fills the ids
 * that the linking pass looks matches up by.
 */
#include "data/league/division/League2DivisionDataI.h"

#include <array>

#include "data/user/UserData.h"
#include "net/codec/CastMethod.h"
#include "net/codec/ResStrParser.h"

namespace {

// The fields after the version of the compact division record, in line order.
constexpr std::array<int32_t League2DivisionDataI::*, 15> kCompactFields = {
    &League2DivisionDataI::_league_type,      &League2DivisionDataI::_league_id,
    &League2DivisionDataI::_division_id,      &League2DivisionDataI::_now_division_cnt,
    &League2DivisionDataI::_now_win_point,    &League2DivisionDataI::_best_win_point,
    &League2DivisionDataI::_now_chain_win,    &League2DivisionDataI::_best_chain_win,
    &League2DivisionDataI::_total_games,      &League2DivisionDataI::_total_win,
    &League2DivisionDataI::_total_lose,       &League2DivisionDataI::_total_draw,
    &League2DivisionDataI::_championship_num, &League2DivisionDataI::_clear_flg,
    &League2DivisionDataI::_unlock_flg,
};
// Paired with kCompactFields by index: entry 2 here, "division_id", fills entry 2 there,
// _division_id. A field added, removed or moved in one array needs the same change in the other,
// and the order is also that of the compact line.
constexpr std::array<const char*, 15> kCompactKeys = {
    "league_type",    "league_id",     "division_id",      "now_division_cnt", "now_win_point",
    "best_win_point", "now_chain_win", "best_chain_win",   "total_games",      "total_win",
    "total_lose",     "total_draw",    "championship_num", "clear_flg",        "unlock_flg"};

}  // namespace

void League2DivisionDataI::SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status) {
  _user_id = CastMethod::GetInt(meta_obj, "user_id", 0, status);
  for (std::size_t i = 0; i < kCompactFields.size(); ++i) {
    this->*kCompactFields[i] = CastMethod::GetInt(meta_obj, kCompactKeys[i], 0, status);
  }
}

void League2DivisionDataI::SetData_fromString(std::string_view str, ReadStatus& status) {
  ResStrParser parser;
  parser.ImportString(str);
  // Numbers wait here until the whole line has parsed; writing them straight to the members would
  // leave a half-updated record when, say, the tenth one fails.
  std::array<int32_t, kCompactFields.size()> values{};
  // The value is dropped, but the read must stay: it moves the parser on to the league type.
  parser.GetValInc<int32_t>();  // format version
  for (int32_t& value : values) value = parser.GetValInc<int32_t>();
  if (!parser.status()) {
    status.Fail("division record \"" + std::string(str) + "\": " + parser.status().error());
    return;
  }
  _user_id = UserData::GetUserId();
  for (std::size_t i = 0; i < values.size(); ++i) this->*kCompactFields[i] = values[i];
}

std::string League2DivisionDataI::ToString() const {
  return std::to_string(_league_type) + "-" + std::to_string(_league_id) + "-" +
         std::to_string(_division_id);
}

bool League2DivisionDataI::IsPlaying(bool is_pre_playing) const {
  // With no linked matches, a pre-playing record counts as playing just for callers that pass
  // true.
  return (is_pre_playing && _is_pre_plaing) || !_division_play_data_i_list.empty();
}

void League2DivisionDataI::ClearDivisionPlayDataIList() {
  _division_play_data_i_list.clear();
  _now_division_cnt = 0;
}

void League2DivisionPlayDataI::SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status) {
  _user_id = CastMethod::GetInt(meta_obj, "user_id", 0, status);
  _league_man_id = CastMethod::GetString(meta_obj, "league_man_id", "", status);
  // A missing result is cast from -1, unlike the other numbers here, which default to 0.
  _result = static_cast<RESULT>(CastMethod::GetInt(meta_obj, "result", -1, status));
  _result_score_str = CastMethod::GetString(meta_obj, "result_score_str", "", status);
  _win_point_get = CastMethod::GetInt(meta_obj, "win_point_get", 0, status);
  // Needs _league_man_id already stored, since the parsed struct is built from that member.
  ReadLeagueManId(status);
}

void League2DivisionPlayDataI::SetData_fromString(std::string_view str, ReadStatus& status) {
  ResStrParser parser;
  parser.ImportString(str);
  parser.GetValInc<int32_t>();  // format version
  std::string league_man_id = parser.GetValInc<std::string>();
  const int32_t result = parser.GetValInc<int32_t>();
  std::string score = parser.GetValInc<std::string>();
  const int32_t win_point_get = parser.GetValInc<int32_t>();
  if (!parser.status()) {
    status.Fail("played match record \"" + std::string(str) + "\": " + parser.status().error());
    return;
  }
  // From here the members are replaced, so a match id that does not read fails the status with the
  // new values already in place.
  _user_id = UserData::GetUserId();
  _league_man_id = std::move(league_man_id);
  _result = static_cast<RESULT>(result);
  _result_score_str = std::move(score);
  _win_point_get = win_point_get;
  ReadLeagueManId(status);
}

void League2DivisionPlayDataI::ReadLeagueManId(ReadStatus& status) {
  if (!_league_man_id_st.SetData_fromLeagueManId(_league_man_id)) {
    status.Fail("played match: match id \"" + _league_man_id + "\" does not read");
  }
}

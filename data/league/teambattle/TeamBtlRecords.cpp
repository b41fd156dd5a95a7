/*
 * Fills the user's and the world's team battle records from a dictionary or a compact line, and
 * answers questions by side id. The compact readers consume fields strictly in order, check the
 * parser once after them and copy a finished local record over the object, so a failed line
 * changes nothing; the dictionary readers write straight into the members.
 */
#include "data/league/teambattle/TeamBtlRecords.h"

#include "data/league/teambattle/TeamBtlDataM.h"
#include "foundation/record/NumberText.h"
#include "net/codec/CastMethod.h"
#include "net/codec/ResStrParser.h"

namespace {

constexpr int32_t kTeam1 = static_cast<int32_t>(TEAM_BTL_TEAM_ID::TEAM1);
constexpr int32_t kTeam2 = static_cast<int32_t>(TEAM_BTL_TEAM_ID::TEAM2);
// The first version whose compact user record has the plain points.
constexpr int32_t kPlainPointVersion = 2;

}  // namespace

void TeamBtlDataI::SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status) {
  PITCH_CAST_FIELDS(GetInt, meta_obj, status, _user_id, _exhibition_id, _select_team_id,
                    _match_rank, _team_btl_point);
  // Read after the points, because a missing key falls back to the value just stored in
  // _team_btl_point.
  _team_btl_point_plain =
      CastMethod::GetInt(meta_obj, "team_btl_point_plain", _team_btl_point, status);
  _is_tweet = CastMethod::GetBoolean(meta_obj, "is_tweet", false, status);
  _world_work_index = CastMethod::GetInt(meta_obj, "world_work_index", 0, status);
}

void TeamBtlDataI::SetDataFromResponseStr(std::string_view resStr, ReadStatus& status) {
  ResStrParser parser;
  parser.ImportString(resStr);
  // The line carries no user id, so a successful read also sets _user_id to 0.
  TeamBtlDataI read;
  const int32_t version = parser.GetValInc<int32_t>();
  read._exhibition_id = parser.GetValInc<int32_t>();
  read._select_team_id = parser.GetValInc<int32_t>();
  read._match_rank = parser.GetValInc<int32_t>();
  read._team_btl_point = parser.GetValInc<int32_t>();
  read._is_tweet = parser.GetValInc<int32_t>() != 0;
  read._world_work_index = parser.GetValInc<int32_t>();
  if (!parser.status()) {
    status.Fail("team battle record \"" + std::string(resStr) + "\": " + parser.status().error());
    return;
  }
  read._team_btl_point_plain = read._team_btl_point;
  // Fields 0 to 6 are consumed by now, so the plain points are field 7 and need a count of at
  // least 8. A version 1 line keeps them equal to the points, however long it is.
  if (version >= kPlainPointVersion && parser.Count() > 7) {
    // Taken as text and parsed apart, so a bad number here falls back instead of failing the
    // record.
    const std::optional<int32_t> plain = NumberText::ParseInt32(parser.GetVal<std::string>(7));
    if (plain) read._team_btl_point_plain = *plain;
  }
  *this = read;
}

// A user on side 0 gets an empty name.
std::string TeamBtlDataI::GetSelectTeamName(const TeamBtlDataM& team_data_m) const {
  return team_data_m.GetTeamName(_select_team_id);
}

void TeamBtlDataW::SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status) {
  PITCH_CAST_FIELDS(GetInt, meta_obj, status, _exhibition_id, _team1_user_num, _team2_user_num);
  PITCH_CAST_FIELDS(GetLong, meta_obj, status, _team1_result_point, _team2_result_point);
  PITCH_CAST_FIELDS(GetFloat, meta_obj, status, _team1_rate, _team2_rate);
}

void TeamBtlDataW::SetDataFromResponseStr(std::string_view resStr, ReadStatus& status) {
  ResStrParser parser;
  parser.ImportString(resStr);
  TeamBtlDataW read;
  // Read only to step past the field; without it the later fields would be taken one place too
  // early.
  parser.GetValInc<int32_t>();  // format version
  read._exhibition_id = parser.GetValInc<int32_t>();
  read._team1_user_num = parser.GetValInc<int32_t>();
  read._team2_user_num = parser.GetValInc<int32_t>();
  read._team1_result_point = parser.GetValInc<int32_t>();
  read._team2_result_point = parser.GetValInc<int32_t>();
  read._team1_rate = parser.GetValInc<float>();
  read._team2_rate = parser.GetValInc<float>();
  if (!parser.status()) {
    status.Fail("team battle world record \"" + std::string(resStr) +
                "\": " + parser.status().error());
    return;
  }
  *this = read;
}

int32_t TeamBtlDataW::GetTeamUserNum(int32_t team_id) const {
  return team_id == kTeam1 ? _team1_user_num : team_id == kTeam2 ? _team2_user_num : 0;
}

int64_t TeamBtlDataW::GetResultPoint(int32_t team_id) const {
  return team_id == kTeam1 ? _team1_result_point : team_id == kTeam2 ? _team2_result_point : 0;
}

float TeamBtlDataW::GetTeamPointRate(int32_t team_id) const {
  return team_id == kTeam1 ? _team1_rate : team_id == kTeam2 ? _team2_rate : 1.0f;
}

int32_t TeamBtlDataW::GetWinnerTeamId() const {
  // Only a strict lead wins for side 2: 500 to 500 gives side 1, 500 to 501 gives side 2.
  return _team2_result_point > _team1_result_point ? kTeam2 : kTeam1;
}

int32_t TeamBtlDataW::GetLoserTeamId() const {
  // Derived from the winner, so the two never name the same side, even on a tie.
  return GetWinnerTeamId() == kTeam1 ? kTeam2 : kTeam1;
}

#pragma once

// The user's record of one team battle and the world record of both sides. Each has a
// dictionary form and a compact TAB-separated form (the first field a format version).

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

class TeamBtlDataM;

class TeamBtlDataI {
 public:
  // "team_btl_point_plain" defaults to the points; other numbers to 0.
  void SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status);
  // Version, exhibition, side, rank, points, posted flag, work index, and from version 2 the
  // plain points (the points when absent or not a number). A short line or another field that
  // is not a number fails `status`, the record as it was.
  void SetDataFromResponseStr(std::string_view resStr, ReadStatus& status);

  bool IsEntry() const { return _select_team_id != 0; }
  bool IsTweet() const { return _is_tweet; }
  std::string GetSelectTeamName(const TeamBtlDataM& team_data_m) const;
  int32_t GetUserId() const { return _user_id; }
  int32_t GetExhibitionId() const { return _exhibition_id; }
  int32_t GetSelectTeamId() const { return _select_team_id; }
  int32_t GetMatchRank() const { return _match_rank; }
  int32_t GetRank() const { return _match_rank; }
  int32_t GetUseActRank() const { return _match_rank; }
  int32_t GetTeamBtlPoint() const { return _team_btl_point; }
  int32_t GetTeamBtlPointPlain() const { return _team_btl_point_plain; }
  int32_t GetWorldWorkIndex() const { return _world_work_index; }

  int32_t _user_id = 0;
  int32_t _exhibition_id = 0;
  int32_t _select_team_id = 0;
  int32_t _match_rank = 0;
  int32_t _team_btl_point = 0;
  int32_t _team_btl_point_plain = 0;
  bool _is_tweet = false;
  int32_t _world_work_index = 0;
};

class TeamBtlDataW {
 public:
  void SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status);
  // Version, exhibition, members of side 1 and 2, points of side 1 and 2 (32-bit), rates of
  // side 1 and 2. A short line or a field that does not read fails `status`.
  void SetDataFromResponseStr(std::string_view resStr, ReadStatus& status);

  // Sides 1 and 2; 0 for any other id.
  int32_t GetTeamUserNum(int32_t team_id) const;
  int64_t GetResultPoint(int32_t team_id) const;
  // 1 for any other id.
  float GetTeamPointRate(int32_t team_id) const;
  // A tie goes to side 1.
  int32_t GetWinnerTeamId() const;
  int32_t GetLoserTeamId() const;
  int32_t GetExhibitionId() const { return _exhibition_id; }

  int32_t _exhibition_id = 0;
  int32_t _team1_user_num = 0;
  int32_t _team2_user_num = 0;
  int64_t _team1_result_point = 0;
  int64_t _team2_result_point = 0;
  float _team1_rate = 0.0f;
  float _team2_rate = 0.0f;
};

#pragma once

// The device user's records of the league data: the state in one division and the matches of
// the division's current series. Both come as dictionaries or as compact TAB-separated lines
// (the first field a format version; the user id is the device user's own).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/league/common/LeagueManId.h"
#include "data/league/division/League2ResultDataI.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

class League2DivisionDataM;
class League2DivisionPlayDataI;

class League2DivisionDataI {
 public:
  // Absent or null keys keep the defaults; a number that does not read fails `status`.
  void SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status);
  // Version, then the fifteen numbers from the league type to the unlock flag. A short line or
  // a field that is not a number fails `status`, the record as it was.
  void SetData_fromString(std::string_view str, ReadStatus& status);

  // "{league type}-{league id}-{division id}".
  std::string ToString() const;
  bool IsExhibition() const { return _league_type == static_cast<int32_t>(LEAGUE_TYPE::EXHIBTION); }
  bool IsClear() const { return _clear_flg > 0; }
  bool IsUnlock() const { return _unlock_flg > 0; }
  void SetPrePlaying(bool enable) { _is_pre_plaing = enable; }
  bool IsPrePlaing() const { return _is_pre_plaing; }
  // Pre-playing (when asked) or at least one linked match of the series.
  bool IsPlaying(bool is_pre_playing) const;
  // The linked matches, not the server's count.
  int32_t GetDivisionCnt() const { return static_cast<int32_t>(_division_play_data_i_list.size()); }
  void AddDivisionPlayDataIList(std::shared_ptr<League2DivisionPlayDataI> data) {
    _division_play_data_i_list.push_back(std::move(data));
  }
  const std::vector<std::shared_ptr<League2DivisionPlayDataI>>& GetDivisionPlayDataIList() const {
    return _division_play_data_i_list;
  }
  // Also sets the series count to 0.
  void ClearDivisionPlayDataIList();
  void SetDivisionDataM(std::shared_ptr<League2DivisionDataM> data_m) {
    _division_data_m = std::move(data_m);
  }
  const std::shared_ptr<League2DivisionDataM>& GetDivisionDataM() const { return _division_data_m; }

  int32_t _user_id = 0;
  int32_t _league_type = 0;
  int32_t _league_id = 0;
  int32_t _division_id = 0;
  int32_t _now_division_cnt = 0;
  int32_t _now_win_point = 0;
  int32_t _best_win_point = 0;
  int32_t _now_chain_win = 0;
  int32_t _best_chain_win = 0;
  int32_t _total_games = 0;
  int32_t _total_win = 0;
  int32_t _total_lose = 0;
  int32_t _total_draw = 0;
  int32_t _championship_num = 0;
  int32_t _clear_flg = 0;
  int32_t _unlock_flg = 0;
  bool _is_pre_plaing = false;
  std::shared_ptr<League2DivisionDataM> _division_data_m;
  std::vector<std::shared_ptr<League2DivisionPlayDataI>> _division_play_data_i_list;
};

class League2DivisionPlayDataI {
 public:
  using RESULT = League2ResultDataI::RESULT;

  // Both readers end by reading the match id; an id that does not read fails `status`.
  void SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status);
  // Version, match id, result, score text, win points gained.
  void SetData_fromString(std::string_view str, ReadStatus& status);

  bool IsPKResult() const { return _result == RESULT::PK_LOSE || _result == RESULT::PK_WIN; }
  bool IsWinResult() const { return _result == RESULT::WIN || _result == RESULT::PK_WIN; }
  bool IsLoseResult() const { return _result == RESULT::LOSE || _result == RESULT::PK_LOSE; }
  bool IsNoneResult() const { return _result == RESULT::NONE; }
  int32_t GetLeagueType() const { return _league_man_id_st.leauge_type; }
  int32_t GetLeagueId() const { return _league_man_id_st.leauge_id; }
  int32_t GetDivisionId() const { return _league_man_id_st.division_id; }
  int32_t GetdivisionCnt() const { return _league_man_id_st.division_cnt; }
  // The owning record, kept weakly (it lists this match).
  void SetDivisionUserData(const std::shared_ptr<League2DivisionDataI>& data) {
    _division_data_i = data;
  }
  std::shared_ptr<League2DivisionDataI> GetDivisionUserData() const {
    return _division_data_i.lock();
  }

  int32_t _user_id = 0;
  std::string _league_man_id;
  RESULT _result = RESULT::NONE;
  std::string _result_score_str;
  int32_t _win_point_get = 0;
  std::weak_ptr<League2DivisionDataI> _division_data_i;
  LeagueManIdStruct _league_man_id_st;

 private:
  void ReadLeagueManId(ReadStatus& status);
};

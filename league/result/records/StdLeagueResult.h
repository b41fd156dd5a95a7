#pragma once

// The hand-over of a finished match to the scenes after it: the match scene (once its result
// request is answered) and the league select's skip give the decoded result answer to
// SetLeagueResultDBData, which keeps the result record, a friend record and the story due
// after the result scene, process-wide. A record whose member is absent stays as it was.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/league/division/MatchRewardTexts.h"
#include "data/object/ObjectData.h"
#include "foundation/record/Value.h"
#include "match/scene/start/StdLeague.h"
#include "net/codec/ReadStatus.h"

namespace League {

// The result of one match, from the answer's "league_game_result_data".
class LeagueResultData : public MatchResultRewardTexts {
 public:
  enum class GAME_RESULT : int32_t { NONE = -1, LOSE = 0, WIN = 1, DRAW = 2 };

  LeagueResultData();
  // Member by member; an absent member keeps its field. A bad value fails `status`, and the
  // fields read before it stay.
  void SetLeagueResultData(const Dict& a_league_result_data, ReadStatus& status);

  GAME_RESULT _result = GAME_RESULT::NONE;
  // "myself" and "target".
  std::map<std::string, int32_t> _score;
  std::map<std::string, int32_t> _pk_result;
  StdLeague::GAME_TYPE _game_type = StdLeague::GAME_TYPE::NONE;
  std::string _reward_g;
  std::string _reward_fan;
  std::string _reward_exp;
  std::string _reward_vip;
  int32_t _rental_point_log_id = -1;
  Dict _rental_point_log_data;
  std::vector<std::shared_ptr<GameLib::ObjectData>> _rental_reward_now;
  std::vector<std::shared_ptr<GameLib::ObjectData>> _rental_reward_next;
  std::map<int32_t, int32_t> _chara_score;
  std::map<int32_t, int32_t> _chara_fan;
  std::map<int32_t, int32_t> _chara_exp;
  std::map<int32_t, int32_t> _chara_mvp;
  std::map<int32_t, int32_t> _chara_level_up;
  std::map<int32_t, int32_t> _chara_injury;
  std::map<int32_t, int32_t> _chara_base_exp;
  std::string _owner_level_up;
  int32_t _game_play_mode = -1;
  float _game_play_mode_bonus = 0;
  int32_t _game_first_win = -1;
  float _game_first_win_bonus = 0;
};

// Another user named by the answer's "friend_data".
class LeagueResultFriendData {
 public:
  void setInitLeagueResultFriendData();
  // Members "0", "1", ...: each non-empty object overwrites the fields it has.
  void SetLeagueResultFriendData(const Dict& a_league_result_friend_data, ReadStatus& status);

  int32_t _friend_user_id = -1;
  int32_t _friend_user_lv = -1;
  std::string _friend_user_name;
  std::string _friend_user_league_name;
  int32_t _friend_captain_chara_id = -1;
  int32_t _friend_captain_pose = -1;
  int32_t _friend_captain_costume = -1;
  std::string _friend_update_time;
  int32_t _friend_num = 0;
  int32_t _friend_max_num = 0;
  int32_t _friend_apply_num = 0;
  int32_t _friend_apply_max_num = 0;
  int32_t _friend_application_flg = 0;
  int32_t _friend_request_num = 0;
};

class StdLeagueResult {
 public:
  static constexpr const char* HOME_SCENE = "ownerroom";

  // A refused result ("result_success_flg" not 1) also leaves for the home scene; the records
  // are stored all the same. False (logged) when a record did not read.
  static bool SetLeagueResultDBData(const Dict& a_league_result_data);
  static const std::optional<std::string>& GetLeagueEndAdvId() {
    return State()._league_end_adv_id;
  }
  static std::shared_ptr<LeagueResultData> GetLeagueResultData() {
    return State()._league_result_data;
  }
  static std::shared_ptr<LeagueResultFriendData> GetLeagueResultFriendData() {
    return State()._league_result_friend_data;
  }
  static const std::array<const char*, 14>& GetSceneSeList();
  static void InitLeagueResultDBData() {
    State()._league_result_data = std::make_shared<LeagueResultData>();
  }
  // Back to the process-start state (tests, a new login).
  static void Reset() { State() = {}; }

 private:
  struct Store {
    std::shared_ptr<LeagueResultData> _league_result_data;
    std::shared_ptr<LeagueResultFriendData> _league_result_friend_data;
    std::optional<std::string> _league_end_adv_id;
  };
  static Store& State() {
    static Store store;
    return store;
  }
};

}  // namespace League

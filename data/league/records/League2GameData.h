#pragma once

// The started match ("league_game_data" of the match-start answer) that the match, half-time
// and result scenes read.

#include <cstdint>
#include <string>

#include "data/league/common/LeaguePlayMode.h"
#include "data/league/division/MatchRewardTexts.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

class League2GameData : public MatchRewardTexts {
 public:
  enum class LEAGUE_STATE : int32_t {
    NONE = 0,
    START = 1,
    HALF_TIME = 2,
    SECOND_HALF = 3,
    RESULT = 5,
    END = 7
  };
  // The opponent's colour when the record names none (a colour only opponents wear).
  static constexpr int32_t DEFAULT_TARGET_UNIFORM_COLOR_TYPE = 6;

  // Absent or null keys keep the defaults; a number that does not read fails `status`.
  void SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status);

  bool IsSecondHalf() const { return _state == static_cast<int32_t>(LEAGUE_STATE::SECOND_HALF); }
  bool IsSkipGamePlayMode() const {
    return _play_mode == static_cast<int32_t>(LEAGUE_PLAY_MODE::SKIP);
  }

  int32_t _user_id = 0;
  std::string _league_man_id;
  int32_t _league_key_id = 0;
  int32_t _target_type = 0;
  int32_t _target_id = 0;
  int32_t _target_uniform_color_type = DEFAULT_TARGET_UNIFORM_COLOR_TYPE;
  int32_t _state = 0;
  int32_t _league_ai_lv = 0;
  int32_t _league_ai_skill_use_per = 0;
  std::string _reward_manual;
  std::string _reward_semi_auto;
  int32_t _boost_team_flg = 0;
  int32_t _bonus_game_play_mode_manual = 0;
  int32_t _bonus_game_first_win = 0;
  int32_t _before_act = 0;
  int32_t _event_flg = 0;
  int32_t _event_id = 0;
  std::string _matching_time;
  int32_t _log_id = 0;
  // The last save record of the match as JSON text; empty for a fresh match.
  std::string _play_data_str;
  int32_t _select_deck_id = 0;
  int32_t _select_formation_id = 0;
  int32_t _select_target_formation_id = 0;
  int32_t _play_mode = 0;
  std::string _target_team_name;
};

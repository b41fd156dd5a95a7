#pragma once

// The description of a match that every load of the match scene starts from: both decks, how
// the match is played, where it stands (half, saved state) and the seeds. Read from the start
// response with every number checked; a malformed response is an error text, nothing kept.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "data/league/common/LeagueManId.h"
#include "data/league/records/League2GameData.h"
#include "data/league/teambattle/TeamBtlRecords.h"
#include "foundation/record/Value.h"

namespace LeagueGame2 {

// The league or expedition a match belongs to.
struct LeagueUnionData_Base {
  enum class LEGUE_TYPE : int32_t { NORMAL = 0, EXPEDITION = 1 };
  int32_t _id = 0;
  LEGUE_TYPE _legue_type = LEGUE_TYPE::NORMAL;
  int32_t _event_id = -1;

  int32_t GetLeagueId_OR_ExpeditionId() const { return _id; }
  int32_t GetEventId() const { return _event_id; }
  bool IsExpedition() const { return _legue_type != LEGUE_TYPE::NORMAL; }
};

// The most of a team name the match shows; the rest of a longer one is refused.
inline constexpr std::size_t kMaxShownTextBytes = 96;

struct LeagueStartData {
  bool _is_v5120_league_def_uniform = true;
  // The started-match record ("league_game_data").
  std::optional<League2GameData> _league_game_data;
  std::vector<std::shared_ptr<StdChara::CharaDataEx>> _my_deck;
  std::vector<std::shared_ptr<StdChara::CharaDataEx>> _tgt_deck;
  int32_t _cmt_left_chara_id = 0;
  int32_t _cmt_right_chara_id = 0;
  int32_t _cmt_type = 0;
  int32_t _league_bg_id = 0;
  std::string _league_man_id;
  int32_t _game_play_mode = 0;
  int32_t _league_ai_lv = 1;
  int32_t _ai_skill_use_per = 0;
  float _stamina_rate_1p = 0.0f;
  float _stamina_rate_2p = 0.0f;
  std::optional<LeagueUnionData_Base> _league_data;
  std::optional<int32_t> _league_key_id;
  std::optional<int32_t> _league_rand_seed;
  int32_t _league_game_mode = 0;
  std::string _bgm_name = "bgm_0006";
  // The user's team name ("team_name"); empty when absent.
  std::string _my_team_name;
  bool _enable_normal_ai_ver2 = true;
  // The user's and the world's records of the team battle played; none outside one.
  std::optional<TeamBtlDataI> _team_btl_data_i;
  std::optional<TeamBtlDataW> _team_btl_data_w;
  bool _is_second_half = false;
  bool _is_atk_right = false;

  int32_t GetLeagueEventId() const { return _league_data ? _league_data->GetEventId() : -1; }
  // The league (or exhibition) id of the match id; 0 when it does not read.
  int32_t GetLeagueId() const {
    return League2Util::GetLeagueId_fromLeagueManId(_league_man_id).value_or(0);
  }
  const std::string& GetMyTeamName() const { return _my_team_name; }
  // The opponent's name from the started-match record; empty without one.
  std::string GetTargetTeamName() const {
    return _league_game_data ? _league_game_data->_target_team_name : std::string();
  }
  // The opponent wears the record's target colour, or 6 when both sides would look alike.
  int32_t GetEnemyUniformColorType(int32_t player_color_type) const;
};

struct LeagueStartRead {
  std::optional<LeagueStartData> data;
  // Set for a malformed response: which key could not be read.
  std::string error;
  // The match is played in the skip mode: it goes straight to the result scene.
  bool is_skip = false;
};

// Reads the start response. In the tutorial the play mode is always manual.
LeagueStartRead ReadLeagueStartData(const Dict& response, bool is_tutorial_mode);

}  // namespace LeagueGame2

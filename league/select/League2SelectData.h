#pragma once

// The user's league data of one visit of the select scene, read from the league-data answer
// (league or exhibition mode) and linked to the central manager's master rows.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/story/AdvSelectRecords.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

class DragonLeague2Data;
class EventRewardDataI;
class Exhibition2DataM;
class League2DataM;
class League2DivisionDataI;
class League2DivisionPlayDataI;
class League2DivisionDataM;
class ScoreAttackUserDataICls;
class TeamBtlDataI;
class TeamBtlDataW;

namespace League2Select {

struct League2SelectData {
  static constexpr const char* LEAGUE_DATA_KEY = "get_league_data";
  static constexpr const char* LEAGUE_DATA_PATH = "web/league2/get_league_data.php";
  static constexpr const char* EXHIBITION_DATA_PATH = "web/league2/get_exhibition_data.php";

  // Applies every key present; a record that does not read fails `status` (the others still
  // read). The "_vStr" division records replace the dictionary ones; both play-record forms add.
  void tmp_SetupData(const Dict& response, ReadStatus& status);
  // The open leagues' and exhibitions' master rows in the answer's order (ids without a row
  // are skipped), the divisions sorted, the user's records linked to them, and each open
  // exhibition to its reward row (both ways).
  void LinkMasters();

  std::vector<std::shared_ptr<EventRewardDataI>> _event_reward_data_i_list;
  std::vector<int32_t> _active_league_id_list;
  std::vector<int32_t> _active_exhibition_list;
  std::vector<int32_t> _my_member_injury_man_id_list;
  bool _enable_semi_auto_select = false;
  bool _is_view_demote_point = true;
  bool _enable_2year_bonus_condition = false;
  bool _enable_2year_bonus_reward = false;
  std::vector<std::shared_ptr<League2DivisionDataI>> _division_data_i_list;
  std::vector<std::shared_ptr<TeamBtlDataI>> _team_btl_data_i_list;
  std::vector<std::shared_ptr<TeamBtlDataW>> _team_btl_data_w_list;
  std::shared_ptr<ScoreAttackUserDataICls> _score_attack_user_data_i_cls;
  std::vector<std::shared_ptr<League2DivisionPlayDataI>> _league_divison_play_data_i_list;
  std::shared_ptr<DragonLeague2Data> _dragonLeagueData;
  std::vector<std::shared_ptr<AdvPrologue>> _adv_prologue_data_list;
  bool _game_first_win_flg = false;

  std::vector<std::shared_ptr<League2DataM>> _league_data_m_list;
  std::vector<std::shared_ptr<League2DivisionDataM>> _league_division_data_m_list;
  std::vector<std::shared_ptr<Exhibition2DataM>> _exhibition_data_m_list;

 private:
  void LinkExhibitionRewards();
};

}  // namespace League2Select

#pragma once

// An exhibition master row ("db/exhibition_data_m.dat", followed at load by one row per team
// battle) and its reward row ("db/exhibition_reward_data_m.dat"). Exhibition times stay as
// read.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/league/common/LeagueMatchTerms.h"
#include "data/league/reward/RewardNode.h"
#include "engine/EngineFwd.h"
#include "foundation/record/CompactList.h"
#include "foundation/record/CompactText.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

class Exhibition2RewardDataM;
class TeamBtlDataM;

class Exhibition2DataM : public LeagueMatchTerms {
 public:
  static constexpr const char* kTableName = "Exhibition2DataM";

  virtual ~Exhibition2DataM() = default;
  // Absent or null keys keep the defaults; a number that does not read fails `status`.
  virtual void SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status);

  int32_t GetExhibitionId() const { return _exhibition_id; }
  const CompactText& GetName() const { return _name; }
  const CompactText& GetSceneLinkUrl() const { return _scene_link_url; }
  bool IsSceneLinkUrl() const { return !_scene_link_url.empty(); }
  bool IsEvent() const { return _event_flg > 0; }
  bool IsTeamBtl() const;
  // The team battle's master row of this id, or null.
  std::shared_ptr<TeamBtlDataM> GetTeamBtlDataM() const;
  void SetSymbolTexture(std::shared_ptr<engine::Texture> tex) { _symbol_tex = std::move(tex); }
  const std::shared_ptr<engine::Texture>& GetSymbolTexture() const { return _symbol_tex; }
  void SetRewardData(std::shared_ptr<Exhibition2RewardDataM> data) {
    _exhibition_reward_data_m = std::move(data);
  }
  const std::shared_ptr<Exhibition2RewardDataM>& GetRewardData() const {
    return _exhibition_reward_data_m;
  }

  // The cost, points and reward bases are LeagueMatchTerms'.
  int32_t _exhibition_id = 0;
  CompactText _name;
  CompactText _comment;
  CompactText _image;
  CompactText _banner_teaser;
  CompactText _banner_open;
  CompactText _banner_result;
  int32_t _event_flg = 0;
  int32_t _event_id = 0;
  int32_t _platform_flg = 0;
  CompactText _interval_week;
  CompactText _interval_date;
  CompactText _start_teaser_time;
  CompactText _start_time;
  CompactText _end_time;
  CompactText _end_result_time;
  int32_t _guerrilla_flg = 0;
  int32_t _cmt_left_chara_id = 0;
  int32_t _cmt_right_chara_id = 0;
  int32_t _cmt_type = 0;
  int32_t _league_ai_lv = 0;
  int32_t _league_ai_skill_use_per = 0;
  float _stamina_rate_1p = 0.0f;
  float _stamina_rate_2p = 0.0f;
  int32_t _bg_id = 0;
  CompactText _scene_link_url;
  // Main thread only, set after the load.
  std::shared_ptr<engine::Texture> _symbol_tex;
  std::shared_ptr<Exhibition2RewardDataM> _exhibition_reward_data_m;
};

class Exhibition2RewardDataM {
 public:
  static constexpr const char* kTableName = "Exhibition2RewardDataM";

  // The six reward texts into their lists, then every entry of them in one list: join, win,
  // event join, event win, manual, semi-auto.
  void SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status);
  // The exhibition row the load lists for a team battle: its id, image, name and comment.
  static std::shared_ptr<Exhibition2DataM> CreateDummyData_fromTeamBtlDataM(
      const TeamBtlDataM& team_btl_data_m);
  // The exhibition keeps this row; the row keeps its exhibition weakly.
  void SetExhibitionDataM(const std::shared_ptr<Exhibition2DataM>& data) {
    _exhibition_data_m = data;
  }
  std::shared_ptr<Exhibition2DataM> GetExhibitionDataM() const { return _exhibition_data_m.lock(); }

  int32_t _exhibition_id = 0;
  CompactText _reward_join;
  CompactText _reward_win;
  CompactText _reward_event_join;
  CompactText _reward_event_win;
  CompactText _reward_manual;
  CompactText _reward_semi_auto;
  CompactList<RewardNode> _reward_join_list;
  CompactList<RewardNode> _reward_win_list;
  CompactList<RewardNode> _reward_event_join_list;
  CompactList<RewardNode> _reward_event_win_list;
  CompactList<RewardNode> _reward_manual_list;
  CompactList<RewardNode> _reward_semi_auto_list;
  CompactList<RewardNode> _reward_all_list;
  std::weak_ptr<Exhibition2DataM> _exhibition_data_m;
};

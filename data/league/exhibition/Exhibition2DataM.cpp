#include "data/league/exhibition/Exhibition2DataM.h"

#include <utility>

#include "data/league/common/LeagueManId.h"
#include "data/league/masters/LeagueMasterTables.h"
#include "data/league/teambattle/TeamBtlDataM.h"
#include "net/codec/CastMethod.h"

void Exhibition2DataM::SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status) {
  // Both helpers assign the field whether or not the key is there, so reading into a used row
  // replaces its old value with the default.
  const auto integer = [&](std::string_view key, int32_t& field) {
    field = CastMethod::GetInt(meta_obj, key, 0, status);
  };
  const auto text = [&](std::string_view key, CompactText& field) {
    field = CastMethod::GetText(meta_obj, key, "", status);
  };
  integer("exhibition_id", _exhibition_id);
  text("name", _name);
  text("comment", _comment);
  text("image", _image);
  text("banner_teaser", _banner_teaser);
  text("banner_open", _banner_open);
  text("banner_result", _banner_result);
  ReadCostAndPoints(meta_obj, status);
  ReadRewardBases(meta_obj, status);
  integer("event_flg", _event_flg);
  integer("event_id", _event_id);
  integer("platform_flg", _platform_flg);
  text("interval_week", _interval_week);
  text("interval_date", _interval_date);
  text("start_teaser_time", _start_teaser_time);
  text("start_time", _start_time);
  text("end_time", _end_time);
  text("end_result_time", _end_result_time);
  integer("guerrilla_flg", _guerrilla_flg);
  integer("cmt_left_chara_id", _cmt_left_chara_id);
  integer("cmt_right_chara_id", _cmt_right_chara_id);
  integer("cmt_type", _cmt_type);
  integer("league_ai_lv", _league_ai_lv);
  integer("league_ai_skill_use_per", _league_ai_skill_use_per);
  PITCH_CAST_FIELDS(GetFloat, meta_obj, status, _stamina_rate_1p, _stamina_rate_2p);
  integer("bg_id", _bg_id);
  text("scene_link_url", _scene_link_url);
}

bool Exhibition2DataM::IsTeamBtl() const {
  return League2Util::IsTeamBtlId(_exhibition_id);
}

std::shared_ptr<TeamBtlDataM> Exhibition2DataM::GetTeamBtlDataM() const {
  // Searches the published table on each call, so it finds nothing until the team battles are
  // loaded.
  return GameLib::LeagueMasterTables::FindTeamBtlDataM(_exhibition_id);
}

void Exhibition2RewardDataM::SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status) {
  _exhibition_id = CastMethod::GetInt(meta_obj, "exhibition_id", 0, status);
  // Each entry ties a key to the field for its text and the list for its parsed rewards. A new
  // reward kind has to be added here and to the merge below.
  RewardNode::ReadRewardTexts(meta_obj,
                              {{"reward_join", &_reward_join, &_reward_join_list},
                               {"reward_win", &_reward_win, &_reward_win_list},
                               {"reward_event_join", &_reward_event_join, &_reward_event_join_list},
                               {"reward_event_win", &_reward_event_win, &_reward_event_win_list},
                               {"reward_manual", &_reward_manual, &_reward_manual_list},
                               {"reward_semi_auto", &_reward_semi_auto, &_reward_semi_auto_list}},
                              status);
  // Joined in a fixed order without merging equal rewards: one that is in both the join and the
  // win text appears twice. The vector is local, so a repeated read replaces the full list instead
  // of growing it.
  std::vector<RewardNode> all;
  for (const auto* list :
       {&_reward_join_list, &_reward_win_list, &_reward_event_join_list, &_reward_event_win_list,
        &_reward_manual_list, &_reward_semi_auto_list}) {
    all.insert(all.end(), list->begin(), list->end());
  }
  _reward_all_list = std::move(all);
}

std::shared_ptr<Exhibition2DataM> Exhibition2RewardDataM::CreateDummyData_fromTeamBtlDataM(
    const TeamBtlDataM& team_btl_data_m) {
  // Other fields keep their defaults, so the row is no event, has no scene link and carries no
  // reward row. The copied id is what lets IsTeamBtl and GetTeamBtlDataM work on it.
  auto row = std::make_shared<Exhibition2DataM>();
  row->_exhibition_id = team_btl_data_m.GetExhibitionId();
  row->_image = team_btl_data_m.GetImageUrl();
  row->_name = team_btl_data_m.GetName();
  row->_comment = team_btl_data_m.GetComment();
  return row;
}

/*
 * Reads a match record into the object through tables that pair each key with the address of its
 * field. Numbers go first, then texts, then the reward texts listed by the base class, all
 * reporting to one status.
 */
#include "data/league/records/League2GameData.h"

#include <utility>

#include "net/codec/CastMethod.h"

void League2GameData::SetData_fromMetaObj(const Dict& meta_obj, ReadStatus& status) {
  // The pointers aim at this object's members, so the table has to be built afresh on each call; a
  // static one would keep writing into the first object.
  const std::pair<const char*, int32_t*> integers[] = {
      {"user_id", &_user_id},
      {"league_key_id", &_league_key_id},
      {"target_type", &_target_type},
      {"target_id", &_target_id},
      {"target_uniform_color_type", &_target_uniform_color_type},
      {"state", &_state},
      {"league_ai_lv", &_league_ai_lv},
      {"league_ai_skill_use_per", &_league_ai_skill_use_per},
      {"boost_team_flg", &_boost_team_flg},
      {"bonus_game_play_mode_manual", &_bonus_game_play_mode_manual},
      {"bonus_game_first_win", &_bonus_game_first_win},
      {"before_act", &_before_act},
      {"event_flg", &_event_flg},
      {"event_id", &_event_id},
      {"log_id", &_log_id},
      {"select_deck_id", &_select_deck_id},
      {"select_formation_id", &_select_formation_id},
      {"select_target_formation_id", &_select_target_formation_id},
      {"play_mode", &_play_mode},
  };
  // The field's present value is passed as the fallback, which is how the uniform colour stays 6
  // when its key is absent. Fields are written one by one, so a failed status can leave the object
  // partly filled.
  for (const auto& [key, field] : integers)
    *field = CastMethod::GetInt(meta_obj, key, *field, status);
  const std::pair<const char*, std::string*> texts[] = {
      {"league_man_id", &_league_man_id},
      {"reward_manual", &_reward_manual},
      {"reward_semi_auto", &_reward_semi_auto},
      {"matching_time", &_matching_time},
      {"play_data_str", &_play_data_str},
      {"target_team_name", &_target_team_name},
  };
  for (const auto& [key, field] : texts)
    *field = CastMethod::GetString(meta_obj, key, *field, status);
  for (const auto& [key, field] : RewardTextFields())
    *field = CastMethod::GetString(meta_obj, key, *field, status);
}

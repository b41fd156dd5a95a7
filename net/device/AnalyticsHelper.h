// One call per player milestone, sent as an analytics event through the device plug-in.
#pragma once

#include <cstdint>
#include <string_view>

// Player milestones for the analytics service that the device plug-in carries: each call is
// one plug-in call "Analytics_send_" + event with its arguments, on the calling (game) thread.
// Nothing is queued, retried or answered.
class AnalyticsHelper {
 public:
  AnalyticsHelper() = delete;

  static void Send_user_views_scenario(std::string_view scenario_id);
  static void Send_user_finish_tutorial();
  static void Send_user_purchase(std::string_view productId, float price,
                                 std::string_view currency);
  static void Send_user_login_bonus(std::string_view login_bonus_id, std::string_view day);
  static void Send_user_start_download();
  static void Send_user_finish_download();
  static void Send_user_skip_tutorial();
  static void Send_user_gacha(std::string_view gacha_id, std::string_view use_item_id, int32_t num);
  static void Send_user_box_gacha(std::string_view gacha_id, std::string_view use_item_id,
                                  int32_t num);
  static void Send_user_begin_gacha(std::string_view char_id);
  static void Send_user_finish_event(std::string_view event_id, std::string_view division);
  static void Send_user_lose_event(std::string_view event_id, std::string_view division);
  static void Send_user_skip_event(std::string_view event_id, std::string_view division);
  static void Send_user_finish_story(std::string_view league, std::string_view division);
  static void Send_user_lose_story(std::string_view league, std::string_view division);
  static void Send_user_skips_story(std::string_view league, std::string_view division);
  static void Send_user_finish_exhibition(std::string_view exhibition_id);
  static void Send_user_loses_exhibition(std::string_view exhibition_id);
  static void Send_user_restore_ap();
  static void Send_user_challange_complete(std::string_view challange_id);
  static void Send_user_bingo_complete(std::string_view bingo_id);
  static void Send_user_level_up(int32_t level);
  static void Send_user_gives_present(std::string_view item_id, std::string_view character_id);
  static void Send_user_item_purchase(std::string_view item_id);
  static void Send_user_start_tour();
  static void Send_user_upgrades_building(std::string_view building, int32_t level);
  static void Send_user_popularity_ranking_vote(std::string_view character_id);
  static void Send_user_exchange(std::string_view item_id);
  static void Send_user_skill_mixer();
};

// Turns each player milestone into one analytics call on the device plug-in, arguments as texts.
#include "net/device/AnalyticsHelper.h"

#include <string>
#include <vector>

#include "foundation/record/NumberText.h"
#include "net/device/DevicePlugin.h"

namespace {

// The plug-in takes its arguments as texts: integers in decimal, floats in the general
// single-precision form.
std::string Arg(std::string_view text) {
  return std::string(text);
}
std::string Arg(int32_t number) {
  return std::to_string(number);
}
std::string Arg(float number) {
  return NumberText::FormatFloat(number);
}

template <class... Args>
void Send(std::string_view event, Args... args) {
  kst7203Activity::GetInstance().Analytics_send(event, std::vector<std::string>{Arg(args)...});
}

}  // namespace

void AnalyticsHelper::Send_user_views_scenario(std::string_view scenario_id) {
  Send("user_views_scenario", scenario_id);
}
void AnalyticsHelper::Send_user_finish_tutorial() {
  Send("user_finish_tutorial");
}
void AnalyticsHelper::Send_user_purchase(std::string_view productId, float price,
                                         std::string_view currency) {
  Send("user_purchase", productId, price, currency);
}
void AnalyticsHelper::Send_user_login_bonus(std::string_view login_bonus_id, std::string_view day) {
  Send("user_login_bonus", login_bonus_id, day);
}
void AnalyticsHelper::Send_user_start_download() {
  Send("user_start_download");
}
void AnalyticsHelper::Send_user_finish_download() {
  Send("user_finish_download");
}
void AnalyticsHelper::Send_user_skip_tutorial() {
  Send("user_skip_tutorial");
}
void AnalyticsHelper::Send_user_gacha(std::string_view gacha_id, std::string_view use_item_id,
                                      int32_t num) {
  Send("user_gacha", gacha_id, use_item_id, num);
}
void AnalyticsHelper::Send_user_box_gacha(std::string_view gacha_id, std::string_view use_item_id,
                                          int32_t num) {
  Send("user_box_gacha", gacha_id, use_item_id, num);
}
void AnalyticsHelper::Send_user_begin_gacha(std::string_view char_id) {
  Send("user_begin_gacha", char_id);
}
void AnalyticsHelper::Send_user_finish_event(std::string_view event_id, std::string_view division) {
  Send("user_finish_event", event_id, division);
}
void AnalyticsHelper::Send_user_lose_event(std::string_view event_id, std::string_view division) {
  Send("user_lose_event", event_id, division);
}
void AnalyticsHelper::Send_user_skip_event(std::string_view event_id, std::string_view division) {
  Send("user_skip_event", event_id, division);
}
void AnalyticsHelper::Send_user_finish_story(std::string_view league, std::string_view division) {
  Send("user_finish_story", league, division);
}
void AnalyticsHelper::Send_user_lose_story(std::string_view league, std::string_view division) {
  Send("user_lose_story", league, division);
}
void AnalyticsHelper::Send_user_skips_story(std::string_view league, std::string_view division) {
  Send("user_skips_story", league, division);
}
void AnalyticsHelper::Send_user_finish_exhibition(std::string_view exhibition_id) {
  Send("user_finish_exhibition", exhibition_id);
}
void AnalyticsHelper::Send_user_loses_exhibition(std::string_view exhibition_id) {
  Send("user_loses_exhibition", exhibition_id);
}
void AnalyticsHelper::Send_user_restore_ap() {
  Send("user_restore_ap");
}
void AnalyticsHelper::Send_user_challange_complete(std::string_view challange_id) {
  Send("user_challange_complete", challange_id);
}
void AnalyticsHelper::Send_user_bingo_complete(std::string_view bingo_id) {
  Send("user_bingo_complete", bingo_id);
}
void AnalyticsHelper::Send_user_level_up(int32_t level) {
  Send("user_level_up", level);
}
void AnalyticsHelper::Send_user_gives_present(std::string_view item_id,
                                              std::string_view character_id) {
  Send("user_gives_present", item_id, character_id);
}
void AnalyticsHelper::Send_user_item_purchase(std::string_view item_id) {
  Send("user_item_purchase", item_id);
}
void AnalyticsHelper::Send_user_start_tour() {
  Send("user_start_tour");
}
void AnalyticsHelper::Send_user_upgrades_building(std::string_view building, int32_t level) {
  Send("user_upgrades_building", building, level);
}
void AnalyticsHelper::Send_user_popularity_ranking_vote(std::string_view character_id) {
  Send("user_popularity_ranking_vote", character_id);
}
void AnalyticsHelper::Send_user_exchange(std::string_view item_id) {
  Send("user_exchange", item_id);
}
void AnalyticsHelper::Send_user_skill_mixer() {
  Send("user_skill_mixer");
}

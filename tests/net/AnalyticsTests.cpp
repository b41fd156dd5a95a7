#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "net/device/AnalyticsHelper.h"
#include "net/device/DevicePlugin.h"

namespace {

struct Case {
  std::function<void()> send;
  kst7203Activity::Call expected;
};

TEST(AnalyticsHelperTest, EachEventIsOnePluginCallWithItsArguments) {
  using A = AnalyticsHelper;
  const std::vector<Case> cases = {
      {[] { A::Send_user_views_scenario("90010004"); },
       {"Analytics_send_user_views_scenario", {"90010004"}}},
      {[] { A::Send_user_finish_tutorial(); }, {"Analytics_send_user_finish_tutorial", {}}},
      {[] { A::Send_user_purchase("gem_120", 1.99f, "EUR"); },
       {"Analytics_send_user_purchase", {"gem_120", "1.99", "EUR"}}},
      {[] { A::Send_user_login_bonus("12", "3"); },
       {"Analytics_send_user_login_bonus", {"12", "3"}}},
      {[] { A::Send_user_start_download(); }, {"Analytics_send_user_start_download", {}}},
      {[] { A::Send_user_finish_download(); }, {"Analytics_send_user_finish_download", {}}},
      {[] { A::Send_user_skip_tutorial(); }, {"Analytics_send_user_skip_tutorial", {}}},
      {[] { A::Send_user_gacha("501", "2", 10); },
       {"Analytics_send_user_gacha", {"501", "2", "10"}}},
      {[] { A::Send_user_box_gacha("601", "3", 1); },
       {"Analytics_send_user_box_gacha", {"601", "3", "1"}}},
      {[] { A::Send_user_begin_gacha("3001"); }, {"Analytics_send_user_begin_gacha", {"3001"}}},
      {[] { A::Send_user_finish_event("40", "2"); },
       {"Analytics_send_user_finish_event", {"40", "2"}}},
      {[] { A::Send_user_lose_event("40", "2"); }, {"Analytics_send_user_lose_event", {"40", "2"}}},
      {[] { A::Send_user_skip_event("40", "2"); }, {"Analytics_send_user_skip_event", {"40", "2"}}},
      {[] { A::Send_user_finish_story("1", "4"); },
       {"Analytics_send_user_finish_story", {"1", "4"}}},
      {[] { A::Send_user_lose_story("1", "4"); }, {"Analytics_send_user_lose_story", {"1", "4"}}},
      {[] { A::Send_user_skips_story("1", "4"); }, {"Analytics_send_user_skips_story", {"1", "4"}}},
      {[] { A::Send_user_finish_exhibition("7"); },
       {"Analytics_send_user_finish_exhibition", {"7"}}},
      {[] { A::Send_user_loses_exhibition("7"); }, {"Analytics_send_user_loses_exhibition", {"7"}}},
      {[] { A::Send_user_restore_ap(); }, {"Analytics_send_user_restore_ap", {}}},
      {[] { A::Send_user_challange_complete("88"); },
       {"Analytics_send_user_challange_complete", {"88"}}},
      {[] { A::Send_user_bingo_complete("3_5_1"); },
       {"Analytics_send_user_bingo_complete", {"3_5_1"}}},
      {[] { A::Send_user_level_up(42); }, {"Analytics_send_user_level_up", {"42"}}},
      {[] { A::Send_user_gives_present("9", "3002"); },
       {"Analytics_send_user_gives_present", {"9", "3002"}}},
      {[] { A::Send_user_item_purchase("shop_55"); },
       {"Analytics_send_user_item_purchase", {"shop_55"}}},
      {[] { A::Send_user_start_tour(); }, {"Analytics_send_user_start_tour", {}}},
      {[] { A::Send_user_upgrades_building("STADIUM", 5); },
       {"Analytics_send_user_upgrades_building", {"STADIUM", "5"}}},
      {[] { A::Send_user_popularity_ranking_vote("3003"); },
       {"Analytics_send_user_popularity_ranking_vote", {"3003"}}},
      {[] { A::Send_user_exchange("2_14"); }, {"Analytics_send_user_exchange", {"2_14"}}},
      {[] { A::Send_user_skill_mixer(); }, {"Analytics_send_user_skill_mixer", {}}},
  };
  ASSERT_EQ(cases.size(), 29u);
  kst7203Activity& plugin = kst7203Activity::GetInstance();
  for (const Case& c : cases) {
    plugin.ClearCalls();
    c.send();
    EXPECT_EQ(plugin.Calls(), std::vector<kst7203Activity::Call>{c.expected}) << c.expected.name;
  }
  plugin.Reset();
}

}  // namespace

// The match end's analytics event by match kind, league row and outcome.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/league/division/League2DataM.h"
#include "match/scene/progress/MatchEndAnalytics.h"
#include "net/device/DevicePlugin.h"

namespace LeagueGame2 {
namespace {

using Call = kst7203Activity::Call;

// League 12 is an event league (event 40), league 3 a story league; no other has a row.
std::shared_ptr<League2DataM> FindRow(int32_t league_id) {
  if (league_id != 12 && league_id != 3) return nullptr;
  auto row = std::make_shared<League2DataM>();
  row->_league_id = league_id;
  row->_event_flg = league_id == 12 ? 1 : 0;
  row->_event_id = league_id == 12 ? 40 : -1;
  return row;
}

TEST(MatchEndAnalyticsTest, TheEventFollowsTheMatchKindTheLeagueRowAndTheOutcome) {
  struct Case {
    std::string league_man_id;
    bool is_user_win;
    std::vector<Call> expected;
  };
  const std::vector<Case> cases = {
      {"0100070201", true, {{"Analytics_send_user_finish_exhibition", {"0007"}}}},
      {"0100070201", false, {{"Analytics_send_user_loses_exhibition", {"0007"}}}},
      {"0200120405", true, {{"Analytics_send_user_finish_event", {"40", "04"}}}},
      {"0200120405", false, {{"Analytics_send_user_lose_event", {"40", "04"}}}},
      {"0200030299", true, {{"Analytics_send_user_finish_story", {"0003", "02"}}}},
      {"0200030299", false, {{"Analytics_send_user_lose_story", {"0003", "02"}}}},
      {"0200090201", true, {}},  // no league row
      {"02000x0201", true, {}},  // the league part is no number
      {"020003020", true, {}},   // too short
      {"", false, {}},
  };
  kst7203Activity& plugin = kst7203Activity::GetInstance();
  for (const Case& c : cases) {
    plugin.ClearCalls();
    SendMatchEndAnalytics(c.league_man_id, c.is_user_win, &FindRow);
    EXPECT_EQ(plugin.Calls(), c.expected) << c.league_man_id << " " << c.is_user_win;
  }
  plugin.Reset();
}

}  // namespace
}  // namespace LeagueGame2

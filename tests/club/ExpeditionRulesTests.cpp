// The expedition rules: state, member and face levels, slot openings, background and rewards.

#include <gtest/gtest.h>

#include <set>

#include "club/expedition/ExpeditionRules.h"
#include "data/expedition/ExditionUserData.h"
#include "engine/math/Random.h"
#include "foundation/time/TimeManager.h"

namespace {

using Expedition::ExpeditionDataM;
using Expedition::ExpeditionRules;

// Levels are numbered from 1 by position, so Rows({1, 2, 3, 3, 5}) gives levels 3 and 4 three
// slots each and level 5 five. The other columns keep their defaults.
ExpeditionDataM::Rows Rows(const std::vector<int32_t>& member_nums) {
  ExpeditionDataM::Rows rows;
  for (size_t i = 0; i < member_nums.size(); ++i) {
    auto row = std::make_shared<ExpeditionDataM>();
    row->_expedition_lv = static_cast<int32_t>(i + 1);
    row->_member_num = member_nums[i];
    rows.push_back(row);
  }
  return rows;
}

TEST(ExpeditionRulesTest, MemberAndFaceLevels) {
  const auto rows = Rows({1, 2, 3, 3, 5});
  struct Case {
    int32_t user_lv, members, member_lv, face_lv;
  };
  const Case cases[] = {
      {5, 3, 4, 4},                // equality at level 4 wins over level 3
      {5, 4, 4, 5},                // level 4 has 3 slots, level 5 has 5
      {5, 5, 5, 5}, {5, 6, 0, 0},  // no row fits
      {3, 3, 3, 3},                // capped at the user's level
      {5, 0, 0, 0}, {5, 1, 1, 1},
  };
  for (const Case& c : cases) {
    // The two lookups part when no row has exactly the party's size. With 4 members and rows of 3
    // (level 4) and 5 (level 5), the member level falls back to 4 while the face level goes up to
    // 5. Six members exceed each row, and both give 0.
    EXPECT_EQ(ExpeditionRules::getExpeditionMemberLv(c.user_lv, c.members, rows), c.member_lv)
        << c.user_lv << "/" << c.members;
    EXPECT_EQ(ExpeditionRules::getExpeditionMemberFaceLv(c.user_lv, c.members, rows), c.face_lv)
        << c.user_lv << "/" << c.members;
  }
  EXPECT_EQ(ExpeditionRules::getExpeditionMemberLv(5, 1, {}), 0);
  EXPECT_EQ(ExpeditionRules::getExpeditionMemberFaceLv(5, 1, {}), 0);
}

TEST(ExpeditionRulesTest, SlotOpeningLevels) {
  // Entry i is the level that opens slot i + 1. Level 4 adds no slot, so the fourth and fifth both
  // open at 5, and the slots beyond the table's largest count repeat that last level up to twelve.
  EXPECT_EQ(ExpeditionRules::getMemberOpenLvData(Rows({1, 2, 3, 3, 5})),
            (std::vector<int32_t>{1, 2, 3, 5, 5, 5, 5, 5, 5, 5, 5, 5}));
  EXPECT_EQ(ExpeditionRules::getMemberOpenLvData({}), std::vector<int32_t>(12, 1));
}

TEST(ExpeditionRulesTest, StateFromTheRecord) {
  TimeManager::SetBaseTime("2026-03-01 12:00:00");
  const DateTime now = TimeManager::GetNowDateTime();
  GameLib::ExpeditionData::ExditionUserData record;
  // A record that never started has state 0, which is neither running (1) nor ended (2).
  EXPECT_EQ(ExpeditionRules::GetExpeditionState(record), 0);
  record.StartExpedition(now);
  EXPECT_EQ(ExpeditionRules::GetExpeditionState(record), 1) << "ending now still runs";
  TimeManager::SetBaseTime(now.AddSeconds(1));
  EXPECT_EQ(ExpeditionRules::GetExpeditionState(record), 2);
  record.StartExpedition(now.AddSeconds(100));
  // The flag outranks the clock: the end time is still 99 seconds ahead, yet the state is 2.
  record._isEndNow = true;
  EXPECT_EQ(ExpeditionRules::GetExpeditionState(record), 2);
  // Both -1 and 0 mark an empty slot, and the cards left keep their order.
  record._memberList = {105, -1, 0, 230};
  EXPECT_EQ(ExpeditionRules::getUseExpeditionMemberData(record), (std::vector<int32_t>{105, 230}));
}

TEST(ExpeditionRulesTest, BackgroundByMemberLevel) {
  const auto rows = Rows({1, 2, 3, 4, 5, 6, 7});
  struct Case {
    int32_t members;
    int32_t pictures;  // how many pictures the draw may give
  };
  for (const Case c : {Case{3, 1}, Case{4, 2}, Case{5, 3}, Case{6, 4}, Case{7, 5}}) {
    // The fixed seed makes the 200 draws repeatable, and that many draws bring up even five
    // pictures, so the set's size equals the size of the pool.
    engine::Random random(7);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i)
      seen.insert(ExpeditionRules::GetEnseiBackBG(7, c.members, rows, random));
    EXPECT_EQ(static_cast<int32_t>(seen.size()), c.pictures) << c.members;
    // The set is sorted, so its first element is the lowest picture name drawn.
    EXPECT_EQ(*seen.begin(), "expedition_background/001.png");
  }
}

TEST(ExpeditionRulesTest, RewardEntries) {
  auto rows = Rows({1});
  struct Case {
    const char* text;
    std::vector<std::string> entries;
  };
  const Case cases[] = {
      {"", {}}, {"|", {}}, {"|2,101,3|", {"2,101,3"}}, {"2,101,3|3,0,500", {"2,101,3", "3,0,500"}}};
  for (const Case& c : cases) {
    // Empty pieces around a bar are dropped, so "|2,101,3|" gives one entry and "|" none.
    rows[0]->_reward_item = c.text;
    EXPECT_EQ(ExpeditionRules::getExpeditionRewardData(1, rows), c.entries) << c.text;
  }
  EXPECT_TRUE(ExpeditionRules::getExpeditionRewardData(2, rows).empty()) << "no row for level 2";
}

TEST(ExpeditionRulesTest, UnderWayAnimationByMemberLevel) {
  // Levels 0 and 1 share the first animation. Those outside 0 to 5, negative ones too, take the
  // last.
  const std::pair<int32_t, const char*> cases[] = {
      {0, "ensei_01"}, {1, "ensei_01"}, {2, "ensei_02"}, {3, "ensei_03"},
      {4, "ensei_04"}, {5, "ensei_05"}, {9, "ensei_05"}, {-1, "ensei_05"}};
  for (const auto& [lv, name] : cases) EXPECT_EQ(ExpeditionRules::NowAnimeName(lv), name) << lv;
}

}  // namespace

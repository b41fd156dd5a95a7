// VIP levels, the VIP panel and windows, the goods reset dialog and the VIP reward rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/item/ItemData.h"
#include "foundation/record/Value.h"
#include "foundation/time/TimeManager.h"
#include "shop/vip/VipInfo.h"
#include "shop/vip/VipRules.h"

namespace {

using Shop::UserVipInfo;
using Shop::VipTable;

// Checks the VIP rules on small tables built in memory: the level reached by points, the reading
// of records, the shop reset dialog and the reward rows. Table gives row i the level i + 1 and the
// points it needs, with the same reset limits and price in every row, and Record makes the user's
// side. The rules take both as arguments, so a test can change one field and ask again; only the
// records' validity depends on the shared clock, and the reward names on the item master.
VipTable Table(std::vector<int32_t> needs) {
  VipTable table;
  for (size_t i = 0; i < needs.size(); ++i) {
    ExpeditionBaseInfo row;
    row.lv = static_cast<int32_t>(i) + 1;
    row.need_use_charge = needs[i];
    row.goods_update_limit = 2;
    row.common_update_limit = 5;
    row.common_reset_use_num = 120;
    table.push_back(row);
  }
  return table;
}

UserVipInfo Record(int32_t lv, int32_t next_lv, int32_t points) {
  UserVipInfo record;
  record.lv = lv;
  record.next_lv = next_lv;
  record.pay_point = points;
  return record;
}

TEST(VipLevels, ReachedLevelAndPointsStillNeeded) {
  const VipTable table = Table({0, 100, 500, 2000});
  struct Case {
    int32_t points, reached;
  };
  // The level reached is the last one whose need is covered: 99 misses the 100 of level 2, 600
  // covers 500 but not 2000, and exactly 2000 reaches level 4. Points below 0 still give level 1.
  for (const Case& c : {Case{0, 1}, Case{99, 1}, Case{600, 3}, Case{2000, 4}, Case{-5, 1}}) {
    EXPECT_EQ(Shop::ReachedLevel(table, c.points), c.reached) << c.points;
  }
  struct Need {
    int32_t lv, next, points, left;
    const char* sentence;
  };
  // What is missing is the next level's need minus the points, 500 - 430 = 70, and it stops at 0:
  // 900 points give 0, not -400. A next level equal to the present one marks the top and brings
  // the other sentence.
  for (const Need& c : {Need{2, 3, 430, 70, "(Purchase 70 more Nova Hearts to reach VIP level 3!)"},
                        Need{2, 3, 500, 0, nullptr},
                        Need{2, 3, 900, 0, "(Purchase 0 more Nova Hearts to reach VIP level 3!)"},
                        Need{4, 4, 9000, 0, "VIP level at max. Items received."}}) {
    const UserVipInfo record = Record(c.lv, c.next, c.points);
    EXPECT_EQ(Shop::PointsStillNeeded(table, record), c.left) << c.points;
    if (c.sentence) {
      EXPECT_EQ(Shop::NextLevelSentence(table, record), c.sentence);
    }
  }
}

TEST(VipLevels, RecordsFromTextAndAnswers) {
  TimeManager::SetBaseTime("2024-05-01 09:10:00");
  ReadStatus status;
  // Tabs separate the seven fields; the checks below read the level from the second, the points
  // from the fifth and the common reset count from the last.
  const auto read = UserVipInfo::FromText("1\t3\t4\t1\t430\t0\t2", status);
  ASSERT_TRUE(read) << status.error();
  EXPECT_EQ(read->lv, 3);
  EXPECT_EQ(read->pay_point, 430);
  EXPECT_EQ(read->common_update_num, 2);
  EXPECT_TRUE(read->IsValid());
  // A record read at 09:10 is good until the clock hour ends, so it lasts 50 minutes here and not
  // a full hour.
  TimeManager::SetBaseTime("2024-05-01 09:59:59");
  EXPECT_TRUE(read->IsValid());
  TimeManager::SetBaseTime("2024-05-01 10:00:00");
  EXPECT_FALSE(read->IsValid());
  // Too few fields give no record and turn the status false, although the same status was good
  // after the first read.
  EXPECT_FALSE(UserVipInfo::FromText("1\t3\t4", status));
  EXPECT_FALSE(status);

  const VipTable table = Table({0, 100, 500, 2000});
  UserVipInfo record = Record(2, 3, 100);
  // The answer below has no such member, so this count must come through the level-up unchanged.
  record.common_update_num = 4;
  ReadStatus answer_status;
  // The numbers arrive as strings and are converted. Level 4 is the last row of this table, so the
  // next level is set to 4 as well.
  Shop::ApplyLevelUpAnswer(Dict{{"user_vip_data", Dict{{"vip_lv", "4"},
                                                       {"update_num", "0"},
                                                       {"pay_point", "2100"},
                                                       {"vip_lvup_flg", "0"}}}},
                           table, record, answer_status);
  ASSERT_TRUE(answer_status) << answer_status.error();
  EXPECT_EQ(record.lv, 4);
  EXPECT_EQ(record.next_lv, 4);  // the top level has no next level
  EXPECT_EQ(record.common_update_num, 4);
  ReadStatus none;
  // An answer without the VIP data is reported through the status and leaves the record as it was.
  Shop::ApplyLevelUpAnswer(Dict{}, table, record, none);
  EXPECT_FALSE(none);
  EXPECT_EQ(record.lv, 4);
}

TEST(GoodsReset, ButtonAndDialogCases) {
  VipTable table = Table({0, 100, 500});
  using Case = Shop::GoodsResetView::Case;
  struct Row {
    int32_t update_num, common_update_num;
    int64_t hearts;
    Case shown;
    int32_t before, after;
    const char* hearts_after;
    bool heart_confirm;
    const char* badge_leave;
    const char* badge_hearts;
  };
  // Free resets go first: 1 of 2 used leaves 1, then 0. Once both are used the common ones count,
  // 5 - 1 = 4, then 3. With 7 of 5 used the rest is held at 0, not -2. The balance afterwards is
  // worked out in each case, the free one included: 0 - 100 = -100.
  for (const Row& c : {Row{1, 0, 0, Case::Free, 1, 0, "-100", false, "1", "Free"},
                       Row{2, 1, 250, Case::Paid, 4, 3, "150", true, "4", "120"},
                       Row{2, 1, 80, Case::NotEnoughHearts, 4, 3, "-20", true, "4", "120"},
                       Row{2, 7, 9000, Case::NoResets, 0, 0, "8,900", true, "0", "120"}}) {
    UserVipInfo record = Record(3, 3, 0);
    record.update_num = c.update_num;
    record.common_update_num = c.common_update_num;
    // The dialog reckons with the price passed here, 100, while the button's badge shows the 120
    // from the level's table row; the different figures tell the two sources apart.
    const auto view = Shop::GoodsReset(table, record, c.hearts, 100);
    EXPECT_EQ(view.shown, c.shown) << c.update_num << "/" << c.hearts;
    EXPECT_EQ(view.before, c.before);
    EXPECT_EQ(view.after, c.after);
    EXPECT_EQ(view.hearts_after, c.hearts_after);
    EXPECT_EQ(view.heart_confirm, c.heart_confirm);
    const auto button = Shop::ResetButton(table, record);
    // The badge shows only while a free reset is left, that is below the row's limit of 2.
    EXPECT_EQ(button.badge, c.update_num < 2);
    EXPECT_EQ(button.leave_text, c.badge_leave);
    EXPECT_EQ(button.hearts_text, c.badge_hearts);
  }
  UserVipInfo record = Record(3, 3, 0);
  record.update_num = 2;
  // All 5 common resets are used and there are no hearts either; the missing resets are the reason
  // given.
  record.common_update_num = 5;
  EXPECT_EQ(Shop::GoodsReset(table, record, 0, 100).lack_text, "No shop refreshes remaining.");
}

TEST(VipRewards, RowsPerLevel) {
  // The reward rows take their item names from this master, so it has to be filled before
  // RewardRows is called.
  ReadStatus status = ItemManager::SetItemData(Dict{{"4", Dict{{"item_id", 4},
                                                               {"item_category", 0},
                                                               {"item_name", "Gold"},
                                                               {"item_text", ""},
                                                               {"max_num", "0"},
                                                               {"effect", 0},
                                                               {"g_ball", 0},
                                                               {"sort_no", 0}}},
                                                    {"14", Dict{{"item_id", 14},
                                                                {"item_category", 0},
                                                                {"item_name", "Fragment"},
                                                                {"item_text", ""},
                                                                {"max_num", "0"},
                                                                {"effect", 0},
                                                                {"g_ball", 0},
                                                                {"sort_no", 0}}}});
  ASSERT_TRUE(status) << status.error();
  VipTable table = Table({0, 100});
  table[1].goods_update_limit = 0;
  // Two bars separate the rewards and commas the three parts of each. The first becomes the gold
  // row with item 4, although its own middle number is 0; the second names item 14 and a count of
  // 3.
  table[1].lv_up_reward_item = "3,0,5000||2,14,3";
  const UserVipInfo record = Record(1, 2, 0);
  // The last argument picks the level: 0 lists the next level, here 2, and 1 the present one. A
  // limit of 0 free resets adds no row, so there are the title and two rewards.
  const auto next = Shop::RewardRows(table, record, 0);
  ASSERT_EQ(next.size(), 3u);
  EXPECT_EQ(next[0].text, "Tour Level 2");
  EXPECT_EQ(next[1].text, "Gold x 5000G");
  EXPECT_EQ(next[1].item_id, 4);
  EXPECT_EQ(next[2].text, "Fragment x 3");
  // With a limit above 0 the refresh row comes in right after the title and moves the rewards down
  // by one.
  table[1].goods_update_limit = 3;
  const auto with_resets = Shop::RewardRows(table, record, 0);
  ASSERT_EQ(with_resets.size(), 4u);
  EXPECT_EQ(with_resets[1].text, "Free shop refresh 3 times per day");
  const auto current = Shop::RewardRows(table, record, 1);
  EXPECT_EQ(current[0].text, "Tour Level 1");
}

}  // namespace

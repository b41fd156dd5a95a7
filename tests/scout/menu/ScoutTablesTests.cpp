// The view, discount and heroine-scout tables, the user's discount use, and the pass rule at its
// end time.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/time/TimeManager.h"
#include "scout/menu/data/GachaDiscountData.h"
#include "scout/menu/data/masters/AokawaDataM.h"
#include "scout/menu/data/masters/ScoutViewDataM.h"
#include "scout/menu/pass/ScoutPassRule.h"
#include "tests/scout/menu/ScoutTestSupport.h"

namespace {

using ScoutTables = scouttest::InstallFolderTest;

// Tests the lookups and rules behind the menu without building a screen. Master rows are written
// as JSON into the test's install folder and read by Init(), and are then found by set id and not
// by the outer key. The user's discount use comes as separated text and is found by discount id;
// CanUseDiscount() weighs such a record against the master row. Times are passed in as arguments,
// so the results do not depend on the clock.
TEST_F(ScoutTables, ViewAndDiscountMastersBySetId) {
  ScoutViewDataMManager views;
  views.Init();
  EXPECT_EQ(views.GetScoutViewDataMBySetId(101), nullptr) << "no file, no rows";
  Write(ScoutViewDataMManager::kFile,
        R"({"1":{"set_id":101,"bg_id":7},"2":{"set_id":"102","bg_id":"8"}})");
  // Init() reads the file again on each call, so rows written after the first call are found now.
  // The second row has its numbers as texts, which read the same.
  views.Init();
  ASSERT_NE(views.GetScoutViewDataMBySetId(102), nullptr);
  EXPECT_EQ(views.GetScoutViewDataMBySetId(102)->BgId(), 8);
  EXPECT_EQ(views.GetScoutViewDataMBySetId(101)->BgId(), 7);

  Write(GachaDiscountDataMManager::kFile,
        R"({"1":{"set_id":101,"discount_id":12,"item_id":1,"item_num":150,"try_num":3}})");
  GachaDiscountDataMManager discounts;
  discounts.Init();
  const auto master = discounts.GetGachaDiscountDataMBySetId(101);
  ASSERT_NE(master, nullptr);
  EXPECT_EQ(master->ItemNum(), 150);
  EXPECT_EQ(discounts.GetGachaDiscountDataMBySetId(102), nullptr);

  GachaDiscountDataIManager uses;
  // Here tabs part the records and "\r" the fields: discount id, times used and time of the last
  // change. Discount 12 has thus been used 3 times.
  uses.Init("12\r3\r2024-05-01 10:00:00\t15\r0\r2024-05-02 11:00:00", '\t', '\r');
  ASSERT_NE(uses.GetGachaDiscountDataIByDiscountId(12), nullptr);
  EXPECT_EQ(uses.GetGachaDiscountDataIByDiscountId(12)->TryNum(), 3);
  EXPECT_EQ(uses.GetGachaDiscountDataIByDiscountId(15)->TryNum(), 0);
  EXPECT_EQ(uses.GetGachaDiscountDataIByDiscountId(15)->UpdateTime(), At("20240502110000"));
  EXPECT_FALSE(CanUseDiscount(*master, uses.GetGachaDiscountDataIByDiscountId(12).get()))
      << "3 of 3 used";
  EXPECT_TRUE(CanUseDiscount(*master, nullptr)) << "never used";

  // GetOrAdd() hands out the stored record and not a copy: it starts at 0, and three uses made
  // through this pointer show up in the lookup as 3.
  const auto fresh = uses.GetOrAdd(20);
  fresh->UseDiscount();
  fresh->UseDiscount();
  fresh->UseDiscount();
  EXPECT_EQ(uses.GetGachaDiscountDataIByDiscountId(20)->TryNum(), 3);

  uses.Init("", '\t', '\r');
  EXPECT_EQ(uses.GetGachaDiscountDataIByDiscountId(12), nullptr) << "an empty text, no use";
  // The count "x" is no number, which costs only that record; discount 15 after it is still read.
  uses.Init("12\rx\r2024-05-01 10:00:00\t15\r1\r2024-05-02 11:00:00", '\t', '\r');
  EXPECT_EQ(uses.GetGachaDiscountDataIByDiscountId(12), nullptr) << "the bad record is skipped";
  EXPECT_EQ(uses.GetGachaDiscountDataIByDiscountId(15)->TryNum(), 1);
}

TEST_F(ScoutTables, HeroineScoutRows) {
  Write(Gacha::AokawaDataM::kFile,
        R"({"1":{"set_id":301,"limit_count":0,"start_time":"20240501000000",)"
        R"("end_time":"20240501100000","price":300,"is_always_open":1},)"
        R"("2":{"set_id":302,"limit_count":2}})");
  const auto rows = Gacha::AokawaDataM::GetScoutDataMList();
  ASSERT_EQ(rows.size(), 2u);
  // A limit of 0 in the file becomes -1 in the row, while 2 is kept as it is.
  EXPECT_EQ(rows[0]._limit_count, -1);
  EXPECT_EQ(rows[1]._limit_count, 2);
  EXPECT_TRUE(rows[0]._is_always_open);
  // The second row has no is_always_open, which reads as false.
  EXPECT_FALSE(rows[1]._is_always_open);
  // The end time itself still counts as in period, and one second before the start does not.
  EXPECT_TRUE(rows[0].IsInPeriod(At("20240501100000")));
  EXPECT_TRUE(rows[0].IsNotEnd(At("20240501100000")));
  EXPECT_FALSE(rows[0].IsInPeriod(At("20240430235959")));
}

// A pass is over at its end time, whereas a heroine scout row is still in period then.
TEST(ScoutPassRuleTest, UsableStrictlyBeforeItsEnd) {
  const DateTime end = TimeManager::String2DateTime2("20240501100000");
  struct Case {
    bool can_use;
    const char* now;
    bool usable;
  } const cases[] = {
      {true, "20240501095959", true},
      {true, "20240501100000", false},
      {false, "20240501095959", false},
  };
  // Both conditions must hold: the last case has a second left but may not be used.
  for (const Case& c : cases) {
    const auto pass =
        std::make_shared<const ScoutPass>(DurationPass::PassId::ScoutPass, c.can_use, end);
    EXPECT_EQ(ScoutPassRule::CanScoutPass(pass, TimeManager::String2DateTime2(c.now)), c.usable)
        << c.can_use << " " << c.now;
  }
  EXPECT_FALSE(ScoutPassRule::CanScoutPass(nullptr, end)) << "no pass record";
}

}  // namespace

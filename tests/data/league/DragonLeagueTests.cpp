// The dragon-league state and its previous result.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/league/dragon/DragonLeague2Data.h"
#include "tests/data/league/LeagueTestSupport.h"

namespace {

using leaguetest::LeagueTest;
using leaguetest::Read;

// The array of one-element arrays the server sends: [[v0], [v1], ...] keyed by position.
Value Points(std::initializer_list<int32_t> values) {
  // Both levels are dictionaries with position texts for keys, so Points({30, 20}) becomes {"0":
  // {"0": 30}, "1": {"0": 20}}. The counter follows the order of the values, which the reversal
  // check below depends on.
  Dict ary;
  int k = 0;
  for (int32_t v : values) ary.Set(std::to_string(k++), Value(Dict{{"0", v}}));
  return Value(ary);
}

class DragonLeague : public LeagueTest {};

TEST_F(DragonLeague, ScalarKeysArraysAndTheResult) {
  DragonLeague2Data data;
  ASSERT_TRUE(Read(data, &DragonLeague2Data::SetDragonLeagueData, Dict{{"now_stage", 3}}).ok());
  // The raw field holds -1 when its key is absent, while the getter turns that into 0 for callers.
  // Code that must tell "not sent" from zero points has to look at the field.
  EXPECT_EQ(data._now_point, -1);
  EXPECT_EQ(data.GetNowPoint(), 0);
  EXPECT_EQ(data.GetMaxPoint(), 0);
  EXPECT_FALSE(data.GetNowDataAry());

  DragonLeague2Data full;
  ASSERT_TRUE(Read(full, &DragonLeague2Data::SetDragonLeagueData,
                   Dict{{"now_stage_name", 12},
                        {"now_point", 40},
                        {"is_sanka", 1},
                        {"now_data_ary", Points({30, 20, 10})},
                        {"max_data_ary", Points({50, -1, 40})},
                        {"up_per", Value()},
                        {"result", Dict{{"is_stage_up", 1},
                                        {"is_stage_down", -1},
                                        {"next_stage_name", "S"},
                                        {"reward", Dict{{"0", ""}, {"1", "3,0,500"}}}}}})
                  .ok());
  EXPECT_EQ(full.GetNowStageName(), "12") << "text keys take any value's text";
  EXPECT_EQ(full.GetNowPoint(), 40);
  EXPECT_TRUE(full.IsSanka());
  // The array has five slots. The three sent values 30, 20, 10 are stored in reverse as 10, 20,
  // 30, and the slots left over hold -1.
  EXPECT_EQ(*full.GetNowDataAry(), (DragonLeague2Data::PointAry{10, 20, 30, -1, -1}))
      << "the last match sent first";
  // Empty slots are left out of the sum: 50 + 40 = 90, where adding the -1 would give 89.
  EXPECT_EQ(full.GetMaxPoint(), 90);
  // This must come after the first GetMaxPoint call, which keeps its sum. Five slots of 1 would
  // add up to 5 if the getter worked it out again.
  full._max_data_ary->fill(1);
  EXPECT_EQ(full.GetMaxPoint(), 90) << "worked out once";
  EXPECT_EQ(full.GetUpPer(), -1);
  ASSERT_NE(full.GetResult(), nullptr);
  EXPECT_TRUE(full.GetResult()->IsStageUp());
  EXPECT_FALSE(full.GetResult()->IsStageDown());
  EXPECT_TRUE(full.GetResult()->GetStageLadderReward().empty());
  ASSERT_EQ(full.GetResult()->GetRankReward().size(), 1u);
  EXPECT_EQ(full.GetResult()->GetRankReward()[0]._num, 500);

  // A null max_data_ary still gives an array, with -1 in each slot, whereas the absent
  // now_data_ary of the first record gave none.
  DragonLeague2Data null_max;
  ASSERT_TRUE(Read(null_max, &DragonLeague2Data::SetDragonLeagueData,
                   Dict{{"max_data_ary", Value()}, {"now_data_ary", List{Value(List{Value(7)})}}})
                  .ok());
  EXPECT_EQ(*null_max.GetMaxDataAry(), (DragonLeague2Data::PointAry{-1, -1, -1, -1, -1}));
  EXPECT_EQ(null_max.GetMaxPoint(), 0);
  EXPECT_EQ((*null_max.GetNowDataAry())[0], 7) << "a list reads as an array too";
}

TEST_F(DragonLeague, DamagedDataFailsTheRead) {
  // Each entry has one fault, among them a sixth value for five slots, a bare 5 where a
  // one-element array belongs, and a fraction for a whole number. The number keys refuse texts
  // such as "12", although the text key now_stage_name above accepts the number 12.
  const std::vector<Dict> bad = {
      Dict{{"rank", "12"}},
      Dict{{"join_num", 2.5}},
      Dict{{"now_data_ary", Points({1, 2, 3, 4, 5, 6})}},
      Dict{{"now_data_ary", Dict{{"0", 5}}}},
      Dict{{"max_data_ary", "1,2"}},
      Dict{{"result", "none"}},
      Dict{{"result", Dict{{"reward", Dict{{"0", "3,0,1"}}}}}},
      Dict{{"result", Dict{{"point", "9"}}}},
  };
  for (const Dict& d : bad) {
    DragonLeague2Data data;
    EXPECT_FALSE(Read(data, &DragonLeague2Data::SetDragonLeagueData, d).ok());
  }
}

TEST_F(DragonLeague, StandingFromTheTop) {
  struct Case {
    int32_t rank, join, per;
  };
  // The results fit the share of entrants standing at or below the rank: 2 of 3 gives (3 - 2 + 1)
  // / 3 = 66.7, shown as 67, and last of 200 gives 0.5, shown as 1. A rank or entrant count of
  // zero or less, or a rank beyond the count, gives 0.
  for (const Case& c :
       {Case{1, 200, 100}, Case{200, 200, 1}, Case{0, 200, 0}, Case{-1, 200, 0}, Case{3, 0, 0},
        Case{3, -1, 0}, Case{101, 200, 50}, Case{9, 4, 0}, Case{2, 3, 67}}) {
    DragonLeague2Data data;
    data._rank = c.rank;
    data._join_num = c.join;
    EXPECT_EQ(data.GetMyPer(), c.per) << c.rank << "/" << c.join;
  }
}

TEST_F(DragonLeague, NextRankChangeTime) {
  // The minutes are dropped, not rounded, so 23:30 shows as 23:00. Month and day lose their
  // leading zero but the hour keeps it, and a date without a time counts as not set.
  for (const auto& [text, shown] :
       std::vector<std::pair<const char*, const char*>>{{"2024-05-06 09:00:00", "5/6 09:00UTC"},
                                                        {"2024-12-31 23:30:00", "12/31 23:00UTC"},
                                                        {"", "Not set"},
                                                        {"2024-05-06", "Not set"},
                                                        {"next week", "Not set"}}) {
    DragonLeague2Data data;
    data._next_rank_change_time = text;
    EXPECT_EQ(data.GetNextRankChangeTime(), shown) << text;
  }
}

}  // namespace

// The three scout master tables: rows read from the installed files, periods and set-id bands
// at their bounds, and the missing or damaged file.

#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "scout/menu/data/masters/BoxDataM.h"
#include "scout/menu/data/masters/ScoutCampaignDataM.h"
#include "scout/menu/data/masters/ScoutDataM.h"
#include "tests/scout/menu/ScoutTestSupport.h"

namespace {

using ScoutMasters = scouttest::InstallFolderTest;

// Nothing is written to the install folder first, so each table has to answer a missing file with
// an empty list.
TEST_F(ScoutMasters, MissingTablesAreEmpty) {
  EXPECT_TRUE(Gacha::ScoutDataM::GetScoutDataMList().empty());
  EXPECT_TRUE(Gacha::BoxDataM::GetScoutDataMList().empty());
  EXPECT_TRUE(ScoutCampaignDataM::LoadGetDataMList().empty());
}

TEST_F(ScoutMasters, ScoutRowsSortedWithTheirDefaults) {
  // The file gives the rows in the order 20, 10 and writes the second sort as a string, so the
  // order below needs both the sorting and the reading of numbers from strings. Row "a" also mixes
  // the two time forms, compact for the start and dashed for the end.
  Write(Gacha::ScoutDataM::kFile,
        R"({"a":{"scout_id":12,"set_id":101,"sort":20,"limit_count":5,"is_always_open":1,)"
        R"("start_time":"20240501000000","end_time":"2024-05-07 23:59:59","name":"Two"},)"
        R"("b":{"scout_id":11,"set_id":101,"sort":"10","limit_count":0,"num":1}})");
  const auto rows = Gacha::ScoutDataM::GetScoutDataMList();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]._scout_id, 11) << "sort 10 before 20";
  EXPECT_EQ(rows[0]._limit_count, -1) << "0 in the file is no limit";
  EXPECT_EQ(rows[0]._is_always_open, 0) << "a missing key reads 0";
  EXPECT_EQ(rows[0]._name, "");
  EXPECT_EQ(rows[1]._limit_count, 5);
  EXPECT_EQ(rows[1]._is_always_open, 1);

  const Gacha::ScoutDataM& row = rows[1];
  // Both bounds belong to the period: the last second, 23:59:59, is still inside, and one second
  // later both answers are false. Before the start the row is not in its period but has not ended
  // either, which is why there are two questions.
  struct Case {
    const char* at;
    bool in_period, not_end;
  } const cases[] = {
      {"20240430235959", false, true},
      {"20240501000000", true, true},
      {"20240507235959", true, true},
      {"20240508000000", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(row.IsInPeriod(At(c.at)), c.in_period) << c.at;
    EXPECT_EQ(row.IsNotEnd(At(c.at)), c.not_end) << c.at;
  }
  EXPECT_FALSE(rows[0].IsInPeriod(At("20240501000000"))) << "an empty end is the year 1";
}

TEST_F(ScoutMasters, SetIdBandsAndFriendCost) {
  // Each band is tried at its edges: events are 1000 to 3999, tickets 7000 to 7999, and kickoff
  // begins at 11000. The ids between the bands belong to none of the three.
  struct Case {
    int32_t set_id;
    bool event, ticket, kickoff;
  } const cases[] = {
      {999, false, false, false},  {1000, true, false, false},   {3999, true, false, false},
      {4000, false, false, false}, {7000, false, true, false},   {7999, false, true, false},
      {8000, false, false, false}, {10999, false, false, false}, {11000, false, false, true},
  };
  for (const Case& c : cases) {
    Gacha::ScoutDataM row;
    row._set_id = c.set_id;
    EXPECT_EQ(row.IsEvent(), c.event) << c.set_id;
    EXPECT_EQ(row.IsTicket(), c.ticket) << c.set_id;
    EXPECT_EQ(row.IsKickoff(), c.kickoff) << c.set_id;
  }
  Gacha::ScoutDataM row;
  // A friend scout is told by its cost item alone. The set id stays at its default here.
  row._need_item_id = 13;
  EXPECT_TRUE(row.IsFriend());
  row._need_item_id = 1;
  EXPECT_FALSE(row.IsFriend());
}

TEST_F(ScoutMasters, BoxAndCampaignRowsInFileOrder) {
  // The set ids run 5002, 5001, 5003, so a list sorted by set id would fail the checks. The third
  // row has neither times nor an open flag and must still be read.
  Write(Gacha::BoxDataM::kFile,
        R"({"1":{"set_id":5002,"prefab_type":1002,"is_always_open":1,"need_item2_id":-1},)"
        R"("2":{"set_id":5001,"prefab_type":1001,"start_time":"20240501000000",)"
        R"("end_time":"20240501000000"},"3":{"set_id":5003,"prefab_type":1003}})");
  const auto boxes = Gacha::BoxDataM::GetScoutDataMList();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0]._set_id, 5002);
  EXPECT_TRUE(boxes[0].IsLune());
  EXPECT_EQ(boxes[0]._is_always_open, 1);
  EXPECT_EQ(boxes[0]._need_item2_id, -1);
  EXPECT_TRUE(boxes[1].IsLumenTown());
  EXPECT_EQ(boxes[1]._is_always_open, 0);
  // With start and end equal the period is exactly one second long, and the next second counts as
  // ended.
  EXPECT_TRUE(boxes[1].IsInPeriod(At("20240501000000"))) << "start and end both included";
  EXPECT_FALSE(boxes[1].IsNotEnd(At("20240501000001")));
  EXPECT_TRUE(boxes[2].IsGoldBox());

  // Key "9" stands before "1" to show that neither the keys nor the campaign ids, 7 then 3,
  // reorder the rows. The id is a string in one row and a number in the other, and both read.
  Write(ScoutCampaignDataM::kFile,
        R"({"9":{"campaign_id":"7","img_path":"cp/7.png","sprite_name":"s",)"
        R"("dialog_title_text":"Free!"},"1":{"campaign_id":3}})");
  const auto campaigns = ScoutCampaignDataM::LoadGetDataMList();
  ASSERT_EQ(campaigns.size(), 2u);
  EXPECT_EQ(campaigns[0]._campaignId, 7);
  EXPECT_EQ(campaigns[0]._dialogTitleText, "Free!");
  EXPECT_EQ(campaigns[1]._imgPath, "");
}

TEST_F(ScoutMasters, ABadRowEndsTheReadingWithTheRowsBefore) {
  // Row 3 is sound and has the lowest sort, so it would come first if reading went on past row 2.
  // Getting row 1 alone shows that reading stops at the bad id and keeps what it had.
  Write(Gacha::ScoutDataM::kFile,
        R"({"1":{"scout_id":1,"sort":2},"2":{"scout_id":"x"},"3":{"scout_id":3,"sort":1}})");
  const auto rows = Gacha::ScoutDataM::GetScoutDataMList();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]._scout_id, 1);

  // Written straight to the install path instead of through the fixture's Write, so the content is
  // not in the form the table reader expects. The result is an empty list, the same as for a
  // missing file.
  ASSERT_TRUE(engine::Files::WriteFile(Common::GetLocalInstallFilePath(Gacha::BoxDataM::kFile),
                                       "not enciphered"));
  EXPECT_TRUE(Gacha::BoxDataM::GetScoutDataMList().empty());
}

}  // namespace

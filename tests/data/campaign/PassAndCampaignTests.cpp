#include <gtest/gtest.h>

#include "data/campaign/CampaignData.h"
#include "data/campaign/DurationPass.h"
#include "data/master/MasterTables.h"
#include "foundation/time/TimeManager.h"

namespace {

class PassAndCampaignTest : public ::testing::Test {
 protected:
  void SetUp() override { SetNow("2024-05-01 10:45:30"); }
  void TearDown() override { GameLib::MasterTables::Instance().Clear(); }
  static void SetNow(std::string_view text) {
    TimeManager::SetBaseTime(TimeManager::String2DateTime(text));
  }
  static DateTime At(std::string_view text) { return TimeManager::String2DateTime(text); }
};

TEST_F(PassAndCampaignTest, ReadsPassLines) {
  DurationPassManager passes;
  ReadStatus status;
  passes.Setup("", status);
  EXPECT_TRUE(status.ok());
  EXPECT_EQ(passes.GetScoutPass(), nullptr);

  passes.Setup("0\t0\r1\r400000000\n2\r0\r5", status);
  ASSERT_TRUE(status.ok()) << status.error();
  auto scout = passes.GetScoutPass();
  ASSERT_NE(scout, nullptr);
  EXPECT_TRUE(scout->CanScout());
  EXPECT_EQ(scout->ScoutPassEndTime(), TimeManager::ConvToDatetimeFromSquadSec(400000000));
  EXPECT_TRUE(scout->IsUsableAt(TimeManager::GetNowDateTime()));
  EXPECT_FALSE(scout->IsUsableAt(scout->EndTime()));
  auto nh = passes.GetDurationPass(DurationPass::PassId::NHPass_2);
  ASSERT_NE(nh, nullptr);
  EXPECT_FALSE(nh->CanUse());
  EXPECT_EQ(passes.GetDurationPass(DurationPass::PassId::NHPass_1), nullptr);
}

TEST_F(PassAndCampaignTest, RefusesDamagedPassTexts) {
  for (const char* text : {"0 1 5", "0\t0\r1", "0\tx\r1\r5", "0\t0\r1\r5\n0\r0\r6"}) {
    DurationPassManager passes;
    passes.SetDurationPass(
        std::make_shared<DurationPass>(DurationPass::PassId::NHPass_1, true, DateTime::MaxValue()));
    ReadStatus status;
    passes.Setup(text, status);
    EXPECT_FALSE(status.ok()) << text;
    EXPECT_TRUE(passes._durationPassDic.empty()) << text;
    EXPECT_EQ(DurationPassManager::Build(Value(std::string(text))), nullptr) << text;
  }
}

TEST_F(PassAndCampaignTest, CampaignStateLastsUntilTheNextHour) {
  GameLib::UserCampaignData data;
  ReadStatus status;
  data.SetResponseData("0\t5,20240501,x|7,2024-05-01 12:00:00", status);
  ASSERT_TRUE(status.ok()) << status.error();
  ASSERT_NE(data.GetCampaignDataI(5), nullptr);
  EXPECT_EQ(data.GetCampaignDataI(5)->GetValStr(), "20240501");
  EXPECT_EQ(data.GetCampaignDataI(7)->GetValStr(), "2024-05-01 12:00:00");
  EXPECT_EQ(data.GetCampaignDataI(8), nullptr);
  EXPECT_EQ(data._setDataDate, At("2024-05-01 10:00:00"));
  SetNow("2024-05-01 10:59:59");
  EXPECT_TRUE(data.IsValid());
  SetNow("2024-05-01 11:00:00");
  EXPECT_FALSE(data.IsValid());
  EXPECT_TRUE(data.IsExpires());

  for (const char* bad : {"5,1", "0\t5", "0\tx,1", "0\t5,1|5,2"}) {
    ReadStatus bad_status;
    data.SetResponseData(bad, bad_status);
    EXPECT_FALSE(bad_status.ok()) << bad;
    EXPECT_NE(data.GetCampaignDataI(5), nullptr) << bad;
  }
  data.SetResponseData("0\t", status);
  EXPECT_TRUE(status.ok());
  EXPECT_TRUE(data._campaign_data_i_list.empty());
}

TEST_F(PassAndCampaignTest, FirstTrainingCampaignOncePerDay) {
  CampaignDataM row;
  ReadStatus status;
  row.SetData_fromMetaObj(Dict{{"campaign_id", "5"}, {"campaign_type", "1"}}, status);
  ASSERT_TRUE(status.ok());
  EXPECT_TRUE(row.CanCampaign(nullptr));
  CampaignDataI today(5, "20240501");
  CampaignDataI yesterday(5, "20240430");
  EXPECT_FALSE(row.CanCampaign(&today));
  EXPECT_TRUE(row.CanCampaign(&yesterday));
  for (const char* type : {"2", "3"}) {
    CampaignDataM other;
    other.SetData_fromMetaObj(Dict{{"campaign_type", type}}, status);
    EXPECT_FALSE(other.CanCampaign(nullptr)) << type;
  }
}

TEST_F(PassAndCampaignTest, CampaignPeriodIncludesStartExcludesEnd) {
  Dict rows;
  rows.Set("0", Value(Dict{{"campaign_id", "1"},
                           {"start_time", "2024-05-01 10:45:30"},
                           {"end_time", "20240502000000"},
                           {"campaign_text", "t"}}));
  rows.Set("1", Value(Dict{{"campaign_id", "2"},
                           {"start_time", "2024-04-01 00:00:00"},
                           {"end_time", "2024-05-01 10:45:30"}}));
  rows.Set("2", Value(Dict{{"campaign_id", "3"}}));
  ASSERT_TRUE(CampaignDataM::SetTable(rows).ok());
  auto table = CampaignDataM::GetTable();
  ASSERT_EQ(table->size(), 3u);
  const DateTime now = TimeManager::GetNowDateTime();
  EXPECT_TRUE((*table)[0]->IsActiveAt(now));
  EXPECT_EQ((*table)[0]->GetEndTime(), At("2024-05-02 00:00:00"));
  EXPECT_FALSE((*table)[1]->IsActiveAt(now));
  EXPECT_EQ((*table)[2]->GetStartTime(), At("2015-11-01 00:00:00"));
  EXPECT_EQ((*table)[2]->GetEndTime(), At("2015-11-01 00:00:00"));
  EXPECT_FALSE((*table)[2]->IsActiveAt(At("2015-11-01 00:00:00")));

  rows.Set("3", Value(Dict{{"campaign_id", "x"}}));
  EXPECT_FALSE(CampaignDataM::SetTable(rows).ok());
  EXPECT_EQ(CampaignDataM::GetTable()->size(), 3u);
}

}  // namespace

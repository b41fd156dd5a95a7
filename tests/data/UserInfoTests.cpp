#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/user/UserInfo.h"
#include "foundation/time/TimeManager.h"

namespace {

class UserInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TimeManager::SetBaseTime("2024-05-01 10:00:00");
    UserInfo::SetInjuryEndsSource([this] {
      ++recounts;
      return injury_ends;
    });
  }
  void TearDown() override {
    UserInfo::SetInjuryEndsSource(nullptr);
    UserInfo::FreeInstance();
  }
  static DateTime At(const char* text) { return TimeManager::String2DateTime(text); }

  std::vector<DateTime> injury_ends;
  int recounts = 0;
};

TEST_F(UserInfoTest, RecordFieldsMapToTheCounts) {
  auto info = UserInfo::GetInstance();
  ASSERT_TRUE(info->SetUserInfo("1\t10\t11\t12\t4\t5\t60\t7\t8\t9\t3\t1\t1\t13"));
  EXPECT_EQ(info->PresentNum, 10);
  EXPECT_EQ(info->PresentGeneralNum, 11);
  EXPECT_EQ(info->PresentAdministrationNum, 12);
  EXPECT_EQ(info->notYetReadScenarioNum, 4);
  EXPECT_EQ(info->notYetReadCaptainScenarioNum, 5);
  EXPECT_EQ(info->FriendMaxNum, 60);
  EXPECT_EQ(info->FriendOffsetNum, 7);
  EXPECT_EQ(info->challengeNum, 8);
  EXPECT_EQ(info->InformationNum, 9);
  EXPECT_EQ(info->VipLv, 3);
  EXPECT_EQ(info->VoteStartFlg, 1);
  EXPECT_TRUE(info->OpenSkillMixerFlg);
  EXPECT_EQ(info->BingoNum, 13);
}

TEST_F(UserInfoTest, BadRecordsChangeNothing) {
  auto info = UserInfo::GetInstance();
  ASSERT_TRUE(info->SetUserInfo("1\t10\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0"));
  const std::vector<std::string> bad = {
      "",
      "1\t99\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0",              // 13 fields
      "1\t99\t0\t0\t0\t0\t0\tx\t0\t0\t0\t0\t0\t0",           // not an integer
      "1\t99\t0\t0\t0\t0\t0\t\t0\t0\t0\t0\t0\t0",            // empty field
      "1\t99\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t9999999999",  // beyond 32 bits
  };
  for (const std::string& text : bad) {
    EXPECT_FALSE(info->SetUserInfo(text)) << text;
    EXPECT_EQ(info->PresentNum, 10) << text;
  }
  ASSERT_TRUE(info->SetUserInfo("1\t10\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t2\t0"));
  EXPECT_FALSE(info->OpenSkillMixerFlg);  // only 1 opens the mixer
}

TEST_F(UserInfoTest, InjuryCountRecountsWhenStaleOrWhenTheFirstInjuryEnds) {
  auto info = UserInfo::GetInstance();
  EXPECT_EQ(info->injuryPlayerNum(), 0);
  EXPECT_EQ(info->injuryPlayerNum(), 0);
  EXPECT_EQ(recounts, 1);  // no injury: nothing due until the cards change

  injury_ends = {At("2024-05-01 12:00:00"), At("2024-05-01 11:00:00")};
  info->SetInjuryPlayerNumDusty();
  EXPECT_EQ(info->injuryPlayerNum(), 2);
  EXPECT_EQ(info->injuryPlayerNum(), 2);
  EXPECT_EQ(recounts, 2);

  // After the earlier end the cards report one injury; the next recount is due at 12:00.
  TimeManager::SetBaseTime("2024-05-01 11:00:00");
  injury_ends = {At("2024-05-01 12:00:00")};
  EXPECT_EQ(info->injuryPlayerNum(), 1);
  EXPECT_EQ(info->injuryPlayerNum(), 1);
  EXPECT_EQ(recounts, 3);
  TimeManager::SetBaseTime("2024-05-01 12:00:01");
  injury_ends = {};
  EXPECT_EQ(info->injuryPlayerNum(), 0);
  EXPECT_EQ(recounts, 4);
}

TEST_F(UserInfoTest, InitTakesTheGameTimeAndReleasedStoriesSplit) {
  auto info = UserInfo::GetInstance();
  info->Init();
  EXPECT_EQ(info->LastSawInformationTime, At("2024-05-01 10:00:00"));
  EXPECT_EQ(info->LocalCacheValidTime, At("2024-05-01 10:00:00"));
  info->SetReleaseAdv("90010004|90010005");
  EXPECT_EQ(info->ReleaseAdv, (std::vector<std::string>{"90010004", "90010005"}));
}

}  // namespace

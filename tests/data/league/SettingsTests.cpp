// The cached league settings block and the user's league setting record.

#include <gtest/gtest.h>

#include <vector>

#include "data/league/settings/LeagueSettingDataLocal.h"
#include "data/user/UserData.h"
#include "data/user/UserDataManager.h"
#include "foundation/singleton/Singleton.h"
#include "tests/data/league/LeagueTestSupport.h"

namespace {

using GameLib::UserDataManager;
using leaguetest::LeagueTest;
using leaguetest::Read;

// Checks the cached league settings block: its unlocked colours, its expiry against the game
// clock, the setting record nested in it, and how the data cache keeps and drops it. The
// constructor sets the clock to noon of 2024-05-01, and the expiry checks are laid out around that
// time. The builder, the marker and the cache instance are static, so the destructor clears them
// and nothing is carried from one test into the next.
class LeagueSettings : public LeagueTest {
 protected:
  LeagueSettings() { leaguetest::SetNow("2024-05-01 12:00:00"); }
  ~LeagueSettings() override {
    UserDataManager::SetBuilder(UserDataManager::DataType::LEAGUE_SETTING_DATA_LOCAL, nullptr);
    // The marker set by the cache test refers to a local vector that no longer exists when the
    // fixture is destroyed.
    UserDataManager::SetRequestPoolMarker(nullptr);
    UserDataManager::FreeInstance();
  }
  // The block counts its expiry in seconds from the base epoch and not from the Unix epoch, so the
  // base is subtracted. The difference has to fit into 32 bits.
  static int32_t Compact(std::string_view time) {
    return static_cast<int32_t>(TimeManager::convDateTimeToUnixTime(leaguetest::At(time)) -
                                TimeManager::kst7203_base_epoch);
  }
};

TEST_F(LeagueSettings, TheBlockReadsItsUnlockedColoursExpiryAndSetting) {
  LeagueSettingDataLocal block;
  EXPECT_TRUE(block.IsExpires()) << "never read";
  EXPECT_EQ(block.GetLeagueUserSettingDataI().GetSelectUniformColorType(),
            UNIFORM_COLOR_TYPE::TYPE_0);
  // After the first element come the expiry, the colours separated by "#" and the setting line. In
  // "1#3#x#" the x and the empty end are skipped, which leaves types 1 and 3. In the raw string \t
  // is still a backslash and a t; it becomes a tab when the text is read.
  ASSERT_TRUE(
      Read(block, &LeagueSettingDataLocal::SetData_formAJStr, R"(AJ[1,0,"1#3#x#","1\t3"])").ok());
  EXPECT_EQ(
      block.GetUnlockUniformColorTypeList(),
      (std::vector<UNIFORM_COLOR_TYPE>{UNIFORM_COLOR_TYPE::TYPE_1, UNIFORM_COLOR_TYPE::TYPE_3}));
  EXPECT_EQ(block.GetLeagueUserSettingDataI().GetSelectUniformColorType(),
            UNIFORM_COLOR_TYPE::TYPE_3);
  EXPECT_EQ(block.GetLeagueUserSettingDataI().GetUserId(), UserData::GetUserId());
  EXPECT_EQ(block._expires_time, TimeManager::ConvToDatetimeFromSquadSec(0));
  EXPECT_TRUE(block.IsExpires()) << "an expiry at the compact epoch is long past";

  // The expiry equals the clock, and the empty colour text clears the two colours held before.
  ASSERT_TRUE(Read(block, &LeagueSettingDataLocal::SetData_formAJStr,
                   "AJ[1," + std::to_string(Compact("2024-05-01 12:00:00")) + R"(,"","1\t5"])")
                  .ok());
  EXPECT_TRUE(block.GetUnlockUniformColorTypeList().empty());
  EXPECT_TRUE(block.IsExpires()) << "expired at its very time";
  // One second earlier the block is still good, so it expires as soon as now reaches the expiry.
  leaguetest::SetNow("2024-05-01 11:59:59");
  EXPECT_FALSE(block.IsExpires());
}

TEST_F(LeagueSettings, ADamagedBlockKeepsTheOneHeld) {
  LeagueSettingDataLocal block;
  ASSERT_TRUE(
      Read(block, &LeagueSettingDataLocal::SetData_formAJStr, R"(AJ[1,0,"2","1\t4"])").ok());
  // In order: no setting line, an expiry that is no number, colour 14 (13 is still accepted
  // below), a setting line of one field, and a text that is no AJ list. Both colour and list are
  // checked, as a half-read block could change just one.
  for (const char* bad : {R"(AJ[1,0,"2"])", R"(AJ[1,"soon","2","1\t4"])", R"(AJ[1,0,"2","1\t14"])",
                          R"(AJ[1,0,"2","1"])", "1\t0\t2\t1"}) {
    EXPECT_FALSE(Read(block, &LeagueSettingDataLocal::SetData_formAJStr, bad).ok()) << bad;
    EXPECT_EQ(block.GetLeagueUserSettingDataI().GetSelectUniformColorType(),
              UNIFORM_COLOR_TYPE::TYPE_4)
        << bad;
    EXPECT_EQ(block.GetUnlockUniformColorTypeList().size(), 1u) << bad;
  }
}

TEST_F(LeagueSettings, TheSettingRecordInBothForms) {
  LeagueUserSettingDataI setting;
  setting._select_uniform_color_type = UNIFORM_COLOR_TYPE::TYPE_9;
  setting._user_id = 77;
  // Unlike the block, the record does not keep its old values on a bad line: the 9 and the 77 are
  // gone.
  EXPECT_FALSE(Read(setting, &LeagueUserSettingDataI::SetData_fromString, "1\tred").ok());
  EXPECT_EQ(setting.GetSelectUniformColorType(), UNIFORM_COLOR_TYPE::TYPE_0)
      << "a failed read still holds TYPE_0 and the own id";
  EXPECT_EQ(setting.GetUserId(), UserData::GetUserId());
  ASSERT_TRUE(Read(setting, &LeagueUserSettingDataI::SetData_fromString, "2\t13").ok());
  EXPECT_EQ(setting.GetSelectUniformColorType(), UNIFORM_COLOR_TYPE::TYPE_13);
  EXPECT_EQ(UNIFORM_COLOR_TYPE::TYPE_ENEMEY_ONLY, UNIFORM_COLOR_TYPE::TYPE_6);

  ASSERT_TRUE(Read(setting, &LeagueUserSettingDataI::SetData_fromMetaObj,
                   Dict{{"user_id", "12"}, {"select_uniform_color_type", 2}})
                  .ok());
  EXPECT_EQ(setting.GetUserId(), 12);
  EXPECT_EQ(setting.GetSelectUniformColorType(), UNIFORM_COLOR_TYPE::TYPE_2);
  // The Dict form behaves differently: the unknown colour 20 leaves type 2 in place. An empty Dict
  // is a good read and gives TYPE_0.
  EXPECT_FALSE(Read(setting, &LeagueUserSettingDataI::SetData_fromMetaObj,
                    Dict{{"select_uniform_color_type", 20}})
                   .ok());
  EXPECT_EQ(setting.GetSelectUniformColorType(), UNIFORM_COLOR_TYPE::TYPE_2);
  ASSERT_TRUE(Read(setting, &LeagueUserSettingDataI::SetData_fromMetaObj, Dict{}).ok());
  EXPECT_EQ(setting.GetSelectUniformColorType(), UNIFORM_COLOR_TYPE::TYPE_0);
}

TEST_F(LeagueSettings, TheDataCacheHoldsTheBlockAndAsksAgainOnceItIsDropped) {
  std::vector<int> marked;
  UserDataManager::SetBuilder(UserDataManager::DataType::LEAGUE_SETTING_DATA_LOCAL,
                              &LeagueSettingDataLocal::Build);
  UserDataManager::SetRequestPoolMarker(
      [&](UserDataManager::DataType type) { marked.push_back(static_cast<int>(type)); });
  auto cache = UserDataManager::GetInstance();
  // Expires twelve hours after the fixture's clock, so the cache has no need to ask for the block
  // again and the flag call below answers false.
  const std::string fresh =
      "AJ[1," + std::to_string(Compact("2024-05-02 00:00:00")) + R"(,"3","1\t3"])";
  ASSERT_TRUE(cache->ApplyUdres(Value(Dict{{"15", fresh}})));
  EXPECT_EQ(UserData::GetLeagueSelectUnifromColorType(), UNIFORM_COLOR_TYPE::TYPE_3);
  EXPECT_FALSE(cache->SetUpdateDataRequestPoolFlag_LeagueSettingDataLocal(false));

  ASSERT_TRUE(cache->ApplyUdres(Value(Dict{{"15", "damaged"}})));
  EXPECT_EQ(UserData::GetLeagueSelectUnifromColorType(), UNIFORM_COLOR_TYPE::TYPE_3)
      << "an unreadable block keeps the one held";
  EXPECT_TRUE(LogMentions("LeagueSettingDataLocal"));

  // Dropping the block does not mark it by itself. The mark, with type number 15, is made when the
  // flag call finds no block.
  ASSERT_TRUE(cache->ApplyMemoryClear("15"));
  EXPECT_TRUE(marked.empty());
  EXPECT_TRUE(cache->SetUpdateDataRequestPoolFlag_LeagueSettingDataLocal(false));
  EXPECT_EQ(marked, std::vector<int>{15});
}

}  // namespace

/*
 * Covers the records around a scout: when a play is free, how a draw result is read, and how the
 * user info finds the scout pass. A result looks up the cards already owned through a hook and
 * keeps a snapshot of each, so that the state before the draw survives later updates. The hook,
 * the data builder and the singletons are shared by the whole process and are reset after use.
 */
#include <gtest/gtest.h>

#include "data/campaign/DurationPass.h"
#include "data/scout/ScoutPlayData.h"
#include "data/scout/ScoutResultData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserInfo.h"

namespace {

using GameLib::ScoutPlayData;
using GameLib::ScoutResultData;

class ScoutRecordTest : public ::testing::Test {
 protected:
  // The lookup captures the fixture, so `TearDown` has to remove it before the fixture is
  // destroyed. An unknown man id gives null.
  void SetUp() override {
    ScoutResultData::SetCardLookup([this](int32_t man_id) {
      auto it = cards.find(man_id);
      return it == cards.end() ? nullptr : it->second;
    });
  }
  void TearDown() override { ScoutResultData::SetCardLookup(nullptr); }

  // Writes one drawn entry as JSON with its numbers as text, which the reader has to convert.
  static std::string Entry(int type, int id, int man_id, int is_new) {
    return "{\"type\":\"" + std::to_string(type) + "\",\"id\":\"" + std::to_string(id) +
           "\",\"pose\":\"1\",\"costume\":\"2\",\"num\":\"1\",\"man_id\":\"" +
           std::to_string(man_id) + "\",\"new\":\"" + std::to_string(is_new) +
           "\",\"atari\":\"1\",\"drop\":\"0\"}";
  }

  std::map<int32_t, std::shared_ptr<StdChara::CharaDataEx>> cards;
};

TEST_F(ScoutRecordTest, PlayIsFreeThroughPassOrCampaign) {
  ScoutPlayData play;
  EXPECT_FALSE(play.IsFree());
  for (auto type : {ScoutPlayData::FreeType::ScoutPass, ScoutPlayData::FreeType::Campaign}) {
    play._freeType = type;
    EXPECT_TRUE(play.IsFree());
  }
}

TEST_F(ScoutRecordTest, ReadsResultAndKeepsTheCardsBeforeTheDraw) {
  // Stays shared with the lookup, so changing it later shows whether the result copied the card or
  // merely points to it.
  auto owned = std::make_shared<StdChara::CharaDataEx>();
  owned->_man_id = 55;
  owned->_lv = 3;
  cards[55] = owned;
  Dict result{{"scout_id", 9},
              {"name", "box"},
              {"remain_num", "4"},
              {"get_data_str", "[" + Entry(1, 3001, 55, 1) + "," + Entry(2, 7, -1, 2) + "," +
                                   Entry(1, 3002, 60, 1) + "]"},
              {"omake_data_str",
               "{\"type\":\"2\",\"id\":\"5\",\"num\":\"3\",\"man_id\":\"-1\",\"new\":\"0\","
               "\"atari\":\"0\",\"extra\":\"7\"}"}};
  ReadStatus status;
  ScoutResultData data(Value(result), status);
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_EQ(data._scout_id, 9);
  EXPECT_EQ(data._name, "box");
  EXPECT_EQ(data._remainNum, 4);
  ASSERT_EQ(data._getList.size(), 3u);
  const auto& heroine = *data._getList[0];
  EXPECT_TRUE(heroine.IsNew);
  EXPECT_TRUE(heroine.IsArari);
  EXPECT_FALSE(heroine.IsDrop);
  ASSERT_NE(heroine.PrevCharaData, nullptr);
  owned->_lv = 4;  // the response's card data lands after the result was read
  EXPECT_EQ(heroine.PrevCharaData->_lv, 3);
  EXPECT_FALSE(data._getList[1]->IsNew);
  EXPECT_EQ(data._getList[1]->PrevCharaData, nullptr);
  EXPECT_EQ(data._getList[2]->PrevCharaData, nullptr);
  ASSERT_EQ(data._omakeAry.size(), 1u);
  EXPECT_EQ(data._omakeAry[0].at("extra"), 7);
  EXPECT_EQ(data._omakeAry[0].count("pose"), 0u);
}

TEST_F(ScoutRecordTest, SparseAndDamagedResults) {
  ReadStatus status;
  ScoutResultData only_remain(Value(Dict{{"remain_num", 2}}), status);
  EXPECT_TRUE(status.ok());
  EXPECT_EQ(only_remain._remainNum, 2);
  EXPECT_TRUE(only_remain._getList.empty());
  // A value that is no dictionary gives an empty result without failing.
  ScoutResultData not_dict(Value(std::string("x")), status);
  EXPECT_TRUE(status.ok());
  EXPECT_EQ(not_dict._remainNum, 0);

  const std::string lacking = "{\"type\":\"1\",\"id\":\"3001\"}";
  // The three failures are text that is not JSON, an entry lacking required fields, and a type
  // that is not a number.
  for (const Dict& bad : {Dict{{"get_data_str", "[not json"}}, Dict{{"get_data_str", lacking}},
                          Dict{{"omake_data_str", "{\"type\":\"x\"}"}}}) {
    ReadStatus bad_status;
    ScoutResultData data(Value(bad), bad_status);
    EXPECT_FALSE(bad_status.ok());
  }
}

TEST_F(ScoutRecordTest, UserInfoReadsTheCachedScoutPass) {
  // Response data of kind 17 is turned into a pass by this builder, so it must be registered
  // before the data is set.
  GameLib::UserDataManager::SetBuilder(GameLib::UserDataManager::DataType::DURATION_PASS,
                                       &DurationPassManager::Build);
  auto manager = GameLib::UserDataManager::GetInstance();
  EXPECT_EQ(UserInfo::GetInstance()->ScoutPassInst(), nullptr);
  manager->SetServerResponseData(17, Value(std::string("0\t0\r1\r100")));
  auto pass = UserInfo::GetInstance()->ScoutPassInst();
  ASSERT_NE(pass, nullptr);
  EXPECT_TRUE(pass->CanScout());
  // New response data replaces the cached pass: the same text with 1 instead of 0 after the tab
  // yields no pass, even though one was returned a moment ago.
  manager->SetServerResponseData(17, Value(std::string("0\t1\r1\r100")));
  EXPECT_EQ(UserInfo::GetInstance()->ScoutPassInst(), nullptr);
  // Undoes the registration and drops both singletons so that no pass reaches later tests.
  GameLib::UserDataManager::SetBuilder(GameLib::UserDataManager::DataType::DURATION_PASS, nullptr);
  GameLib::UserDataManager::FreeInstance();
  UserInfo::FreeInstance();
}

}  // namespace

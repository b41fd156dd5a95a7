// The per-user data sets the start-up wiring routes to the data model's classes (the team-edit
// set, type 4; the event list, type 9; the team-battle block, type 5; the league settings,
// type 15) and what the event list and the sort engine read of the league masters.

#include <gtest/gtest.h>

#include "app/SystemWiring.h"
#include "app/run/AppConfig.h"
#include "data/chara/CharaDataEx.h"
#include "data/deck/TeamEditData.h"
#include "data/event/CharaEventBonus.h"
#include "data/event/EventDataMgr.h"
#include "data/event/EventMasterDataHolder.h"
#include "data/league/masters/LeagueMasterTables.h"
#include "data/league/settings/LeagueSettingDataLocal.h"
#include "data/league/teambattle/TeamBtlData.h"
#include "data/master/MasterTables.h"
#include "data/user/UserData.h"
#include "data/user/UserDataManager.h"
#include "foundation/singleton/Singleton.h"
#include "sortfilter/SortFilterHooks.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/data/event/EventTestRows.h"

namespace {

using charatest::Table;
using GameLib::UserDataManager;

class DataSetWiring : public eventtest::EventFixture {
 protected:
  void SetUp() override {
    EventFixture::SetUp();
    app::InstallSystemWiring(app::AppConfig{});
  }
  void TearDown() override {
    EventFixture::TearDown();
    GameLib::MasterTables::Instance().Clear();
    SingletonDestroyer::RemoveAllInheritancedClass();
  }
};

TEST_F(DataSetWiring, TeamEditSetIsBuiltFromItsText) {
  auto sets = UserDataManager::GetInstance();
  ASSERT_TRUE(sets->ApplyUdres(Value(Dict{{"4", Value("0\t3,7,12")}})));
  const auto team = sets->Get<GameLib::TeamEditData>(UserDataManager::DataType::TEAM_EDIT);
  ASSERT_NE(team, nullptr);
  EXPECT_EQ(team->_releaseFormationIdList, (std::vector<int32_t>{3, 7, 12}));
  ASSERT_TRUE(sets->ApplyMemoryClear("4"));
  EXPECT_FALSE(sets->Has(UserDataManager::DataType::TEAM_EDIT));
}

TEST_F(DataSetWiring, EventDataFillsAndClearsTheEventList) {
  SetMaster({eventtest::EventRow(1, 1)});
  auto sets = UserDataManager::GetInstance();
  ASSERT_TRUE(sets->ApplyUdres(Value(Dict{{"9", Value("0\t1,500,2,-1,-1")}})));
  ASSERT_EQ(Events()->GetList().size(), 1u);
  EXPECT_EQ(Events()->GetEventData(1)->GetEventPoint(), 500);
  ASSERT_TRUE(sets->ApplyMemoryClear("9"));
  EXPECT_TRUE(Events()->GetList().empty());
}

TEST_F(DataSetWiring, LeagueSettingsAndTeamBattleBlocksAreBuilt) {
  auto sets = UserDataManager::GetInstance();
  ASSERT_TRUE(sets->ApplyUdres(
      Value(Dict{{"15", Value(R"(AJ[1,0,"2#5","1\t5"])")},
                 {"5", Value(Dict{{"i", "1\t6001\t2\t0\t9\t0\t2"}, {"w", ""}})}})));
  EXPECT_EQ(UserData::GetLeagueSelectUnifromColorType(), UNIFORM_COLOR_TYPE::TYPE_5);
  const auto settings =
      sets->Get<LeagueSettingDataLocal>(UserDataManager::DataType::LEAGUE_SETTING_DATA_LOCAL);
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->GetUnlockUniformColorTypeList().size(), 2u);
  const auto battles = sets->Get<TeamBtlData>(UserDataManager::DataType::TEAM_BATTLE);
  ASSERT_NE(battles, nullptr);
  EXPECT_EQ(battles->GetTeamBtlDataI(6001)->GetSelectTeamId(), 2);
}

TEST_F(DataSetWiring, LeagueAndExhibitionRowsNameTheirEvents) {
  SetMaster({eventtest::EventRow(40, 1), eventtest::EventRow(41, 2)});
  ASSERT_TRUE(Events()->SetData2("0\t40,10,1,-1,-1|41,20,2,-1,-1"));
  ASSERT_TRUE(GameLib::LeagueMasterTables::SetLeagueDataM(
                  Table({Dict{{"league_id", 7}, {"event_flg", 1}, {"event_id", 40}},
                         Dict{{"league_id", 8}, {"event_id", 41}}}))
                  .ok());
  ASSERT_TRUE(GameLib::LeagueMasterTables::SetExhibitionDataM(
                  Table({Dict{{"exhibition_id", 7}, {"event_flg", 1}, {"event_id", 41}}}))
                  .ok());
  ASSERT_NE(Events()->GetEventData_fromLeagueId(0, 7), nullptr);
  EXPECT_EQ(Events()->GetEventData_fromLeagueId(0, 7)->_eventId, 40);
  EXPECT_EQ(Events()->GetEventData_fromLeagueId(1, 7)->_eventId, 41);
  EXPECT_EQ(Events()->GetEventData_fromLeagueId(0, 8), nullptr) << "not an event league";
  EXPECT_EQ(Events()->GetEventData_fromLeagueId(0, 9), nullptr) << "no row";

  // The event league's special heroine adds her row's bonus to the card's own (none here).
  ASSERT_TRUE(GameLib::LeagueMasterTables::SetEvent2LeagueCharaSpDataM(
                  Table({Dict{{"event_id", 40},
                              {"league_type", 0},
                              {"league_id", 7},
                              {"division_id", 2},
                              {"chara_id", 3001},
                              {"pose_costume_id", "-1"},
                              {"effect_id", 3},
                              {"effect_val1", "1,12|3,30"}}}))
                  .ok());
  StdChara::CharaDataEx card;
  card._chara_id = 3001;
  card._rarity = 2;
  EXPECT_EQ(StdChara::CharaEventBonus::GetCalcCharaSpVal(card, 0, 0, 7, 2), 12);
  EXPECT_EQ(StdChara::CharaEventBonus::GetCalcCharaSpVal(card, 0, 0, 7, 1), 0)
      << "another division";
}

TEST_F(DataSetWiring, ACardIsATeamBattleBonusWhileItsSidesBonusShows) {
  SetNow("2024-05-02 10:00:00");
  ASSERT_TRUE(
      GameLib::LeagueMasterTables::SetTeamBtlDataM(Table({Dict{{"exhibition_id", 6001},
                                                               {"start_time", "20240501000000"},
                                                               {"entry_day", 1},
                                                               {"btl_day", 2},
                                                               {"reward_day", 1},
                                                               {"use_act_list_str", "1"}}}),
                                                   TimeManager::GetNowDateTime())
          .ok());
  ASSERT_TRUE(
      GameLib::LeagueMasterTables::SetTeamBtlCharaSpDataM(Table({Dict{{"exhibition_id", 6001},
                                                                      {"team_id", 2},
                                                                      {"chara_id", 3001},
                                                                      {"pose_costume_id", "-1"}}}))
          .ok());
  StdChara::CharaDataEx card;
  card._chara_id = 3001;
  const auto& is_bonus = SortFilter::SortFilterHooks::Get().isTeamBattleBonusChara;
  EXPECT_FALSE(is_bonus(card)) << "no team-battle block";
  auto sets = UserDataManager::GetInstance();
  const auto deliver = [&](int32_t side) {
    ASSERT_TRUE(sets->ApplyUdres(
        Value(Dict{{"5", Value(Dict{{"i", "1\t6001\t" + std::to_string(side) + "\t0\t9\t0\t2"},
                                    {"w", ""}})}})));
  };
  deliver(2);
  EXPECT_TRUE(is_bonus(card));
  card._chara_id = 3002;
  EXPECT_FALSE(is_bonus(card)) << "no row for the heroine";
  card._chara_id = 3001;
  deliver(1);
  EXPECT_FALSE(is_bonus(card)) << "the row is the other side's";
  deliver(2);
  SetNow("2024-05-04 10:00:00");
  deliver(2);
  EXPECT_FALSE(is_bonus(card)) << "the reward phase shows no bonus";
  SetNow("2024-05-02 10:00:00");
  deliver(2);
  SetNow("2024-05-02 11:00:00");
  EXPECT_FALSE(is_bonus(card)) << "the block is no longer valid";
}

}  // namespace

// The per-user data sets the start-up wiring routes to the data model's classes: the team-edit
// set (type 4) and the event list (type 9).

#include <gtest/gtest.h>

#include "app/AppConfig.h"
#include "app/SystemWiring.h"
#include "data/UserDataManager.h"
#include "data/deck/TeamEditData.h"
#include "data/event/EventDataMgr.h"
#include "data/event/EventMasterDataHolder.h"
#include "foundation/singleton/Singleton.h"
#include "tests/data/event/EventTestRows.h"

namespace {

using GameLib::UserDataManager;

class DataSetWiring : public eventtest::EventFixture {
 protected:
  void SetUp() override {
    EventFixture::SetUp();
    app::InstallSystemWiring(app::AppConfig{});
  }
  void TearDown() override {
    EventFixture::TearDown();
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

}  // namespace

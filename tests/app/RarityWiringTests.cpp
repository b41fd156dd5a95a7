// The display kit's rarity emblems, as the start-up wiring connects them to the rarity-growth
// rows of the master load.

#include <gtest/gtest.h>

#include "app/SystemWiring.h"
#include "app/run/AppConfig.h"
#include "data/charamaster/CharaMasters.h"
#include "data/master/MasterTables.h"
#include "display/DisplayServices.h"
#include "tests/data/chara/CharaMasterRows.h"

namespace {

// Loads rarity-growth rows and reads them back through the display services that the wiring
// installed. The services are fetched before the load and kept, so the later answers prove that
// each lookup goes to the current tables. The teardown clears both the tables and the services.
class RarityWiring : public ::testing::Test {
 protected:
  void SetUp() override { app::InstallSystemWiring(app::AppConfig{}); }
  void TearDown() override {
    GameLib::MasterTables::Instance().Clear();
    DisplayServices::Install(nullptr);
  }
};

TEST_F(RarityWiring, EmblemsReadTheLoadedGrowthRows) {
  const DisplayServices& services = DisplayServices::Get();
  EXPECT_EQ(services.GetGrowRarityData(3), std::nullopt);

  // Rarity 2 covers experience 0 to 100 and rarity 3 covers 100 to 300.
  ASSERT_TRUE(CharaMasters::SetCharaGrowRarityData(charatest::Table(
      {charatest::GrowthRow(2, 0, 100, 1), charatest::GrowthRow(3, 100, 300, 1)})));
  const auto row = services.GetGrowRarityData(3);
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(row->_rarity, 3);
  EXPECT_EQ(row->_exp, 100);
  EXPECT_EQ(row->_exp_max, 300);
  EXPECT_EQ(services.GetGrowRarityData(5), std::nullopt);
  // 150 lies between 100 and 300, so it finds rarity 3; -1 lies below the first row and finds
  // nothing.
  EXPECT_EQ(services.GetGrowRarityData_fromExp(150)->_rarity, 3);
  EXPECT_EQ(services.GetGrowRarityData_fromExp(-1), std::nullopt);
}

}  // namespace

// The achievement master: read once from the rows the master load keeps, defaults of missing
// keys, and a repeated id ending the load.
#include <gtest/gtest.h>

#include <memory>

#include "data/master/MasterTables.h"
#include "foundation/singleton/Singleton.h"
#include "social_data/achievement/AchiementDataManager.h"

namespace {

// Publishes small hand-made tables under the achievement table's name, has an AchiementDataManager
// load them, and checks the identifier it returns for each id. The order matters: rows have to be
// published before the first LoadDataM, since a manager that has loaded once does not read again.
// The published tables and the singletons outlive a test, so the fixture drops both after each
// one.
void PublishRows(Dict rows) {
  GameLib::MasterTables::Instance().Publish(AchiementDataManager::TABLE_NAME,
                                            std::make_shared<const Dict>(std::move(rows)));
}

class AchievementTest : public ::testing::Test {
 protected:
  void TearDown() override {
    GameLib::MasterTables::Instance().Clear();
    SingletonDestroyer::RemoveAllInheritancedClass();
  }
};

TEST_F(AchievementTest, ReadOnceWithDefaultsForMissingKeys) {
  PublishRows(Dict{{"a", Value(Dict{{"achievement_id", 10}, {"google_play", "CgkI_ten"}})},
                   {"b", Value(Dict{{"google_play", "CgkI_zero"}})},
                   {"c", Value(Dict{{"achievement_id", "11"}, {"google_play", Value()}})}});
  auto manager = AchiementDataManager::GetInstance();
  EXPECT_EQ(manager->GetAchiementIdentiferStr(10), std::nullopt) << "nothing before the load";
  manager->LoadDataM();
  struct Case {
    int32_t id;
    std::optional<std::string> identifier;
  };
  // Row b has no id and is stored under 0. Row c's text "11" reads as 11, and its null identifier
  // becomes an empty text, which is not the nullopt that the unknown id 12 gives.
  const Case cases[] = {{10, "CgkI_ten"}, {0, "CgkI_zero"}, {11, ""}, {12, std::nullopt}};
  for (const Case& c : cases)
    EXPECT_EQ(manager->GetAchiementIdentiferStr(c.id), c.identifier) << c.id;

  // A second load reads nothing again.
  PublishRows(Dict{{"a", Value(Dict{{"achievement_id", 12}, {"google_play", "late"}})}});
  manager->LoadDataM();
  EXPECT_EQ(manager->GetAchiementIdentiferStr(12), std::nullopt);
  EXPECT_EQ(manager->GetAchiementIdentiferStr(10), "CgkI_ten");
}

TEST_F(AchievementTest, NoRowsIsAnEmptyLoadedTableAndARepeatedIdEndsTheLoad) {
  auto manager = AchiementDataManager::GetInstance();
  // Nothing is published here, yet the manager counts as loaded, and id 0 stays unknown rather
  // than appearing as a default row.
  manager->LoadDataM();
  EXPECT_TRUE(manager->IsLoaded());
  EXPECT_EQ(manager->GetAchiementIdentiferStr(0), std::nullopt);

  // Dropping the singletons gives the next GetInstance an unloaded manager; the old one would
  // ignore the rows published below.
  SingletonDestroyer::RemoveAllInheritancedClass();
  PublishRows(Dict{{"a", Value(Dict{{"achievement_id", 1}, {"google_play", "one"}})},
                   {"b", Value(Dict{{"achievement_id", 1}, {"google_play", "again"}})},
                   {"c", Value(Dict{{"achievement_id", 2}, {"google_play", "two"}})}});
  auto fresh = AchiementDataManager::GetInstance();
  fresh->LoadDataM();
  EXPECT_EQ(fresh->GetAchiementIdentiferStr(1), "one");
  EXPECT_EQ(fresh->GetAchiementIdentiferStr(2), std::nullopt) << "the load ended at the repeat";
}

}  // namespace

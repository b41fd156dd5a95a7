// The game manager's whole-table lookups: a heroine's costumes and every skill.

#include <gtest/gtest.h>

#include "core/game/GameMgr.h"
#include "data/charamaster/CharaMasters.h"
#include "data/skill/SkillTable.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/data/chara/CharaMasterRows.h"

namespace {

using GameLib::GameMgr;

class MasterArrays : public coretest::CoreTest {};

TEST_F(MasterArrays, CostumesOfOneHeroineByAppearanceKey) {
  // The lookup answers null, not an empty map, when a heroine has no costumes, so callers must
  // check the result before using it.
  EXPECT_EQ(GameMgr::GetAppearanceDataArray(1234), nullptr) << "before the load";
  ASSERT_TRUE(
      CharaMasters::SetAppearanceData(charatest::Table({charatest::CostumeRow(1234, 0, 0, 0),
                                                        charatest::CostumeRow(1234, 1, 2, 15),
                                                        charatest::CostumeRow(5678, 1, 2, 15)}))
          .ok());
  const auto rows = GameMgr::GetAppearanceDataArray(1234);
  ASSERT_NE(rows, nullptr);
  // Three rows were loaded, but the 5678 row stays out even though its pose and costume equal
  // those of a 1234 row.
  ASSERT_EQ(rows->size(), 2u);
  // The key is pose and costume as two digits each: 1 and 2 give "0102". Both lookups must hand
  // out the same stored row.
  EXPECT_EQ(rows->at("0102"), GameMgr::GetAppearanceData(1234, "0102"));
  EXPECT_EQ(rows->at("0000")->_chara_id, 1234);
  EXPECT_EQ(GameMgr::GetAppearanceDataArray(999), nullptr) << "a heroine without costumes";
}

TEST_F(MasterArrays, EverySkillById) {
  EXPECT_TRUE(GameMgr::GetSkillDataArray().empty());
  ASSERT_TRUE(SkillTable::SetSkillData(charatest::Table({charatest::ActiveSkillRow(601, 2, 100),
                                                         charatest::PassiveSkillRow(501, 10, 0)}))
                  .ok());
  const auto skills = GameMgr::GetSkillDataArray();
  ASSERT_EQ(skills.size(), 2u);
  // Skill 601 was loaded first, so finding 501 at the front shows that the order follows the id
  // and not the load.
  EXPECT_EQ(skills.begin()->first, 501);
  EXPECT_EQ(skills.at(601), GameMgr::GetSkillData(601));
}

}  // namespace

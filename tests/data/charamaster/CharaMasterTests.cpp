/*
 * Checks how master rows are read and combined. Tests on CharaMasterTest start from the tables the
 * fixture publishes and ask CharaMasters and its util object for sums and lookups; some publish
 * another table first. The plain tests mostly build single row objects straight from a Dict and
 * look at the ReadStatus. How strict the reading is differs by row type: a missing key can mean 0,
 * an absent entry or a failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/charamaster/CharaMasters.h"
#include "data/charamaster/RarityData.h"
#include "foundation/time/TimeManager.h"
#include "tests/data/chara/CharaMasterRows.h"

namespace {

using charatest::Table;

// Gives these tests their own suite name; setup and clearing come from the fixture.
class CharaMasterTest : public charatest::CharaMasterFixture {};

TEST_F(CharaMasterTest, CumulativeRarityGainsGiveTheBaseParameters) {
  const auto util = CharaMasters::GetCharaUtil();
  // Running sums of the shoot gains 10, 10, 20, 20, 30, 30 in rows 2 to 7, for example GENIUS = 10
  // + 10 + 20 = 40.
  const std::pair<StdChara::RARITY, int32_t> shoot[] = {
      {StdChara::RARITY::ROOKIE, 10}, {StdChara::RARITY::ELITE, 20},
      {StdChara::RARITY::GENIUS, 40}, {StdChara::RARITY::FANTASISTA, 60},
      {StdChara::RARITY::LEGEND, 90}, {StdChara::RARITY::NOVA, 120},
  };
  ASSERT_EQ(util->_rarityParamUpDict.size(), 6u);
  for (const auto& [rarity, sum] : shoot)
    EXPECT_EQ(util->_rarityParamUpDict.at(rarity)._shoot, sum);
  // Six rows with a stamina gain of 4 each.
  EXPECT_EQ(util->_rarityParamUpDict.at(StdChara::RARITY::NOVA)._stamina, 24);

  const auto heroine = CharaMasters::GetCharaDataM(3001);
  ASSERT_NE(heroine, nullptr);
  // Rarity 12 has no growth row and gets the same sums as 7, so growth stops at NOVA: stamina is
  // 800 + 24 = 824 for both.
  for (int32_t rarity : {7, 12}) {
    const StdChara::ParamDict base = util->GetCharaBaseParam(heroine.get(), rarity);
    EXPECT_EQ(StdChara::ParamAt(base, 0), 220) << rarity;
    EXPECT_EQ(StdChara::ParamAt(base, 4), 824) << rarity;
    EXPECT_EQ(StdChara::ParamAt(base, 5), 5) << rarity;  // no recovery growth
  }
  // Below the growth rows: no gains.
  EXPECT_EQ(StdChara::ParamAt(util->GetCharaBaseParam(heroine.get(), 1), 0), 100);
}

TEST_F(CharaMasterTest, RarityGainsAboveNovaAddTheFragmentRows) {
  // The gain of row 8 is text and still counts as 2; rarity 9 appears twice to show which
  // duplicate is used.
  ASSERT_TRUE(CharaMasters::SetFragmentRarityData(
                  Table({Dict{{"chara_id", 3001}, {"rarity", 7}, {"add_shoot", 1}},
                         Dict{{"chara_id", 3001}, {"rarity", 8}, {"add_shoot", "2"}},
                         Dict{{"chara_id", 3001}, {"rarity", 9}, {"add_shoot", 4}},
                         Dict{{"chara_id", 3001}, {"rarity", 9}, {"add_shoot", 100}}}))
                  .ok());
  const auto util = CharaMasters::GetCharaUtil();
  EXPECT_EQ(util->GetCharaRarityParamShoot(3001, 6), 90);
  // At 7 the fragment row for 7 is not yet counted; it joins the sum once the rarity is above 7.
  EXPECT_EQ(util->GetCharaRarityParamShoot(3001, 7), 120);
  // 120 + rows 7, 8 and the first row of 9.
  EXPECT_EQ(util->GetCharaRarityParamShoot(3001, 9), 127);
  // The fragment rows have no add_dribble, so this is the growth sum alone, six rows of 1.
  EXPECT_EQ(util->GetCharaRarityParamDribble(3001, 9), 6);
  // A missing fragment row adds nothing.
  EXPECT_EQ(util->GetCharaRarityParamShoot(3002, 9), 120);
}

TEST_F(CharaMasterTest, GrowthRowLookups) {
  const auto util = CharaMasters::GetCharaUtil();
  ASSERT_NE(util->GetCharaGrowRarityDataM(4), nullptr);
  EXPECT_EQ(util->GetCharaGrowRarityDataM(4)->_exp, 300);
  EXPECT_EQ(util->GetCharaGrowRarityDataM(9), nullptr);
  // The row found is the one with the highest exp start not above the value: 99 is still row 2,
  // 100 is row 3. Beyond the last exp_max, 9999 stays at row 7.
  const std::pair<int32_t, int32_t> by_exp[] = {{0, 2}, {99, 2}, {100, 3}, {1499, 6}, {9999, 7}};
  for (const auto& [exp, rarity] : by_exp) {
    const auto row = util->GetCharaGrowRarityDataM_fromExp(exp);
    ASSERT_NE(row, nullptr) << exp;
    EXPECT_EQ(row->_rarity, rarity) << exp;
  }
  // Below the first start there is no row, so callers can get null.
  EXPECT_EQ(util->GetCharaGrowRarityDataM_fromExp(-1), nullptr);
}

TEST_F(CharaMasterTest, EqualThresholdsTakeTheLaterRow) {
  ASSERT_TRUE(CharaMasters::SetCharaGrowRarityData(
      Table({charatest::GrowthRow(2, 0, 100, 1), charatest::GrowthRow(3, 0, 200, 1)})));
  // Both rows start at 0. The fixture's table would give 2 for 50, so the answer 3 also shows that
  // the new table replaced it.
  EXPECT_EQ(CharaMasters::GetCharaUtil()->GetCharaGrowRarityDataM_fromExp(50)->_rarity, 3);
}

TEST_F(CharaMasterTest, BadGrowthRowsPublishNothing) {
  // The first row is well formed, yet it is not published either: the table is taken as a whole or
  // not at all.
  ASSERT_FALSE(CharaMasters::SetCharaGrowRarityData(
      Table({charatest::GrowthRow(2, 0, 100, 1), Dict{{"rarity", "3"}}})));
  // The table loaded before stays.
  EXPECT_EQ(CharaMasters::GetCharaUtil()->_chara_grow_rarity_data_list->size(), 6u);
}

TEST(RarityDataTest, OnlyTheAddKeysPresentAreKept) {
  ReadStatus status;
  GameLib::RarityData row(Value(Dict{{"rarity", 3}, {"add_shoot", 5}, {"add_recovery", 2}}),
                          status);
  EXPECT_TRUE(status.ok());
  // An absent gain has no entry at all, not an entry of 0, so readers of this table must allow for
  // missing keys.
  EXPECT_EQ(row._add_param, (StdChara::ParamDict{{0, 5}, {5, 2}}));
  // A value that is not a dictionary is skipped without an error and leaves the rarity at 0.
  GameLib::RarityData ignored(Value("not a row"), status);
  EXPECT_TRUE(status.ok());
  EXPECT_EQ(ignored._rarity, 0);
}

TEST(CharaAppearanceTest, CostumeRow) {
  ReadStatus status;
  CharaAppearanceDataM costume(charatest::CostumeRow(3001, 1, 2, 15, 601), status);
  ASSERT_TRUE(status.ok()) << status.error();
  // Pose and costume are written with two digits each: 1 and 2 make 0102.
  EXPECT_EQ(costume.Appearance(), "0102");
  EXPECT_EQ(costume.MaxStage(), 2);
  // This is the trust of the second stage; the first needs 100.
  EXPECT_EQ(costume.MaxFavor(), 300);
  EXPECT_EQ(costume._stage_data[0]._adv_id, "90010001");
  // The row has no release_date, so this fallback date applies.
  EXPECT_EQ(costume._releaseDate, TimeManager::String2DateTime("2015-01-01 00:00:00"));
  EXPECT_EQ(costume[0], 15);
  EXPECT_EQ(costume[8], 15);
  // Indexes 0 to 8 cover the nine bonuses; outside that range the result is 0, not an error.
  EXPECT_EQ(costume[9], 0);
  EXPECT_EQ(costume[-1], 0);

  Dict row = charatest::CostumeRow(3001, 1, 2, 15);
  row.Set("stage_data", "");
  row.Set("release_date", "2020-02-03 04:05:06");
  CharaAppearanceDataM bare(row, status);
  EXPECT_TRUE(status.ok());
  EXPECT_EQ(bare.MaxStage(), 0);
  EXPECT_EQ(bare.MaxFavor(), 0);
  EXPECT_EQ(bare._releaseDate, TimeManager::String2DateTime("2020-02-03 04:05:06"));
}

TEST(CharaAppearanceTest, BadCostumeRowsFail) {
  // Costume rows are strict: "15" as text is refused for shoot, while CharaDataM accepts "3001" as
  // text for chara_id.
  const struct {
    const char* name;
    const char* key;
    // A null here means that the key is removed from the row instead of set.
    Value value;
  } cases[] = {
      {"text for an integer key", "shoot", Value("15")},
      {"missing name", "name", Value()},
      {"stage without story", "stage_data", Value("100")},
      {"stage with a bad trust", "stage_data", Value("lots,9001")},
      {"bad release date", "release_date", Value("someday")},
  };
  for (const auto& c : cases) {
    Dict row = charatest::CostumeRow(3001, 1, 2, 15);
    if (c.value.IsNull()) {
      row.Erase(c.key);
    } else {
      row.Set(c.key, c.value);
    }
    ReadStatus status;
    CharaAppearanceDataM costume(row, status);
    EXPECT_FALSE(status.ok()) << c.name;
  }
  // A bad row fails the whole table; the one published before stays.
  EXPECT_FALSE(CharaMasters::SetAppearanceData(Table({Dict{{"chara_id", 1}}})).ok());
}

TEST(CharaDataMTest, MissingKeysReadAsZeroAndBadNumbersFail) {
  CharaDataM empty;
  // A new object starts these two at 1, but reading a row without their keys sets them to 0, as
  // checked below.
  EXPECT_EQ(empty._rotate_flg, 1);
  EXPECT_EQ(empty._bust_type, 1);
  ReadStatus status;
  CharaDataM row;
  row.SetData_fromMetaObj(Dict{{"chara_id", "3001"}, {"name", "A"}, {"skin_type", 2}}, status);
  EXPECT_TRUE(status.ok());
  EXPECT_EQ(row._chara_id, 3001);
  EXPECT_EQ(row._rotate_flg, 0);
  EXPECT_EQ(row._bust_type, 0);
  EXPECT_EQ(row._ruby, "");
  row.SetData_fromMetaObj(Dict{{"shoot", "fast"}}, status);
  EXPECT_FALSE(status.ok());
}

TEST(CharaUtilTest, UniformIdsAndLearnableSkills) {
  // The last group is the flag as 1 or 0, then both numbers in two digits: true, 1, 2 give 10102.
  EXPECT_EQ(CharaUtil::CreateUniformId3(6, true, 1, 2), "06_000_10102");
  EXPECT_EQ(CharaUtil::CreateUniformId3(12, false, 3, 1), "12_000_00301");
  // At 3, 6 and 7 the count is the rarity minus 2; just outside that range, at 2 and at 8, it is
  // 0.
  const std::pair<int32_t, int32_t> lern[] = {{1, 0}, {2, 0}, {3, 1}, {6, 4},
                                              {7, 5}, {8, 0}, {14, 0}};
  for (const auto& [rarity, count] : lern)
    EXPECT_EQ(CharaUtil::GetSkillLernNum(rarity), count) << rarity;
}

TEST(GrowDataTest, LevelRow) {
  ReadStatus status;
  StdChara::GrowData row(Dict{{"lv", 3}, {"exp", 200}, {"add_shoot", 4}, {"add_company", 1}},
                         status);
  EXPECT_TRUE(status.ok());
  EXPECT_EQ(row._add_shoot(), 4);
  EXPECT_EQ(row._add_company(), 1);
  EXPECT_EQ(row._add_clubhouse(), 0);
  // The row has no add_recovery, so key 5 stays out of the table, while the accessor for the
  // missing clubhouse gain returns 0.
  EXPECT_FALSE(row._add_param.contains(5));
  // The level is required, unlike the gains.
  StdChara::GrowData no_level(Dict{{"exp", 200}}, status);
  EXPECT_FALSE(status.ok());
}

TEST(ProperPositionTypeTest, FavouritePositions) {
  // Builds a type from a few {position, level} pairs. The zeros are written first so that the
  // given levels overwrite them; the other way round they would be lost.
  const auto type = [](std::initializer_list<std::pair<int, int>> levels) {
    Dict row{{"type_revision_id", 1}, {"comment", "c"}};
    for (int n = 1; n <= 10; ++n) row.Set("position" + std::to_string(n), 0);
    for (const auto& [n, level] : levels) row.Set("position" + std::to_string(n), level);
    ReadStatus status;
    ProperPositionType result(row, status);
    EXPECT_TRUE(status.ok());
    return result;
  };
  using StdChara::POSITION;
  EXPECT_EQ(type({{2, 1}}).GetFavoritePosition(), POSITION::FW);
  EXPECT_EQ(type({{10, 2}}).GetFavoritePosition(), POSITION::GK);
  EXPECT_EQ(type({}).GetFavoritePosition(), POSITION::NONE);
  const ProperPositionType both = type({{1, 3}, {5, 1}});
  EXPECT_EQ(both.GetFavoritePosition(), POSITION::FW);
  EXPECT_TRUE(both.IsFavoritePosition(POSITION::FW));
  // Level 1 at position5 is enough, so a type can have more favourites than the one
  // GetFavoritePosition returns.
  EXPECT_TRUE(both.IsFavoritePosition(POSITION::MF));
  EXPECT_FALSE(both.IsFavoritePosition(POSITION::DF));
  EXPECT_FALSE(both.IsFavoritePosition(POSITION::NONE));
  EXPECT_EQ(both._comment, "c");
  // Positions at level 0 are stored too.
  EXPECT_EQ(both._proper.size(), 10u);
}

TEST(FragmentRarityTest, NullAndAbsentValuesReadAsZero) {
  ReadStatus status;
  CharaFragmentRarityDataM row;
  // The null fragment and the absent max_lv both end as 0; text that is not a number, as in the
  // second read, is a failure.
  row.SetData_fromMetaObj(Dict{{"chara_id", "3001"}, {"fragment", Value()}}, status);
  EXPECT_TRUE(status.ok());
  EXPECT_EQ(row._fragment, 0);
  EXPECT_EQ(row._max_lv, 0);
  row.SetData_fromMetaObj(Dict{{"fragment", "x"}}, status);
  EXPECT_FALSE(status.ok());
}

}  // namespace

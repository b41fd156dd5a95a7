// The comparators of costume abilities, the detail tab's skill items and training menus: key
// orders both ways, their tie breaks and the failures the chain reports.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/ability/AbilityData.h"
#include "data/item/ItemData.h"
#include "data/training/TrainingMenuParam.h"
#include "data/training/TrainingUserData.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/sortfilter/ListComparatorTestSupport.h"

namespace {

using namespace sortfiltertest;
using Chara::Appearance::Ability::AbilityData;
using Chara::Appearance::Ability::AbilityDataM;
using Chara::Appearance::Ability::ActiveSkillAbilityData;
using Chara::Appearance::Ability::ParamUpSkillAbilityData;
using SortProcessUtility::GetSortFuncByProcessType;
using SortProcessUtility::SortFilterObject;

// Checks the order that the list comparators give to costume abilities, skill items and training
// menus, and the exceptions they raise for objects they cannot read. Abilities and items carry
// just a skill id, so their fixture first loads a skill table in which those ids have known powers
// and bonuses. Small builders make the objects, SortedBy() runs a whole list through the
// comparator of one process type, and Compare() asks about a single pair. Lists are given out of
// order and hold ties, so that the second key shows as well as the first.
Dict ParamUpRow(int32_t skill_id, int32_t shoot) {
  return Dict{{"skill_id", skill_id}, {"skill_category", 3}, {"param_shoot", shoot},
              {"param_dribble", 0},   {"param_pass", 0},     {"param_technic", 0},
              {"skill_lv", 1},        {"skill_type", 1}};
}

// Serves the ability and the item tests alike, each under an alias that becomes the name of its
// test suite. The rows are loaded anew for every test, after the base class has set up the store.
class SkillMasterTest : public MasterStoreTest {
 protected:
  void SetUp() override {
    MasterStoreTest::SetUp();
    using namespace charatest;
    // 901/902 shoot 1200/900, 903 pass 500, 904 and 905 passive of kind 1 (bonus sums 7, 3),
    // 911-913 parameter-up with shoot bonuses 5, 0, 3.
    ASSERT_TRUE(SkillTable::SetSkillData(
        Table({ActiveSkillRow(901, 2, 1200), ActiveSkillRow(902, 2, 900),
               ActiveSkillRow(903, 0, 500), PassiveSkillRow(904, 4, 3), PassiveSkillRow(905, 1, 2),
               ParamUpRow(911, 5), ParamUpRow(912, 0), ParamUpRow(913, 3)})));
  }
};

// --- abilities ---

std::shared_ptr<ActiveSkillAbilityData> Active(int32_t pose, int32_t costume, int32_t skill_id) {
  auto row = std::make_shared<CharaAppearanceDataM>();
  row->_pose = pose;
  row->_costume = costume;
  row->_skill_id = skill_id;
  // The ability's own master row stays empty: the skill id comes from the costume's row, next to
  // the pose and costume numbers that form the sort key.
  return std::make_shared<ActiveSkillAbilityData>(std::make_shared<const AbilityDataM>(), row);
}
std::shared_ptr<AbilityData> ParamUp(int32_t skill_id) {
  // A plain ability has no costume row and keeps its skill id in the master row itself.
  return std::make_shared<AbilityData>(
      std::make_shared<const AbilityDataM>(AbilityDataM{skill_id}));
}

using AbilityComparators = SkillMasterTest;

TEST_F(AbilityComparators, CostumeOrderReadsTheKeyAsANumberThenSkillId) {
  const auto c0101 = Active(1, 1, 903), c0002 = Active(0, 2, 902), c0002_low = Active(0, 2, 901);
  const std::vector list = {c0101, c0002, c0002_low};
  // Pose 0 with costume 2 reads as 2 and pose 1 with costume 1 as 101. The two abilities with key
  // 2 are then ordered by skill id, 901 before 902.
  EXPECT_EQ(SortedBy(SortProcessType::AbilityActive_IdAsc, list),
            (std::vector{c0002_low, c0002, c0101}));
  // Descending turns the tie break round too, so 902 now comes before 901.
  EXPECT_EQ(SortedBy(SortProcessType::AbilityActive_IdDesc, list),
            (std::vector{c0101, c0002, c0002_low}));
  // A parameter-up ability has no costume to read a key from, and the comparator throws instead of
  // giving it a place.
  EXPECT_THROW(Compare(SortProcessType::AbilityActive_IdAsc, c0101, ParamUp(911)),
               SortProcessUtility::NullObjectError);
}

TEST_F(AbilityComparators, ActiveKindFirstByStrengthBothWays) {
  const auto s1200 = Active(0, 1, 901), s900 = Active(0, 2, 902), pass = Active(0, 3, 903);
  const std::vector list = {pass, s1200, s900};
  // The direction applies within the shoot skills: 900 before 1200 here, the reverse below. The
  // pass skill is not of the kind asked for and stays last both ways.
  EXPECT_EQ(SortedBy(SortProcessType::AbilityActive_ShootAsc, list),
            (std::vector{s900, s1200, pass}));
  EXPECT_EQ(SortedBy(SortProcessType::AbilityActive_ShootDesc, list),
            (std::vector{s1200, s900, pass}));
  // Skill 904 is passive, so it cannot be read as an active skill and has no strength to compare.
  EXPECT_THROW(Compare(SortProcessType::AbilityActive_ShootAsc, s900, Active(0, 4, 904)),
               SortProcessUtility::InvalidCastError);
}

TEST_F(AbilityComparators, ParamUpBonusFirstAndZeroLastBothWays) {
  const auto b5 = ParamUp(911), b0 = ParamUp(912), b3 = ParamUp(913);
  const std::vector list = {b5, b0, b3};
  // A bonus of 0 means the ability does not raise this value, so it goes behind 3 and 5 in both
  // directions and is not treated as the smallest number.
  EXPECT_EQ(SortedBy(SortProcessType::AbilityParamUp_ShootAsc, list), (std::vector{b3, b5, b0}));
  EXPECT_EQ(SortedBy(SortProcessType::AbilityParamUp_ShootDesc, list), (std::vector{b5, b3, b0}));
  // The id order has no such rule: 913, 912, 911 puts the ability without a shoot bonus in the
  // middle.
  EXPECT_EQ(SortedBy(SortProcessType::AbilityParamUp_IdDesc, list), (std::vector{b3, b0, b5}));
  // An active-skill ability grants its costume's skill, which has no parameter-up view.
  std::shared_ptr<AbilityData> active = Active(0, 1, 901);
  EXPECT_THROW(Compare(SortProcessType::AbilityParamUp_PassAsc, b5, active),
               SortProcessUtility::NullObjectError);
}

// The ability page hands its parameter-up offers by their own class, which the filter bits
// need: the comparators read them the same.
TEST_F(AbilityComparators, ParamUpOffersByTheirOwnClassSortAlike) {
  const auto up = [](int32_t skill_id) {
    return std::make_shared<ParamUpSkillAbilityData>(
        std::make_shared<const AbilityDataM>(AbilityDataM{skill_id}));
  };
  const auto b5 = up(911), b0 = up(912), b3 = up(913);
  const std::vector list = {b5, b0, b3};
  // The expected orders are the same as for the plain class, for a bonus key and for the id key.
  EXPECT_EQ(SortedBy(SortProcessType::AbilityParamUp_ShootAsc, list), (std::vector{b3, b5, b0}));
  EXPECT_EQ(SortedBy(SortProcessType::AbilityParamUp_IdDesc, list), (std::vector{b3, b0, b5}));
}

// --- detail skill items ---

std::shared_ptr<ItemManager::ItemData> Item(int32_t skill_id, std::string ruby = "a") {
  auto item = std::make_shared<ItemManager::ItemData>();
  // An item names its skill through its effect value, which the comparators look up in the skill
  // table; the ruby text is what the name order reads.
  item->_effect = skill_id;
  item->_item_ruby = std::move(ruby);
  return item;
}

using DetailSkillComparators = SkillMasterTest;

TEST_F(DetailSkillComparators, KindPutsActiveFirstAndPowerComparesWithinCategory) {
  const auto shoot900 = Item(902), shoot1200 = Item(901), pass = Item(903), passive7 = Item(904),
             passive3 = Item(905);
  const std::vector list = {passive7, shoot1200, passive3, pass, shoot900};
  // Keys 10001, 2, 10001, 0, 2: equal keys by skill id.
  EXPECT_EQ(SortedBy(SortProcessType::CharaDetailSkillTypeAsc, list),
            (std::vector{pass, shoot1200, shoot900, passive7, passive3}));
  // Category comes before power: the pass skill leads with 500, then shoot with 900 and 1200, then
  // the passive ones with their bonus sums 3 and 7. Powers of different categories are never
  // weighed against each other.
  EXPECT_EQ(SortedBy(SortProcessType::CharaDetailSkillPowerAsc, list),
            (std::vector{pass, shoot900, shoot1200, passive3, passive7}));
  // Descending reverses the categories along with the powers, so the passive items come first.
  EXPECT_EQ(SortedBy(SortProcessType::CharaDetailSkillPowerDesc, list),
            (std::vector{passive7, passive3, shoot1200, shoot900, pass}));
  // Every test row costs 3: passive and active items by skill id within their category.
  EXPECT_EQ(SortedBy(SortProcessType::CharaDetailSkillUseStaminaAsc, list),
            (std::vector{shoot1200, shoot900, pass, passive7, passive3}));
  // A parameter-up skill under the kind key is not a passive skill object.
  EXPECT_THROW(Compare(SortProcessType::CharaDetailSkillTypeAsc, pass, Item(911)),
               SortProcessUtility::InvalidCastError);
  // No row has the id 999, and a missing skill is reported with an error of its own, apart from
  // the failed cast above.
  EXPECT_THROW(Compare(SortProcessType::CharaDetailSkillUseStaminaAsc, pass, Item(999)),
               SortProcessUtility::MissingValueError);
}

TEST_F(DetailSkillComparators, NameAndPowerPutForeignObjectsSecond) {
  const auto b = Item(901, "b"), a = Item(902, "a");
  // The rubies decide against the skill ids: "a" belongs to 902 and still comes before "b" with
  // 901.
  EXPECT_EQ(SortedBy(SortProcessType::CharaDetailSkillNameAsc, std::vector{b, a}),
            (std::vector{a, b}));
  // Equal rubies fall back to the skill id, 902 before 903.
  EXPECT_EQ(Compare(SortProcessType::CharaDetailSkillNameAsc, a, Item(903, "a")), -1);
  const SortFilterObject foreign(std::make_shared<int>(1));
  const SortFilterObject item(a);
  // The result is fixed by the comparator and not by the side: with a foreign or empty object in
  // the pair, the ascending name and the power order give 1 and the descending name order gives
  // -1.
  for (const auto& [first, second] :
       {std::pair{foreign, item}, std::pair{item, foreign}, std::pair{SortFilterObject(), item}}) {
    EXPECT_EQ(Compare(SortProcessType::CharaDetailSkillNameAsc, first, second), 1);
    EXPECT_EQ(Compare(SortProcessType::CharaDetailSkillNameDesc, first, second), -1);
    EXPECT_EQ(Compare(SortProcessType::CharaDetailSkillPowerAsc, first, second), 1);
  }
  // The kind order has no such fixed result and throws for the same pair.
  EXPECT_THROW(Compare(SortProcessType::CharaDetailSkillTypeAsc, foreign, item),
               SortProcessUtility::InvalidCastError);
}

// --- training menus ---

using GameLib::TrainingData::TrainingMenuContainer;
using GameLib::TrainingData::TrainingMenuParam;
using GameLib::TrainingData::TrainingUserData;

std::shared_ptr<TrainingMenuContainer> Menu(int day, int32_t lv, int32_t type) {
  auto master = std::make_shared<TrainingMenuParam>();
  master->_sort_lv = lv;
  master->_sort_type = type;
  // The date belongs to the user's part of the menu, while level and type come from the master
  // part, so a comparator may need both.
  return std::make_shared<TrainingMenuContainer>(
      std::make_shared<TrainingUserData::TrainingMenu>(0, 0, *DateTime::FromParts(2024, 1, day)),
      master);
}

TEST(TrainingComparators, EachMemberAppliesItsThreeKeysInOrder) {
  // Any two of the three menus share one key, the day, the level or the type, so every order has a
  // tie that another key must settle.
  const auto early_lv2_t1 = Menu(1, 2, 1), early_lv1_t2 = Menu(1, 1, 2),
             late_lv1_t1 = Menu(2, 1, 1);
  const std::vector list = {late_lv1_t1, early_lv1_t2, early_lv2_t1};
  struct Case {
    SortProcessType type;
    std::vector<std::shared_ptr<TrainingMenuContainer>> expected;
  };
  // Two menus share day 1: ascending by time puts level 1 before level 2, and descending swaps
  // them. For time and for level, the descending list is the exact mirror of the ascending one,
  // ties included.
  const Case cases[] = {
      {SortProcessType::CharaDetailTrainingGetTimeAsc, {early_lv1_t2, early_lv2_t1, late_lv1_t1}},
      {SortProcessType::CharaDetailTrainingGetTimeDesc, {late_lv1_t1, early_lv2_t1, early_lv1_t2}},
      {SortProcessType::CharaDetailTrainingTypeAsc, {late_lv1_t1, early_lv2_t1, early_lv1_t2}},
      {SortProcessType::CharaDetailTrainingLevelAsc, {late_lv1_t1, early_lv1_t2, early_lv2_t1}},
      {SortProcessType::CharaDetailTrainingLevelDesc, {early_lv2_t1, early_lv1_t2, late_lv1_t1}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SortedBy(c.type, list), c.expected) << static_cast<int32_t>(c.type);
  // Two separate menus with the same day, level and type must compare as 0 under all six process
  // types, which are called here by number.
  for (int32_t type = 5001; type <= 5006; ++type)
    EXPECT_EQ(GetSortFuncByProcessType(type)(Menu(3, 4, 5), Menu(3, 4, 5)), 0) << type;
  auto no_master = Menu(1, 1, 1);
  // The level is read from the master part, so a menu without one cannot be ordered and raises the
  // null error.
  no_master->_masterData = nullptr;
  EXPECT_THROW(Compare(SortProcessType::CharaDetailTrainingLevelAsc, early_lv1_t2, no_master),
               SortProcessUtility::NullObjectError);
}

}  // namespace

// Filter bits of the list records besides cards: exchange goods, board entries, skill items,
// training menus, skills and abilities, as a table per kind, and the item-name level rule.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game/GameMgr.h"
#include "data/ability/AbilityData.h"
#include "data/board/LumenBoardListData.h"
#include "data/exchange/MedalExchangeItem.h"
#include "data/item/ItemData.h"
#include "data/training/TrainingMenuParam.h"
#include "data/training/TrainingUserData.h"
#include "sortfilter/filter/ListFilterBits.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/data/item/ItemRows.h"
#include "tests/sortfilter/ListComparatorTestSupport.h"

namespace {

using namespace FilterProcessUtility;
using G = FilterGroupType;
using SortProcessUtility::SortFilterObject;

// Turns the named group into the integer id the bit calculation takes. The tests pass shared
// pointers straight in, and these become SortFilterObject at the call.
int32_t Bits(G group, const SortFilterObject& object) {
  return CalcFilterBitByFilterGroupType(static_cast<int32_t>(group), object);
}

TEST(ListFilterBits, LevelOfAnItemName) {
  // Each row pairs a name with the whole mask expected for it. Levels 1 to 5 take bit level minus
  // 1, so "(Lv.5)" gives 1 << 4. Bit 5 stands both for a name without a parenthesised level and
  // for a level above 5, so "(Lv.12)" shares it. A level of 0, a level that is no number or a
  // missing number gives no bit at all. With two pairs of parentheses the first one is read, and
  // the last row shows that the label before the dot need not be "Lv".
  const std::pair<const char*, int32_t> cases[] = {
      {"Shoot up", 1 << 5},
      {"Shoot up(Lv.1)", 1 << 0},
      {"Shoot up(Lv.5)", 1 << 4},
      {"Shoot up(Lv.12)", 1 << 5},
      {"Shoot up(Lv.0)", 0},
      {"Shoot up(Lv.x)", 0},
      {"Shoot up(Lv)", 0},
      {"A(Lv.3)(extra)", 1 << 2},
      {"\xe6\x8a\x80(\xe3\x83\xac\xe3\x83\x99.4)", 1 << 3},
  };
  for (const auto& [name, bits] : cases) EXPECT_EQ(LevelBits(name), bits) << name;
}

class ListFilterBitsTest : public sortfiltertest::MasterStoreTest {
 protected:
  // The base class clears the master tables, so it has to run before the rows go in; called last,
  // it would wipe them.
  void SetUp() override {
    MasterStoreTest::SetUp();
    using namespace charatest;
    // 901 active shoot, 903 active pass, 904 passive kind 1 (shoot and pass bonuses), 911
    // parameter-up (shoot 5, others 0).
    Dict param_up{{"skill_id", 911},    {"skill_category", 3}, {"param_shoot", 5},
                  {"param_dribble", 0}, {"param_pass", 0},     {"param_technic", 0},
                  {"skill_lv", 1},      {"skill_type", 1}};
    Dict passive = PassiveSkillRow(904, 4, 3);
    // Kind 3 is what the name-type group later reports as bit 2 for skill 904.
    passive.Set("skill_type", Value(3));
    // Links skill 904 to item 70, loaded below, whose name "Pass up(Lv.2)" supplies the skill
    // mixer's level.
    passive.Set("skill_item_id", Value(70));
    // A failed load is fatal here, and gtest then skips the test body, so no test runs against
    // half-filled tables.
    ASSERT_TRUE(SkillTable::SetSkillData(
        Table({ActiveSkillRow(901, 2, 1200), ActiveSkillRow(903, 0, 500), passive, param_up})));
    // Costume 1/1 of heroine 1 carries skill 903; the exchange goods test finds its skill bit
    // through this row.
    ASSERT_TRUE(CharaMasters::SetAppearanceData(Table({CostumeRow(1, 1, 1, 0, 903)})));
    ASSERT_TRUE(itemtest::LoadItems({itemtest::ItemRow(70, 14, "Pass up(Lv.2)", 904)}));
  }
};

TEST_F(ListFilterBitsTest, ExchangeGoods) {
  // The same object stays reachable through the row and the container, so every later change to it
  // is seen by goods without building a new offer.
  auto object = std::make_shared<GameLib::ObjectData>();
  object->_id = 1;
  object->_chara_pose = 1;
  object->_chara_costume = 1;
  object->_extra = 14;
  auto row = std::make_shared<MedalExchange::MedalExchangeItemDataM>();
  row->_item_obj_data = object;
  auto goods = std::make_shared<MedalExchange::MedalExchangeItemContainer>();
  goods->_medalExchangeItemDataM = row;
  EXPECT_EQ(Bits(G::ExchangeCharaRarity, goods), 1 << 6);
  EXPECT_EQ(Bits(G::ExchangeCharaCostume, goods), 1 << 1);
  EXPECT_EQ(Bits(G::ExchangeCharaSpecialSkill, goods), 1 << 2);  // the costume's pass skill
  EXPECT_EQ(Bits(G::Lumenboard, goods), 0);
  // The costume bit follows the costume number itself, so 0 gives bit 0 even though no row exists.
  // The special-skill bit needs the row's skill and drops to 0.
  object->_chara_costume = 0;  // no costume row for 0100
  EXPECT_EQ(Bits(G::ExchangeCharaCostume, goods), 1 << 0);
  EXPECT_EQ(Bits(G::ExchangeCharaSpecialSkill, goods), 0);
  EXPECT_EQ(
      Bits(G::ExchangeCharaRarity, std::make_shared<MedalExchange::MedalExchangeItemContainer>()),
      0);
  // Item goods by their item's category: rank bit 0, trust bit 1, others none.
  struct Case {
    int32_t category;
    int32_t bits;
  } cases[] = {{9, 1 << 0}, {8, 1 << 1}, {13, 0}};
  for (const Case& c : cases) {
    // Parsing is checked for each category, so the 0 expected for category 13 can't come from a
    // row that failed to load.
    ReadStatus status;
    object->_item_data = std::make_shared<ItemManager::ItemData>(
        itemtest::ItemRow(300, c.category, "goods"), status);
    ASSERT_TRUE(status);
    EXPECT_EQ(Bits(G::ExchangeItem, goods), c.bits) << c.category;
  }
  // Without item data the item group answers 0 instead of failing, since a list may mix goods and
  // heroines.
  object->_item_data = nullptr;
  EXPECT_EQ(Bits(G::ExchangeItem, goods), 0) << "a heroine offer";
}

TEST(ListFilterBits, BoardEntries) {
  using Entry = LumenBoardList::CreateListUnitData;
  struct Case {
    int32_t nodes, released;
    bool owned;
    int32_t board, release, team;
  };
  // Bit 0 of the board mask means nodes are left and bit 1 that the heroine is owned, so 4 of 10
  // released and owned gives 0b11. The release mask has bit 0 for unfinished and bit 1 for
  // finished, and the team mask bit 0 for owned and bit 1 for not owned. The last row has more
  // nodes released than exist, 9 of 8, and still counts as finished.
  const Case cases[] = {
      {10, 4, true, 0b11, 0b01, 0b01},
      {10, 10, true, 0b10, 0b10, 0b01},
      {10, 4, false, 0b01, 0b01, 0b10},
      {8, 9, false, 0b00, 0b10, 0b10},
  };
  for (const Case& c : cases) {
    auto entry = std::make_shared<Entry>();
    entry->_master_data = std::make_shared<const LumenBoard::LMBMasterData>(
        LumenBoard::LMBMasterData{DateTime(), 1, c.nodes});
    entry->_userData =
        std::make_shared<const LumenBoard::LumenBoardListData::LMBoardOneBoardUserData>(
            LumenBoard::LumenBoardListData::LMBoardOneBoardUserData{c.released});
    auto heroine = std::make_shared<LumenBoard::LumenBoardListData::LMBoardOneBoardCharaData>();
    heroine->_hasCharacter = c.owned;
    entry->_chara_data = heroine;
    EXPECT_EQ(Bits(G::Lumenboard, entry), c.board) << c.nodes << "/" << c.released;
    EXPECT_EQ(Bits(G::Lumenboard_Release, entry), c.release) << c.nodes << "/" << c.released;
    EXPECT_EQ(Bits(G::Lumenboard_Team, entry), c.team) << c.owned;
  }
}

TEST_F(ListFilterBitsTest, SkillItemsAndTheSkillMixersLevel) {
  // Builds an item whose _effect is the skill id. The item itself isn't put into the item table;
  // the groups about the skill look that id up among the loaded skills.
  const auto item = [](int32_t skill, const char* name) {
    auto row = std::make_shared<ItemManager::ItemData>();
    row->_effect = skill;
    row->_item_name = name;
    return SortFilterObject(row);
  };
  struct Case {
    G group;
    int32_t skill;
    int32_t bits;
  };
  // An active skill gives common bit 0 and a passive one bit 1, while the parameter-up skill 911
  // and the unknown id 999 give none. Skill 904 has shoot and pass bonuses, hence type bits 0 and
  // 2. The level row uses 999 on purpose: the level comes from the name "Up(Lv.3)" alone, so it
  // needs no skill row.
  const Case cases[] = {
      {G::CharaDetailSkill_Common, 901, 1 << 0}, {G::CharaDetailSkill_Common, 904, 1 << 1},
      {G::CharaDetailSkill_Common, 911, 0},      {G::CharaDetailSkill_Common, 999, 0},
      {G::CharaDetailSkill_Type, 904, 0b0101},   {G::CharaDetailSkill_Type, 901, 0},
      {G::CharaDetailSkill_Type, 911, 0},        {G::CharaDetailSkill_NameType, 904, 1 << 2},
      {G::CharaDetailSkill_NameType, 901, 0},    {G::CharaDetailSkill_Level, 999, 1 << 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Bits(c.group, item(c.skill, "Up(Lv.3)")), c.bits)
        << static_cast<int32_t>(c.group) << " skill " << c.skill;
  // The skill mixer reads the name of the skill's own item row (item 70, level 2).
  EXPECT_EQ(Bits(G::SkillMixer_Level, GameLib::GameMgr::GetSkillData(904)), 1 << 1);
  EXPECT_EQ(Bits(G::SkillMixer_Level, GameLib::GameMgr::GetSkillData(901)), 0);  // no item row
}

TEST(ListFilterBits, TrainingMenus) {
  auto master = std::make_shared<GameLib::TrainingData::TrainingMenuParam>();
  // Gains in slots 0 and 3 set the bits of the same number and the league game count sets bit 4,
  // which together make 0b11001. The sort type 11 becomes bit 10 in the name-type group.
  master->SetGain(0, 3);
  master->SetGain(3, 1);
  master->_league_game_num = 2;
  master->_sort_type = 11;
  // The first constructor argument is null, so the bits have to come from the master data. With
  // both null, as in the last check, the result is 0.
  const SortFilterObject menu(
      std::make_shared<GameLib::TrainingData::TrainingMenuContainer>(nullptr, master));
  EXPECT_EQ(Bits(G::CharaDetailTraining, menu), 0b11001);
  EXPECT_EQ(Bits(G::CharaDetailTraining_NameType, menu), 1 << 10);
  EXPECT_EQ(Bits(G::CharaDetailTraining,
                 std::make_shared<GameLib::TrainingData::TrainingMenuContainer>(nullptr, nullptr)),
            0);
}

TEST_F(ListFilterBitsTest, AbilitiesByTheirSkills) {
  using namespace Chara::Appearance::Ability;
  auto costume = std::make_shared<CharaAppearanceDataM>();
  costume->_skill_id = 901;
  const auto active = std::make_shared<ActiveSkillAbilityData>(nullptr, costume);
  const auto up = std::make_shared<ParamUpSkillAbilityData>(
      std::make_shared<const AbilityDataM>(AbilityDataM{911}));
  // A parameter-up ability that points at the active skill 901. The skill's category has to fit
  // the group, so the result is 0 rather than the bit of 901's own kind.
  const auto up_of_active = std::make_shared<ParamUpSkillAbilityData>(
      std::make_shared<const AbilityDataM>(AbilityDataM{901}));
  EXPECT_EQ(Bits(G::AbilityActive_SkillType, active), 1 << 0);
  EXPECT_EQ(Bits(G::AbilityParamUp_SkillType, up), 1 << 0);
  EXPECT_EQ(Bits(G::AbilityParamUp_SkillType, up_of_active), 0);
  EXPECT_EQ(Bits(G::AbilityParamUp_SkillType, active), 0);
  // An ability of the other class gives no bit in either direction, and asking doesn't throw.
  EXPECT_EQ(Bits(G::AbilityActive_SkillType, up), 0);
}

}  // namespace

// The comparators of skill records, medal-exchange offers and board entries: key orders both
// ways, their tie breaks and the failures the chain reports.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "data/board/LumenBoardListData.h"
#include "data/chara/CharaMasterData.h"
#include "data/exchange/MedalExchangeItem.h"
#include "data/skill/SkillDataActive.h"
#include "data/skill/SkillDataPassive.h"
#include "display/DisplayServices.h"
#include "sortfilter/sort/ListComparators.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/data/item/ItemRows.h"
#include "tests/sortfilter/ListComparatorTestSupport.h"

namespace {

using namespace sortfiltertest;
using SortProcessUtility::GetSortFuncByProcessType;
using SortProcessUtility::SortFilterObject;

// The result of FromParts is dereferenced unchecked, so month and day have to form a real date of
// 2024.
DateTime Day(int month, int day) {
  return *DateTime::FromParts(2024, month, day);
}

// --- skills ---

std::shared_ptr<SkillData> Passive(int32_t item_id, int32_t kind, int32_t shoot = 0) {
  auto skill = std::make_shared<SkillDataPassive>();
  skill->_skill_category = static_cast<int32_t>(SkillData::CATEGORY::PASSIVE);
  skill->_item_id = item_id;
  skill->_skill_type = kind;
  // The second bonus is fixed at 1, so the power of a skill made here is shoot + 1.
  skill->_param = {{0, shoot}, {1, 1}};
  return skill;
}

// Item ids identify the skills in the expected orders, so the skills of one list need different
// ones.
std::vector<int32_t> ItemIds(const std::vector<std::shared_ptr<SkillData>>& skills) {
  std::vector<int32_t> ids;
  for (const auto& s : skills) ids.push_back(s->_item_id);
  return ids;
}

// Display services that answer held counts from a fixed map; an item not in the map counts as 0.
class HeldItems : public DisplayServices {
 public:
  explicit HeldItems(std::map<std::string, int32_t, std::less<>> held) : _held(std::move(held)) {}
  int32_t GetItemNum(std::string_view item_id) const override {
    const auto it = _held.find(item_id);
    return it == _held.end() ? 0 : it->second;
  }

 private:
  // The transparent std::less<> lets find take the string_view directly, without building a string
  // for each lookup.
  std::map<std::string, int32_t, std::less<>> _held;
};

using SkillComparators = MasterStoreTest;

TEST_F(SkillComparators, KindPowerAndHeldCountOrderBothWaysThenItemId) {
  // Item 12 is kind 1 with power 6, item 11 kind 1 with power 10, and item 10 kind 2 with power 2.
  const auto kind1_a = Passive(12, 1, 5), kind1_b = Passive(11, 1, 9), kind2 = Passive(10, 2, 1);
  const std::vector list = {kind2, kind1_a, kind1_b};
  // The input has 12 before 11, so 11 coming first within kind 1 is the work of the item id tie
  // break and not of the stable sort.
  EXPECT_EQ(ItemIds(SortedBy(SortProcessType::SkillTypeAsc, list)),
            (std::vector<int32_t>{11, 12, 10}));
  EXPECT_EQ(ItemIds(SortedBy(SortProcessType::SkillTypeDesc, list)),
            (std::vector<int32_t>{10, 12, 11}));
  // Bonus sums 6, 10 and 2.
  EXPECT_EQ(ItemIds(SortedBy(SortProcessType::SkillPowerAsc, list)),
            (std::vector<int32_t>{10, 12, 11}));

  // Items 10 and 12 tie at 3 and item 11 has none, so ascending starts with 11. In the descending
  // order the tie turns as well, giving 12 before 10.
  DisplayServices::Install(std::make_shared<HeldItems>(
      std::map<std::string, int32_t, std::less<>>{{"10", 3}, {"12", 3}}));
  EXPECT_EQ(ItemIds(SortedBy(SortProcessType::SkillNumAsc, list)),
            (std::vector<int32_t>{11, 10, 12}));
  EXPECT_EQ(ItemIds(SortedBy(SortProcessType::SkillNumDesc, list)),
            (std::vector<int32_t>{12, 10, 11}));
  // The installed services outlive the test, so they are taken out again to keep these counts from
  // later tests.
  DisplayServices::Install(nullptr);
}

TEST_F(SkillComparators, NameReadsTheItemRowsAndFailsWithoutOne) {
  Dict x = itemtest::ItemRow(10, 1, "x");
  // The rubies run against both the ids and the names: item 10 is "x" with "b", item 11 is "y"
  // with "a". An ascending order of 11, 10 can only come from the ruby.
  x.Set("item_ruby", Value("b"));
  Dict y = itemtest::ItemRow(11, 1, "y");
  y.Set("item_ruby", Value("a"));
  ASSERT_TRUE(itemtest::LoadItems({x, y}));
  const std::vector list = {Passive(10, 1), Passive(11, 1)};
  EXPECT_EQ(ItemIds(SortedBy(SortProcessType::SkillNameAsc, list)), (std::vector<int32_t>{11, 10}));
  EXPECT_EQ(ItemIds(SortedBy(SortProcessType::SkillNameDesc, list)),
            (std::vector<int32_t>{10, 11}));
  // Item 99 was not loaded. The comparison reports that by throwing instead of treating the name
  // as empty.
  const auto no_row = GetSortFuncByProcessType(1005);
  EXPECT_THROW(no_row(SortFilterObject(list[0]), SortFilterObject(Passive(99, 1))),
               SortProcessUtility::MissingValueError);
}

TEST_F(SkillComparators, KindAndPowerNeedPassiveSkills) {
  auto active = std::make_shared<SkillDataActive>();
  // Held as a base pointer, like the skills from Passive, so both sides reach the comparator under
  // the same pointer type and the failure is due to the kind of skill.
  std::shared_ptr<SkillData> as_base = active;
  for (const int32_t type : {1001, 1002, 1003, 1004})
    EXPECT_THROW(
        GetSortFuncByProcessType(type)(SortFilterObject(as_base), SortFilterObject(Passive(1, 1))),
        SortProcessUtility::InvalidCastError)
        << type;
}

// --- exchange offers ---

// A heroine offer (reading "" for goods: no heroine row) of costume 01/01 of heroine `chara`.
std::shared_ptr<MedalExchange::MedalExchangeItemContainer> MakeOffer(DateTime start, int32_t price,
                                                                     const char* reading,
                                                                     int32_t chara = 0) {
  auto object = std::make_shared<GameLib::ObjectData>();
  // Together with pose 1 and costume 1 this id selects the costume row in the skill tests; the
  // other tests leave it at 0.
  object->_id = chara;
  object->_chara_pose = 1;
  object->_chara_costume = 1;
  // For an empty reading the heroine pointer stays unset, which is what makes a comparison that
  // reaches the name fail.
  if (*reading) {
    auto heroine = std::make_shared<GameLib::CharaMasterData>();
    heroine->_ruby = std::string(reading);
    object->_chara_data = heroine;
  }
  auto row = std::make_shared<MedalExchange::MedalExchangeItemDataM>();
  row->_start_date = start;
  row->_use_item_num = price;
  row->_item_obj_data = object;
  auto container = std::make_shared<MedalExchange::MedalExchangeItemContainer>();
  container->_medalExchangeItemDataM = row;
  return container;
}

TEST(ExchangeComparators, ThreeKeysInEachMembersOrder) {
  // Two offers share a date and two share a price, so the date and price orders each depend on a
  // second key.
  const auto early_cheap_b = MakeOffer(Day(5, 1), 100, "b");
  const auto early_dear_a = MakeOffer(Day(5, 1), 300, "a");
  const auto late_cheap_c = MakeOffer(Day(6, 1), 100, "c");
  // Same date: the price difference itself.
  EXPECT_EQ(Compare(SortProcessType::ExchangeStartTimeAsc, early_dear_a, early_cheap_b), 200);
  // The descending comparison turns the tie-breaking price difference too, not just the date.
  EXPECT_EQ(Compare(SortProcessType::ExchangeStartTimeDesc, early_dear_a, early_cheap_b), -200);

  struct Case {
    SortProcessType type;
    std::vector<std::shared_ptr<MedalExchange::MedalExchangeItemContainer>> expected;
  };
  // Every descending row is the exact reverse of its ascending one. By price, the two offers at
  // 100 are ordered by date: May before June ascending, June before May descending.
  const Case cases[] = {
      {SortProcessType::ExchangeStartTimeAsc, {early_cheap_b, early_dear_a, late_cheap_c}},
      {SortProcessType::ExchangeStartTimeDesc, {late_cheap_c, early_dear_a, early_cheap_b}},
      {SortProcessType::ExchangePriceAsc, {early_cheap_b, late_cheap_c, early_dear_a}},
      {SortProcessType::ExchangePriceDesc, {early_dear_a, late_cheap_c, early_cheap_b}},
      {SortProcessType::ExchangeNameAsc, {early_dear_a, early_cheap_b, late_cheap_c}},
      {SortProcessType::ExchangeNameDesc, {late_cheap_c, early_cheap_b, early_dear_a}},
  };
  // The lists hold shared pointers, so equality means the very same offers in the same places, not
  // offers with equal contents.
  for (const Case& c : cases)
    EXPECT_EQ(SortedBy(c.type, std::vector{late_cheap_c, early_cheap_b, early_dear_a}), c.expected)
        << static_cast<int32_t>(c.type);
  // Equal offers: the last key's 0.
  EXPECT_EQ(
      Compare(SortProcessType::ExchangeNameAsc, early_cheap_b, MakeOffer(Day(5, 1), 100, "b")), 0);
}

TEST(ExchangeComparators, GoodsFailOnlyWhereTheNameKeyIsReached) {
  const auto goods = MakeOffer(Day(5, 1), 100, "");
  const auto heroine = MakeOffer(Day(5, 1), 100, "a");
  // The dates differ and settle it, so the name key isn't reached although neither offer has a
  // heroine.
  EXPECT_EQ(Compare(SortProcessType::ExchangeStartTimeAsc, goods, MakeOffer(Day(6, 1), 0, "")), -1);
  // Date and price are equal here, so the reading decides, and goods have none.
  EXPECT_THROW(Compare(SortProcessType::ExchangeStartTimeAsc, goods, heroine),
               SortProcessUtility::NullObjectError);
  // By name the reading is the first key, so the differing dates and prices don't prevent the
  // failure.
  EXPECT_THROW(Compare(SortProcessType::ExchangeNameDesc, goods, MakeOffer(Day(1, 1), 1, "")),
               SortProcessUtility::NullObjectError);
  // A container without its master row fails on the price, its first key.
  auto empty = std::make_shared<MedalExchange::MedalExchangeItemContainer>();
  EXPECT_THROW(Compare(SortProcessType::ExchangePriceAsc, empty, heroine),
               SortProcessUtility::NullObjectError);
}

class ExchangeSkillComparators : public MasterStoreTest {
 protected:
  // Clears the tables through the base class first, then loads the skills and the costumes that
  // refer to them by id.
  void SetUp() override {
    MasterStoreTest::SetUp();
    // Heroines 1..4 own costume 0101 with skills 901 (shoot 900), 902 (shoot 1200),
    // 903 (pass 500) and 904 (passive).
    using namespace charatest;
    ASSERT_TRUE(
        SkillTable::SetSkillData(Table({ActiveSkillRow(901, 2, 900), ActiveSkillRow(902, 2, 1200),
                                        ActiveSkillRow(903, 0, 500), PassiveSkillRow(904, 1, 1)})));
    ASSERT_TRUE(CharaMasters::SetAppearanceData(
        Table({CostumeRow(1, 1, 1, 0, 901), CostumeRow(2, 1, 1, 0, 902),
               CostumeRow(3, 1, 1, 0, 903), CostumeRow(4, 1, 1, 0, 904)})));
  }
};

// Offers of the wanted kind are ordered by power; the rest follow in both directions, though the
// order of their readings turns. By shoot that is 900, 1200, a, b ascending and 1200, 900, b, a
// descending. By pass the two 500s tie and go by reading, and then the shoot offers follow as c,
// d, which puts 1200 before 900.
TEST_F(ExchangeSkillComparators, OffersLackingTheKindLastBothWaysThenByReading) {
  const auto shoot900 = MakeOffer(Day(1, 1), 1, "d", 1);
  const auto shoot1200 = MakeOffer(Day(1, 1), 1, "c", 2);
  const auto pass_b = MakeOffer(Day(1, 1), 1, "b", 3);
  const auto pass_a = MakeOffer(Day(1, 1), 1, "a", 3);
  const std::vector list = {pass_b, shoot1200, pass_a, shoot900};
  EXPECT_EQ(SortedBy(SortProcessType::ExchangeCharaSkill_ShootAsc, list),
            (std::vector{shoot900, shoot1200, pass_a, pass_b}));
  EXPECT_EQ(SortedBy(SortProcessType::ExchangeCharaSkill_ShootDesc, list),
            (std::vector{shoot1200, shoot900, pass_b, pass_a}));
  EXPECT_EQ(SortedBy(SortProcessType::ExchangeCharaSkill_PassAsc, list),
            (std::vector{pass_a, pass_b, shoot1200, shoot900}));
}

// Heroine 7 has no costume row, so the lookup has no value. Heroine 4 has one, but its skill 904
// is passive and can't be read as an active skill. The two cases fail with different error types.
TEST_F(ExchangeSkillComparators, MissingCostumeOrNonActiveSkillFails) {
  const auto shoot = MakeOffer(Day(1, 1), 1, "a", 1);
  EXPECT_THROW(
      Compare(SortProcessType::ExchangeCharaSkill_ShootAsc, shoot, MakeOffer(Day(1, 1), 1, "b", 7)),
      SortProcessUtility::MissingValueError);
  EXPECT_THROW(Compare(SortProcessType::ExchangeCharaSkill_ShootDesc, shoot,
                       MakeOffer(Day(1, 1), 1, "b", 4)),
               SortProcessUtility::InvalidCastError);
}

// --- board entries ---

using BoardEntry = LumenBoardList::CreateListUnitData;

// Makes a complete entry: nodes minus released is what the release order compares, and favor is
// what the favor order compares. The remaining heroine fields are 0.
std::shared_ptr<BoardEntry> Board(DateTime start, int32_t chara, int32_t nodes, int32_t released,
                                  int32_t favor = 0) {
  auto entry = std::make_shared<BoardEntry>();
  entry->_master_data = std::make_shared<const LumenBoard::LMBMasterData>(
      LumenBoard::LMBMasterData{start, chara, nodes});
  entry->_userData =
      std::make_shared<const LumenBoard::LumenBoardListData::LMBoardOneBoardUserData>(
          LumenBoard::LumenBoardListData::LMBoardOneBoardUserData{released});
  entry->_chara_data =
      std::make_shared<const LumenBoard::LumenBoardListData::LMBoardOneBoardCharaData>(
          LumenBoard::LumenBoardListData::LMBoardOneBoardCharaData{favor, 0, 0});
  return entry;
}

TEST(BoardComparators, AddTimeIsTurnedAndKeysFallBackToStartThenHeroine) {
  // The two May boards have 10 - 4 = 6 nodes left and the June board 8 - 1 = 7. The May boards
  // differ only in their heroine, 2 against 3, so that id decides between them.
  const auto may = Board(Day(5, 1), 2, 10, 4), june = Board(Day(6, 1), 1, 8, 1);
  const auto may_high_id = Board(Day(5, 1), 3, 10, 4);
  const std::vector list = {may, june, may_high_id};
  // The ascending type puts the newest board first and, on the same day, the higher heroine id
  // first; the descending type gives the oldest first.
  EXPECT_EQ(SortedBy(SortProcessType::LumenboardAddTimeAsc, list),
            (std::vector{june, may_high_id, may}));
  EXPECT_EQ(SortedBy(SortProcessType::LumenboardAddTimeDesc, list),
            (std::vector{may, may_high_id, june}));
  // 6 and 7 nodes left.
  EXPECT_EQ(SortedBy(SortProcessType::LumenboardReleaseAsc, list),
            (std::vector{may, may_high_id, june}));
  EXPECT_EQ(SortedBy(SortProcessType::LumenboardReleaseDesc, list),
            (std::vector{june, may_high_id, may}));
  // Favor, start and heroine are equal, and the differing node counts play no part, so the result
  // is 0.
  EXPECT_EQ(Compare(SortProcessType::LumenboardFavorAsc, may, Board(Day(5, 1), 2, 1, 0)), 0);
  // Favor 9 goes before 1 when descending, whatever the start dates and ids say. Sign is used
  // because the size of the answer doesn't matter here.
  EXPECT_EQ(Sign(Compare(SortProcessType::LumenboardFavorDesc, Board(Day(1, 1), 1, 1, 0, 9),
                         Board(Day(9, 1), 9, 1, 0, 1))),
            -1);
}

TEST(BoardComparators, ForeignOrIncompleteEntriesFail) {
  const auto board = Board(Day(5, 1), 2, 10, 4);
  auto no_user = Board(Day(5, 1), 2, 10, 4);
  // The released count is kept in the user data, so the nodes left can't be worked out without it.
  // The comparison throws rather than taking 0.
  no_user->_userData = nullptr;
  EXPECT_THROW(Compare(SortProcessType::LumenboardReleaseAsc, board, no_user),
               SortProcessUtility::NullObjectError);
  EXPECT_THROW(
      Compare(SortProcessType::LumenboardRarityAsc, board, std::make_shared<GameLib::ObjectData>()),
      SortProcessUtility::InvalidCastError);
}

}  // namespace

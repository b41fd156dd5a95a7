// The item master's queries (categories, growth items, pictures of several items, names, the
// row as a dictionary), the user's item counts by time key with the premium hearts read from
// the currency, and how many growth items a card can take.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Def.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaMasterData.h"
#include "data/charamaster/CharaMasters.h"
#include "data/item/ItemData.h"
#include "data/item/ItemUseNum.h"
#include "data/item/UserItemHolder.h"
#include "data/master/MasterTables.h"
#include "foundation/singleton/Singleton.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/data/item/ItemRows.h"

namespace {

using ItemManager::CATEGORY;
using itemtest::ItemRow;
using itemtest::LoadItems;

// ItemRow takes a plain int32_t, and a scoped enum does not convert to one by itself.
int32_t Cat(CATEGORY category) {
  return static_cast<int32_t>(category);
}

// Keeps the order of the rows, so comparing with a vector checks the sorting as well as which
// items were found.
std::vector<int32_t> Ids(const ItemManager::ItemRows& rows) {
  std::vector<int32_t> ids;
  for (const auto& row : rows) ids.push_back(row->_item_id);
  return ids;
}

// The tests here share process-wide state: master tables, singletons such as the item holder, the
// currency source and the server constants. All of it is reset after a test, and a new kind of
// global used here needs its reset added to TearDown.
class ItemQueries : public ::testing::Test {
 protected:
  void SetUp() override { GameLib::MasterTables::Instance().Clear(); }
  void TearDown() override {
    GameLib::MasterTables::Instance().Clear();
    SingletonDestroyer::RemoveAllInheritancedClass();
    // A test's source may capture a local by reference, as the hearts test below does. It must be
    // gone before anything asks for the currency after that test has ended.
    UserItemHolder::SetCurrencySource({});
    GameLib::Def::SetServerConstLookup({});
  }
};

TEST_F(ItemQueries, CategoryListsSortBySortNumberAndGrowthItemsAreForPlayersOnly) {
  Dict pictured = ItemRow(7, Cat(CATEGORY::CHARA_EXP), "Exp", 10, 5);
  pictured.Set("image_id", Value(77));
  Dict shared = ItemRow(8, Cat(CATEGORY::CHARA_FAVOR), "Cake", 20, 1);
  // The same picture as item 7, for the last check: of 8, 99, 7 and 9, item 8 gives 77, 99 is
  // unknown, 7 repeats 77, and 9 has no picture and gives IMAGE_ID_NONE, which stays in the list.
  shared.Set("image_id", Value(77));
  ASSERT_TRUE(LoadItems({pictured, shared, ItemRow(9, Cat(CATEGORY::CHARA_RANK), "Rank", 1, 3),
                         ItemRow(10, Cat(CATEGORY::POINT_MONEY), "Gold", 0, 0),
                         ItemRow(11, Cat(CATEGORY::CHARA_STATUS_UP), "Status", 1, 3),
                         ItemRow(650, Cat(CATEGORY::CHARA_TYPE), "Position", 2, 2),
                         ItemRow(14, Cat(CATEGORY::POINT_SCOUT), "Shard", 0, 0)}));
  // The order in which the categories are asked for has no effect. Sort numbers decide: 8 has 1, 9
  // has 3, 7 has 5.
  EXPECT_EQ(Ids(ItemManager::GetItemData_fromCategory(
                {CATEGORY::CHARA_RANK, CATEGORY::CHARA_EXP, CATEGORY::CHARA_FAVOR})),
            (std::vector<int32_t>{8, 9, 7}));
  // Equal sort numbers keep the file order; the fragment is always sorted last.
  EXPECT_EQ(Ids(ItemManager::GetItemData_fromCharaType(2)),
            (std::vector<int32_t>{8, 650, 9, 11, 7}));
  // Type 2 above got the five growth items, without the money (10) and the fragment (14). Type 0
  // gets an empty list.
  EXPECT_TRUE(ItemManager::GetItemData_fromCharaType(0).empty());
  // Item 14 was loaded as POINT_SCOUT but is found here, because its category is rewritten when
  // the row is read.
  EXPECT_EQ(Ids(ItemManager::GetItemData_fromCategory({CATEGORY::RARITY_FRAGMENT})),
            std::vector<int32_t>{14});
  // This query answers with a container keyed by item id, so the key of its one entry is checked.
  const auto by_id = ItemManager::GetData_fromCategory(CATEGORY::CHARA_FAVOR, 1001, true);
  ASSERT_EQ(by_id.size(), 1u);
  EXPECT_EQ(by_id.begin()->first, 8);
  // Counts all seven loaded rows, including the money item that none of the category queries above
  // returned.
  EXPECT_EQ(ItemManager::GetItemDataArray().size(), 7u);
  // Several items' pictures: distinct, first seen first, unknown items left out.
  EXPECT_EQ(ItemManager::GetImageId_fromItemId(std::vector<int32_t>{8, 99, 7, 9}),
            (std::vector<int32_t>{77, ItemManager::IMAGE_ID_NONE}));
}

TEST_F(ItemQueries, NamesAndTheRowAsADictionary) {
  EXPECT_EQ(ItemManager::GetCategoryHeadName(CATEGORY::CHARA_SKILL),
            "<color=#3FFF3F>[Skill]</color>");
  EXPECT_EQ(ItemManager::GetCategoryHeadName(CATEGORY::TRAINING),
            "<color=#3FFF3F>[Training]</color>");
  // A category without a heading gives empty text, so a caller can put the result before a name
  // without a check.
  EXPECT_EQ(ItemManager::GetCategoryHeadName(CATEGORY::CHARA_EXP), "");
  // Both edges of the range are tried from each side: 600 and 699 belong, 599 and 700 do not. The
  // id alone decides, as no master is loaded here.
  for (const auto& [id, expected] :
       std::vector<std::pair<int32_t, bool>>{{599, false}, {600, true}, {699, true}, {700, false}})
    EXPECT_EQ(ItemManager::IsPositionChangeItem(id), expected) << id;

  Dict row = ItemRow(5, 2, "Book", 3, 4);
  row.Set("start_time", Value("2030-01-01 00:00:00"));
  // Set so that its absence from the expected keys below means something: the dictionary form does
  // not carry the picture id.
  row.Set("image_id", Value(55));
  ReadStatus status;
  const ItemManager::ItemData item(row, status);
  ASSERT_TRUE(status);
  const Dict dict = item.ConvDictinary();
  std::vector<std::string> keys;
  for (const auto& [key, value] : dict) keys.push_back(key);
  // The vector comparison fixes the key order too. "item_ruby", "end_time" and "item_num" appear
  // although the row never had them, so columns left at their defaults are written out as well.
  EXPECT_EQ(keys, (std::vector<std::string>{"item_id", "item_category", "item_name", "item_ruby",
                                            "item_text", "max_num", "effect", "g_ball", "sort_no",
                                            "start_time", "end_time", "item_num"}));
  EXPECT_EQ(dict["max_num"].AsInt64(), 99);
  EXPECT_EQ(dict["start_time"].ToText(), "2030-01-01 00:00:00");
  // A missing time is written as a null under its key, not left out.
  EXPECT_TRUE(dict["end_time"].IsNull());
}

TEST_F(ItemQueries, HeldCountsGoByTheLatestTimeAndHeartsByTheCurrency) {
  UserItemHolder::Currency currency{30, 12};
  // The lambda captures by reference, so the holder sees later changes to the local. Setting both
  // amounts to 0 near the end relies on this.
  UserItemHolder::SetCurrencySource([&currency] { return currency; });
  auto holder = UserItemHolder::GetInstance();
  holder->SetItemNum("1", 999, std::nullopt);
  // 30 and 12 make 42. The 999 just stored under "1" is ignored, and "2" and "3" answer with the
  // two parts.
  EXPECT_EQ(holder->GetItemNum("1"), 42) << "the total is free plus paid, never the table";
  EXPECT_EQ(holder->GetItemNum("2"), 12);
  EXPECT_EQ(holder->GetItemNum("3"), 30);
  // An ordinary item with a timeless count answers "0", as the first case below shows. The hearts
  // have no time at all, even after a count was stored for them.
  EXPECT_EQ(holder->GetItemLastAddTime("1"), std::nullopt);

  // The pairs are stored in the order written. Empty time text stands for a call without a time.
  struct Case {
    const char* label;
    std::vector<std::pair<std::string, int32_t>> stored;  // time text, count
    int32_t count;
    std::optional<std::string> last;
  } cases[] = {
      {"the same key twice keeps the second", {{"", 3}, {"", 5}}, 5, "0"},
      {"the later date wins whatever the order",
       {{"2030-01-02 00:00:00", 7}, {"2030-01-01 00:00:00", 4}},
       7,
       "2030-01-02 00:00:00"},
      {"a dated count beats the timeless one",
       {{"", 9}, {"2030-01-01 00:00:00", 2}},
       2,
       "2030-01-01 00:00:00"},
      {"two texts of the same time: the first stored stays",
       {{"2030-01-01 00:00:00", 6}, {"2030/01/01 00:00:00", 8}},
       6,
       "2030-01-01 00:00:00"},
  };
  int item = 300;
  for (const Case& c : cases) {
    // Each case gets an id of its own, 301 to 304, so counts from different cases never compete.
    // The id list at the end of the test names these ids, so a new case has to be added there too.
    const std::string id = std::to_string(++item);
    for (const auto& [time, count] : c.stored)
      holder->SetItemNum(id, count, time.empty() ? std::nullopt : std::optional(time));
    EXPECT_EQ(holder->GetItemNum(id), c.count) << c.label;
    EXPECT_EQ(holder->GetItemLastAddTime(id), c.last) << c.label;
  }
  // An item that was never stored is no error: it counts 0 and has no time.
  EXPECT_EQ(holder->GetItemNum("999"), 0);
  EXPECT_EQ(holder->GetItemLastAddTime("999"), std::nullopt);
  // Stored, but with nothing held, so the id list below has something to leave out besides the
  // hearts.
  holder->SetItemNum("400", 0, std::nullopt);
  currency.free = currency.pay = 0;
  // Items whose latest count is 0 are left out, the hearts too when there are none.
  EXPECT_EQ(holder->GetItemId(), (std::vector<int32_t>{301, 302, 303, 304}));
}

class UseNum : public ItemQueries {
 protected:
  void SetUp() override {
    // The base has to run first: it clears the master tables, and would wipe the rows loaded below
    // if called after them.
    ItemQueries::SetUp();
    // Reaching rarity 7 takes 1000 rank experience. The card has 700 and so lacks 300, which is
    // three items of 100.
    ASSERT_TRUE(CharaMasters::SetCharaGrowRarityData(charatest::Table(
        {charatest::GrowthRow(6, 500, 1000, 1), charatest::GrowthRow(7, 1000, 2000, 1)})));
    // Level 20, the card's highest, takes 5000 experience. The card has 4000, and four items of
    // 300 are needed for the last 1000.
    ASSERT_TRUE(CharaMasters::SetCharaGrowData(
        charatest::Table({Dict{{"lv", 10}, {"exp", 900}}, Dict{{"lv", 20}, {"exp", 5000}}})));
    // The heroine's own type is 4, the same as the card's at first. An item with effect -1 turns a
    // card back to this type, so the master row is needed for those cases.
    Dict heroine = charatest::HeroineRow(3001, 100, 100, -1);
    heroine.Set("type", Value(4));
    ASSERT_TRUE(GameLib::CharaMasterData::SetCharaMasterData(charatest::Table({heroine})));
    // Only the favour limit is given. An empty answer makes the code use its built-in value for
    // the other constants.
    GameLib::Def::SetServerConstLookup([](std::string_view name) -> std::optional<std::string> {
      if (name == "MAX_CHARA_FAVOR") return "1000";
      return std::nullopt;  // MAX_CHARA_RARITY 7, MAX_CHARA_RARITY_LIMIT 14
    });
    card._chara_id = 3001;
    card._type = 4;
    card._rarity = 6;
    card._rank_exp = 700;
    card._max_lv = 20;
    card._exp = 4000;
    // Favour is kept on the appearance, not on the card. At 900 of 1000 it lacks 100.
    auto base = std::make_shared<StdChara::AppearanceUserData>();
    base->_favor = 900;
    card._appearance_data["0000"] = base;
  }
  // The item id is 500, which the last test needs to store a count for the same item. A failed
  // read is reported with EXPECT because ASSERT macros work only in functions returning void.
  static ItemManager::ItemData Item(CATEGORY category, int32_t effect) {
    ReadStatus status;
    ItemManager::ItemData item(ItemRow(500, Cat(category), "item", effect), status);
    EXPECT_TRUE(status);
    return item;
  }
  StdChara::CharaDataEx card;
};

// The expected number is the smaller of what the card can take and what is held. What is missing
// is divided by the effect and rounded up: 100 favour at 30 an item takes 4, since 3 would give
// only 90.
TEST_F(UseNum, EachCategoryCountsWhatTheCardStillLacksUpToTheHeldCount) {
  struct Case {
    const char* label;
    CATEGORY category;
    int32_t effect;
    int32_t rarity;
    int32_t held;
    int32_t uses;
  } cases[] = {
      {"favour 100 short, 30 an item: 4, held 9", CATEGORY::CHARA_FAVOR, 30, 6, 9, 4},
      {"favour: held 3 of 4 possible", CATEGORY::CHARA_FAVOR, 30, 6, 3, 3},
      {"rank 300 short of rarity 7's row, 100 an item", CATEGORY::CHARA_RANK, 100, 6, 9, 3},
      {"rank: already at the top rarity", CATEGORY::CHARA_RANK, 100, 7, 9, 0},
      {"experience 1000 short of level 20, 300 an item", CATEGORY::CHARA_EXP, 300, 6, 9, 4},
      {"type to the card's own type", CATEGORY::CHARA_TYPE, 4, 6, 9, 0},
      {"type to another", CATEGORY::CHARA_TYPE, 5, 6, 9, 1},
      {"type back while already the heroine's own", CATEGORY::CHARA_TYPE, -1, 6, 9, 0},
      {"fragment at rarity 7", CATEGORY::RARITY_FRAGMENT, 0, 7, 20, 7},
      {"fragment below rarity 7", CATEGORY::RARITY_FRAGMENT, 0, 6, 20, 0},
      {"top-rarity rank at 10", CATEGORY::CHARA_SN_RANK_UP, 0, 10, 20, 4},
      {"top-rarity rank at the limit", CATEGORY::CHARA_SN_RANK_UP, 0, 14, 20, 0},
      {"status item", CATEGORY::CHARA_STATUS_UP, 0, 6, 5, 1},
      {"nothing held", CATEGORY::CHARA_STATUS_UP, 0, 6, 0, 0},
      {"other category", CATEGORY::COSTUME, 5, 6, 9, 0},
      {"an effect of 0 divides nothing", CATEGORY::CHARA_FAVOR, 0, 6, 9, 0},
      {"a negative effect divides nothing", CATEGORY::CHARA_EXP, -5, 6, 9, 0},
  };
  for (const Case& c : cases) {
    // The one card serves all cases, so the rarity is written anew on each pass. For fragments and
    // top-rarity ranks it decides the count, as the distance to the limit of 14: 7 at rarity 7, 4
    // at rarity 10, none at 14.
    card._rarity = c.rarity;
    EXPECT_EQ(ItemManager::GetUseNum(Item(c.category, c.effect), card, c.held), c.uses) << c.label;
  }
  // The card now differs from the heroine's type 4, so turning back has an effect. It is one use
  // however many are held.
  card._type = 2;
  EXPECT_EQ(ItemManager::GetUseNum(Item(CATEGORY::CHARA_TYPE, -1), card, 9), 1)
      << "type back from another type";
  // Changes the appearance the card already holds. With 1000 of 1000 nothing is missing, and the 9
  // held items do not matter.
  card._appearance_data["0000"]->_favor = 1000;
  EXPECT_EQ(ItemManager::GetUseNum(Item(CATEGORY::CHARA_FAVOR, 30), card, 9), 0) << "full trust";
}

TEST_F(UseNum, AHeldCountOfMinusOneAsksTheUsersItems) {
  // The key is the text of the id Item() gives. The card could take 4, so the answer 2 shows that
  // the stored count was asked for and also limits the result.
  UserItemHolder::GetInstance()->SetItemNum("500", 2, std::nullopt);
  EXPECT_EQ(ItemManager::GetUseNum(Item(CATEGORY::CHARA_FAVOR, 30), card, -1), 2);
}

}  // namespace

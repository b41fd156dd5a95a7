// The item master: the row's required and optional columns, the table the master load builds,
// and the lookups screens ask of it (row, picture id, the item of a training menu).

#include <gtest/gtest.h>

#include <string>

#include "data/item/ItemData.h"
#include "data/master/MasterTables.h"
#include "tests/data/item/ItemRows.h"

namespace {

using itemtest::ItemRow;
using itemtest::LoadItems;

// Base row for this suite: category 2, effect 901, sort number 10. The maximum is text above
// 2147483647, so reading it back shows a 64-bit field. Picture, item number and times are left
// out, so a test that needs them sets them.
Dict Row(int32_t id) {
  Dict row = ItemRow(id, 2, "Shoot book", 901, 10);
  row.Set("item_ruby", Value("shoot"));
  row.Set("max_num", Value("9999999999"));
  return row;
}

// The master tables are process-wide. Clearing them on both sides keeps one test's rows from
// another, and the "no master" expectations below depend on it.
class ItemMaster : public ::testing::Test {
 protected:
  void SetUp() override { GameLib::MasterTables::Instance().Clear(); }
  void TearDown() override { GameLib::MasterTables::Instance().Clear(); }
};

TEST_F(ItemMaster, RowReadsEveryColumnAndKeepsDefaultsForTheOptionalOnes) {
  Dict full = Row(5);
  full.Set("image_id", Value(1005));
  full.Set("item_num", Value(3));
  full.Set("start_time", Value("2030-01-01 00:00:00"));
  // An explicit null, unlike the key left out of the bare row below; both are accepted and give no
  // time.
  full.Set("end_time", Value());
  ReadStatus status;
  const ItemManager::ItemData item(full, status);
  ASSERT_TRUE(status) << status.error();
  EXPECT_EQ(item._item_name, "Shoot book");
  EXPECT_EQ(item._item_text, "text");
  EXPECT_EQ(item._max_num, 9999999999);
  EXPECT_EQ(item._g_ball, 100);
  EXPECT_EQ(item._sort_no, 10);
  EXPECT_EQ(item._image_id, 1005);
  EXPECT_EQ(item._item_num, 3);
  EXPECT_EQ(item._start_time, "2030-01-01 00:00:00");
  EXPECT_FALSE(item._end_time) << "a null end stays null";

  Dict bare = Row(6);
  // Row() fills this optional column, so it has to be erased to show the default.
  bare.Erase("item_ruby");
  const ItemManager::ItemData defaults(bare, status);
  ASSERT_TRUE(status) << status.error();
  EXPECT_EQ(defaults._item_ruby, "");
  EXPECT_EQ(defaults._image_id, ItemManager::IMAGE_ID_NONE);
  EXPECT_EQ(defaults._item_num, -1);
  EXPECT_FALSE(defaults._start_time);

  // One required column is erased per pass from an otherwise good row, with a fresh status, so a
  // failure can only come from the named key.
  for (const char* key : {"item_id", "item_category", "item_name", "item_text", "max_num", "effect",
                          "g_ball", "sort_no"}) {
    Dict missing = Row(1);
    missing.Erase(key);
    ReadStatus failed;
    ItemManager::ItemData(missing, failed);
    EXPECT_FALSE(failed) << key;
  }
  // Being present is not enough: text that is no number fails the row too.
  Dict bad_max = Row(1);
  bad_max.Set("max_num", Value("lots"));
  ReadStatus failed;
  ItemManager::ItemData(bad_max, failed);
  EXPECT_FALSE(failed);
}

TEST_F(ItemMaster, TheFragmentIsAlwaysARarityFragmentSortedLast) {
  ReadStatus status;
  // The row says category 9 and sort number 0. The constructor replaces both because of the item
  // id, so the master's own values for this item do not count.
  const ItemManager::ItemData fragment(ItemRow(ItemManager::ITEM_ID::S_NOVA_FRAGMENT, 9, "Shard"),
                                       status);
  ASSERT_TRUE(status);
  EXPECT_EQ(fragment._item_category, static_cast<int32_t>(ItemManager::CATEGORY::RARITY_FRAGMENT));
  EXPECT_EQ(fragment._sort_no, 99999999);
}

TEST_F(ItemMaster, TheLoadedTableAnswersRowsAndPictureIds) {
  EXPECT_EQ(ItemManager::GetItemData(5), nullptr) << "no master loaded";
  EXPECT_EQ(ItemManager::GetImageId_fromItemId(5), ItemManager::IMAGE_ID_NONE);
  Dict pictured = Row(5);
  pictured.Set("image_id", Value(1005));
  // It has the same id as the first row and comes third, after row 7. Name and picture both come
  // from it afterwards, so the whole row is replaced rather than merged.
  Dict later = Row(5);
  later.Set("item_name", Value("Shoot book II"));
  later.Set("image_id", Value(2005));
  ASSERT_TRUE(LoadItems({pictured, Row(7), later}));
  ASSERT_NE(ItemManager::GetItemData(5), nullptr);
  EXPECT_EQ(ItemManager::GetItemData(5)->_item_name, "Shoot book II") << "a later row replaces";
  EXPECT_EQ(ItemManager::GetImageId_fromItemId(5), 2005);
  // Row 7 exists but has no picture column, and gives the same answer as an item that is not there
  // at all.
  EXPECT_EQ(ItemManager::GetImageId_fromItemId(7), ItemManager::IMAGE_ID_NONE);
  EXPECT_EQ(ItemManager::GetItemData(8), nullptr);

  // A row that does not read fails the load step, naming the row, and keeps the table.
  Dict bad = Row(9);
  bad.Set("effect", Value("many"));
  // ItemTable keys the rows "0" and "1", so the bad one is named "row 1". The good row 9 before it
  // is dropped as well: a load takes effect completely or not at all, and item 5 of the earlier
  // load still answers.
  const ReadStatus refused = LoadItems({Row(9), bad});
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.error().find("row 1"), std::string::npos) << refused.error();
  EXPECT_EQ(ItemManager::GetItemData(9), nullptr);
  EXPECT_NE(ItemManager::GetItemData(5), nullptr);
}

TEST_F(ItemMaster, ATrainingMenuShowsItsItemByLowestSortNumber) {
  constexpr int32_t kTraining = static_cast<int32_t>(ItemManager::CATEGORY::TRAINING);
  // Item 1 is the fallback, both without a master and, at the end of this test, for menu 7, which
  // no loaded row serves.
  EXPECT_EQ(ItemManager::TrainingMenuId2ItemId(5), 1) << "no master";
  ASSERT_TRUE(LoadItems({
      ItemRow(800, kTraining, "Run", 5, 30),
      ItemRow(801, 2, "Book", 5, 1),  // not a training item, though its effect is 5
      ItemRow(802, kTraining, "Sprint", 5, 20),
      ItemRow(803, kTraining, "Dash", 5, 20),  // same sort number: the earlier row wins
      ItemRow(804, kTraining, "Swim", 6, 1),
  }));
  // A training item's effect is its menu id. For menu 5 the candidates are 800 (sort 30), 802 (20)
  // and 803 (20); 801 has the lowest number but the wrong category, so 802 is the answer.
  EXPECT_EQ(ItemManager::TrainingMenuId2ItemId(5), 802);
  EXPECT_EQ(ItemManager::TrainingMenuId2ItemId(6), 804);
  EXPECT_EQ(ItemManager::TrainingMenuId2ItemId(7), 1);
}

}  // namespace

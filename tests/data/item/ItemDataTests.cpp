// Item master rows: the fields lists read, the required columns, and the lookup in the loaded
// row table.

#include <gtest/gtest.h>

#include "data/item/ItemData.h"
#include "data/master/MasterTables.h"

namespace {

Dict Row(int32_t id) {
  return Dict{{"item_id", id},        {"item_category", 2}, {"item_name", "Shoot book"},
              {"item_ruby", "shoot"}, {"effect", 901},      {"item_text", "t"}};
}

class ItemDataTest : public ::testing::Test {
 protected:
  void SetUp() override { GameLib::MasterTables::Instance().Clear(); }
  void TearDown() override { GameLib::MasterTables::Instance().Clear(); }
};

TEST_F(ItemDataTest, LookupReadsTheRowOfTheIdAndAnswersNoneOtherwise) {
  EXPECT_EQ(ItemManager::GetItemData(5), nullptr);  // no master loaded
  Dict bad = Row(6);
  bad.Set("effect", Value("many"));
  GameLib::MasterTables::Instance().Publish(
      "item_data_m", std::make_shared<const Dict>(Dict{{"5", Row(5)}, {"6", bad}, {"7", 3}}));
  const auto item = ItemManager::GetItemData(5);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->_item_id, 5);
  EXPECT_EQ(item->_item_category, 2);
  EXPECT_EQ(item->_item_name, "Shoot book");
  EXPECT_EQ(item->_item_ruby, "shoot");
  EXPECT_EQ(item->_effect, 901);
  EXPECT_EQ(ItemManager::GetItemData(6), nullptr);  // unreadable row
  EXPECT_EQ(ItemManager::GetItemData(7), nullptr);  // not a row
  EXPECT_EQ(ItemManager::GetItemData(8), nullptr);
}

TEST(ItemData, ReadingIsOptionalTheOtherFieldsAreNot) {
  Dict row = Row(1);
  row.Erase("item_ruby");
  ReadStatus ok;
  EXPECT_EQ(ItemManager::ItemData(row, ok)._item_ruby, "");
  EXPECT_TRUE(ok);
  for (const char* key : {"item_id", "item_category", "item_name", "effect"}) {
    Dict missing = Row(1);
    missing.Erase(key);
    ReadStatus status;
    ItemManager::ItemData(missing, status);
    EXPECT_FALSE(status) << key;
  }
}

}  // namespace

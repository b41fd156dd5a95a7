/*
 * Builds `ObjectData` from a type, an id and an optional row, and checks which master part and
 * name it ends up with. A given row takes precedence, otherwise the loaded master table is
 * searched, and an id not found there is no failure. Cloning makes a separate master part that
 * carries over some of the fields. The tests load the shared master tables and clear them at the
 * end so that later tests start empty.
 */
#include "data/object/ObjectData.h"

#include <gtest/gtest.h>

#include "data/chara/CharaMasterData.h"
#include "data/item/ItemData.h"
#include "data/master/MasterTables.h"
#include "foundation/record/Value.h"
#include "tests/data/item/ItemRows.h"

namespace {

TEST(ObjectDataTest, HeroineObjectsCarryTheirMasterPart) {
  ReadStatus status;
  GameLib::ObjectData unset;
  EXPECT_EQ(unset._num, -1);
  EXPECT_EQ(unset._extra, -1);

  const Value row(Dict{{"chara_id", 3001}, {"name", "Aya"}, {"furigana", "a"}, {"rarity", 3}});
  GameLib::ObjectData from_row(1, 3001, &row, status);
  ASSERT_TRUE(status.ok()) << status.error();
  ASSERT_NE(from_row._chara_data, nullptr);
  EXPECT_EQ(from_row._object_name, "Aya");

  // Without data the loaded master row is used; none loaded leaves the part and name unset.
  const Value text(std::string("not a row"));
  // A value that is not a dictionary counts as no data, so the master is searched for 3002, which
  // is not loaded yet.
  GameLib::ObjectData missing(1, 3002, &text, status);
  EXPECT_EQ(missing._chara_data, nullptr);
  EXPECT_FALSE(missing._object_name);
  Dict rows;
  rows.Set("0", Value(Dict{{"chara_id", 3002}, {"name", "Mei"}}));
  ASSERT_TRUE(GameLib::CharaMasterData::SetCharaMasterData(rows).ok());
  GameLib::ObjectData loaded(1, 3002, nullptr, status);
  EXPECT_EQ(loaded._object_name, "Mei");

  ReadStatus item_status;
  // Type 2 reads the row as an item. The heroine row lacks what an item needs, so the status fails
  // and both part and name stay unset.
  GameLib::ObjectData item(2, 5, &row, item_status);
  EXPECT_EQ(item._chara_data, nullptr);
  EXPECT_FALSE(item_status) << "a heroine row is no item row";
  EXPECT_FALSE(item._object_name);

  from_row._num = 4;
  auto copy = from_row.Clone();
  EXPECT_EQ(copy->_num, 4);
  EXPECT_EQ(copy->_chara_data->_name, "Aya");
  EXPECT_EQ(copy->_chara_data->_furigana, "a");
  // The row gave rarity 3, but the clone has 0: rarity is among the fields a clone does not take
  // over.
  EXPECT_EQ(copy->_chara_data->_rarity, 0);
  EXPECT_NE(copy->_chara_data, from_row._chara_data);

  const Value bad(Dict{{"chara_id", "x"}});
  ReadStatus bad_status;
  GameLib::ObjectData refused(1, 1, &bad, bad_status);
  EXPECT_FALSE(bad_status.ok());
  GameLib::MasterTables::Instance().Clear();
}

Dict ItemRow(int32_t id, const char* name) {
  Dict row = itemtest::ItemRow(id, 3, name);
  row.Set("item_ruby", Value("r"));
  // The image id is derived from the item id, so item 301 gets 1301, the value checked on the
  // clone below.
  row.Set("image_id", Value(1000 + id));
  return row;
}

// Items, gold and premium hearts take their name and item part from the item master; other
// kinds take none, whatever row they are given.
TEST(ObjectDataTest, ItemGoldAndHeartObjectsCarryTheirItemRow) {
  ASSERT_TRUE(
      itemtest::LoadItems({ItemRow(4, "Gold"), ItemRow(1, "Hearts"), ItemRow(301, "Time water")}));
  struct Case {
    int32_t type, id;
    const char* name;  // null: no item part, no name
  };
  // Types 2, 3 and 5 look their id up in the item master. Item 302 is not loaded, and types 10 and
  // 4 take no part, the latter even though 301 exists. None of these cases fails the status.
  const Case cases[] = {{2, 301, "Time water"}, {3, 4, "Gold"},    {5, 1, "Hearts"},
                        {2, 302, nullptr},      {10, 13, nullptr}, {4, 301, nullptr}};
  for (const Case& c : cases) {
    ReadStatus status;
    const GameLib::ObjectData object(c.type, c.id, nullptr, status);
    ASSERT_TRUE(status) << c.type << "/" << c.id;
    EXPECT_EQ(object._item_data != nullptr, c.name != nullptr) << c.type << "/" << c.id;
    EXPECT_EQ(object._object_name.value_or("<none>"), c.name ? c.name : "<none>");
  }

  // A given row is read instead of the master's.
  const Value own(ItemRow(301, "Own water"));
  ReadStatus status;
  GameLib::ObjectData item(2, 301, &own, status);
  ASSERT_TRUE(status) << status.error();
  EXPECT_EQ(item._object_name, "Own water");
  const auto copy = item.Clone();
  ASSERT_NE(copy->_item_data, nullptr);
  EXPECT_NE(copy->_item_data, item._item_data);
  EXPECT_EQ(copy->_item_data->_item_name, "Own water");
  EXPECT_EQ(copy->_item_data->_image_id, 1301);
  EXPECT_EQ(copy->_item_data->_max_num, 99);
  EXPECT_EQ(copy->_item_data->_item_ruby, "") << "the reading is not copied";
  GameLib::MasterTables::Instance().Clear();
}

}  // namespace

#include "data/object/ObjectData.h"

#include <gtest/gtest.h>

#include "data/chara/CharaMasterData.h"
#include "data/master/MasterTables.h"
#include "foundation/record/Value.h"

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
  GameLib::ObjectData missing(1, 3002, &text, status);
  EXPECT_EQ(missing._chara_data, nullptr);
  EXPECT_FALSE(missing._object_name);
  Dict rows;
  rows.Set("0", Value(Dict{{"chara_id", 3002}, {"name", "Mei"}}));
  ASSERT_TRUE(GameLib::CharaMasterData::SetCharaMasterData(rows).ok());
  GameLib::ObjectData loaded(1, 3002, nullptr, status);
  EXPECT_EQ(loaded._object_name, "Mei");

  GameLib::ObjectData item(2, 5, &row, status);
  EXPECT_EQ(item._chara_data, nullptr);
  EXPECT_FALSE(item._object_name);

  from_row._num = 4;
  auto copy = from_row.Clone();
  EXPECT_EQ(copy->_num, 4);
  EXPECT_EQ(copy->_chara_data->_name, "Aya");
  EXPECT_EQ(copy->_chara_data->_furigana, "a");
  EXPECT_EQ(copy->_chara_data->_rarity, 0);
  EXPECT_NE(copy->_chara_data, from_row._chara_data);

  const Value bad(Dict{{"chara_id", "x"}});
  ReadStatus bad_status;
  GameLib::ObjectData refused(1, 1, &bad, bad_status);
  EXPECT_FALSE(bad_status.ok());
  GameLib::MasterTables::Instance().Clear();
}

}  // namespace

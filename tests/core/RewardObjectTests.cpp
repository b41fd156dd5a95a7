// Reward objects: the display record of one entry and of a reward list text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/GameMgr.h"
#include "data/chara/CharaMasterData.h"
#include "data/charamaster/CharaMasters.h"
#include "data/object/ObjectData.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/data/item/ItemRows.h"

namespace {

using GameLib::GameMgr;

class RewardObjects : public coretest::CoreTest {
 protected:
  // Loads heroine 1234, one named costume of hers with pose 1 and costume 2, and four items. Item
  // 302 and heroine 999 are in no table, so lookups of them miss.
  RewardObjects() {
    EXPECT_TRUE(GameLib::CharaMasterData::SetCharaMasterData(
                    charatest::Table({charatest::HeroineRow(1234, 10, 10, -1)}))
                    .ok());
    Dict costume = charatest::CostumeRow(1234, 1, 2, 0);
    costume.Set("name", "Summer Kit");
    EXPECT_TRUE(CharaMasters::SetAppearanceData(charatest::Table({costume})).ok());
    using itemtest::ItemRow;
    EXPECT_TRUE(itemtest::LoadItems({ItemRow(4, 0, "Gold"), ItemRow(1, 0, "Hearts"),
                                     ItemRow(13, 0, "Rental"), ItemRow(301, 7, "Time water")})
                    .ok());
  }
};

TEST_F(RewardObjects, EntryRecordsByKind) {
  struct Case {
    const char* name;
    int32_t type, id;
    int64_t num;
    int32_t extra;
    int32_t want_type, want_id, want_pose, want_costume;
    const char* want_unit;
    const char* want_name;  // null: none
  };
  // A packed id is heroine, pose and costume in one number: 12340102 splits into 1234, 01 and 02.
  // A bare 1234 must be taken whole, since splitting it the same way would leave heroine 0. Kinds
  // 3, 5 and 10 drop the id they are given and report 0.
  const Case cases[] = {
      {"heroine item is looked up as an item and keeps its kind", 7, 301, 2, -1, 7, 301, 0, 0, "",
       "Time water"},
      {"item of an id the master lacks", 2, 302, 1, -1, 2, 302, 0, 0, "", nullptr},
      {"gold is one record whatever the id, named as item 4", 3, 500, 1000, -1, 3, 0, 0, 0, "G",
       "Gold"},
      {"premium hearts likewise, as item 1", 5, 77, 3, -1, 5, 0, 0, 0, "", "Hearts"},
      {"rental points likewise, without an item part", 10, 9, 4, 1, 10, 0, 0, 0, "Pt", nullptr},
      {"bare heroine id: pose and costume 0", 1, 1234, 1, -1, 1, 1234, 0, 0, "", "Heroine 1234"},
      {"packed heroine id carries pose and costume", 1, 12340102, 1, -1, 1, 1234, 1, 2, "",
       "Heroine 1234"},
      {"costume keeps its packed id and takes the costume's name", 9, 12340102, 1, -1, 9, 12340102,
       1, 2, "", "Summer Kit"},
      {"unknown heroine still gives a record, without name", 1, 999, 1, -1, 1, 999, 0, 0, "",
       nullptr},
  };
  for (const Case& c : cases) {
    const auto record = GameMgr::GetObjectData2(c.type, c.id, c.num, c.extra, 5000);
    ASSERT_NE(record, nullptr) << c.name;
    EXPECT_EQ(record->_type, c.want_type) << c.name;
    EXPECT_EQ(record->_id, c.want_id) << c.name;
    EXPECT_EQ(record->_num, c.num) << c.name;
    EXPECT_EQ(record->_extra, c.extra) << c.name;
    EXPECT_EQ(record->_probability, 5000) << c.name;
    EXPECT_EQ(record->_chara_pose, c.want_pose) << c.name;
    EXPECT_EQ(record->_chara_costume, c.want_costume) << c.name;
    EXPECT_EQ(record->_object_unit, c.want_unit) << c.name;
    if (c.want_name) {
      EXPECT_EQ(record->_object_name.value_or("<none>"), c.want_name) << c.name;
    } else {
      // No name and an empty name both count as nameless.
      EXPECT_FALSE(record->_object_name && !record->_object_name->empty()) << c.name;
    }
  }
  // Kinds without a display record give null, so callers must check before they use the result.
  for (int32_t kind : {0, 4, 6, 8, 11, -1}) {
    EXPECT_EQ(GameMgr::GetObjectData2(kind, 1, 1, -1, 10000), nullptr) << "kind " << kind;
  }
}

TEST_F(RewardObjects, RecordsAreTheCallersOwn) {
  const auto first = GameMgr::GetObjectData2(7, 301, 2, -1, 10000);
  // Were the record shared with the item table, the next lookup of item 301 would show this 99 as
  // its count.
  first->_num = 99;
  first->_type = 4;
  const auto item = GameMgr::GetObjectData2(2, 301, -1, -1, 10000);
  EXPECT_EQ(item->_type, 2) << "the heroine-item lookup left the item's record alone";
  EXPECT_EQ(item->_num, -1) << "a count of -1 keeps the record's own";
  const auto heroine = GameMgr::GetObjectData2(1, 1234, 1, -1, 10000);
  ASSERT_NE(heroine->_chara_data, nullptr);
  // Comparing the raw pointers shows that both handles lead to the same master row, not to equal
  // copies.
  EXPECT_EQ(heroine->_chara_data.get(), GameLib::CharaMasterData::GetCharaMasterData(1234).get())
      << "the master row is shared read-only, the record itself is new";
  EXPECT_NE(heroine, GameMgr::GetObjectData2(1, 1234, 1, -1, 10000));
}

TEST_F(RewardObjects, RewardListTexts) {
  ReadStatus status;
  // Entries are split at "|" and the empty ones between or around the bars are dropped. The fields
  // are kind, id, count, extra and probability. The last two may be left out, and the probability
  // is then 10000.
  auto list = GameMgr::ConvertObjectDataList("|2,301,5||3,0,100,-1,5000|", status);
  ASSERT_TRUE(status.ok()) << status.error();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->_type, 2);
  EXPECT_EQ(list[0]->_num, 5);
  EXPECT_EQ(list[0]->_probability, 10000);
  EXPECT_EQ(list[1]->_type, 3);
  EXPECT_EQ(list[1]->_num, 100);
  EXPECT_EQ(list[1]->_probability, 5000);

  // Without its empty fields the second entry reads 1, 1234, 1: one heroine 1234. The fields after
  // a gap therefore move forward.
  list = GameMgr::ConvertObjectDataList("4,1,1|1,,1234,,1", status);
  ASSERT_TRUE(status.ok()) << "empty fields are dropped: " << status.error();
  ASSERT_EQ(list.size(), 2u);
  // The list can hold null pointers, so its positions match the entries of the text but each one
  // needs a check.
  EXPECT_EQ(list[0], nullptr) << "a training entry has no record but keeps its place";
  ASSERT_NE(list[1], nullptr);
  EXPECT_EQ(list[1]->_id, 1234);

  EXPECT_TRUE(GameMgr::ConvertObjectDataList("", status).empty());
  EXPECT_TRUE(status.ok());

  // One bad entry empties the whole list, even after a good one as in the third text. The others
  // have too few fields, a text or a fraction where an integer is due, or an id too large for 32
  // bits.
  for (const char* bad :
       {"2,301", "2,x,5", "2,301,5|3,0,1,e", "2,301,5,1,9.5", "2,99999999999,1"}) {
    // A new status for each text keeps an earlier failure from passing the check for a later one.
    ReadStatus failed;
    EXPECT_TRUE(GameMgr::ConvertObjectDataList(bad, failed).empty()) << bad;
    EXPECT_FALSE(failed.ok()) << bad;
  }
}

}  // namespace

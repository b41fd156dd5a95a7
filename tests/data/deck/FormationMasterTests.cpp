/*
 * Checks the formation rows and the published formation table built from them. FormationRow makes
 * a complete row, tests damage or remove single keys, and ReadRow or SetData reads the result.
 * Absent keys fall back to defaults, while present but malformed values fail the load. Slot
 * lookups count from 1 in some methods and from 0 in others, which the expected values below
 * depend on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/deck/FormationMasterData.h"
#include "data/master/MasterTables.h"

namespace {

using GameLib::FormationMasterData;
using Position = FormationMasterData::FormationPosition;
using StdChara::POSITION;

// A 4-4-2 row: slot n has "position" + n (slot 11 the keeper), slots 1-2 FW, 3-6 MF, 7-10 DF.
Dict FormationRow(int32_t formation_id) {
  // Ids and y coordinates are written as text, x coordinates as real numbers and the ratings as
  // integers, so one row covers the value kinds the reader accepts.
  Dict row{{"formation_id", Value(std::to_string(formation_id))},
           {"offense", Value(70)},
           {"defense", Value(60)},
           {"type", Value("4-4-2")},
           {"initial_flg", Value(1)},
           {"img_idx", Value(3)},
           {"img_name", Value("f442")},
           {"text_info", Value("balanced")}};
  for (int n = 1; n <= 11; ++n) {
    const std::string slot = std::to_string(n);
    // Slot 11 gets "position10", the same id as slot 10, so the keeper's id does not follow its
    // slot number.
    row.Set("pos" + slot, Value("position" + std::to_string(n == 11 ? 10 : n)));
    row.Set("pos" + slot + "_x", Value(10.5 * n));
    row.Set("pos" + slot + "_y", Value(std::to_string(n)));
    const char* line = n <= 2 ? "FW" : n <= 6 ? "MF" : n <= 10 ? "DF" : "GK";
    row.Set("lpos" + slot, Value(line));
  }
  return row;
}

FormationMasterData::NODE ReadRow(const Dict& row) {
  ReadStatus status;
  FormationMasterData::NODE node(row, status);
  EXPECT_TRUE(status.ok()) << status.error();
  return node;
}

TEST(FormationMaster, RowFields) {
  const auto node = ReadRow(FormationRow(10));
  EXPECT_EQ(node.GetFormationId(), 10);
  EXPECT_EQ(node._offence, 70);
  EXPECT_EQ(node._defence, 60);
  EXPECT_EQ(node.GetFormationTypeStr(), "4-4-2");
  EXPECT_EQ(node._img_name, "f442");
  EXPECT_EQ(node.GetTextInfo(), "balanced");
  // _pos_ary counts from 0, so index 2 is slot 3 with x = 10.5 * 3 = 31.5. The slot getters below
  // count from 1.
  EXPECT_EQ(node._pos_ary[2], engine::Vec2(31.5f, 3.0f));
  EXPECT_EQ(node.GetPositionId_fromPositionIndex(11), "position10");
  EXPECT_EQ(node.GetPosition_fromPositionIndex(1), POSITION::FW);
  EXPECT_EQ(node.GetPosition_fromPositionIndex(4), POSITION::MF);
  EXPECT_EQ(node.GetPosition_fromPositionIndex(11), POSITION::GK);
}

// Slot 7 is DF in the full row, so FW after erasing its key is the default. A lone missing y gives
// 0 and keeps the x of 31.5.
TEST(FormationMaster, AbsentKeysKeepTheirDefaults) {
  Dict row = FormationRow(10);
  row.Erase("lpos7");
  row.Erase("pos3_y");
  row.Erase("pos5");
  const auto node = ReadRow(row);
  EXPECT_EQ(node.GetPosition_fromPositionIndex(7), POSITION::FW);
  EXPECT_EQ(node._pos_ary[2], engine::Vec2(31.5f, 0.0f));
  EXPECT_EQ(node.GetPositionId_fromPositionIndex(5), "");

  const auto empty = ReadRow(Dict{});
  EXPECT_EQ(empty.GetFormationId(), 0);
  EXPECT_EQ(empty.GetPosition_fromPositionIndex(3), POSITION::FW);
  EXPECT_EQ(empty._pos_ary[10], engine::Vec2());
}

TEST(FormationMaster, LineOfASlot) {
  struct Case {
    const char* text;
    POSITION line;
  };
  // The first nonempty comma piece decides, by its first two characters: ",,DF" gives DF and "MFX"
  // gives MF. Case matters, so "Gk" is unknown and falls back to FW like "XX".
  const std::vector<Case> cases = {
      {"GK,more", POSITION::GK}, {",,DF", POSITION::DF}, {"MFX", POSITION::MF},
      {"Gk", POSITION::FW},      {"XX", POSITION::FW},
  };
  for (const Case& c : cases) {
    Dict row = FormationRow(10);
    row.Set("lpos7", Value(c.text));
    EXPECT_EQ(ReadRow(row).GetPosition_fromPositionIndex(7), c.line) << c.text;
  }
}

TEST(FormationMaster, SlotNumbersOutsideTheFormation) {
  const auto node = ReadRow(FormationRow(10));
  // Valid slots run from 1 to 11. Outside them the line is NONE, which stays distinct from the FW
  // given to a slot without data.
  for (int32_t slot : {0, 12, -1}) {
    EXPECT_EQ(node.GetPositionId_fromPositionIndex(slot), "") << slot;
    EXPECT_EQ(node.GetPosition_fromPositionIndex(slot), POSITION::NONE) << slot;
  }
}

TEST(FormationMaster, FieldPositionOfASlot) {
  Dict row = FormationRow(10);
  row.Set("pos2", Value("position1"));
  row.Set("pos3", Value("position"));
  row.Set("pos4", Value("positionX"));
  row.Erase("pos5");
  const auto node = ReadRow(row);
  struct Case {
    int32_t index;
    Position position;
  };
  // The index counts from 0 and the result comes from the number in the slot's position id, not
  // from the slot. Index 1 is slot 2, now "position1", so it gives RFW, and index 10 is slot 11
  // with "position10", the keeper. An id without a number, a letter in its place, an erased id and
  // an index outside 0 to 10 all give INVALID.
  const std::vector<Case> cases = {
      {0, Position::RFW},     {1, Position::RFW},      {10, Position::GK},
      {8, Position::LDF},     {2, Position::INVALID},  {3, Position::INVALID},
      {4, Position::INVALID}, {-1, Position::INVALID}, {11, Position::INVALID},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(node.GetFormationPosition(c.index), c.position) << c.index;
  }
}

// Published rows are global and loads add to them, so each test has to leave an empty table
// behind.
class PublishedFormations : public ::testing::Test {
 protected:
  void TearDown() override { GameLib::MasterTables::Instance().Clear(); }
};

TEST_F(PublishedFormations, FirstRowByIdAndTheLastInTheDictionary) {
  EXPECT_TRUE(FormationMasterData::Get()->GetNodeList().empty());
  Dict second = FormationRow(10);
  second.Set("type", Value("second"));
  ASSERT_TRUE(FormationMasterData::SetData(Dict{{"0", Value(FormationRow(10))}}).ok());
  ASSERT_TRUE(
      FormationMasterData::SetData(Dict{{"0", Value(second)}, {"1", Value(FormationRow(5))}}).ok());
  const auto master = FormationMasterData::Get();
  EXPECT_EQ(master->GetNodeList().size(), 3u) << "each load adds";
  // Formation 10 is held twice. The lookup by id returns the first row loaded, while the
  // dictionary keeps the last, so two distinct ids remain out of three rows.
  EXPECT_EQ(master->GetFormationDataNode(10)->GetFormationTypeStr(), "4-4-2");
  const auto by_id = master->GetFormationDataNode();
  ASSERT_EQ(by_id.size(), 2u);
  EXPECT_EQ(by_id.at(10)->GetFormationTypeStr(), "second");
  EXPECT_EQ(master->GetFormationDataNode(7), nullptr);
}

TEST_F(PublishedFormations, DamagedRowFailsAndAddsNothing) {
  const std::vector<std::pair<const char*, Value>> damage = {
      {"offense", Value("70")},      // text where an integer value is required
      {"img_idx", Value(2.5)},       // not an integer
      {"img_name", Value(7)},        // not a text
      {"formation_id", Value("x")},  // does not parse
      {"pos1_x", Value("left")},     // coordinate does not parse
      {"lpos2", Value("G,K")},       // first piece shorter than two characters
      {"lpos3", Value("")},
  };
  ASSERT_TRUE(FormationMasterData::SetData(Dict{{"0", Value(FormationRow(1))}}).ok());
  // Holding the published table lets the loop check that a failed load leaves the very same object
  // in place.
  const auto held = FormationMasterData::Get();
  for (const auto& [key, value] : damage) {
    Dict row = FormationRow(2);
    row.Set(key, value);
    // A good row 3 goes in ahead of the damaged row 2. Neither may be added, so a load takes
    // effect as a whole or not at all, and its error names the damaged key.
    const ReadStatus status =
        FormationMasterData::SetData(Dict{{"0", Value(FormationRow(3))}, {"1", Value(row)}});
    EXPECT_FALSE(status.ok()) << key;
    EXPECT_NE(status.error().find(key), std::string::npos) << status.error();
    EXPECT_EQ(FormationMasterData::Get(), held) << key;
  }
  EXPECT_FALSE(FormationMasterData::SetData(Dict{{"0", Value("not a row")}}).ok());
  EXPECT_EQ(FormationMasterData::Get()->GetNodeList().size(), 1u);
}

}  // namespace

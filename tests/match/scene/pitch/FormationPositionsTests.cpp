/*
 * Reads formation slots out of start responses built in memory and checks where each position
 * record lands, which formation id it carries and how the pitch is mirrored. The user's block has
 * an id and the opponent's has none, so one response covers both cases. The error test removes or
 * spoils one entry at a time and expects no slots; where it asks for the message, the message must
 * name the missing key.
 */
#include <gtest/gtest.h>

#include "foundation/record/Value.h"
#include "match/scene/FormationPositions.h"

namespace LeagueGame2 {
namespace {

// Record k has x = 10 * k, so a slot's x tells which record it came from, and only record 11 is a
// keeper. The block's id is set as text, while the slots give it back as the number 7.
Dict Block(bool with_id) {
  Dict block;
  if (with_id) block.Set("formation_id", "7");
  for (int k = 1; k <= 11; ++k) {
    Dict rec;
    rec.Set("postion", k == 11 ? "GK" : "FW");
    rec.Set("x", 10 * k);
    rec.Set("y", 100);
    rec.Set("formation_id", 99);  // not a slot key; the block's id wins anyway
    block.Set("lpos" + std::to_string(k), Value(std::move(rec)));
  }
  return block;
}

Dict Response() {
  Dict response;
  response.Set("my_formation_data", Value(Block(true)));
  response.Set("target_formation_data", Value(Block(false)));
  return response;
}

// The order is reversed: lpos1 with x = 10 ends at index 10, and lpos11, the keeper with x = 110,
// at index 0.
TEST(FormationPositions, PositionKLandsAtIndexElevenMinusK) {
  const auto slots = GetFormationPosAry_Test(Response(), true, false);
  ASSERT_TRUE(slots.has_value());
  EXPECT_EQ((*slots)[10].GetPos(), engine::Vec2(10, 100));
  EXPECT_EQ((*slots)[0].GetPos(), engine::Vec2(110, 100));
  EXPECT_EQ((*slots)[0].GetPositionCategory(), POSITION_CATEGORY::GK);
  for (const FormationData& slot : *slots) EXPECT_EQ(slot.GetFormationId(), 7);
}

// Without a block id the slots read 0, not the 99 in their records. The left side is the right one
// turned about the pitch's centre: lpos1 at (10, 100) becomes (1040, 580).
TEST(FormationPositions, OpponentBlockWithoutIdAndMirrored) {
  const auto right = GetFormationPosAry_Test(Response(), true, true);
  const auto left = GetFormationPosAry_Test(Response(), false, true);
  ASSERT_TRUE(right && left);
  for (std::size_t i = 0; i < 11; ++i) {
    EXPECT_EQ((*right)[i].GetFormationId(), 0);
    const engine::Vec2 p = (*right)[i].GetPos();
    EXPECT_EQ((*left)[i].GetPos(), engine::Vec2(1050 - p.x, 680 - p.y));
  }
}

// Each case spoils a fresh response, so the failures can't hide one another: a missing block, a
// missing record, and a text where a record belongs.
TEST(FormationPositions, MissingBlockOrRecordIsAStartUpError) {
  std::string error;
  Dict no_enemy = Response();
  no_enemy.Erase("target_formation_data");
  EXPECT_FALSE(GetFormationPosAry_Test(no_enemy, true, true, &error).has_value());
  EXPECT_NE(error.find("target_formation_data"), std::string::npos);

  Dict short_block = Response();
  short_block["my_formation_data"].TryGetDict()->Erase("lpos6");
  EXPECT_FALSE(GetFormationPosAry_Test(short_block, true, false, &error).has_value());
  EXPECT_NE(error.find("lpos6"), std::string::npos);

  Dict not_record = Response();
  not_record["my_formation_data"].TryGetDict()->Set("lpos2", "x");
  EXPECT_FALSE(GetFormationPosAry_Test(not_record, true, false, &error).has_value());
}

}  // namespace
}  // namespace LeagueGame2

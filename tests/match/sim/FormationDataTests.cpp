/*
 * Checks how a formation slot is read from a record: position texts, numbers, defaults and refused
 * input. Set returns an empty text on success and a message otherwise, and that result is what the
 * tests look at first. StartupSetPos then gives the slot its place on the pitch, mirrored for the
 * side that does not attack to the right.
 */
#include <gtest/gtest.h>

#include "foundation/record/Value.h"
#include "match/sim/FormationData.h"

namespace LeagueGame2 {
namespace {

Dict Record(std::initializer_list<std::pair<const char*, Value>> entries) {
  Dict d;
  for (const auto& [key, value] : entries) d.Set(key, value);
  return d;
}

TEST(FormationData, PositionTextsGiveTypeCategoryAndAiName) {
  struct Case {
    const char* postion;
    const char* ai_name;  // null: key absent
    POSITION_TYPE type;
    POSITION_CATEGORY category;
    const char* expected_ai;
  };
  // A bare "MF" or "FW" becomes a definite type, MF_OMF or FW_CF. Unknown texts, including
  // lower-case ones, fall back to FW but are kept unchanged as position and AI name.
  const Case cases[] = {
      {"MF", nullptr, POSITION_TYPE::MF_OMF, POSITION_CATEGORY::MF, "MF"},
      {"DF_SB", "", POSITION_TYPE::DF_SB, POSITION_CATEGORY::DF, "DF_SB"},
      {"FW", "FW_ST", POSITION_TYPE::FW_CF, POSITION_CATEGORY::FW, "FW_ST"},
      {"GK", nullptr, POSITION_TYPE::GK, POSITION_CATEGORY::GK, "GK"},
      {"SW", nullptr, POSITION_TYPE::FW, POSITION_CATEGORY::FW, "SW"},
      {"df", nullptr, POSITION_TYPE::FW, POSITION_CATEGORY::FW, "df"},
  };
  for (const Case& c : cases) {
    Dict rec = Record({{"postion", c.postion}, {"x", 1}, {"y", 2}});
    // An absent ai_name and an empty one are separate cases, and in both the position text takes
    // its place.
    if (c.ai_name != nullptr) rec.Set("ai_name", c.ai_name);
    FormationData slot;
    EXPECT_EQ(slot.Set(&rec), "");
    EXPECT_EQ(slot.GetPositionType(), c.type) << c.postion;
    EXPECT_EQ(slot.GetPositionCategory(), c.category) << c.postion;
    EXPECT_EQ(slot.GetAiName(), c.expected_ai) << c.postion;
    EXPECT_EQ(slot.GetPosition(), c.postion);
  }
}

TEST(FormationData, NumbersAsTextOrNumberAndMirroring) {
  const Dict rec = Record({{"postion", "GK"},
                           {"x", "100"},
                           {"y", 200},
                           {"map_speed", "150"},
                           {"per_bouns", 5},
                           {"shoot_range", "30"},
                           {"list_x", "1.5"},
                           {"list_y", -2.0},
                           {"position_index", "4"},
                           {"defence", "20"}});
  FormationData slot;
  ASSERT_EQ(slot.Set(&rec), "");
  // Speed, bonus and ability entries are percentages, so 150 becomes 1.5, 5 becomes 0.05 and 20
  // becomes 0.2. The shoot range is taken as it stands.
  EXPECT_FLOAT_EQ(slot.GetMapSpeed(), 1.5f);
  EXPECT_FLOAT_EQ(slot.GetPerBouns(), 0.05f);
  EXPECT_EQ(slot.GetShootRange(), 30.0f);
  EXPECT_EQ(slot.GetPositionIndex(), 4);
  EXPECT_FLOAT_EQ(slot.GetDefenceRate(), 0.2f);
  EXPECT_EQ(slot.ToStdCharaPosition(), 3);
  // Copied before either slot is placed, so both sides start from the same record values.
  FormationData right = slot;
  right.StartupSetPos(true);
  EXPECT_EQ(right.GetPos(), engine::Vec2(100, 200));
  slot.StartupSetPos(false);
  // The mirror turns the pitch by half: 1050 - 100 = 950 and 680 - 200 = 480. The list position
  // changes sign instead.
  EXPECT_EQ(slot.GetPos(), engine::Vec2(950, 480));
  EXPECT_EQ(slot.GetListPos(), engine::Vec2(-1.5f, 2.0f));
}

TEST(FormationData, EmptySlotAndBadRecords) {
  const FormationData empty;
  EXPECT_EQ(empty.GetPositionIndex(), -1);
  EXPECT_EQ(empty.GetPositionType(), POSITION_TYPE::FW);
  EXPECT_EQ(empty.GetShootRate(), 0.0f);

  FormationData slot;
  EXPECT_NE(slot.Set(nullptr), "");
  const Dict no_y = Record({{"postion", "GK"}, {"x", 1}});
  EXPECT_NE(slot.Set(&no_y), "");
  // Text is accepted for x, but it must be a whole number; list_x takes "1.5".
  const Dict bad_x = Record({{"postion", "GK"}, {"x", "1.5"}, {"y", 1}});
  EXPECT_NE(slot.Set(&bad_x), "");
  // An optional entry may be missing, but one that cannot be read fails the whole record.
  const Dict bad_optional = Record({{"postion", "GK"}, {"x", 1}, {"y", 1}, {"pass", "lots"}});
  EXPECT_NE(slot.Set(&bad_optional), "");
}

TEST(FormationData, CategoryOfEveryType) {
  EXPECT_EQ(FormationData::toCategory(POSITION_TYPE::MF), POSITION_CATEGORY::MF);
  EXPECT_EQ(FormationData::toCategory(POSITION_TYPE::DF_SW), POSITION_CATEGORY::DF);
  EXPECT_EQ(FormationData::toCategory(POSITION_TYPE::FW_WG), POSITION_CATEGORY::FW);
  EXPECT_EQ(FormationData::toCategory(static_cast<POSITION_TYPE>(14)), POSITION_CATEGORY::GK);
}

}  // namespace
}  // namespace LeagueGame2

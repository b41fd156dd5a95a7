// What the substitution tiles show: slot marks by member index, the stamina text and which
// tiles and slots pulse.
#include <gtest/gtest.h>

#include "foundation/record/Value.h"
#include "match/presentation/substitution/MemberChangeUnitLook.h"
#include "match/sim/FormationData.h"

namespace LeagueGame2 {
namespace {

using UNIT = MemberChange::UNIT_STATE;

TEST(MemberChangeUnitLook, SlotMarksCountDownFromTheKeeper) {
  EXPECT_EQ(GetMemberChangeNameText(0, "Aya"), "⑪Aya");
  EXPECT_EQ(GetMemberChangeSlotMark(10), "①");
  EXPECT_EQ(GetMemberChangeSlotMark(5), "⑥");
  for (int32_t bench : {11, 14, -1}) EXPECT_EQ(GetMemberChangeSlotMark(bench), "\u3000");
  EXPECT_EQ(GetMemberChangeStaminaText(37, 120), "37/120");
}

TEST(MemberChangeUnitLook, OnlyMarkedLockedPitchTilesPulse) {
  struct Case {
    bool bench, lock;
    UNIT state;
    bool pulses;
  };
  const Case cases[] = {{false, true, UNIT::OUT, true},
                        {false, true, UNIT::IN, true},
                        {false, true, UNIT::NONE, false},
                        {false, false, UNIT::OUT, false},
                        {true, true, UNIT::IN, false}};
  for (const Case& c : cases) {
    const engine::Color quarter = GetMemberChangeTileColor(c.bench, c.lock, c.state, 0.25f);
    EXPECT_FLOAT_EQ(quarter.a, c.pulses ? 0.3f : 1.0f);
    EXPECT_FLOAT_EQ(GetMemberChangeTileColor(c.bench, c.lock, c.state, 0.5f).a, 1.0f);
  }
  EXPECT_FLOAT_EQ(GetMemberChangeBenchBackColor(true, 0.0f).a, 0.2f);
  EXPECT_FLOAT_EQ(GetMemberChangeBenchBackColor(true, 0.25f).a, 0.8f);
  EXPECT_EQ(GetMemberChangeBenchBackColor(false, 0.25f), engine::Color::White());
}

// A row's list place wins; without one the own half spreads over the dialog's pitch, keeper at
// the left whichever way the side attacks.
TEST(MemberChangeUnitLook, TilesSitAtTheListPlaceElseByTheirPitchPlace) {
  struct Case {
    const char* what;
    Dict slot;
    engine::Vec2 place;
  };
  const Case cases[] = {
      {"list place",
       Dict{{"postion", "MF"}, {"x", 300}, {"y", 100}, {"list_x", 1.5f}, {"list_y", -0.5f}},
       {1.5f, -0.5f}},
      {"keeper attacking right", Dict{{"postion", "GK"}, {"x", 0}, {"y", 340}}, {-3.3f, 0.0f}},
      {"own half's edge", Dict{{"postion", "FW"}, {"x", 525}, {"y", 680}}, {3.3f, 2.15f}},
      {"keeper attacking left", Dict{{"postion", "GK"}, {"x", 1050}, {"y", 340}}, {-3.3f, 0.0f}},
      {"defender attacking left",
       Dict{{"postion", "DF"}, {"x", 900}, {"y", 0}},
       {(150.0f - 262.5f) / 262.5f * 3.3f, 2.15f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FormationData slot;
    ASSERT_EQ(slot.Set(&c.slot), "");
    const engine::Vec2 place = GetMemberChangeTilePlace(slot);
    EXPECT_NEAR(place.x, c.place.x, 1e-4f);
    EXPECT_NEAR(place.y, c.place.y, 1e-4f);
  }
}

}  // namespace
}  // namespace LeagueGame2

// What the substitution tiles show: slot marks by member index, the stamina text and which
// tiles and slots pulse.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/record/Value.h"
#include "match/presentation/substitution/MemberChangeUnitLook.h"
#include "match/sim/FormationData.h"

namespace LeagueGame2 {
namespace {

using UNIT = MemberChange::UNIT_STATE;

TEST(MemberChangeUnitLook, SlotMarksCountDownFromTheKeeper) {
  // The mark is 11 minus the member index: index 0 gives 11, index 5 gives 6 and index 10 gives 1.
  EXPECT_EQ(GetMemberChangeNameText(0, "Aya"), "⑪Aya");
  EXPECT_EQ(GetMemberChangeSlotMark(10), "①");
  EXPECT_EQ(GetMemberChangeSlotMark(5), "⑥");
  // Indexes outside 0 to 10 get a full-width space instead of a number, so the text keeps its
  // width.
  for (int32_t bench : {11, 14, -1}) EXPECT_EQ(GetMemberChangeSlotMark(bench), "\u3000");
  EXPECT_EQ(GetMemberChangeStaminaText(37, 120), "37/120");
}

TEST(MemberChangeUnitLook, OnlyMarkedLockedPitchTilesPulse) {
  struct Case {
    bool bench, lock;
    UNIT state;
    bool pulses;
  };
  // A tile pulses when three things hold together: it is on the pitch, it is locked, and its state
  // is not NONE. The last three rows each break one of them.
  const Case cases[] = {{false, true, UNIT::OUT, true},
                        {false, true, UNIT::IN, true},
                        {false, true, UNIT::NONE, false},
                        {false, false, UNIT::OUT, false},
                        {true, true, UNIT::IN, false}};
  for (const Case& c : cases) {
    // A quarter of a second is the faintest point of the pulse and half a second is full again.
    // The first time tells a pulsing tile from a still one, and the second shows that the pulse
    // returns.
    const engine::Color quarter = GetMemberChangeTileColor(c.bench, c.lock, c.state, 0.25f);
    EXPECT_FLOAT_EQ(quarter.a, c.pulses ? 0.3f : 1.0f);
    EXPECT_FLOAT_EQ(GetMemberChangeTileColor(c.bench, c.lock, c.state, 0.5f).a, 1.0f);
  }
  // The slot's background runs the other way round from the tiles: it starts faint at 0.2 and
  // reaches 0.8 after a quarter of a second.
  EXPECT_FLOAT_EQ(GetMemberChangeBenchBackColor(true, 0.0f).a, 0.2f);
  EXPECT_FLOAT_EQ(GetMemberChangeBenchBackColor(true, 0.25f).a, 0.8f);
  EXPECT_EQ(GetMemberChangeBenchBackColor(false, 0.25f), engine::Color::White());
}

// A row's list place wins; without one the own half spreads over the dialog's pitch, keeper at
// the left whichever way the side attacks, and the formation's width over its height.
TEST(MemberChangeUnitLook, TilesSitAtTheListPlaceElseByTheirPitchPlace) {
  // The formation's edges across the pitch.
  const Dict edge_rows[] = {Dict{{"postion", "DF"}, {"x", 200}, {"y", 0}},
                            Dict{{"postion", "DF"}, {"x", 200}, {"y", 680}}};
  // These two rows fix the formation's width at 0 to 680, so y 680 lands on the edge of the
  // dialog's pitch at 2.0 and y 340 in the middle.
  FormationData edges[2];
  for (int i = 0; i < 2; ++i) ASSERT_EQ(edges[i].Set(&edge_rows[i]), "");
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
      {"own half's edge", Dict{{"postion", "FW"}, {"x", 525}, {"y", 680}}, {3.3f, 2.0f}},
      {"keeper attacking left", Dict{{"postion", "GK"}, {"x", 1050}, {"y", 340}}, {-3.3f, 0.0f}},
      {"defender attacking left",
       Dict{{"postion", "DF"}, {"x", 900}, {"y", 680}},
       {(150.0f - 262.5f) / 262.5f * 3.3f, -2.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FormationData slot;
    ASSERT_EQ(slot.Set(&c.slot), "");
    // Along the pitch, 0 to 525 maps to -3.3 to 3.3. A side attacking left is turned round on both
    // axes first: x 900 becomes 1050 - 900 = 150, giving about -1.41, and y 680 becomes 0, giving
    // -2.0. The list place skips all of this.
    const engine::Vec2 place = GetMemberChangeTilePlace(slot, {&edges[0], &slot, &edges[1]});
    EXPECT_NEAR(place.x, c.place.x, 1e-4f);
    EXPECT_NEAR(place.y, c.place.y, 1e-4f);
  }
  const Dict alone_row{{"postion", "MF"}, {"x", 400}, {"y", 500}};
  FormationData alone;
  ASSERT_EQ(alone.Set(&alone_row), "");
  // A single row has no width to divide by, so it goes to the middle instead of to a place worked
  // out from y 500.
  EXPECT_FLOAT_EQ(GetMemberChangeTilePlace(alone, {&alone}).y, 0.0f) << "a formation of one row";
}

// A 4-4-2 whose middle players stand 120 apart (closer than a tile is tall on the pitch's own
// scale): every tile lies inside the dialog's pitch and none overlaps another, either way round.
TEST(MemberChangeUnitLook, AFormationsTilesNeitherOverlapNorLeaveThePitch) {
  constexpr float kTile = 0.9f;
  // With half a tile added, a centre may reach 3.35 by 2.05. The outermost places, 3.3 and 2.0,
  // just fit.
  constexpr engine::Vec2 kPitchHalf{3.8f, 2.5f};
  // The rows span y 120 to 560, which is 440. Spread over a height of 4, a gap of 120 becomes
  // about 1.09 and clears the 0.9 tile. Over the full 680 it would be about 0.71, and the tiles
  // would overlap.
  const int32_t rows[11][2] = {{40, 340},  {200, 120}, {200, 280}, {200, 400},
                               {200, 560}, {380, 120}, {380, 280}, {380, 400},
                               {380, 560}, {480, 280}, {480, 400}};
  for (const bool attacks_right : {true, false}) {
    SCOPED_TRACE(attacks_right ? "attacking right" : "attacking left");
    // The vector has its full size from the start, because formation keeps pointers to its
    // elements and growing it later would break them.
    std::vector<FormationData> slots(11);
    std::vector<const FormationData*> formation;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      const Dict row{{"postion", "MF"}, {"x", rows[i][0]}, {"y", rows[i][1]}};
      ASSERT_EQ(slots[i].Set(&row), "");
      slots[i].StartupSetPos(attacks_right);
      formation.push_back(&slots[i]);
    }
    // Places are computed in a second loop since each one depends on the width of the whole
    // formation, which must be complete first.
    std::vector<engine::Vec2> places;
    for (const FormationData& slot : slots)
      places.push_back(GetMemberChangeTilePlace(slot, formation));
    for (std::size_t i = 0; i < places.size(); ++i) {
      EXPECT_LE(std::abs(places[i].x) + kTile / 2, kPitchHalf.x) << i;
      EXPECT_LE(std::abs(places[i].y) + kTile / 2, kPitchHalf.y) << i;
      for (std::size_t j = i + 1; j < places.size(); ++j) {
        // Two tiles overlap when they are close on both axes. The midfielders share one x, so for
        // them the y gap alone has to keep the tiles apart.
        const bool overlap = std::abs(places[i].x - places[j].x) < kTile &&
                             std::abs(places[i].y - places[j].y) < kTile;
        EXPECT_FALSE(overlap) << i << " and " << j;
      }
    }
  }
}

}  // namespace
}  // namespace LeagueGame2

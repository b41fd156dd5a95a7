// What the substitution tiles show: slot marks by member index, the stamina text and which
// tiles and slots pulse.
#include <gtest/gtest.h>

#include "match/presentation/substitution/MemberChangeUnitLook.h"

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

}  // namespace
}  // namespace LeagueGame2

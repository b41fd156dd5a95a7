// The weighted action table: its one draw and how it walks the weights, the shown names, and
// the player's action tables built on it.

#include <gtest/gtest.h>

#include <string>

#include "foundation/common/KstRandom.h"
#include "match/sim/Chara.h"
#include "match/sim/event/cmd/EventActList.h"
#include "tests/match/sim/PitchFixture.h"

namespace LeagueGame2 {
namespace {

using testing::PitchTest;

// The value a fresh stream of that seed gives first for [0, sum).
int32_t FirstDraw(int32_t seed, int32_t sum) {
  // A new generator on each call keeps this from moving the stream under test.
  KstRandom r(seed);
  return r.GetRandVal(0, sum);
}

// The pick is checked against an independent first draw from the same seed. The entry of weight 0
// sits between the two real ones, so a walk that stops one step too early or too late would land
// on it.
TEST(ActList, OneDrawWalksTheWeightsInOrder) {
  ActList list;
  list.AddAct(ACT_VAL::OFFENCE_DLIBBLE, 100);
  list.AddAct(ACT_VAL::OFFENCE_LOW_PASS, 0);
  list.AddAct(ACT_VAL::OFFENCE_HI_PASS, 100);
  list.AddAct(ACT_VAL::OFFENCE_NONE, -5);  // counts as 0
  // 100 + 0 + 100 + 0: taking the -5 as it is would give 195 and shift the range of the draw.
  ASSERT_EQ(list.GetCalcSum(), 200);
  bool seen[2] = {false, false};
  for (int32_t seed = 1; seed <= 200; ++seed) {
    KstRandom rand(seed);
    // A second generator on the same seed makes one draw. Equal seeds afterwards show that the
    // selection drew exactly once.
    KstRandom one_draw(seed);
    one_draw.GetRandVal(0, 200);
    const ACT_DATA* act = list.GetSelectActData(rand);
    ASSERT_NE(act, nullptr);
    // Draws 0 to 99 pick the first entry, 100 to 199 the third; weight 0 is never picked.
    const bool first = FirstDraw(seed, 200) < 100;
    seen[first ? 0 : 1] = true;
    EXPECT_EQ(act->_val, first ? ACT_VAL::OFFENCE_DLIBBLE : ACT_VAL::OFFENCE_HI_PASS) << seed;
    EXPECT_EQ(rand.GetRandSeed(), one_draw.GetRandSeed()) << "exactly one draw";
  }
  // Makes sure the 200 seeds reached both entries, as the loop would also pass if one branch never
  // came up.
  EXPECT_TRUE(seen[0] && seen[1]);

  ActList nothing;
  nothing.AddAct(ACT_VAL::DEFENCE_TACKLE, 0);
  KstRandom rand(3);
  // With a total weight of 0 there is nothing to pick, so callers have to expect null.
  EXPECT_EQ(nothing.GetSelectActData(rand), nullptr);
  nothing.Clear();
  EXPECT_EQ(nothing.GetCalcSum(), 0);
}

// An action's own text wins in GetName, while GetCalcTitle keeps to the text of the value. Some
// values have no text at all and give an empty name.
TEST(ActList, NamesComeFromTheGivenTextElseTheValue) {
  const struct {
    ACT_VAL val;
    const char* name;
  } names[] = {
      {ACT_VAL::NONE, ""},
      {ACT_VAL::OFFENCE_DLIBBLE, "Dribble Thru"},
      {ACT_VAL::OFFENCE_LOW_PASS, "Pass"},
      {ACT_VAL::OFFENCE_HI_PASS, "Pass"},
      {ACT_VAL::OFFENCE_SHOOT_SELECT, ""},
      {ACT_VAL::OFFENCE_NONE, ""},
      {ACT_VAL::DEFENCE_SLIDING, "Sliding"},
      {ACT_VAL::DEFENCE_TACKLE, "Tackle"},
      {ACT_VAL::DEFENCE_PASS_CUT, "Intercept"},
      {ACT_VAL::SHOOT_OFFENCE_SHOOT, "Shoot"},
      {ACT_VAL::SHOOT_DEFENCE_PUNCHING, "Punch Save"},
      {ACT_VAL::SHOOT_DEFENCE_CATCH, "Catch"},
      {ACT_VAL::SHOOT_DEFENCE_GALL_POST, ""},
      {ACT_VAL::SHOOT_DEFENCE_SHOOT_MISS, ""},
  };
  for (const auto& n : names) {
    const ACT_DATA act(n.val, nullptr, "");
    EXPECT_EQ(act.GetName(), n.name) << static_cast<int>(n.val);
    EXPECT_EQ(act.GetCalcTitle(), n.name) << static_cast<int>(n.val);
    // Without a skill the event title is the text passed in, whatever the action is.
    EXPECT_EQ(act.GetCalcEventTitle("base"), "base");
    EXPECT_FALSE(act.IsSp());
  }
  ACT_DATA named(ACT_VAL::OFFENCE_HI_PASS, nullptr, "Long ball");
  EXPECT_EQ(named.GetName(), "Long ball");
  // The name given to the action does not reach the title; both kinds of pass are titled "Pass".
  EXPECT_EQ(named.GetCalcTitle(), "Pass");
  EXPECT_TRUE(named.IsVal_Pass() && named.IsVal_HiPass());
  EXPECT_FALSE(ACT_DATA(ACT_VAL::OFFENCE_LOW_PASS, nullptr, "").IsVal_HiPass());
  EXPECT_FALSE(ACT_DATA(ACT_VAL::OFFENCE_DLIBBLE, nullptr, "").IsVal_Pass());
}

TEST_F(PitchTest, PlayerActionTablesPickByPlaceAndDraw) {
  Chara& fw = AddWithAI(false, {300, 340});
  KstRandom rand(5);
  // The goal is 750 away from the forward, so a range of 2000 covers it and 0 does not. Out of
  // range, a target ahead leads to the dribble, and with neither the result is OFFENCE_NONE.
  const struct {
    float shoot_range;
    bool target_hit;
    ACT_VAL want;
  } offence[] = {{2000.0f, false, ACT_VAL::OFFENCE_SHOOT_SELECT},
                 {0.0f, true, ACT_VAL::OFFENCE_DLIBBLE},
                 {0.0f, false, ACT_VAL::OFFENCE_NONE}};
  for (const auto& c : offence) {
    fw.SetShootRangeBase(c.shoot_range);
    EXPECT_EQ(GetCalcOffenceActData(fw, false, c.target_hit, rand)._val, c.want);
  }
  EXPECT_EQ(GetCalcDefenceActData(fw, false, rand)._val, ACT_VAL::DEFENCE_SLIDING);
  EXPECT_EQ(GetCalcOffenceShootActData(fw, false, false, rand).GetName(), "Shoot");

  // A keeper's save: punch for draws below 100 of 200, else catch; no skill to play.
  Chara& gk = Add(false, {50, 340}, true);
  for (int32_t seed = 1; seed <= 20; ++seed) {
    // The keeper's choice starts from the same seed as FirstDraw, so its first draw is the value
    // compared below.
    KstRandom r(seed);
    const ACT_DATA save = GetCalcDefenceShootActData(gk, r);
    EXPECT_EQ(save._val, FirstDraw(seed, 200) < 100 ? ACT_VAL::SHOOT_DEFENCE_PUNCHING
                                                    : ACT_VAL::SHOOT_DEFENCE_CATCH)
        << seed;
    EXPECT_FALSE(save.IsSp());
  }
}

}  // namespace
}  // namespace LeagueGame2

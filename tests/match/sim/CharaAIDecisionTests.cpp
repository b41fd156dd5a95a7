/*
 * Checks the AI's choices to shoot, use a skill or pass by placing characters on the fixture's
 * pitch and comparing the answer and, where chance may enter, the random seed. An unchanged seed
 * means a fixed rule decided; a moved one means a draw was spent. Where a draw decides, the test
 * replays the stream from a seed saved earlier, so the save has to come before the call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/common/KstRandom.h"
#include "match/sim/Chara.h"
#include "match/sim/ai/CharaAI.h"
#include "tests/match/sim/PitchFixture.h"

namespace LeagueGame2 {
namespace {

using testing::PitchTest;
using V = std::vector<Chara*>;

// The outcome of the n-th per-cent draw (from 0) of the fixture's stream.
bool NthPercentDraw(int32_t seed, int n, int32_t per) {
  KstRandom r(seed);
  // Earlier draws are thrown away using the same range. With n = 1 and per = 50, one value is
  // skipped and the second is compared with 50.
  for (int i = 0; i < n; ++i) r.GetRandVal(0, 100);
  return r.GetRandVal(0, 100) < per;
}

TEST_F(PitchTest, ShootDecisionByDistanceAndWhoIsAhead) {
  Chara& me = AddWithAI(false, {850, 340});
  me.SetShootRangeBase(300.0f);  // 0.7 x = 210, 0.8 x = 240 from the goal at 200
  const int32_t seed = league.rand.GetRandSeed();
  EXPECT_TRUE(me.GetCharaAI()->IsTryShoot());  // furthest forward, within 0.8
  me.SetPos({800, 340});                       // 250 away
  EXPECT_FALSE(me.GetCharaAI()->IsTryShoot());
  EXPECT_EQ(league.rand.GetRandSeed(), seed);  // no draw for the furthest forward
  AddWithAI(false, {900, 100});                // a team mate further on
  const bool drawn = me.GetCharaAI()->IsTryShoot();
  // With a mate further forward, 250 away is no longer a plain refusal: an 80 per cent draw
  // decides, replayed from the still unmoved seed.
  EXPECT_EQ(drawn, NthPercentDraw(seed, 0, 80));
  me.SetPos({850, 340});
  const int32_t after = league.rand.GetRandSeed();
  EXPECT_TRUE(me.GetCharaAI()->IsTryShoot());  // within 0.7: no draw
  EXPECT_EQ(league.rand.GetRandSeed(), after);
  Chara& keeper = AddWithAI(false, {1000, 340}, "GK");
  EXPECT_FALSE(keeper.GetCharaAI()->IsTryShoot());
}

TEST_F(PitchTest, SkillDecisionSwitchForTheUserRatesForTheOpponent) {
  Chara& user = AddWithAI(false, {500, 340});
  Chara& enemy = AddWithAI(true, {500, 340});
  const int32_t seed = league.rand.GetRandSeed();
  EXPECT_FALSE(user.GetCharaAI()->IsTrySkill());
  league.skill_switch = true;
  league.league_ai_skill_use_per = 100;
  EXPECT_TRUE(user.GetCharaAI()->IsTrySkill());
  EXPECT_EQ(league.rand.GetRandSeed(), seed);
  EXPECT_TRUE(enemy.GetCharaAI()->IsTrySkill());  // 100 %: still one draw
  league.league_ai_skill_use_per = 0;
  EXPECT_FALSE(enemy.GetCharaAI()->IsTrySkill());
  // The opponent's two calls cost one draw each, at 100 and at 0 per cent alike.
  EXPECT_EQ(league.rand.GetRandSeed(), testing::SeedAfterDraws(seed, 2));
}

TEST_F(PitchTest, AttackListsFollowTheBallAndTheWing) {
  Chara& me = AddWithAI(false, {500, 340});
  Chara& up = AddWithAI(false, {600, 100});
  Chara& down = AddWithAI(false, {600, 600});
  Chara& behind = AddWithAI(false, {400, 150});
  CharaAI& ai = *me.GetCharaAI();
  league.ball_pos = {500, 340, 0};  // a 0.48
  EXPECT_EQ(ai.CreatePassListAttack(true), V({&up, &down}));
  league.strategy[0] = 1;  // the upper wing
  EXPECT_EQ(ai.CreatePassListAttack(true), V({&up}));
  EXPECT_EQ(ai.CreatePassListAttack(false), V({&up, &down}));
  EXPECT_EQ(ai.CreatePassListDefence(), V({&up, &behind}));
  EXPECT_EQ(ai.CreatePassListBack(), V({&behind}));
  league.strategy[0] = 2;
  EXPECT_EQ(ai.CreatePassListDefence(), V({&down}));
  up.SetPos({600, 300});
  down.SetPos({600, 400});
  // A wing with nobody on it gives no list at all, not an empty one, so a caller must test for a
  // value first.
  EXPECT_FALSE(ai.CreatePassListAttack(true).has_value());  // nobody on the lower wing
  league.strategy[0] = 0;
  // Deep: the receivers in shoot range, whatever their safety or direction.
  behind.SetShootRangeBase(1200.0f);
  // x 900 of 1050 puts a at about 0.86. `behind` is some 677 from the goal at (1050, 340), within
  // its 1200 range, so it is listed even with an opponent 10 away.
  league.ball_pos = {900, 340, 0};
  AddWithAI(true, {410, 150});  // presses `behind`
  EXPECT_EQ(ai.CreatePassListAttack(true), V({&behind}));
}

TEST_F(PitchTest, CornerKickReceiversByPlaceThenThePlainChoice) {
  Chara& taker = AddWithAI(false, {1050, 0});
  Chara& far = AddWithAI(false, {500, 600});  // beyond 440: skipped without a draw
  Chara& a = AddWithAI(false, {1000, 300});
  Chara& b = AddWithAI(false, {950, 340});
  const int32_t seed = league.rand.GetRandSeed();
  Chara* got = taker.GetCharaAI()->GetCalcPassChara_CornerKick({&far, &a, &b});
  Chara* expected = NthPercentDraw(seed, 0, 80) ? &a : nullptr;
  // The second draw is spent only after the first fails, so `b` reads draw 1. That `a` reads draw
  // 0 shows `far` took none.
  if (expected == nullptr && NthPercentDraw(seed, 1, 50)) expected = &b;
  if (expected != nullptr) {
    EXPECT_EQ(got, expected);
  } else {
    EXPECT_NE(got, &far);
  }
}

TEST_F(PitchTest, ForwardOnALoneRunKeepsTheBall) {
  Chara& fw = AddWithAI(false, {600, 340}, "FW", 1.0f, "FW");
  AddWithAI(false, {500, 340}, "MF", 1.0f, "MF");
  AddWithAI(true, {900, 300}, "DF", 1.0f, "DF");
  GiveBall(fw);
  const int32_t seed = league.rand.GetRandSeed();
  // Null means keep the ball: the one mate is behind and the opponent ahead is a defender. The
  // rule settles it before any draw.
  EXPECT_EQ(fw.GetCharaAI()->GetCalcPassChara(), nullptr);
  EXPECT_EQ(league.rand.GetRandSeed(), seed);
}

}  // namespace
}  // namespace LeagueGame2

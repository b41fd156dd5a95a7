#include <gtest/gtest.h>

#include <cmath>
#include "foundation/record/Value.h"

#include "match/sim/Ball.h"
#include "match/sim/Chara.h"
#include "match/sim/ai/CharaAI.h"
#include "match/sim/ai/TeamAI.h"
#include "tests/match/sim/PitchFixture.h"

namespace LeagueGame2 {
namespace {

using testing::PitchTest;

TEST_F(PitchTest, PressesWithinReachOrAsTheSidesNearest) {
  Chara& me = AddWithAI(false, {500, 300});
  Chara& mate = AddWithAI(false, {590, 300});
  league.ball_pos = {560, 300, 0};  // exactly 60 from my base: a loose ball
  me.Update_PreMove();
  EXPECT_TRUE(me.GetCharaAI()->IsAttackMove());
  EXPECT_EQ(me.GetTargetPos(), engine::Vec2(560, 300));
  EXPECT_EQ(league.team_ai[0].GetDefenceCharaAry()[0], &me);

  league.ball_pos = {560.5f, 300, 0};  // out of reach, and the mate is nearer
  me.Update_PreMove();
  EXPECT_FALSE(me.GetCharaAI()->IsAttackMove());
  EXPECT_EQ(me.GetTargetPos(), engine::Vec2(500, 300));
  mate.SetStopCnt(10);  // a standing mate does not count
  me.Update_PreMove();
  EXPECT_TRUE(me.GetCharaAI()->IsAttackMove());

  league.ball_holder = &mate;  // the own side's ball: nobody presses
  me.Update_PreMove();
  EXPECT_FALSE(me.GetCharaAI()->IsAttackMove());
}

TEST_F(PitchTest, KeeperNeverPressesThroughTheBaseCheck) {
  Chara& keeper = AddWithAI(false, {50, 340}, "GK");
  league.ball_pos = {60, 340, 0};
  keeper.Update_PreMove();
  EXPECT_FALSE(keeper.GetCharaAI()->IsAttackMove());
  EXPECT_EQ(keeper.GetTargetPos(), engine::Vec2(50, 340));
}

TEST_F(PitchTest, RosterKeepsTheNewcomerAndTheNearerOfTheEarlier) {
  Chara& a = AddWithAI(false, {100, 100});
  Chara& b = AddWithAI(false, {100, 500});
  Chara& c = AddWithAI(false, {900, 300});
  Chara& holder = AddWithAI(true, {100, 300});
  TeamAI& roster = league.team_ai[0];
  league.ball_holder = &holder;
  roster.AddDefenceChara(&a);
  roster.AddDefenceChara(&b);
  roster.AddDefenceChara(&c);  // a and b equally far: the later slot gives way
  EXPECT_EQ(roster.GetDefenceCharaAry(), (TeamAI::DefenceAry{&a, &c}));
  roster.Update();
  EXPECT_EQ(roster.GetDefenceCharaNum(), 0);
  EXPECT_EQ(c.GetTargetPos(), engine::Vec2(100, 300));

  // A loose ball: the distance is measured from the ball.
  league.ball_holder = nullptr;
  league.ball_pos = {100, 150, 0};
  roster.AddDefenceChara(&a);
  roster.AddDefenceChara(&b);
  roster.AddDefenceChara(&c);
  EXPECT_EQ(roster.GetDefenceCharaAry(), (TeamAI::DefenceAry{&a, &c}));
  roster.RemoveDefenceChara(&c);
  EXPECT_EQ(roster.GetFreeIndex(), 1);
}

TEST_F(PitchTest, AdvanceLockRunsForTheDribbleTargetByTheGameSpeed) {
  Chara& me = AddWithAI(false, {500, 300});
  league.ball_pos = {505, 300, 0};  // would press otherwise
  me.SetAdvanceLock(4);
  me.Update_PreMove();
  // The press is decided but the lock keeps the target and the roster.
  EXPECT_EQ(me.GetTargetPos(), engine::Vec2(1050, 340));
  EXPECT_TRUE(me.GetCharaAI()->IsAttackMove());
  EXPECT_EQ(league.team_ai[0].GetDefenceCharaNum(), 0);
  league.speed_rate = 3.0f;
  me.Update_PreMove();  // 3 then 0 left
  EXPECT_FALSE(me.GetCharaAI()->IsAdvanceLock());
  EXPECT_EQ(me.GetTargetPos(), engine::Vec2(1050, 340));
  me.Update_PreMove();
  EXPECT_EQ(me.GetTargetPos(), engine::Vec2(505, 300));
}

TEST_F(PitchTest, DribbleTargetNearTheGoalLineDrawsOnlyUnderTheAI) {
  Chara& user = AddWithAI(false, {1020, 300});
  Chara& enemy = AddWithAI(true, {30, 300});
  const int32_t seed = league.rand.GetRandSeed();
  EXPECT_EQ(user.GetCharaAI()->GetCalcDribbleTargetPos(), engine::Vec2(1050, 340));
  EXPECT_EQ(league.rand.GetRandSeed(), seed);
  const engine::Vec2 p = enemy.GetCharaAI()->GetCalcDribbleTargetPos();
  EXPECT_NE(league.rand.GetRandSeed(), seed);
  EXPECT_NE(p, engine::Vec2(0, 340));
}

TEST_F(PitchTest, OnsideClampOfTheHoldersTeamMates) {
  Chara& own_keeper = AddWithAI(false, {50, 340}, "GK");
  Chara& holder = AddWithAI(false, {600, 300});
  Chara& runner = AddWithAI(false, {700, 300});
  AddWithAI(true, {1040, 340}, "GK");
  Chara& line = AddWithAI(true, {800, 340});  // nearest to its keeper
  AddWithAI(true, {500, 100});
  league.ball_holder = &holder;
  struct Case {
    float holder_x;
    engine::Vec2 target;
    engine::Vec2 expected;
  };
  const Case cases[] = {
      {600, {1000, 300}, {775, 300}},  // line player ahead of the holder
      {850, {1000, 300}, {825, 300}},  // the holder is the line
      {600, {10, 700}, {75, 680}},     // no further back than 25 before the own keeper
      {600, {400, 200}, {400, 200}},
  };
  for (const Case& c : cases) {
    holder.SetPos({c.holder_x, 300});
    EXPECT_EQ(runner.GetCharaAI()->GetCalcClampTargetPos(c.target), c.expected) << c.holder_x;
  }
  // The holder himself, a keeper and a loose ball are not clamped.
  Ball ball;
  holder.SetBall(&ball);
  EXPECT_EQ(holder.GetCharaAI()->GetCalcClampTargetPos({1000, 300}), engine::Vec2(1000, 300));
  holder.SetBall(nullptr);
  EXPECT_EQ(own_keeper.GetCharaAI()->GetCalcClampTargetPos({1000, 300}), engine::Vec2(1000, 300));
  league.ball_holder = &line;
  EXPECT_EQ(runner.GetCharaAI()->GetCalcClampTargetPos({1000, 300}), engine::Vec2(1000, 300));

  // The movement step passes its target through the clamp.
  league.ball_holder = &holder;
  holder.SetPos({600, 300});
  runner.SetSpeed(1.0f);
  runner.SetTergetPos({1000, 300});
  runner.Update_Move(false);
  EXPECT_EQ(runner.GetTargetPos(), engine::Vec2(775, 300));
}

TEST_F(PitchTest, TryTargetAvoidsTheCrowdedDirection) {
  Chara& me = AddWithAI(false, {500, 340});
  const engine::Vec2 target{900, 340};
  // Nobody around: straight on, 100 ahead.
  engine::Vec2 p = me.GetCharaAI()->GetCalcTryTargetPos(false, target);
  EXPECT_NEAR(p.x, 600.0f, 1e-3f);
  EXPECT_NEAR(p.y, 340.0f, 1e-3f);
  // An opponent below the straight line: +25 degrees (y grows) is as crowded, -25 is free.
  AddWithAI(true, {650, 500});
  p = me.GetCharaAI()->GetCalcTryTargetPos(false, target);
  EXPECT_NEAR(p.x, 500.0f + 100.0f * std::cos(-25.0f * engine::kDeg2Rad), 1e-3f);
  EXPECT_LT(p.y, 340.0f);
  // Deep in the attacked half the player goes straight whatever the crowd.
  me.SetPos({1030, 340});
  p = me.GetCharaAI()->GetCalcTryTargetPos(false, {1200, 340});
  EXPECT_NEAR(p.y, 340.0f, 1e-3f);
}

TEST_F(PitchTest, SafeMeansNoOpponentAheadWithinRange) {
  Chara& me = AddWithAI(false, {500, 340});
  Chara& other = AddWithAI(true, {570, 340});
  struct Case {
    engine::Vec2 other_pos;
    bool safe;
  };
  const Case cases[] = {
      {{570, 340}, false},  // exactly the range away, ahead
      {{571, 340}, true},   // beyond the range
      {{500, 300}, true},   // abreast: at a right angle to the goal direction
      {{450, 340}, true},   // behind
  };
  for (const Case& c : cases) {
    other.SetPos(c.other_pos);
    EXPECT_EQ(me.GetCharaAI()->IsSafe(70.0f), c.safe) << c.other_pos.x << "," << c.other_pos.y;
  }
}

TEST_F(PitchTest, BasePositionHelpersAndRecord) {
  Chara& me = AddWithAI(true, {500, 300}, "MF", 0.8f);
  CharaAI& ai = *me.GetCharaAI();
  league.ball_pos = {500, 400, 0};
  EXPECT_EQ(ai.GetCaleBasePos_Ball(0.0f), engine::Vec2(500, 300));
  EXPECT_EQ(ai.GetCaleBasePos_Ball(100.0f), engine::Vec2(500, 380));
  EXPECT_EQ(ai.GetCaleBasePos_Ball(200.0f), engine::Vec2(500, 400));  // not past the ball
  EXPECT_EQ(ai.GetCaleBasePos_OffsetX(100.0f), engine::Vec2(400, 300));
  EXPECT_EQ(ai.GetCaleBasePos_OffsetXRate(0.5f), engine::Vec2(-525, 300));

  Dict record = ai.CreateDictionary();
  EXPECT_FLOAT_EQ(record.Find("individual_val")->TryGetFloat().value(), 0.8f);
  EXPECT_EQ(ai.SetData_fromMetaObj(Dict{}), "");
  EXPECT_FLOAT_EQ(ai.GetIndividualVal(), 0.8f);
  Dict text;
  text.Set("individual_val", "0.9");
  EXPECT_EQ(ai.SetData_fromMetaObj(text), "");
  EXPECT_FLOAT_EQ(ai.GetIndividualVal(), 0.9f);
  text.Set("individual_val", "fast");
  EXPECT_NE(ai.SetData_fromMetaObj(text), "");
  EXPECT_FLOAT_EQ(ai.GetIndividualVal(), 0.9f);
}

}  // namespace
}  // namespace LeagueGame2

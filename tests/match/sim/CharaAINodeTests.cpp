/*
 * Runs the side attack and its waiting shooter as strategies set on a character's AI, from the
 * base position they impose to the moment they end. Update_PreMove carries the base position into
 * the movement target and drops a node whose ball condition no longer holds, while StepAINode does
 * the search for a receiver. Tests therefore call the one whose effect they check, after changing
 * the pitch.
 */
#include <gtest/gtest.h>

#include <memory>

#include "match/sim/Chara.h"
#include "match/sim/ai/CharaAI.h"
#include "match/sim/ai/CharaAINode.h"
#include "tests/match/sim/PitchFixture.h"

namespace LeagueGame2 {
namespace {

using testing::PitchTest;

TEST_F(PitchTest, SideAttackRunsToTheCornerThenFindsAReceiver) {
  Chara& holder = AddWithAI(false, {800, 100});
  Chara& stopped = AddWithAI(false, {980, 340});
  Chara& tired = AddWithAI(false, {990, 300});
  GiveBall(holder);
  // The range covers the whole pitch, so a refused shot below can come only from the running
  // strategy, not from distance.
  holder.SetShootRangeBase(2000.0f);
  CharaAI& ai = *holder.GetCharaAI();
  ai.SetStrategy(std::make_unique<CharaAINode_SideAttack>(true));
  EXPECT_EQ(ai.GetBasePos(), engine::Vec2(1050, 0));
  EXPECT_FALSE(holder.IsShootRange(false, 1.0f));  // no shot on the run to the corner
  league.ai_ver2 = true;
  EXPECT_TRUE(holder.IsShootRange(false, 1.0f));
  league.ai_ver2 = false;
  holder.Update_PreMove();
  EXPECT_EQ(holder.GetTargetPos(), engine::Vec2(1050, 0));

  holder.SetPos({1020, 40});  // exactly 50 from the corner: arrived
  stopped.SetStopCnt(5);
  tired.SetStamina(0);
  ai.StepAINode();
  // Both mates stand near the goal, but one is stopped and the other has no stamina, so the node
  // keeps waiting instead of ending without a receiver.
  EXPECT_TRUE(ai.IsAiNodeType<CharaAINode_SideAttack>());  // nobody fit near the goal
  Chara& runner = AddWithAI(false, {1000, 540});           // 200 from the aim point (1000, 340)
  ai.StepAINode();
  EXPECT_FALSE(ai.IsAiNodeType<CharaAINode_SideAttack>());
  EXPECT_EQ(ai.GetRequestPass(), &runner);
  EXPECT_EQ(ai.GetText(), "CharaAI\nnode:null");
}

TEST_F(PitchTest, SideAttackEndsWhenTheHolderLosesTheBall) {
  Chara& holder = AddWithAI(false, {500, 300});
  GiveBall(holder);
  CharaAI& ai = *holder.GetCharaAI();
  ai.SetStrategy(std::make_unique<CharaAINode_SideAttack>(false));
  EXPECT_EQ(ai.GetBasePos(), engine::Vec2(1050, 680));
  EXPECT_EQ(ai.GetText(), "CharaAI\nCharaAINode_SideAttack");
  // Possession is recorded on the character and on the league, so both are cleared to make the
  // ball loose.
  holder.SetBall(nullptr);
  league.ball_holder = nullptr;
  league.ball_pos = {500, 500, 0};
  holder.Update_PreMove();
  EXPECT_FALSE(ai.IsAiNodeType<CharaAINode_SideAttack>());
  EXPECT_EQ(ai.GetBasePos(), engine::Vec2(500, 400));  // reset: 100 towards the ball
}

TEST_F(PitchTest, ShooterDrawsItsWaitingPointOnceAndEndsWithTheBall) {
  Chara& shooter = AddWithAI(true, {400, 300});
  CharaAI& ai = *shooter.GetCharaAI();
  const int32_t seed = league.rand.GetRandSeed();
  ai.SetStrategy(std::make_unique<CharaAINode_SideAttake_Shooter>());
  EXPECT_EQ(league.rand.GetRandSeed(), testing::SeedAfterDraws(seed, 2));
  const engine::Vec2 wait = ai.GetBasePos();
  // This side attacks x = 0, so the waiting point lies around (80, 340), at most 70 away; the
  // small extra allows for float rounding.
  EXPECT_LE((wait - engine::Vec2{80, 340}).Length(), 70.0f + 1e-3f);
  for (int frame = 0; frame < 3; ++frame) {
    shooter.Update_PreMove();
    ai.StepAINode();
  }
  // Three frames later the point and the seed are unchanged: a redraw each frame would make the
  // shooter wander and shift later random results.
  EXPECT_EQ(ai.GetBasePos(), wait);
  EXPECT_EQ(shooter.GetTargetPos(), wait);
  EXPECT_EQ(league.rand.GetRandSeed(), testing::SeedAfterDraws(seed, 2));
  GiveBall(shooter);
  shooter.Update_PreMove();
  EXPECT_FALSE(ai.IsAiNodeType<CharaAINode_SideAttake_Shooter>());
}

}  // namespace
}  // namespace LeagueGame2

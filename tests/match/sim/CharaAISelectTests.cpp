/*
 * Checks which of the offered command nodes a player's AI picks, and how many random numbers the
 * pick uses up. Tests place players through the fixture, offer stub nodes to GetSelectCmdNode and,
 * where chance decides, rebuild the expected answer from the seed read just before the call. The
 * stream belongs to the league and is shared, so one draw more or less would shift whatever is
 * drawn after it. The last two tests leave the nodes aside and check the arche mode condition and
 * its choice of a pass receiver.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/common/KstRandom.h"
#include "match/sim/Chara.h"
#include "match/sim/ai/CharaAI.h"
#include "tests/match/sim/PitchFixture.h"
#include "tests/match/sim/SkillFixtures.h"

namespace LeagueGame2 {
namespace {

using testing::FakeCmdNode;
using testing::PitchTest;
using testing::SeedAfterDraws;
using T = CMD_TYPE;
using List = CharaAI::CmdNodeList;

// Command panels offer nodes of different classes; the choice keeps one per class.
template <int Kind>
struct Node : FakeCmdNode {
  using FakeCmdNode::FakeCmdNode;
};

// The outcome of the n-th per-cent draw (from 0) of a stream.
bool NthPercentDraw(int32_t seed, int n, int32_t per) {
  // Replays the stream on a generator of its own, so asking does not advance the league's. The
  // upper bound is not drawn: per = 50 is true for 0 to 49, and per = 5 for 0 to 4. With n = 0 the
  // loop is skipped and the first draw decides.
  KstRandom r(seed);
  for (int i = 0; i < n; ++i) r.GetRandVal(0, 100);
  return r.GetRandVal(0, 100) < per;
}

TEST_F(PitchTest, KeeperCatchOrPunchOnOneDrawThenOnePick) {
  league.ai_ver2 = true;
  Chara& gk = AddWithAI(false, {50, 340}, "GK", 1.0f, "GK");
  const Node<1> catch_node({T::KEEPER_CATCH});
  const Node<2> punch_node({T::KEEPER_PUNCHING});
  // Has to be read before the choice, which moves the seed on.
  const int32_t seed = league.rand.GetRandSeed();
  const CmdNode* got = gk.GetCharaAI()->GetSelectCmdNode(nullptr, {&catch_node, &punch_node}, true);
  EXPECT_EQ(got,
            NthPercentDraw(seed, 0, 50) ? static_cast<const CmdNode*>(&catch_node) : &punch_node);
  // One draw decides between catching and punching and one picks the node. The pick costs its draw
  // even though a single node of the chosen kind is on offer.
  EXPECT_EQ(league.rand.GetRandSeed(), SeedAfterDraws(seed, 2));
}

TEST_F(PitchTest, KeeperWithOnlyACatchSkillAlwaysCatches) {
  league.ai_ver2 = true;
  league.skill_switch = true;
  Chara& gk = AddWithAI(false, {50, 340}, "GK", 1.0f, "GK");
  const auto skill = testing::ActiveSkill(1, SkillDataActive::SKILL_TYPE::KEEPER_CATCH, 1, 0);
  const Node<1> catch_skill({T::KEEPER_CATCH, T::SKILL}, skill->ActiveData());
  const Node<2> punch_node({T::KEEPER_PUNCHING});
  // Repeated because one catch could be luck: on the even draw of the test above, five in a row
  // would still come up once in 32. The punch is offered first, so taking the first node would
  // fail as well.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(gk.GetCharaAI()->GetSelectCmdNode(nullptr, {&punch_node, &catch_skill}, true),
              &catch_skill);
  }
}

TEST_F(PitchTest, SlidingByPassAgainstDribbleOnOneDraw) {
  league.ai_ver2 = true;
  Chara& df = AddWithAI(false, {300, 340});
  df.SetPassBase(80);
  df.SetDribbleBase(20);  // pass above dribble: slides on 5 %
  const Node<1> sliding({T::SLIDING});
  const Node<2> standby({T::PASS_CUT_STANDBY});
  const int32_t seed = league.rand.GetRandSeed();
  const CmdNode* got = df.GetCharaAI()->GetSelectCmdNode(nullptr, {&sliding, &standby}, false);
  EXPECT_EQ(got, NthPercentDraw(seed, 0, 5) ? static_cast<const CmdNode*>(&sliding) : &standby);
  EXPECT_EQ(league.rand.GetRandSeed(), SeedAfterDraws(seed, 2));
}

TEST_F(PitchTest, NothingToChooseFallsBackWithoutAnExtraDraw) {
  league.ai_ver2 = true;
  Chara& mf = AddWithAI(false, {300, 340});
  const auto skill = testing::ActiveSkill(2, SkillDataActive::SKILL_TYPE::PASS, 1, 0);
  const Node<1> skill_only({T::SKILL, T::PASS}, skill->ActiveData());
  const int32_t seed = league.rand.GetRandSeed();
  // Skills not allowed and only a skill node offered: the first offered node.
  EXPECT_EQ(mf.GetCharaAI()->GetSelectCmdNode(nullptr, {&skill_only}, false), &skill_only);
  // The fallback must leave the stream alone, unlike a real pick, which costs a draw even for one
  // candidate.
  EXPECT_EQ(league.rand.GetRandSeed(), seed);
  // An empty offer has no first node to fall back on, so the answer is null.
  EXPECT_EQ(mf.GetCharaAI()->GetSelectCmdNode(nullptr, {}, true), nullptr);
}

TEST_F(PitchTest, OlderAiShootsWhenCloseAndTakesTheFirstSkillShot) {
  Chara& fw = AddWithAI(false, {900, 340});
  fw.SetShootRangeBase(300.0f);  // 150 from the goal: within 0.8 x 300
  league.skill_switch = true;
  const auto skill = testing::ActiveSkill(3, SkillDataActive::SKILL_TYPE::SHOOT, 1, 0);
  const Node<1> shoot_a({T::SHOOT});
  const Node<1> shoot_b({T::SHOOT});
  const Node<2> skill_a({T::SKILL, T::SHOOT}, skill->ActiveData());
  const Node<2> skill_b({T::SKILL, T::SHOOT}, skill->ActiveData());
  // A plain shot stands before the first skill, so getting skill_a shows that an allowed skill
  // goes ahead of the offered order, and that the earlier of two skills wins.
  const List offered = {&shoot_a, &skill_a, &shoot_b, &skill_b};
  EXPECT_EQ(fw.GetCharaAI()->GetSelectCmdNode(nullptr, offered, true), &skill_a);
  const int32_t seed = league.rand.GetRandSeed();
  const CmdNode* plain = fw.GetCharaAI()->GetSelectCmdNode(nullptr, offered, false);
  // Without skills two plain shots remain and the draw decides between them, so either is right.
  EXPECT_TRUE(plain == &shoot_a || plain == &shoot_b);
  EXPECT_EQ(league.rand.GetRandSeed(), SeedAfterDraws(seed, 1));  // the pick only
}

TEST_F(PitchTest, DribbleSkillKeepsTheBallLessOftenAtEachEncounter) {
  league.ai_ver2 = true;
  Chara& fw = AddWithAI(false, {300, 340});
  fw.SetSkillList({testing::ActiveSkill(4, SkillDataActive::SKILL_TYPE::DRIBBLE, 1, 10)});
  GiveBall(fw);
  const Node<1> dribble({T::DRIBBLE});
  const Node<2> pass({T::PASS});
  CharaAI& ai = *fw.GetCharaAI();
  // No receiver and no skill offered: the dribble table either way; the count goes up at
  // every encounter while the player keeps the ball.
  for (int encounter = 1; encounter <= 3; ++encounter) {
    EXPECT_EQ(ai.GetSelectCmdNode(nullptr, {&dribble, &pass}, true), &dribble);
    EXPECT_EQ(ai.GetDribbleKeepCnt(), encounter);
  }
  // Possession is recorded twice, in the player's ball link and in the league's holder. Both are
  // cleared before the update, after which the count must start again from zero.
  fw.SetBall(nullptr);
  league.ball_holder = nullptr;
  fw.Update_PreMove();
  EXPECT_EQ(ai.GetDribbleKeepCnt(), 0);
}

TEST_F(PitchTest, ArcheModeOnlyForFieldPlayersOfAUserSideThatIsNotBehind) {
  league.arche_mode = true;
  league.arche_event = true;
  Chara& mf = AddWithAI(false, {300, 340});
  Chara& gk = AddWithAI(false, {50, 340}, "GK", 1.0f, "GK");
  Chara& enemy = AddWithAI(true, {700, 340});
  struct Case {
    bool second_half;
    int32_t mine;
    int32_t theirs;
    bool arche;
  };
  // In the first half a level score is enough: 0-0 passes and 0-1 does not. In the second half the
  // side has to lead: 1-1 fails and 2-1 passes.
  const Case cases[] = {
      {false, 0, 0, true}, {false, 0, 1, false}, {true, 1, 1, false}, {true, 2, 1, true}};
  for (const Case& c : cases) {
    league.second_half = c.second_half;
    league.score[0] = c.mine;
    league.score[1] = c.theirs;
    EXPECT_EQ(mf.GetCharaAI()->tmp_IsArcheLuneAi(), c.arche) << c.mine << "-" << c.theirs;
    // Asked on every row, also on those where the midfielder passes, so the refusal comes from the
    // position or the side and not from the score.
    EXPECT_FALSE(gk.GetCharaAI()->tmp_IsArcheLuneAi());
    EXPECT_FALSE(enemy.GetCharaAI()->tmp_IsArcheLuneAi());
  }
  // The last row left the second half and one goal against in place. At 5-1 the score would allow
  // the mode, so the event flag alone turns it off.
  league.arche_event = false;
  league.score[0] = 5;
  EXPECT_FALSE(mf.GetCharaAI()->tmp_IsArcheLuneAi());
}

TEST_F(PitchTest, ArcheReceiverLateInTheHalfIsTheOneWithAShootSkill) {
  Chara& me = AddWithAI(false, {300, 340});
  Chara& fresh = AddWithAI(false, {400, 340});
  Chara& shooter = AddWithAI(false, {450, 200});
  shooter.SetStamina(10);
  shooter.SetSkillList({testing::ActiveSkill(5, SkillDataActive::SKILL_TYPE::SHOOT, 1, 5)});
  shooter.SetShootRangeBase(2000.0f);  // after the skills, which derive it from the bases
  league.turn_progress = 0.6f;         // the plain pass list, scored by stamina
  EXPECT_EQ(me.GetCharaAI()->tmp_GetCalcPassChara_Arche(), &fresh);
  // Nothing but the progress changes between the two calls. The shooter, held back by a stamina of
  // 10 before, now wins; he stands about 616 from the goal, well inside his range of 2000.
  league.turn_progress = 0.92f;
  EXPECT_EQ(me.GetCharaAI()->tmp_GetCalcPassChara_Arche(), &shooter);
}

}  // namespace
}  // namespace LeagueGame2

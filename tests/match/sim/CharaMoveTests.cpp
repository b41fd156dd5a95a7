/*
 * Checks how a player moves and how he reads the pitch: steps, freezing, the warp, searches for
 * team mates, pass lists, offside and the geometry of the two sides. Players join one shared
 * league, whose ball position, ball holder and game speed the tests set directly. The user side
 * attacks towards x = 1050 and the other side towards x = 0, on a pitch 680 wide. The order in
 * which players are added matters, since ties and the order of pass lists follow it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/record/Value.h"
#include "match/sim/Chara.h"
#include "match/sim/FormationData.h"
#include "tests/match/sim/PitchFixture.h"

namespace LeagueGame2 {
namespace {

using testing::PitchTest;

TEST_F(PitchTest, StepIsFullLengthAndNoneWithinFive) {
  Chara& c = Add(false, {100, 100});
  // The step is the speed times 2.2. A target 3 away is within five and causes no move, while one
  // 6 away gets the whole step of 8, from 100 to 108.
  c.SetSpeed(8.0f / 2.2f);  // step 8
  c.SetTergetPos({103, 100});
  c.Update_Move(false);
  EXPECT_EQ(c.GetPos(), engine::Vec2(100, 100));
  c.SetTergetPos({106, 100});
  c.Update_Move(false);
  EXPECT_NEAR(c.GetPos().x, 108.0f, 1e-4f);  // 2 past the target
  EXPECT_EQ(c.GetPosOld(), engine::Vec2(100, 100));
  c.SetTergetPos({2000, 100});
  // 200 steps of 8 would run far past the pitch, so the player has to end exactly on the line at
  // 1050 although his target lies at 2000.
  for (int i = 0; i < 200; ++i) c.Update_Move(false);
  EXPECT_EQ(c.GetPos().x, 1050.0f);
}

TEST_F(PitchTest, StopCountRunsDownByTheGameSpeed) {
  Chara& c = Add(false, {100, 100});
  c.SetSpeed(1.0f);
  c.SetTergetPos({500, 100});
  league.speed_rate = 3.0f;
  c.SetStopCnt(60);
  // The count loses 3 per frame, so 60 lasts 20 frames. The last of them starts with 3 left and
  // still does not move the player, although the count reaches zero in it; the first step comes
  // one frame later.
  for (int frame = 0; frame < 20; ++frame) {
    EXPECT_TRUE(c.IsFreeze());
    c.Update_Move(false);
    EXPECT_EQ(c.GetPos(), engine::Vec2(100, 100)) << frame;
  }
  EXPECT_FALSE(c.IsFreeze());
  c.Update_Move(false);
  EXPECT_GT(c.GetPos().x, 100.0f);
  // The freeze is over by now, so the refusal comes from the empty stamina alone.
  c.SetStamina(0);
  EXPECT_FALSE(c.IsAction());
}

TEST_F(PitchTest, WarpDirectionAndInvade) {
  Chara& c = Add(false, {1030, 300});
  c.Update_Move(false);  // at its target: a step without moving
  EXPECT_EQ(c.GetDir(), engine::Vec2(1, 0));
  c.SetPos_BtlWarp();
  // The position is held at the goal line, but the target is not: it stays at 1080, beyond the
  // pitch.
  EXPECT_EQ(c.GetPos(), engine::Vec2(1050, 300));
  EXPECT_EQ(c.GetTargetPos(), engine::Vec2(1080, 300));
  Chara& e = Add(true, {210, 300});
  e.Update_Move(false);
  EXPECT_EQ(e.GetDir(), engine::Vec2(-1, 0));
  // Measured along the side's own attack: at x = 210 the enemy has 840 of 1050 behind him, which
  // gives 0.8.
  EXPECT_FLOAT_EQ(e.GetCalcInvadeRate(), 0.8f);
  // A zero vector has no direction and matches nothing. The vector need not have unit length, as
  // {2, 0} shows.
  EXPECT_FALSE(e.IsDir({300, 300}, {0, 0}));
  EXPECT_TRUE(e.IsDir({300, 300}, {2, 0}));
}

TEST_F(PitchTest, TeamMateSearches) {
  Chara& me = Add(false, {500, 300});
  Chara& a = Add(false, {550, 300});
  Chara& b = Add(false, {450, 300});  // as near as a, later in the array
  Chara& front = Add(false, {900, 300});
  // Both neighbours are 50 away and the earlier one wins. Asking for the -x direction then leaves
  // only b.
  EXPECT_EQ(me.GetCalcNearChara(false), &a);
  EXPECT_EQ(me.GetCalcNearChara_Dir(-1, 0, false), &b);
  EXPECT_EQ(me.GetCalcGoalDirFarChara(), &front);
  // Nobody stands further towards the goal than front, and he must not find himself, so the result
  // is null.
  EXPECT_EQ(front.GetCalcGoalDirFarChara(), nullptr);
}

TEST_F(PitchTest, PassListRangeDirectionAndKeeper) {
  Chara& me = Add(false, {300, 300});
  Chara& keeper = Add(false, {50, 300}, true);
  // Exactly 400 away still counts as in range; the next player, about 0.01 further, is left out.
  Chara& at400 = Add(false, {700, 300});
  Add(false, {700.01f, 300.5f});
  Chara& behind = Add(false, {200, 300});
  EXPECT_EQ(me.GetPassList(0, false, false), (std::vector<Chara*>{&at400, &behind}));
  EXPECT_EQ(me.GetPassList(0, true, false), (std::vector<Chara*>{&keeper, &at400, &behind}));
  // The first argument picks the direction along x: 1 for ahead, -1 for behind and 0 for both. The
  // second one admits the keeper.
  EXPECT_EQ(me.GetPassList(1, false, false), (std::vector<Chara*>{&at400}));
  EXPECT_EQ(me.GetPassList(-1, false, false), (std::vector<Chara*>{&behind}));
  EXPECT_FLOAT_EQ(me.GetCornerKickPassRange(), 440.0f);
}

TEST_F(PitchTest, OffsideAgainstLinePlayerAndBall) {
  Add(true, {1000, 340}, true);
  Add(true, {800, 300});
  Add(true, {900, 300});  // the line player: the rearmost in front of the keeper
  Chara& receiver = Add(false, {910, 200});
  league.ball_pos = {600, 300, 0};
  EXPECT_TRUE(receiver.IsCalcOffside());
  receiver.SetPos({900, 200});  // level is onside
  EXPECT_FALSE(receiver.IsCalcOffside());
  // The ball is now further forward than the receiver, which makes him onside although he is still
  // past the line player at 900.
  league.ball_pos = {950, 300, 0};
  receiver.SetPos({940, 200});  // behind the ball
  EXPECT_FALSE(receiver.IsCalcOffside());
}

TEST_F(PitchTest, OffsideWithoutKeeperOrLinePlayerIsOnside) {
  Chara& receiver = Add(false, {1000, 200});
  EXPECT_FALSE(receiver.IsCalcOffside());  // nobody on the other side
  Add(true, {900, 300});
  EXPECT_FALSE(receiver.IsCalcOffside());  // no keeper
  Add(true, {1040, 340}, true);
  // Drops the field player and leaves the keeper, who was added second.
  league.enemies = {league.enemies[1]};
  EXPECT_FALSE(receiver.IsCalcOffside());  // a keeper alone has no line player
}

TEST_F(PitchTest, SafePassAndPositionFilter) {
  Chara& me = Add(false, {100, 100});
  Chara& to = Add(false, {300, 100});
  // The pass runs along y = 100 and the cutter stands beside its middle. At 41 from the line the
  // pass is safe, at 39 it is not.
  Chara& cutter = Add(true, {200, 141});
  EXPECT_TRUE(me.IsCalcSafePass(to));
  cutter.SetPos({200, 139});
  EXPECT_FALSE(me.IsCalcSafePass(to));

  std::vector<Chara*> list = {&me, &to, &cutter};
  Chara::GetCalcCharaListFilter_PositionType(&list, {POSITION_TYPE::FW_CF});
  EXPECT_EQ(list.size(), 3u);  // no slot reads as FW_CF
  Chara::GetCalcCharaListFilter_PositionType(&list, {POSITION_TYPE::GK});
  EXPECT_TRUE(list.empty());
  // A null list has to be accepted without effect.
  Chara::GetCalcCharaListFilter_PositionType(nullptr, {});
}

TEST_F(PitchTest, PassListExMeetsExactlyTheAskedConditionsAndNeverOffside) {
  Chara& me = AddWithAI(false, {500, 300});
  Chara& ahead = AddWithAI(false, {600, 300});
  Chara& behind = AddWithAI(false, {400, 300});
  Chara& pressed = AddWithAI(false, {650, 100});
  AddWithAI(false, {900, 300});  // 400 away but offside
  AddWithAI(true, {1040, 340}, "GK");
  AddWithAI(true, {800, 500});  // the line
  AddWithAI(true, {700, 100});  // presses `pressed`
  league.ball_pos = {500, 300, 0};
  using V = std::vector<Chara*>;
  struct Case {
    int32_t flags;
    V expected;
  };
  // Bits given together must all hold: SAFE with FRONT drops both the player behind and the
  // pressed one, whose opponent is 50 away and so inside the 70 passed below. The pressed player
  // at y = 100 answers to DOWN and also to SIDE_AREA_UP, so neither bit can be read from the
  // other.
  const Case cases[] = {
      {Chara::PASS_FLG_NONE, {&ahead, &behind, &pressed}},
      {Chara::SAFE | Chara::FRONT, {&ahead}},
      {Chara::NOTSAFE | Chara::FRONT, {&pressed}},
      {Chara::SAFE | Chara::BACK, {&behind}},
      {Chara::UP, {}},  // level in y is neither up nor down
      {Chara::DOWN, {&pressed}},
      {Chara::SIDE_AREA_UP, {&pressed}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(me.GetPassListEx(nullptr, c.flags, 70.0f, false), c.expected) << c.flags;
  }
  // A list given is kept in its order, each candidate once.
  const V list = {&pressed, &ahead, &pressed, &me};
  // The caller himself and the second mention of a candidate drop out; the rest keep the order of
  // the list and not that of the team.
  EXPECT_EQ(me.GetPassListEx(&list, Chara::PASS_FLG_NONE, 0.0f, false), (V{&pressed, &ahead}));
}

TEST_F(PitchTest, PassListExForcedShootRangeOverridesTheOtherBits) {
  Chara& me = AddWithAI(false, {700, 500});
  me.SetPassRange(600.0f);
  Chara& behind_in_range = AddWithAI(false, {650, 340});   // 400 from the goal
  Chara& ahead_out_of_range = AddWithAI(false, {750, 0});  // 453 from the goal
  for (Chara* c : {&behind_in_range, &ahead_out_of_range}) c->SetShootRangeBase(700.0f);
  // Both mates are inside the base range of 700, yet only the one at 400 passes, so the forced
  // check uses a shorter reach than the base. It also lets him through although he is not in
  // front, which FRONT alone would refuse.
  const int32_t flags = Chara::FRONT | Chara::FORCE_SHOOT_RANGE;
  EXPECT_EQ(me.GetPassListEx(nullptr, flags, 0.0f, false), std::vector<Chara*>{&behind_in_range});
  EXPECT_EQ(me.GetPassListEx(nullptr, Chara::FRONT, 0.0f, false),
            std::vector<Chara*>{&ahead_out_of_range});
}

TEST_F(PitchTest, PassListExShootRangeDrawsTwicePerOpponentCandidate) {
  Chara& me = AddWithAI(true, {500, 300});
  AddWithAI(true, {400, 300});
  AddWithAI(true, {450, 200});
  const int32_t seed = league.rand.GetRandSeed();
  // The list itself is ignored here. Two candidates at two draws each advance the stream by four.
  me.GetPassListEx(nullptr, Chara::SHOOT_RANGE, 0.0f, false);
  EXPECT_EQ(league.rand.GetRandSeed(), testing::SeedAfterDraws(seed, 4));
  me.GetPassListEx(nullptr, Chara::FRONT, 0.0f, false);  // nothing asked that draws
  EXPECT_EQ(league.rand.GetRandSeed(), testing::SeedAfterDraws(seed, 4));
}

TEST_F(PitchTest, SidesGoalsAndCorners) {
  // Both players stand on the same spot, so every difference below comes from the side. They face
  // opposite ways, which puts the left flank at y = 0 for one and at y = 680 for the other.
  Chara& user = Add(false, {500, 300});
  Chara& enemy = Add(true, {500, 300});
  EXPECT_EQ(user.GetGoalPos(), engine::Vec2(1050, 340));
  EXPECT_EQ(enemy.GetGoalPos(), engine::Vec2(0, 340));
  EXPECT_EQ(user.GetLeftSideTargetPos(), engine::Vec2(1050, 0));
  EXPECT_EQ(user.GetRightSizeTargetPos(), engine::Vec2(1050, 680));
  EXPECT_EQ(enemy.GetLeftSideTargetPos(), engine::Vec2(0, 680));
  EXPECT_EQ(enemy.GetRightSizeTargetPos(), engine::Vec2(0, 0));
  EXPECT_FLOAT_EQ(user.GetLeftSideDir_Y(2.0f), -2.0f);
  EXPECT_FLOAT_EQ(enemy.GetRightSideDir_Y(2.0f), -2.0f);
  EXPECT_EQ(enemy.GetGoalCenterPos(0.0f), engine::Vec2(50, 340));
  // With no holder the ball belongs to neither side.
  EXPECT_FALSE(user.IsTeamBall());
  league.ball_holder = &enemy;
  EXPECT_TRUE(enemy.IsTeamBall());
  EXPECT_FALSE(user.IsTeamBall());
}

}  // namespace
}  // namespace LeagueGame2

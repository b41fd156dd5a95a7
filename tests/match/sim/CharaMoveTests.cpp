#include <gtest/gtest.h>

#include <memory>

#include "foundation/record/Value.h"
#include "match/sim/Chara.h"
#include "match/sim/FormationData.h"
#include "tests/match/sim/MatchFakes.h"

namespace LeagueGame2 {
namespace {

// Both sides on the pitch: the user's side attacks right, keepers at index 0.
class PitchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dict gk;
    gk.Set("postion", "GK");
    gk.Set("x", 0);
    gk.Set("y", 0);
    ASSERT_EQ(keeper_slot.Set(&gk), "");
  }

  Chara& Add(bool is_enemy, engine::Vec2 pos, bool is_keeper = false) {
    charas.push_back(std::make_unique<Chara>(is_enemy));
    Chara& c = *charas.back();
    c.SetLeague(&league);
    c.SetAtkRight(!is_enemy);
    c.SetBounusProperRate(1.0f);
    c.SetStaminaMax(100);
    c.SetStamina(100);
    c.SetPassRange(400.0f);
    if (is_keeper) c.SetFormationData(&keeper_slot);
    c.SetPos(pos);
    (is_enemy ? league.enemies : league.players).push_back(&c);
    return c;
  }

  testing::FakeLeague league{77};
  FormationData keeper_slot;
  std::vector<std::unique_ptr<Chara>> charas;
};

TEST_F(PitchTest, StepIsFullLengthAndNoneWithinFive) {
  Chara& c = Add(false, {100, 100});
  c.SetSpeed(8.0f / 2.2f);  // step 8
  c.SetTergetPos({103, 100});
  c.Update_Move(false);
  EXPECT_EQ(c.GetPos(), engine::Vec2(100, 100));
  c.SetTergetPos({106, 100});
  c.Update_Move(false);
  EXPECT_NEAR(c.GetPos().x, 108.0f, 1e-4f);  // 2 past the target
  EXPECT_EQ(c.GetPosOld(), engine::Vec2(100, 100));
  c.SetTergetPos({2000, 100});
  for (int i = 0; i < 200; ++i) c.Update_Move(false);
  EXPECT_EQ(c.GetPos().x, 1050.0f);
}

TEST_F(PitchTest, StopCountRunsDownByTheGameSpeed) {
  Chara& c = Add(false, {100, 100});
  c.SetSpeed(1.0f);
  c.SetTergetPos({500, 100});
  league.speed_rate = 3.0f;
  c.SetStopCnt(60);
  for (int frame = 0; frame < 20; ++frame) {
    EXPECT_TRUE(c.IsFreeze());
    c.Update_Move(false);
    EXPECT_EQ(c.GetPos(), engine::Vec2(100, 100)) << frame;
  }
  EXPECT_FALSE(c.IsFreeze());
  c.Update_Move(false);
  EXPECT_GT(c.GetPos().x, 100.0f);
  c.SetStamina(0);
  EXPECT_FALSE(c.IsAction());
}

TEST_F(PitchTest, WarpDirectionAndInvade) {
  Chara& c = Add(false, {1030, 300});
  c.Update_Move(false);  // at its target: a step without moving
  EXPECT_EQ(c.GetDir(), engine::Vec2(1, 0));
  c.SetPos_BtlWarp();
  EXPECT_EQ(c.GetPos(), engine::Vec2(1050, 300));
  EXPECT_EQ(c.GetTargetPos(), engine::Vec2(1080, 300));
  Chara& e = Add(true, {210, 300});
  e.Update_Move(false);
  EXPECT_EQ(e.GetDir(), engine::Vec2(-1, 0));
  EXPECT_FLOAT_EQ(e.GetCalcInvadeRate(), 0.8f);
  EXPECT_FALSE(e.IsDir({300, 300}, {0, 0}));
  EXPECT_TRUE(e.IsDir({300, 300}, {2, 0}));
}

TEST_F(PitchTest, TeamMateSearches) {
  Chara& me = Add(false, {500, 300});
  Chara& a = Add(false, {550, 300});
  Chara& b = Add(false, {450, 300});  // as near as a, later in the array
  Chara& front = Add(false, {900, 300});
  EXPECT_EQ(me.GetCalcNearChara(false), &a);
  EXPECT_EQ(me.GetCalcNearChara_Dir(-1, 0, false), &b);
  EXPECT_EQ(me.GetCalcGoalDirFarChara(), &front);
  EXPECT_EQ(front.GetCalcGoalDirFarChara(), nullptr);
}

TEST_F(PitchTest, PassListRangeDirectionAndKeeper) {
  Chara& me = Add(false, {300, 300});
  Chara& keeper = Add(false, {50, 300}, true);
  Chara& at400 = Add(false, {700, 300});
  Add(false, {700.01f, 300.5f});
  Chara& behind = Add(false, {200, 300});
  EXPECT_EQ(me.GetPassList(0, false, false), (std::vector<Chara*>{&at400, &behind}));
  EXPECT_EQ(me.GetPassList(0, true, false), (std::vector<Chara*>{&keeper, &at400, &behind}));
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
  league.enemies = {league.enemies[1]};
  EXPECT_FALSE(receiver.IsCalcOffside());  // a keeper alone has no line player
}

TEST_F(PitchTest, SafePassAndPositionFilter) {
  Chara& me = Add(false, {100, 100});
  Chara& to = Add(false, {300, 100});
  Chara& cutter = Add(true, {200, 141});
  EXPECT_TRUE(me.IsCalcSafePass(to));
  cutter.SetPos({200, 139});
  EXPECT_FALSE(me.IsCalcSafePass(to));

  std::vector<Chara*> list = {&me, &to, &cutter};
  Chara::GetCalcCharaListFilter_PositionType(&list, {POSITION_TYPE::FW_CF});
  EXPECT_EQ(list.size(), 3u);  // no slot reads as FW_CF
  Chara::GetCalcCharaListFilter_PositionType(&list, {POSITION_TYPE::GK});
  EXPECT_TRUE(list.empty());
  Chara::GetCalcCharaListFilter_PositionType(nullptr, {});
}

}  // namespace
}  // namespace LeagueGame2

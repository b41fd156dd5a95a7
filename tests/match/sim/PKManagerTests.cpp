// The shoot-out: its end rule over every outcome sequence, the kick order, the draws per kick,
// the forced win and the playback cut-in names.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "match/sim/pk/EventNode_PK.h"
#include "match/sim/pk/PKManager.h"
#include "tests/match/sim/PitchFixture.h"

namespace LeagueGame2 {
namespace {

constexpr int32_t KICKS = 2 * 5;

// Decided once the leader's lead exceeds the kicks the other side still has.
int32_t Oracle(const std::array<int32_t, 2>& goals, const std::array<int32_t, 2>& taken) {
  // At 3:0 with three kicks against two, 3 > 5 - 2 is false and the result is still -1; once the
  // second side misses its third, 3 > 5 - 3 holds and side 0 has won.
  if (goals[0] - goals[1] > 5 - taken[1]) return 0;
  if (goals[1] - goals[0] > 5 - taken[0]) return 1;
  return -1;
}

TEST(PKManagerJudgment, MatchesTheRemainingKicksRuleForEveryOutcomeSequence) {
  // Each bit is the outcome of one kick, which gives 1024 sequences. The top bit has no effect
  // because the last kick is derived, and bits after an early decision are not read.
  for (uint32_t bits = 0; bits < (1u << KICKS); ++bits) {
    std::array<int32_t, 2> goals = {0, 0};
    std::array<int32_t, 2> taken = {0, 0};
    int32_t result = -1;
    for (int32_t k = 0; k < KICKS && result == -1; ++k) {
      // Kicks alternate, so k = 5 is round 2 (counted from 0) for side 1.
      const int32_t i = k / 2;
      const int32_t t = k % 2;
      // The last kick is no draw: it scores exactly when the sides are level before it.
      const bool is_goal = k == KICKS - 1 ? goals[0] == goals[1] : ((bits >> k) & 1u) != 0;
      goals[static_cast<size_t>(t)] += is_goal ? 1 : 0;
      ++taken[static_cast<size_t>(t)];
      // The manager gets the round and the side, the oracle the kicks taken. They describe the
      // same moment: after this kick side 0 has taken i + 1 and side 1 has taken i + t.
      result = PKManager::CheckJudgment(i, t, goals[0], goals[1]);
      ASSERT_EQ(result, Oracle(goals, taken)) << "sequence " << bits << " kick " << k;
    }
    // Never level, never past the tenth kick: there is no sudden death.
    ASSERT_NE(result, -1) << "sequence " << bits;
    // Before the tenth kick the sides are level or side 0 leads by one, since any other score was
    // decided earlier. Level means a goal and a win for side 1; a lead of one means a miss and a
    // win for side 0.
    ASSERT_NE(goals[0], goals[1]) << "sequence " << bits;
    ASSERT_EQ(result, goals[0] > goals[1] ? 0 : 1);
  }
}

class PKManagerTest : public testing::PitchTest {
 protected:
  // Eleven a side, keeper last in the array; shoot values from the list.
  void MakeSide(bool is_enemy, const std::array<int32_t, 10>& shoot) {
    for (int32_t i = 0; i < 10; ++i) {
      Chara& c = Add(is_enemy, {100.0f + 10.0f * static_cast<float>(i), 300.0f});
      c.SetShootBase(shoot[static_cast<size_t>(i)]);
      c.SetTecBase(50);
      c.set_member_index(i + 1);
    }
    Chara& keeper = Add(is_enemy, {40.0f, 340.0f}, true);
    // The keeper has the highest shoot value of the side, so an order by shoot value alone would
    // put him first and fail the order test.
    keeper.SetShootBase(200);
    keeper.SetTecBase(60);
    keeper.set_member_index(0);
  }
  void SetUp() override {
    // The base goes first because it creates keeper_slot, which Add hands to the keeper; without
    // it he would get a null slot.
    PitchTest::SetUp();
    MakeSide(false, {10, 90, 50, 90, 30, 70, 20, 60, 40, 80});
    MakeSide(true, {15, 25, 35, 45, 55, 65, 75, 85, 95, 5});
  }
  // Draws the stream has made since a copy of it.
  static int32_t DrawsSince(KstRandom before, const KstRandom& after) {
    // The copy is stepped forward until its seed equals the later one, leaving the real stream
    // untouched. If no match turns up within 1000 steps the result is -1, which fails a comparison
    // with an expected count.
    for (int32_t n = 0; n < 1000; ++n) {
      if (before.GetRandSeed() == after.GetRandSeed()) return n;
      before.GetRandVal(0, 2);
    }
    return -1;
  }
};

TEST_F(PKManagerTest, KickersGoByShootValueThenMemberIndexAndTheKeeperLast) {
  PKManager pk(league);
  pk.SelectMember(false, league.players);
  const std::vector<Chara*>& kickers = pk.GetKickers(false);
  ASSERT_EQ(kickers.size(), 11u);
  std::vector<int32_t> shoot;
  for (size_t i = 0; i < 10; ++i) shoot.push_back(kickers[i]->GetShootBase(false));
  EXPECT_EQ(shoot, (std::vector<int32_t>{90, 90, 80, 70, 60, 50, 40, 30, 20, 10}));
  // Equal shoot values: the lower member index first.
  EXPECT_LT(kickers[0]->member_index(), kickers[1]->member_index());
  EXPECT_TRUE(kickers[10]->IsKeeper());
  EXPECT_EQ(pk.GetKeeper(false), kickers[10]);
}

TEST_F(PKManagerTest, EachKickDrawsOrbitAndMotionAndAThirdOnlyWhenItsOutcomeIsDrawn) {
  PKManager pk(league);
  const KstRandom before = league.rand;
  pk.Battle(league.players, league.enemies, true);
  const std::vector<PKManager::ResultData>& kicks = pk.GetResultData();
  ASSERT_FALSE(kicks.empty());
  int32_t expected = 0;
  for (const PKManager::ResultData& kick : kicks) {
    const bool is_last = kick._index == 4 && kick._turn == 1;
    // A shoot-out that runs to the tenth kick expects 9 * 3 + 2 = 29 draws; one decided after six
    // kicks expects 18.
    expected += is_last ? 2 : 3;
    EXPECT_EQ(kick._is_enemy, kick._turn == 1);
    EXPECT_EQ(kick._kicker, pk.GetKickers(kick._turn == 1)[static_cast<size_t>(kick._index)]);
    // The keeper belongs to the side that is not kicking.
    EXPECT_EQ(kick._keeper, pk.GetKeeper(kick._turn == 0));
  }
  EXPECT_EQ(DrawsSince(before, league.rand), expected);
  EXPECT_NE(pk.result(), -1);
}

TEST_F(PKManagerTest, AForcedWinScoresEveryKickButTheLastSoTheFirstSideWinsFiveFour) {
  league.force_win = true;
  PKManager pk(league);
  pk.Battle(league.players, league.enemies, true);
  const std::vector<PKManager::ResultData>& kicks = pk.GetResultData();
  // With both sides scoring, the lead never passes one goal. At 5:4 after nine kicks, 1 > 5 - 4 is
  // false, so the tenth is still taken; it misses because the sides are not level.
  ASSERT_EQ(kicks.size(), 10u);
  for (size_t k = 0; k + 1 < kicks.size(); ++k) EXPECT_TRUE(kicks[k]._is_goal) << k;
  EXPECT_FALSE(kicks.back()._is_goal);
  EXPECT_EQ(kicks.back()._shoot_success_rate, 0);
  EXPECT_EQ(pk.result(), 0);
  EXPECT_EQ(pk.GetResultStr().substr(0, 1), "|");
}

TEST_F(PKManagerTest, TheRateComesFromCardValuesAndNothingAgainstNothingMisses) {
  PKManager pk(league);
  Chara& kicker = *league.players[0];
  Chara& keeper = *league.enemies[10];
  kicker.SetShootBase(100);
  keeper.SetTecBase(100);
  keeper.SetShootBase(60);
  int32_t rate = -1;
  // The return value is ignored here because the outcome may depend on a draw; the rate does not.
  pk.IsSuccessShoot(kicker, keeper, &rate);
  // 100 / (100 + 75 + 15) * 1000, truncated.
  EXPECT_EQ(rate, 526);
  kicker.SetShootBase(0);
  keeper.SetTecBase(0);
  keeper.SetShootBase(0);
  // With all three values at zero the rate would be 0 / 0, so this case must give a plain 0 and a
  // miss.
  EXPECT_FALSE(pk.IsSuccessShoot(kicker, keeper, &rate));
  EXPECT_EQ(rate, 0);
}

TEST(PKDemoNames, FollowTheKickAndTheReflectedOrbitShowsRight) {
  PKManager::ResultData kick;
  kick._index = 0;
  kick._is_enemy = false;
  EXPECT_EQ(GetPKStartDemoName(kick), "pk_start_attack_num01");
  // The index counts from 0 and the name from 1 with two digits, so index 2 becomes num03.
  kick._index = 2;
  kick._is_enemy = true;
  EXPECT_EQ(GetPKStartDemoName(kick), "pk_start_defense_num03");
  EXPECT_EQ(GetPKShootDemoName(PKManager::BALL_ORBIT::REFLECT), "pk_shoot_right");
  EXPECT_EQ(GetPKShootDemoName(PKManager::BALL_ORBIT::LEFT), "pk_shoot_left");
  EXPECT_EQ(GetPKShootDemoName(PKManager::BALL_ORBIT::CENTER), "pk_shoot_center");
  EXPECT_EQ(GetPKKeeperDemoName(PKManager::KEEPER_MOTION::PUNCHING_LEFT), "pk_gk_left");
  EXPECT_EQ(GetPKKeeperDemoName(PKManager::KEEPER_MOTION::PUNCHING_RIGHT), "pk_gk_right");
  EXPECT_EQ(GetPKKeeperDemoName(PKManager::KEEPER_MOTION::CATCHING_CENTER), "pk_gk_center");
}

}  // namespace
}  // namespace LeagueGame2

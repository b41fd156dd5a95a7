/*
 * Builds a match pitch from lists of cards and checks what LeaguePitch answers: who stands where,
 * who holds the ball, which opponents can step into a pass, and what a frame does to the players'
 * values. A shared fixture sets up both sides; a test then moves a few players and compares the
 * answer with coordinates worked out by hand. The user's side attacks the goal at x = 1050 and the
 * enemy the one at x = 0. Where a call picks a side, as the kick-off pair and the nearest-player
 * search do, false stands for the user's.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "data/master/MasterTables.h"
#include "data/skill/SkillDataSubPassive.h"
#include "foundation/record/Value.h"
#include "match/scene/LeaguePitch.h"
#include "tests/match/scene/PitchSetup.h"
#include "tests/match/sim/FormationRows.h"

namespace LeagueGame2 {
namespace {

using testing::Cards;
using testing::SetUpSides;
using testing::Slots;

class LeaguePitchTest : public ::testing::Test {
 protected:
  // An empty string means success here. The user gets twelve cards, one more than can stand on the
  // pitch, so the tests also see how the spare one is treated. A fatal failure at this point makes
  // gtest skip the test body, which may therefore use the pitch unchecked.
  void SetUp() override { ASSERT_EQ(SetUpSides(pitch, Cards(12, 100), Cards(11, 200)), ""); }
  // gtest builds a new fixture object for each test, so moved players and a held ball do not carry
  // over.
  LeaguePitch pitch{99};
};

TEST(LeaguePitchSides, FewerThanElevenCardsIsAStartUpError) {
  LeaguePitch pitch(1);
  EXPECT_NE(pitch.CreateSide(false, Cards(10, 1)), "");
  auto cards = Cards(11, 1);
  // The list still has eleven entries, so a check of its size alone would let this side through.
  cards[4] = nullptr;
  EXPECT_NE(pitch.CreateSide(true, cards), "");
  // Neither refused side may leave players behind on the pitch.
  EXPECT_TRUE(pitch.GetAllCharaList().empty());
}

TEST_F(LeaguePitchTest, SidesFaceEachOtherWithKeepersFirst) {
  // 22 rather than 23: the user's twelfth card is not among the players on the pitch.
  ASSERT_EQ(pitch.GetAllCharaList().size(), 22u);
  const Chara& gk = *pitch.GetPlayerAry()[0];
  EXPECT_TRUE(gk.IsKeeper());
  EXPECT_EQ(gk.GetPos(), engine::Vec2(550, 300));
  // The enemy's place is the user's turned about the pitch centre: 1050 - 550 = 500 and 680 - 300
  // = 380.
  EXPECT_EQ(pitch.GetEnemyAry()[0]->GetPos(), engine::Vec2(500, 380));
  EXPECT_EQ(pitch.GetTargetTeamKeeper(gk), pitch.GetEnemyAry()[0]);
  EXPECT_EQ(pitch.GetGoalPos(gk), engine::Vec2(1050, 340));
  EXPECT_EQ(pitch.GetGoalPos(*pitch.GetEnemyAry()[3]), engine::Vec2(0, 340));
  // The user's twelve cards use up twelve ids, the spare one included, so the enemy's sixth player
  // has 17 and not 16.
  EXPECT_EQ(pitch.GetEnemyAry()[5]->GetLgManId(), 12 + 5);  // counted on after the user's
  // Formation slots run from 0 to 10; an index off either end gives null instead of reading past
  // the list.
  EXPECT_EQ(pitch.GetFormationData(false, 11), nullptr);
  EXPECT_EQ(pitch.GetFormationData(true, -1), nullptr);
  EXPECT_NE(pitch.GetFormationData(true, 10), nullptr);
}

TEST_F(LeaguePitchTest, BallGoesToOnePitchPlayerOnly) {
  Chara* a = pitch.GetPlayerAry()[4];
  Chara* b = pitch.GetEnemyAry()[2];
  pitch.SetBallChara(a);
  EXPECT_EQ(pitch.GetBallChara(), a);
  EXPECT_NE(a->GetBall(), nullptr);
  // Asked of a team mate without the ball: the answer goes by side, not by holder.
  EXPECT_TRUE(pitch.IsTeamBall(*pitch.GetPlayerAry()[1]));
  pitch.SetBallChara(b);
  // Handing the ball on must also clear the old holder's own pointer, or two players would believe
  // they have it.
  EXPECT_EQ(a->GetBall(), nullptr);
  EXPECT_TRUE(pitch.IsBallTeamEnemy());
  // A player that belongs to neither side cannot take the ball. The pitch is then left without a
  // holder, and the ball lies where the last one, b, stood, at height 0.
  Chara stranger(false);
  pitch.SetBallChara(&stranger);
  EXPECT_EQ(pitch.GetBallChara(), nullptr);
  EXPECT_EQ(stranger.GetBall(), nullptr);
  EXPECT_EQ(pitch.GetBallPos(), engine::Vec3(b->GetPos(), 0));
}

TEST_F(LeaguePitchTest, AreasNearestAndMiniMap) {
  EXPECT_TRUE(LeaguePitch::IsBallOutArea(525, 700));
  EXPECT_TRUE(LeaguePitch::IsBallOutArea(0, 50));
  EXPECT_FALSE(LeaguePitch::IsBallOutArea(525, 629.9f));
  const Chara* first = pitch.GetPlayerAry()[10];  // position 1 at (50, 300)
  EXPECT_EQ(pitch.GetFind_NearChara_Pos(40, 300, false, {}), first);
  // Leaving out the nearest player, 10 away, gives the next slot at (100, 300), 60 away.
  EXPECT_EQ(pitch.GetFind_NearChara_Pos(40, 300, false, {first}), pitch.GetPlayerAry()[9]);
  EXPECT_FLOAT_EQ(LeaguePitch::GetMapX(1050), 2.36f);
  // The map's y runs against the pitch's: the far side line comes out negative.
  EXPECT_FLOAT_EQ(LeaguePitch::GetMapY(680), -1.2f);
}

}  // namespace
}  // namespace LeagueGame2

namespace LeagueGame2 {
namespace {

// The aiming point lies 50 in front of the goal attacked: 1050 - 50 = 1000 for the user's side, 0
// + 50 = 50 for the enemy's.
TEST_F(LeaguePitchTest, GoalCenterAndTargetHalf) {
  const Chara& mine = *pitch.GetPlayerAry()[3];
  const Chara& theirs = *pitch.GetEnemyAry()[3];
  const int32_t seed = pitch.GetRand().GetRandSeed();
  EXPECT_EQ(pitch.GetGoalCenterPos(mine, 0), engine::Vec2(1000, 340));
  EXPECT_EQ(pitch.GetGoalCenterPos(theirs, 0), engine::Vec2(50, 340));
  // A spread of 0 must not draw a random number: one extra draw would shift every later one taken
  // from the same generator.
  EXPECT_EQ(pitch.GetRand().GetRandSeed(), seed);
  pitch.GetGoalCenterPos(mine, 30);
  EXPECT_NE(pitch.GetRand().GetRandSeed(), seed);
  // x = 525 is exactly the halfway line. It does not count as the target half of the user's side
  // but does for the enemy's, so one side owns the border.
  EXPECT_FALSE(LeaguePitch::IsBallTargetField_Pos(mine, 525, 0));
  EXPECT_TRUE(LeaguePitch::IsBallTargetField_Pos(theirs, 525, 0));
}

TEST_F(LeaguePitchTest, KickOffPairByFormationPosition) {
  // The user's slots stand at x = 50 K: slots 0 (550) and 1 (500) are as near the spot, and
  // the earlier one wins.
  pitch.GetPlayerAry()[0]->SetPos({0, 0});  // where it stands does not count
  // Both slots are 25 from x = 525 and share y = 300. The keeper is not left out, and moving him
  // to the corner above changes nothing because the slot's place is measured.
  const auto pair = pitch.GetKickOffCharaAry(false);
  EXPECT_EQ(pair[0], pitch.GetPlayerAry()[0]);
  EXPECT_EQ(pair[1], pitch.GetPlayerAry()[1]);
}

TEST_F(LeaguePitchTest, PassCutCandidatesNearestFirstNeverReceiverOrKeeper) {
  Chara& passer = *pitch.GetPlayerAry()[5];
  Chara& receiver = *pitch.GetPlayerAry()[6];
  passer.SetPos({100, 100});
  receiver.SetPos({500, 100});
  Chara& far_cutter = *pitch.GetEnemyAry()[2];
  Chara& near_cutter = *pitch.GetEnemyAry()[4];
  Chara& resting = *pitch.GetEnemyAry()[6];
  Chara& keeper = *pitch.GetEnemyAry()[0];
  // All four get the same stamina, so a player missing from the result is missing for another
  // reason.
  for (Chara* c : {&far_cutter, &near_cutter, &resting, &keeper}) c->SetStamina(10);
  far_cutter.SetPos({400, 110});
  near_cutter.SetPos({200, 90});
  resting.SetPos({300, 100});
  // This player stands right on the pass line, yet a running stop count keeps him out.
  resting.SetStopCnt(30);
  keeper.SetPos({250, 100});
  // Ordered by distance from the passer: about 100.5 for the near cutter, 300.2 for the far one.
  // The keeper is on the line too and is still left out.
  EXPECT_EQ(pitch.GetCreatePassCutCharaAry(passer, receiver, false, {}),
            (std::vector<Chara*>{&near_cutter, &far_cutter}));
  EXPECT_EQ(pitch.GetCreatePassCutCharaAry(passer, receiver, false, {&near_cutter}),
            (std::vector<Chara*>{&far_cutter}));
  // For a shot the keeper is the target, so he moves behind both cutters, to the far end of the
  // line.
  keeper.SetPos({520, 100});
  EXPECT_EQ(pitch.GetCreateShootDecayCharaAry(passer, keeper, {}),
            (std::vector<Chara*>{&near_cutter, &far_cutter}));
}

TEST(LeaguePitchSortList, TheExchangeSortMovesBothListsAndReordersEqualValues) {
  // Both lists must change places in step: vals is what gets compared, and sorted is the order
  // expected of values afterwards.
  struct Case {
    std::vector<float> vals;
    std::vector<char> values;
    std::vector<char> sorted;
  };
  // Each place is compared with every later one and swapped at once when greater. For 1, 1, 0 the
  // first place swaps with the third, which carries a behind b. Equal values do not swap, so 2, 2,
  // 2 keeps its order.
  const Case cases[] = {
      {{3, 1, 2}, {'a', 'b', 'c'}, {'b', 'c', 'a'}},
      {{}, {}, {}},
      {{1, 1, 0}, {'a', 'b', 'c'}, {'c', 'b', 'a'}},  // a stable sort would give c, a, b
      {{2, 2, 2}, {'a', 'b', 'c'}, {'a', 'b', 'c'}},
  };
  for (const Case& c : cases) {
    std::vector<float> vals = c.vals;
    std::vector<char> values = c.values;
    LeaguePitch::SortList(vals, values);
    EXPECT_EQ(values, c.sorted);
    EXPECT_TRUE(std::is_sorted(vals.begin(), vals.end()));
  }
}

// The same effect seen through the pitch: the two cutters are equally far from the passer, and the
// nearest is last in team order. Swapping it to the front sends the first cutter to the back, so
// replacing the sort with a stable one would change who is tried first.
TEST_F(LeaguePitchTest, CandidatesAtEqualDistancesComeInTheExchangeSortsOrder) {
  Chara& passer = *pitch.GetPlayerAry()[5];
  Chara& receiver = *pitch.GetPlayerAry()[6];
  passer.SetPos({100, 100});
  receiver.SetPos({500, 100});
  Chara& first = *pitch.GetEnemyAry()[2];
  Chara& second = *pitch.GetEnemyAry()[4];
  Chara& nearest = *pitch.GetEnemyAry()[6];
  for (Chara* c : {&first, &second, &nearest}) c->SetStamina(10);
  first.SetPos({200, 110});
  second.SetPos({200, 90});
  nearest.SetPos({150, 100});
  EXPECT_EQ(pitch.GetCreatePassCutCharaAry(passer, receiver, false, {}),
            (std::vector<Chara*>{&nearest, &second, &first}));
}

// The keeper, first in the list, lifts her whole side by 10 per cent of the base: every
// player's value is cleared before any is rebuilt, so the lift reaches the last of the list
// too, and a second frame rebuilds it rather than adding to it.
TEST(LeaguePitchFrame, SubPassiveLiftsReachEveryTeamMateEveryFrame) {
  // A fatal check inside a helper returns from the helper alone; this wrapper stops the test as
  // well.
  ASSERT_NO_FATAL_FAILURE(testing::LoadFormation("0", 1, "position7"));
  auto user = Cards(11, 100);
  for (auto& card : user) {
    card->_param[0] = 100;
    card->_proper["position7"] = 2;
  }
  auto enemy = Cards(11, 200);
  for (auto& card : enemy) card->_param[0] = 100;
  // Every user's slot is the formation's first position, which the cards rate at level 2.
  FormationSlots user_slots = Slots(true);
  for (FormationData& slot : user_slots) {
    Dict record;
    // The keeper's slot stays a keeper's slot although all eleven now share one place and one
    // position index.
    record.Set("postion", slot.GetPositionCategory() == POSITION_CATEGORY::GK ? "GK" : "FW");
    record.Set("x", 100);
    record.Set("y", 300);
    record.Set("position_index", 0);
    ASSERT_EQ(slot.Set(&record), "");
    slot.StartupSetPos(true);
  }
  LeaguePitch pitch(5);
  ASSERT_EQ(SetUpSides(pitch, user, enemy, user_slots), "");
  using SP = SkillDataSubPassive;
  auto node = std::make_shared<SP::Node>();
  // The lift depends on the owner's rating for his position, which is why the level of 2 is
  // asserted below before the skill is handed over.
  node->_sub_condition_type = static_cast<int32_t>(SP::SUB_CONDITION_TYPE::POSTION_PROPER);
  node->_target_tyep = static_cast<int32_t>(SP::TARGET_TYPE::MY_TEAM_ALL);
  node->_target_param_type = static_cast<int32_t>(SP::TARGET_PARAM_TYPE::SHOOT);
  node->_val_type = static_cast<int32_t>(SP::VAL_TYPE::PER);
  node->_val = 10;
  auto skill = std::make_shared<SP>();
  skill->_skill_category = static_cast<int32_t>(SkillData::CATEGORY::SUB_PASSIVE);
  skill->AddNode(node);
  Chara& owner = *pitch.GetAllCharaList().front();
  ASSERT_EQ(owner.GetCalcPositionProperLv(), 2);
  owner.SetSkillList({skill});

  const Chara& last_mate = *pitch.GetPlayerAry().back();
  const Chara& opponent = *pitch.GetEnemyAry().front();
  // Read before the first frame, while no lift has been applied.
  const int32_t mate_base = last_mate.GetShoot();
  const int32_t opponent_base = opponent.GetShoot();
  for (int frame = 0; frame < 2; ++frame) {
    pitch.UpdateFrame();
    EXPECT_GT(last_mate.GetShoot(), mate_base) << "frame " << frame;
    EXPECT_EQ(last_mate.GetShoot() - mate_base, pitch.GetPlayerAry()[1]->GetShoot() - mate_base);
    // The target is the owner's own team, so the other side must stay at its base.
    EXPECT_EQ(opponent.GetShoot(), opponent_base);
  }
  // The tables are one instance for the whole process; left filled, they would be seen by tests
  // that run later.
  GameLib::MasterTables::Instance().Clear();
}

}  // namespace
}  // namespace LeagueGame2

/*
 * Puts two full sides on a seeded pitch and checks the rules that depend on distance: the kick-off
 * line-up, who meets the ball holder, pressure, and pushing players apart. Most of these tests
 * first clear everyone to the side lines and then place a few players by hand, so only those can
 * touch. The rest cover the lookups, the fixed tutorial pair and the wing strategy. Squad index 0
 * is the keeper and index 10 the first forward, the reverse of the formation table's order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "match/scene/LeaguePitch.h"
#include "match/sim/ai/CharaAI.h"
#include "match/sim/ai/CharaAINode.h"
#include "tests/match/scene/PitchSetup.h"

namespace LeagueGame2 {
namespace {

// 4-4-2 from lpos1 (forwards near the centre line) to lpos11 (keeper); "DF" slots are centre
// backs.
constexpr std::array<testing::SlotSpec, 11> kFourFourTwo = {{{"FW", 480, 300},
                                                             {"FW", 480, 380},
                                                             {"MF", 300, 100},
                                                             {"MF", 300, 260},
                                                             {"MF", 300, 420},
                                                             {"MF", 300, 580},
                                                             {"DF", 200, 100},
                                                             {"DF", 200, 260},
                                                             {"DF", 200, 420},
                                                             {"DF", 200, 580},
                                                             {"GK", 50, 340}}};

// The centre spot is half of the 1050 by 680 pitch.
float CenterDistance(const Chara& c) {
  return (c.GetPos() - engine::Vec2{525, 340}).Length();
}

class PitchContactTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(testing::SetUpSides(pitch, testing::Cards(11, 100), testing::Cards(11, 200),
                                  user_slots, enemy_slots),
              "");
    // Everybody starts with full stamina, so an opponent is inactive only where a test makes it
    // so.
    for (Chara* c : pitch.GetAllCharaList()) {
      c->SetStaminaMax(100);
      c->SetStamina(100);
    }
  }

  // Everyone out of the way along the side lines, 60 apart.
  void ClearTheMiddle() {
    // The rows run from x = 40 to 640 at y = 20 and 660. That is 320 from the middle line of the
    // pitch, far beyond any contact distance used here.
    for (int i = 0; i < 11; ++i) {
      pitch.GetPlayerAry()[i]->SetPos({60.0f * i + 40.0f, 20});
      pitch.GetEnemyAry()[i]->SetPos({60.0f * i + 40.0f, 660});
    }
  }

  // The user's player 5 holds the ball in the middle, facing the goal it attacks.
  Chara& Holder() {
    // Call ClearTheMiddle before this, not after: it moves player 5 as well and would take the
    // holder back to the side line.
    Chara& holder = *pitch.GetPlayerAry()[5];
    holder.SetPos({500, 340});
    holder.Update_Move(false);  // a step without moving: the direction is towards x = 1050
    pitch.SetBallChara(&holder);
    return holder;
  }
  Chara& Enemy(int index, engine::Vec2 at) {
    Chara& c = *pitch.GetEnemyAry()[static_cast<std::size_t>(index)];
    c.SetPos(at);
    return c;
  }

  FormationSlots user_slots = testing::SlotsFrom(kFourFourTwo, true);
  FormationSlots enemy_slots = testing::SlotsFrom(kFourFourTwo, false);
  LeaguePitch pitch{5};
};

TEST_F(PitchContactTest, KickOffLineUpKeepsTheKickersInTheirHalfAndOutOfTheCircle) {
  for (bool is_enemy_start : {false, true}) {
    pitch.ResetTeamPos(user_slots, enemy_slots, is_enemy_start);
    for (const Chara* c : pitch.GetAllCharaList()) {
      if (c->IsKeeper()) continue;
      EXPECT_GE(CenterDistance(*c), 120.0f - 1e-3f) << c->ToString();
      // True for the side that kicks off. It has to stay 10 clear of the halfway line at x = 525,
      // hence 515 for the user and 535 for the opponent; the other side is only held to the
      // circle.
      if (c->IsEnemy() == is_enemy_start) {
        if (is_enemy_start) {
          EXPECT_GE(c->GetPos().x, 535.0f - 1e-3f) << c->ToString();
        } else {
          EXPECT_LE(c->GetPos().x, 515.0f + 1e-3f) << c->ToString();
        }
      }
    }
  }
  // The user's midfielders went 150 forward and stand where they head.
  const Chara& mf = *pitch.GetPlayerAry()[5];
  // The loop ended with the opponent kicking off, so the line-up is made again for the user.
  // Player 5 comes from lpos6 at (300, 580), and 150 forward gives (450, 580).
  pitch.ResetTeamPos(user_slots, enemy_slots, false);
  EXPECT_EQ(mf.GetPos(), engine::Vec2(450, 580));
  EXPECT_EQ(mf.GetTargetPos(), mf.GetPos());
  EXPECT_EQ(pitch.GetPlayerAry()[0]->GetPos(), engine::Vec2(50, 340));
}

// The holder stands at (500, 340) facing x = 1050, so a larger x is ahead and the same x counts as
// behind. One each way goes to the side behind; two ahead outweigh one behind. Ahead, three
// contacts are cut to two and four to three.
TEST_F(PitchContactTest, EncounterSideAndSizeFromTheContacts) {
  struct Opp {
    int index;
    engine::Vec2 at;
  };
  // When too many are ahead, the squad order decides who stays, not the distance: with four,
  // player 8 is nearest at about 28.3 and is still the one left out, while 5, 6 and 7 at 30 and
  // 31.6 are kept.
  struct Case {
    const char* what;
    std::vector<Opp> opponents;
    bool is_front;
    std::vector<int> expected;
  };
  // Enemy 1-4 are centre backs (reach 60), 5-10 others (reach 40).
  const std::vector<Case> cases = {
      {"nobody near", {{5, {560, 340}}}, false, {}},
      {"one ahead, one behind: behind", {{5, {530, 340}}, {6, {470, 340}}}, false, {6}},
      {"abreast counts as behind", {{5, {500, 370}}}, false, {5}},
      {"two ahead beat one behind",
       {{5, {530, 340}}, {6, {530, 360}}, {7, {470, 340}}},
       true,
       {5, 6}},
      {"three ahead play as two",
       {{7, {530, 330}}, {5, {530, 340}}, {6, {530, 350}}},
       true,
       {5, 6}},
      {"four ahead play as three",
       {{8, {520, 320}}, {7, {530, 330}}, {5, {530, 340}}, {6, {530, 350}}},
       true,
       {5, 6, 7}},
      {"a centre back reaches from 60", {{2, {560, 340}}}, true, {2}},
  };
  for (const Case& c : cases) {
    // Line everyone up again for each case, or the opponents placed by the last one would still be
    // within reach.
    ClearTheMiddle();
    const Chara& holder = Holder();
    for (const Opp& o : c.opponents) Enemy(o.index, o.at);
    const LeaguePitch::Encount encount = pitch.GetEncount(holder);
    std::vector<int> got;
    for (const Chara* e : encount.charas) got.push_back(e->member_index());
    EXPECT_EQ(got, c.expected) << c.what;
    // With no contact the side means nothing, so the first case's value is not compared.
    if (!got.empty()) {
      EXPECT_EQ(encount.is_front, c.is_front) << c.what;
    }
  }
}

// All three opponents are within about 30.4 of the holder, inside the shortest reach of 40, so
// distance can't be what excludes the keeper and the frozen one.
TEST_F(PitchContactTest, WhoNeverMeetsTheHolder) {
  ClearTheMiddle();
  const Chara& holder = Holder();
  Enemy(0, {530, 340});                 // the keeper
  Enemy(5, {530, 345}).SetStopCnt(10);  // frozen
  Chara& tired = Enemy(6, {530, 335});
  tired.SetStamina(0);  // out of stamina still counts
  EXPECT_EQ(pitch.GetEncount(holder).charas, std::vector<Chara*>{&tired});

  // Player 0 is the user's keeper. It takes the same spot with the same opponents around it, so
  // the empty result comes from who holds the ball.
  pitch.SetBallChara(pitch.GetPlayerAry()[0]);
  pitch.GetPlayerAry()[0]->SetPos({500, 340});
  EXPECT_TRUE(pitch.GetEncount(*pitch.GetPlayerAry()[0]).charas.empty());  // keeper holds
}

// Exactly 40 still presses and 40.5 does not. Unlike in GetEncount, an opponent without stamina
// doesn't count. The flag changes only when update_pressure_check runs, so each change is followed
// by a call.
TEST_F(PitchContactTest, PressureOnlyOnTheHolderFromAnActiveOpponentWithin40) {
  ClearTheMiddle();
  Chara& holder = Holder();
  Chara& other = Enemy(5, {540, 340});
  pitch.update_pressure_check();
  EXPECT_TRUE(holder.IsPressure());
  EXPECT_FALSE(other.IsPressure());
  other.SetStamina(0);
  pitch.update_pressure_check();
  EXPECT_FALSE(holder.IsPressure());
  // Stamina is restored before the move, leaving the extra half unit as the only reason for the
  // pressure to stay off.
  other.SetStamina(50);
  other.SetPos({540.5f, 340});
  pitch.update_pressure_check();
  EXPECT_FALSE(holder.IsPressure());
}

// Players closer than 40 are set 40 apart along the line between them. Two on the same spot have
// no such line and stay put, and a pair at exactly 40 is left alone.
TEST_F(PitchContactTest, PushApartMovesTheLaterOfAPairOnly) {
  ClearTheMiddle();
  Chara& a = *pitch.GetPlayerAry()[3];
  Chara& b = *pitch.GetEnemyAry()[3];
  Chara& same1 = *pitch.GetPlayerAry()[8];
  Chara& same2 = *pitch.GetPlayerAry()[9];
  Chara& at40 = *pitch.GetEnemyAry()[9];
  Chara& keeper = *pitch.GetEnemyAry()[0];
  Chara& by_keeper = *pitch.GetPlayerAry()[2];
  a.SetPos({300, 300});
  b.SetPos({330, 300});
  b.SetTergetPos({900, 900});
  same1.SetPos({700, 300});
  same2.SetPos({700, 300});
  at40.SetPos({700, 500});
  pitch.GetPlayerAry()[7]->SetPos({740, 500});
  keeper.SetPos({900, 300});
  by_keeper.SetPos({900, 330});
  pitch.UpdateCharaBoundingPos();
  EXPECT_EQ(a.GetPos(), engine::Vec2(300, 300));
  // b stood 30 from a, so it is moved 10 further along x, from 330 to 340, while a keeps its
  // place.
  EXPECT_NEAR(b.GetPos().x, 340.0f, 1e-4f);
  EXPECT_EQ(b.GetTargetPos(), engine::Vec2(900, 900));  // only the position moves
  EXPECT_EQ(same1.GetPos(), same2.GetPos());
  EXPECT_EQ(at40.GetPos(), engine::Vec2(700, 500));
  EXPECT_EQ(keeper.GetPos(), engine::Vec2(900, 300));  // keepers push but are never pushed
  // Next to a keeper it is the other player who gives way, here a user's player 30 from the
  // opponent's keeper: y goes from 330 to 340.
  EXPECT_NEAR(by_keeper.GetPos().y, 340.0f, 1e-4f);

  // The holder neither pushes nor is pushed.
  pitch.SetBallChara(&a);
  // Only 20 apart, this pair would be pushed to 40 if a did not hold the ball.
  b.SetPos({320, 300});
  pitch.UpdateCharaBoundingPos();
  EXPECT_EQ(b.GetPos(), engine::Vec2(320, 300));
}

TEST_F(PitchContactTest, FindersAndCounts) {
  const Chara* p3 = pitch.GetPlayerAry()[3];
  EXPECT_EQ(pitch.GetFindChara_formLgManId(p3->GetLgManId()), p3);
  EXPECT_EQ(pitch.GetFindChara_fromStrLgManId(std::to_string(p3->GetLgManId())), p3);
  // The whole text must be a number; leading digits are not enough to find player 3.
  EXPECT_EQ(pitch.GetFindChara_fromStrLgManId("3x"), nullptr);
  EXPECT_EQ(pitch.GetFindChara_formLgManId(99), nullptr);
  // Card ids of this side start at 200, so 204 is index 4.
  EXPECT_EQ(pitch.GetFindEnemy(204, false), pitch.GetEnemyAry()[4]);
  EXPECT_EQ(pitch.GetFindEnemy(999, true), nullptr);
  const std::string gid = pitch.GetPlayerAry()[6]->GetGlobalManId();
  EXPECT_EQ(pitch.GetAllPlayerAryIndex(gid), 6);
  EXPECT_EQ(pitch.GetFindPlayerChara_fromGlobalManId(gid), pitch.GetPlayerAry()[6]);
  EXPECT_EQ(pitch.GetAllPlayerAryIndex("no-one"), -1);

  ClearTheMiddle();
  Enemy(5, {500, 340});
  Enemy(6, {530, 340}).SetStopCnt(5);
  Enemy(7, {560, 340});
  // The three opponents are 0, 30 and 60 from the centre; the frozen one at 30 is left out, which
  // makes two.
  EXPECT_EQ(pitch.GetCntChara_FromCircle(500, 340, 60, true), 2);  // 60 itself counts
  // The frozen player is only 1 away but is passed over; 7 at a distance of 29 then beats 5 at 31.
  EXPECT_EQ(pitch.GetFind_NearActionChara_Pos(531, 340, true, {}), pitch.GetEnemyAry()[7]);
  // Players 5 and 7 are both 30 away, and the tie goes to the lower index.
  EXPECT_EQ(pitch.GetFind_NearChara(*pitch.GetEnemyAry()[6], true), pitch.GetEnemyAry()[5]);
}

// The pair is the user's two forwards, lpos1 and then lpos2 of the table, in that order.
TEST_F(PitchContactTest, TutorialKickOffPairIsFixed) {
  pitch.SetTutorialMode(true);
  const std::array<Chara*, 2> pair = pitch.GetKickOffCharaAry(true);
  EXPECT_EQ(pair[0], pitch.GetPlayerAry()[10]);
  EXPECT_EQ(pair[1], pitch.GetPlayerAry()[9]);
}

// Pressing on through the strategies goes round a cycle of three, and each side stores its own.
// Side-attack nodes are handed out when the ball changes hands, so each check sets the ball and
// then calls OnChangeBallChara.
TEST_F(PitchContactTest, WingStrategyHandsOutSideAttackNodes) {
  EXPECT_EQ(LeaguePitch::GetTeamStrategyNext(LeaguePitch::CENTRAL_BREAK_THROUGH),
            LeaguePitch::SIDE_ATTACK_UPPER);
  EXPECT_EQ(LeaguePitch::GetTeamStrategyNext(LeaguePitch::SIDE_ATTACK_UPPER),
            LeaguePitch::SIDE_ATTACK_LOWER);
  EXPECT_EQ(LeaguePitch::GetTeamStrategyNext(LeaguePitch::SIDE_ATTACK_LOWER),
            LeaguePitch::CENTRAL_BREAK_THROUGH);
  pitch.SetTeamStrategy(LeaguePitch::SIDE_ATTACK_UPPER, 0, false);
  pitch.SetTeamStrategy(LeaguePitch::SIDE_ATTACK_LOWER, 1, false);
  EXPECT_EQ(pitch.GetTeamStrategy(0), LeaguePitch::SIDE_ATTACK_UPPER);
  EXPECT_EQ(pitch.GetTeamStrategy(1), LeaguePitch::SIDE_ATTACK_LOWER);

  Chara& holder = *pitch.GetPlayerAry()[5];  // a midfielder
  pitch.SetBallChara(&holder);
  pitch.OnChangeBallChara(&holder);  // manual play: the wing strategy does nothing
  EXPECT_FALSE(holder.GetCharaAI()->IsAiNodeType<CharaAINode_SideAttack>());

  pitch.SetLeaguePlayMode(LeaguePitch::LEAGUE_PLAY_MODE::SEMI_AUTO);
  pitch.OnChangeBallChara(&holder);
  EXPECT_TRUE(holder.GetCharaAI()->IsAiNodeType<CharaAINode_SideAttack>());
  // The holder heads for the corner where the goal line it attacks meets the upper side line, y =
  // 0.
  EXPECT_EQ(holder.GetCharaAI()->GetBasePos(), engine::Vec2(1050, 0));
  // The two forwards become the shooters; the midfielder checked below does not.
  for (int i : {9, 10}) {
    EXPECT_TRUE(
        pitch.GetPlayerAry()[i]->GetCharaAI()->IsAiNodeType<CharaAINode_SideAttake_Shooter>());
  }
  EXPECT_FALSE(
      pitch.GetPlayerAry()[6]->GetCharaAI()->IsAiNodeType<CharaAINode_SideAttake_Shooter>());

  Chara& enemy = *pitch.GetEnemyAry()[5];
  pitch.SetBallChara(&enemy);
  pitch.OnChangeBallChara(&enemy);
  // The ball going to the opponent clears the nodes given out above, and no player of either side
  // is left with one, although the opponent has a wing strategy set.
  for (const Chara* c : pitch.GetAllCharaList()) {
    EXPECT_EQ(c->GetCharaAI()->GetText().find("Node"), std::string::npos) << c->ToString();
  }
}

}  // namespace
}  // namespace LeagueGame2

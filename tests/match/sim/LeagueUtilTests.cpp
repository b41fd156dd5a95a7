/*
 * Checks the match rules as plain calculations: win chances, the duels and shots decided by them,
 * distances along a pass line, pitch areas, ids and value tables. The duel tests share two players
 * and one seeded fake league. A duel call works out a per-mille chance, stores it on both players,
 * draws from the league and marks the winner. The tests therefore read the chances and compare the
 * league's seed to count the draws, because an extra or missing draw would change each later
 * random result.
 */
#include <gtest/gtest.h>

#include "data/skill/SkillData.h"
#include "data/skill/SkillDataActive.h"
#include "foundation/common/CommonHitTests.h"
#include "foundation/record/Value.h"
#include "match/sim/Chara.h"
#include "match/sim/Def.h"
#include "match/sim/LeagueUtil.h"
#include "net/codec/ReadStatus.h"
#include "tests/match/sim/MatchFakes.h"
#include "tests/match/sim/SkillFixtures.h"

namespace LeagueGame2 {
namespace {

using testing::FakeCmdNode;
using testing::FakeLeague;
using testing::SeedAfterDraws;

struct WinPerCase {
  bool user_side;
  float a;
  float b;
  int32_t per;
};

// A gap of up to 30 leaves an even 500, and each point beyond it moves the chance by 10 per mille.
// 100 against 50 is 20 points beyond, so 700. The limits depend on the side: 20 to 1000 for the
// user, 0 to 980 for the opponent.
TEST(LeagueUtilWinPer, WorkedExamples) {
  const WinPerCase cases[] = {
      {true, 100, 50, 700},
      {true, 100, 69, 510},
      {true, 100, 70, 500},
      {false, 100, 70, 500},
      {true, 200, 50, 1000},
      {false, 200, 50, 980},
      {true, 50, 200, 20},
      {false, 50, 200, 0},
      {true, 80, 50, 500},
      {true, 80.5f, 50, 505},
      // 0.01 is the float 0.0099999998: 0.3 + 0.5 stays below 0.8 and truncates to 799.
      {true, 60, 0, 799},
  };
  for (const WinPerCase& c : cases) {
    EXPECT_EQ(LeagueUtil::GetCalcWinPer(c.user_side, c.a, c.b), c.per)
        << c.user_side << " " << c.a << " vs " << c.b;
  }
}

class DuelTest : public ::testing::Test {
 protected:
  static constexpr int32_t kSeed = 12345;

  void SetUp() override {
    for (Chara* c : {&user, &enemy}) {
      // At a bonus rate of 1 the bases set in the tests count at face value, which keeps the
      // worked numbers simple.
      c->SetBounusProperRate(1.0f);
      c->SetLeague(&league);
      // Full stamina is above the pass-cut cost of 50, so a player counts as tired just where a
      // test lowers it.
      c->SetStaminaMax(100);
      c->SetStamina(100);
    }
  }

  // The outcome a single per-mille draw gives from the test seed.
  static bool FirstDrawBelow(int32_t per) { return KstRandom(kSeed).GetRandVal(0, 1000) < per; }

  FakeLeague league{kSeed};
  Chara user{false};
  Chara enemy{true};
};

TEST_F(DuelTest, DribbleAgainstPassCutStandbyWinsWithoutDraw) {
  const FakeCmdNode standby({CMD_TYPE::PASS_CUT_STANDBY});
  enemy.SetCmdNode(&standby);
  // A marker no calculation would give. Finding it unchanged afterwards shows that this path
  // stores no chance at all.
  user.SetCmdSuccessPer(-7);
  EXPECT_TRUE(LeagueUtil::ExeDribbleBtlCheck(league, user, enemy));
  EXPECT_TRUE(user.IsCmdSuccess());
  EXPECT_FALSE(enemy.IsCmdSuccess());
  EXPECT_EQ(user.GetCmdSuccessPer(), -7);
  EXPECT_EQ(league.rand.GetRandSeed(), kSeed);
}

TEST_F(DuelTest, DribbleTakesOneDrawAndSetsBothChances) {
  user.SetDribbleBase(100);
  enemy.SetTecBase(40);
  enemy.SetDribbleBase(80);  // defender 40 x 0.75 + 80 x 0.25 = 50
  const bool won = LeagueUtil::ExeDribbleBtlCheck(league, user, enemy);
  // 100 against 50 gives 700, and the defender gets the rest of 1000.
  EXPECT_EQ(user.GetCmdSuccessPer(), 700);
  EXPECT_EQ(enemy.GetCmdSuccessPer(), 300);
  EXPECT_EQ(won, FirstDrawBelow(700));
  EXPECT_EQ(user.IsCmdSuccess(), won);
  EXPECT_EQ(enemy.IsCmdSuccess(), !won);
  EXPECT_EQ(league.rand.GetRandSeed(), SeedAfterDraws(kSeed, 1));
}

TEST_F(DuelTest, StuckDribblerFightsAtAFifth) {
  const FakeCmdNode stuck({CMD_TYPE::CANT_MOVE});
  user.SetCmdNode(&stuck);
  user.SetDribbleBase(250);  // 50 after the stuck factor
  enemy.SetTecBase(100);
  enemy.SetDribbleBase(100);
  LeagueUtil::ExeDribbleBtlCheck(league, user, enemy);
  // The defender comes to 75 + 25 = 100 against 50. The gap of 50 is 20 beyond the free 30, so 500
  // - 200 = 300.
  EXPECT_EQ(user.GetCmdSuccessPer(), 300);
}

TEST_F(DuelTest, WeakOpponentDribblerAlwaysLoses) {
  enemy.SetDribbleBase(1);
  user.SetTecBase(500);
  user.SetDribbleBase(500);
  // The opponent's chance has no lower floor than 0, and no draw is below 0. The same gap on the
  // user's side would still leave 20 per mille.
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(LeagueUtil::ExeDribbleBtlCheck(league, enemy, user));
  EXPECT_EQ(enemy.GetCmdSuccessPer(), 0);
}

// With force_win the user's side wins whether he attacks or defends. The shot still makes its draw
// and ignores it, so the random stream moves on as in a normal match.
TEST_F(DuelTest, ForcedMatchSkipsDrawsOfDribbleAndPassCutButNotOfShot) {
  league.force_win = true;
  EXPECT_FALSE(LeagueUtil::ExeDribbleBtlCheck(league, enemy, user));
  EXPECT_TRUE(user.IsCmdSuccess());
  EXPECT_TRUE(LeagueUtil::ExePassCutCheck(league, false, user, enemy));
  EXPECT_EQ(league.rand.GetRandSeed(), kSeed);
  EXPECT_TRUE(LeagueUtil::ExeShootCheck(league, user, 1, enemy));
  EXPECT_EQ(league.rand.GetRandSeed(), SeedAfterDraws(kSeed, 1));
}

TEST_F(DuelTest, TiredCutterFightsAtAFifthUnlessHeChoseTheCut) {
  user.SetTecBase(100);
  enemy.SetPassBase(100);
  // One point short of the cost cuts 100 to 20. The gap of 80 is 50 beyond the free 30, which
  // brings the chance to 0 before the user's floor of 20 applies.
  user.SetStamina(49);  // below the pass-cut cost of 50
  LeagueUtil::ExePassCutCheck(league, false, user, enemy);
  EXPECT_EQ(user.GetCmdSuccessPer(), 20);  // 20 against 100, floored for the user's side
  // The second argument says that he chose the cut himself, which lifts the penalty although his
  // stamina is still 49.
  LeagueUtil::ExePassCutCheck(league, true, user, enemy);
  EXPECT_EQ(user.GetCmdSuccessPer(), 500);
  // Exactly the cost is enough, so both sides are back at 100 and the chance is even.
  user.SetStamina(50);
  LeagueUtil::ExePassCutCheck(league, false, user, enemy);
  EXPECT_EQ(user.GetCmdSuccessPer(), 500);
  EXPECT_EQ(enemy.GetCmdSuccessPer(), 500);
}

TEST_F(DuelTest, ShotPowerByDistanceAndKind) {
  user.SetShootBase(100);
  user.SetShootRangeBase(200.0f);
  const FakeCmdNode direct({CMD_TYPE::SHOOT, CMD_TYPE::DIRECT_SHOOT});
  struct Case {
    float distance;
    bool is_direct;
    int32_t pow;
  };
  // With a range of 200 the power is full at distance 100, lower at 150 and drops again just past
  // it, so 150 itself still belongs to the nearer step. A direct shot loses more at both steps, 66
  // and 33 instead of 80 and 50.
  const Case cases[] = {{100, false, 100}, {100, true, 100}, {150, false, 80},
                        {150, true, 66},   {151, false, 50}, {151, true, 33}};
  for (const Case& c : cases) {
    // The null node also removes the direct command left by the row before.
    user.SetCmdNode(c.is_direct ? &direct : nullptr);
    user.SetPos({500.0f, 340.0f});
    enemy.SetPos({500.0f + c.distance, 340.0f});
    EXPECT_EQ(LeagueUtil::GetShootPow(user, enemy), c.pow) << c.distance << " " << c.is_direct;
  }
  enemy.SetTecBase(201);
  // A technique base of 201 takes 100 off the shot, half of it without the fraction. The result is
  // not held at 0, so a power of 50 becomes -50.
  EXPECT_EQ(LeagueUtil::GetCalcShootPow(100, enemy), 0);
  EXPECT_EQ(LeagueUtil::GetCalcShootPow(50, enemy), -50);
}

TEST_F(DuelTest, ShotCheckComparesPowerWithKeeper) {
  enemy.SetTecBase(40);
  // The keeper's value mixes technique and shoot base three to one: 40 x 0.75 + 80 x 0.25 = 50.
  enemy.SetShootBase(80);  // keeper 50
  const bool goal = LeagueUtil::ExeShootCheck(league, user, 100, enemy);
  EXPECT_EQ(user.GetCmdSuccessPer(), 700);
  EXPECT_EQ(enemy.GetCmdSuccessPer(), 300);
  EXPECT_EQ(goal, FirstDrawBelow(700));
  // The demo shows the user's chance whichever player is passed first, so both orders give 700.
  EXPECT_EQ(LeagueUtil::GetCalcDemoSuccessPer(enemy, user), 700);
  EXPECT_EQ(LeagueUtil::GetCalcDemoSuccessPer(user, enemy), 700);
}

TEST_F(DuelTest, DemoTitleFromTheUsersSide) {
  const std::shared_ptr<SkillData> skill =
      testing::ActiveSkill(9, SkillDataActive::SKILL_TYPE::SHOOT, 1, 10, "Thunder");
  const FakeCmdNode with_skill({CMD_TYPE::SKILL}, skill->ActiveData());
  const FakeCmdNode plain({CMD_TYPE::DRIBBLE});
  EXPECT_EQ(LeagueUtil::GetCalcDemoTitle(user, with_skill, enemy, plain), "Thunder");
  // Here the skill belongs to the opponent and the user's own command is plain, so the skill name
  // is not shown.
  EXPECT_EQ(LeagueUtil::GetCalcDemoTitle(enemy, with_skill, user, plain), "command");
  EXPECT_EQ(LeagueUtil::GetCalcDemoTitle(enemy, plain), "command");
}

TEST_F(DuelTest, CourseCheckLooksFiftyAhead) {
  user.SetPos({100, 100});
  enemy.SetPos({150, 125});  // 25 from the check point (150, 100)
  // The check finds the players through the league's lists, so both have to be entered there.
  league.players = {&user};
  league.enemies = {&enemy};
  // The distance of exactly 25 counts as a hit, and 25.01 no longer does.
  EXPECT_TRUE(LeagueUtil::IsHitCharaCourseCheck(user, {400, 100}, league));
  enemy.SetPos({150, 125.01f});
  EXPECT_FALSE(LeagueUtil::IsHitCharaCourseCheck(user, {400, 100}, league));
}

TEST_F(DuelTest, LogHeaderLines) {
  user.SetShootBase(120);
  user.SetPassRange(400.0f);
  user.SetShootRangeBase(260.5f);
  const auto lines = LeagueUtil::GetLogBaseInfo(user);
  // Searching backwards from position 0 can match just at the start, so this is a prefix test.
  EXPECT_EQ(lines[0].rfind("[league]_check: lgid:0 Total  [stamina:100/100] [shoot:120 ", 0), 0u)
      << lines[0];
  // Whole numbers print without a fraction, 400 and not 400.0, while 260.5 keeps its half.
  EXPECT_NE(lines[0].find(" shoot_range:260.5 pass_range:400 skill_per:0 map_speed:0] "),
            std::string::npos)
      << lines[0];
  // This line is compared letter by letter, so a change of spacing or spelling in the log format
  // fails here.
  EXPECT_EQ(lines[1],
            "[league]_check: lgid:0 Base [shoot:120 dribble:0 pass:0 defence:0 "
            "shoot_range:260.5,pass_range400] ");
  EXPECT_EQ(lines[2],
            "[league]_check: lgid:0 Formation [ shoot:0 dribble:0 pass:0 defence:0 map_speed:0 "
            "shoot_range:0 per_bounus:0 AI_skill_per:0]");
}

// A hit needs the cutter level with some point of the pass, ends included, and no more than the
// radius away from it. The ends are not rounded: (301, 100) is 1 past the receiver and misses,
// although the radius is 40.
TEST(LeagueUtilLines, PassCutCircleAlongTheLine) {
  Chara cutter(true);
  struct Case {
    engine::Vec2 pos;
    bool hit;
  };
  // Default pass-cut radius 40; the pass runs from (100, 100) to (300, 100).
  const Case cases[] = {{{200, 140}, true},  {{200, 141}, false}, {{300, 100}, true},
                        {{301, 100}, false}, {{100, 120}, true},  {{99, 100}, false}};
  for (const Case& c : cases) {
    cutter.SetPos(c.pos);
    EXPECT_EQ(LeagueUtil::IsHitPassCutCheck(cutter, {100, 100}, {300, 100}), c.hit)
        << c.pos.x << "," << c.pos.y;
  }
  cutter.SetPos({200, 126});
  // 26 off the line would be inside the pass-cut radius of 40 but is outside the smaller shot
  // radius.
  EXPECT_FALSE(LeagueUtil::IsHitShootCutCheck(cutter, {100, 100}, {300, 100}));  // radius 25
  // The foot of the perpendicular: the y of 30 is dropped and the point lands on the line at x
  // 150.
  EXPECT_EQ(LeagueUtil::GetLinePos({150, 30}, {100, 100}, {300, 100}), engine::Vec2(150, 100));
}

TEST(LeagueUtilLines, BackPassFollowsAttackDirection) {
  Chara from(false);
  Chara to(false);
  from.SetPos({500, 300});
  to.SetPos({450, 300});
  // The user attacks to the right by default, so a receiver 50 further left is behind him. With
  // the direction turned, the same pass goes forward.
  EXPECT_TRUE(LeagueUtil::IsBackPass(from, to));
  from.SetAtkRight(false);
  EXPECT_FALSE(LeagueUtil::IsBackPass(from, to));
  to.SetPos({500, 100});
  // Level players do not make a back pass, however far apart they are in y.
  EXPECT_FALSE(LeagueUtil::IsBackPass(from, to));
}

TEST(LeagueUtilAreas, SideAreasIncludeEdgesAndTheLowerOneStartsAbove408) {
  EXPECT_TRUE(LeagueUtil::IsUpSideArea({525, 272}));
  EXPECT_TRUE(LeagueUtil::IsCenterArea({525, 272.1f}));
  EXPECT_TRUE(LeagueUtil::IsCenterArea({525, 408}));
  // This is the next float above 408, the first value that belongs to the lower area.
  EXPECT_TRUE(LeagueUtil::IsDownSideArea({525, 408.0000305f}));
  EXPECT_TRUE(LeagueUtil::IsDownSideArea({525, 1000}));  // the rectangle reaches past the pitch
  EXPECT_EQ(LeagueUtil::GetCalcLeaguePosCenterRev({100, 200}), engine::Vec2(950, 480));
}

TEST(LeagueUtilPlayerConstants, MoveSpeedAndShootRange) {
  EXPECT_FLOAT_EQ(LeagueUtil::GetCalcCharaMapMoveSpeed(0), 0.7f);
  EXPECT_FLOAT_EQ(LeagueUtil::GetCalcCharaMapMoveSpeed(100), 1.0f);
  // The speed is capped at 4, and the shoot range below stops growing at 300.
  EXPECT_FLOAT_EQ(LeagueUtil::GetCalcCharaMapMoveSpeed(1000000), 4.0f);
  EXPECT_FLOAT_EQ(LeagueUtil::GetCalcCharaShootRangeBase(100), 260.0f);
  EXPECT_FLOAT_EQ(LeagueUtil::GetCalcCharaShootRangeBase(2500), 300.0f);
  EXPECT_FLOAT_EQ(LeagueUtil::GetCalcCharaShootRangeBase(10000), 300.0f);
}

TEST(LeagueUtilIds, GlobalAndLeagueManIds) {
  EXPECT_EQ(LeagueUtil::GetGlobalManId(1234, 56), "1234-56");
  EXPECT_EQ(LeagueUtil::GetUserId_fromGlobalManId("1234-56"), 1234);
  EXPECT_EQ(LeagueUtil::GetManId_fromGlobalManId("1234-56"), 56);
  // Rejected are a missing dash, a part that is not a number, empty parts and a second dash. The
  // result is then empty and not 0, which could pass for an id.
  for (const char* bad : {"123456", "12-x", "-", "", "1-2-3"}) {
    EXPECT_FALSE(LeagueUtil::GetManId_fromGlobalManId(bad).has_value()) << bad;
  }
  // The parts are padded to 2, 4, 2 and 2 digits: 00, 0005, 03, 07. In the second id the last two
  // parts come out as 00 in place of 3 and 7.
  EXPECT_EQ(LeagueUtil::CreateLeagueManId(0, 5, 3, 7), "0000050307");
  EXPECT_EQ(LeagueUtil::CreateLeagueManId(1, 4001, 3, 7), "0140010000");
}

TEST(LeagueUtilIds, LineupIndexOrders) {
  // The two orders are mirror images, so 0 to 10 turn into 10 minus the index and both functions
  // give the same result. Outside that range 11 is returned unchanged and -3 becomes 0.
  const std::pair<int32_t, int32_t> cases[] = {{0, 10}, {10, 0}, {3, 7}, {11, 11}, {-3, 0}};
  for (const auto& [in, out] : cases) {
    EXPECT_EQ(LeagueUtil::toGKStartIndex(in), out) << in;
    EXPECT_EQ(LeagueUtil::toFWStartIndex(in), out) << in;
  }
}

TEST(LeagueUtilActionValues, SkillRateAndValueFormulas) {
  EXPECT_EQ(LeagueUtil::GetSkillVal(0), 1.0f);
  EXPECT_EQ(LeagueUtil::GetSkillVal(20), 2.04939f);
  // The table has 21 entries for levels 0 to 20; a level outside gives an empty result instead of
  // the nearest entry.
  EXPECT_FALSE(LeagueUtil::GetSkillVal(21).has_value());
  EXPECT_FALSE(LeagueUtil::GetSkillVal(-1).has_value());
  EXPECT_FLOAT_EQ(LeagueUtil::GetCalcVSVal(100, 40, 75, 1), 110.0f);
  EXPECT_EQ(LeagueUtil::GetCalcCriticalVal(100, 100), 0);
  EXPECT_EQ(LeagueUtil::GetCalcCriticalVal(1000, 1000), 2);
  EXPECT_FLOAT_EQ(LeagueUtil::GetCalcVal_Defence(100, 40, 1, 1, 2), 170.0f);
  // The factors are multiplied together: 100 x 1.5 x 1 x 2 = 300.
  EXPECT_FLOAT_EQ(LeagueUtil::GetCalcVal_Offence(100, 1.5f, 1, 2), 300.0f);
}

TEST(MatchDef, TablesAndSinglePrecisionAreas) {
  ASSERT_EQ(Def::SKILL_RATE.size(), 21u);
  // The areas keep the float results of their arithmetic, a hair above 204 and 408. If the lower
  // area began at a plain 408, a point at y 408 would lie on its edge and no longer clearly in the
  // centre.
  EXPECT_EQ(Def::SIDE_PASS_AREA_UP.h, 204.00002f);
  EXPECT_GT(Def::SIDE_PASS_AREA_UP.h, 204.0f);
  EXPECT_EQ(Def::SIDE_AREA_DOWN.y, 408.00003f);
  EXPECT_TRUE(CommonHitTests::IsHitRect2Point(Def::BALL_SIDE_OUT_AREA[1], {525, 700}));
  EXPECT_FALSE(CommonHitTests::IsHitRect2Point(Def::BALL_SIDE_OUT_AREA[1], {525, 629.9f}));
  EXPECT_EQ(Def::CORNER_KICK_POS_DATA_ARY[3]._rand_radius, 50.0f);
  EXPECT_EQ(Def::CORNER_KICK_POS_DATA_ARY[2]._pos, engine::Vec2(960, 410));
}

}  // namespace
}  // namespace LeagueGame2

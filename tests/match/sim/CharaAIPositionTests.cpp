/*
 * Checks where each position's AI sends its character, given the formation place, the ball and who
 * holds it. A slot's AI name picks the class, and one Update_PreMove then computes the base
 * position and the movement target, which the tests read back. The value a in the case names is
 * the ball's x as a share of the 1050 pitch length, counted towards the goal the side attacks.
 * Classes with a random spread are checked by distance and seed, the others by exact place.
 */
#include <gtest/gtest.h>

#include "match/sim/Chara.h"
#include "match/sim/ai/CharaAI.h"
#include "match/sim/ai/CharaAIPosition.h"
#include "match/sim/ai/TeamAI.h"
#include "tests/match/sim/PitchFixture.h"

namespace LeagueGame2 {
namespace {

using testing::PitchTest;

// A bare FW, MF or DF falls to that line's default class, such as CharaAI_FW_CF for FW. A name
// outside the known set, here KEEPER, gets the plain base class and no error.
TEST_F(PitchTest, TheSlotsAiNamePicksTheClass) {
  const std::pair<const char*, const char*> cases[] = {
      {"FW", "CharaAI_FW_CF"},      {"FW_WG", "CharaAI_FW_WG"},   {"FW_ST", "CharaAI_FW_ST"},
      {"MF", "CharaAI_MF_CMF"},     {"MF_OMF", "CharaAI_MF_OMF"}, {"MF_DMF", "CharaAI_MF_DMF"},
      {"MF_SMF", "CharaAI_MF_SMF"}, {"DF", "CharaAI_DF_CB"},      {"DF_SB", "CharaAI_DF_SB"},
      {"DF_SW", "CharaAI_DF_SW"},   {"GK", "CharaAI_GK"},         {"KEEPER", "CharaAI"},
  };
  for (const auto& [name, cls] : cases) {
    // The fourth argument stays MF and only the last one varies, so the class can follow nothing
    // but the AI name.
    Chara& c = AddWithAI(false, {300, 300}, "MF", 1.0f, name);
    EXPECT_EQ(c.GetCharaAI()->ToString(), cls) << name;
  }
  Chara bench(false);
  bench.Startup(nullptr);  // an empty own slot has no AI name
  EXPECT_EQ(bench.GetCharaAI()->ToString(), "CharaAI");
}

// Base positions without a spread: where the base lands after one movement frame.
TEST_F(PitchTest, BasePositionsByClass) {
  // One row is one pitch. `ball` doubles as the holder's place, and `holder` is relative to the
  // tested character's side, so 1 means a team mate for an opponent too.
  struct Case {
    const char* what;
    const char* ai;
    bool is_enemy;
    float iv;
    engine::Vec2 formation;
    engine::Vec2 ball;  // where the holder stands, or the loose ball
    int holder;         // 0 none, 1 a team mate, 2 an opponent
    engine::Vec2 expected;
    bool holder_pressed = false;  // an opponent 50 ahead of the holder
  };
  // Tiers are set just past their thresholds. The winger row has a = 519.75 / 1050 = 0.495 against
  // 0.7 x 0.7 = 0.49, and its expected x is 300 + 0.495, which the 0.001 tolerance tells apart
  // from 300. The centre forward row has a = 0.45 and goes 300 + 700 = 1000, where the striker
  // stops at 300 + 600 = 900.
  const Case cases[] = {
      {"forward, side attacking at a 0.8: x = a x 1050",
       "FW_CF",
       false,
       1.0f,
       {400, 200},
       {840, 340},
       1,
       {840, 200}},
      {"the same attacking x = 0: clamped to 0",
       "FW_CF",
       true,
       1.0f,
       {650, 480},
       {210, 340},
       1,
       {0, 480}},
      {"centre forward's top tier is 700",
       "FW_CF",
       false,
       0.7f,
       {300, 200},
       {472.5f, 340},
       1,
       {1000, 200}},
      {"striker never uses 700", "FW_ST", false, 0.7f, {300, 200}, {472.5f, 340}, 1, {900, 200}},
      {"winger above iv x 0.7 keeps its x",
       "FW_WG",
       false,
       0.7f,
       {300, 200},
       {519.75f, 340},
       1,
       {300.495f, 200}},
      {"forward without the ball, a above iv x 0.5",
       "FW_CF",
       false,
       1.0f,
       {300, 200},
       {630, 340},
       2,
       {500, 200}},
      {"side back lost the ball on the other side",
       "DF_SB",
       false,
       1.0f,
       {300, 100},
       {577.5f, 600},
       2,
       {300, 220}},
      {"side back lost the ball on its side",
       "DF_SB",
       false,
       1.0f,
       {300, 600},
       {577.5f, 600},
       2,
       {300, 600}},
      {"defensive midfielder with the ball",
       "MF_DMF",
       false,
       1.0f,
       {300, 200},
       {400, 340},
       1,
       {600, 200}},
      {"midfielder, team ball above iv x 0.4",
       "MF_CMF",
       false,
       1.0f,
       {300, 200},
       {450, 340},
       1,
       {800, 200}},
      {"midfielder, a holder under pressure",
       "MF_CMF",
       false,
       1.0f,
       {300, 200},
       {315, 340},
       1,
       {500, 200},
       true},
      {"midfielder, loose ball above iv x 0.6",
       "MF_SMF",
       false,
       1.0f,
       {300, 200},
       {700, 600},
       0,
       {700, 200}},
  };
  for (const Case& c : cases) {
    // The rows share one fixture, so the characters, both side lists, the holder and the defence
    // rosters are all emptied together. Anything left over would count as a mate or opponent in
    // the next row, or point at a character already gone.
    charas.clear();
    league.players.clear();
    league.enemies.clear();
    league.ball_holder = nullptr;
    for (TeamAI& roster : league.team_ai) roster.ClearDefenceAry();
    Chara& me = AddWithAI(c.is_enemy, c.formation, c.ai, c.iv, c.ai);
    if (c.holder == 0) league.ball_pos = {c.ball.x, c.ball.y, 0};
    if (c.holder != 0) {
      const bool holder_is_enemy = c.holder == 1 ? c.is_enemy : !c.is_enemy;
      GiveBall(AddWithAI(holder_is_enemy, c.ball));
    }
    // The presser is from the side opposing the tested one. In the row that uses it he stands at
    // 315 + 50 = 365, and the midfielder advances 200, from 300 to 500.
    if (c.holder_pressed) AddWithAI(!c.is_enemy, {c.ball.x + 50, c.ball.y});
    me.Update_PreMove();
    EXPECT_NEAR(me.GetCharaAI()->GetBasePos().x, c.expected.x, 1e-3f) << c.what;
    EXPECT_NEAR(me.GetCharaAI()->GetBasePos().y, c.expected.y, 1e-3f) << c.what;
  }
}

TEST_F(PitchTest, CentreBackMovesOnceAPhaseWithASpread) {
  Chara& cb = AddWithAI(false, {200, 300}, "DF", 1.0f, "DF");
  league.ball_holder = &AddWithAI(false, {525, 340});  // a = 0.5
  const int32_t seed = league.rand.GetRandSeed();
  cb.Update_PreMove();
  EXPECT_EQ(league.rand.GetRandSeed(), testing::SeedAfterDraws(seed, 2));
  const engine::Vec2 base = cb.GetCharaAI()->GetBasePos();
  // At a = 0.5 the centre back moves up 200, from x 200 to 400, and the two draws scatter him by
  // at most 100 around that point.
  EXPECT_LE((base - engine::Vec2{400, 300}).Length(), 100.0f + 1e-3f);
  // With the first-move flag off, the next frame must keep the base and spend no draw; otherwise
  // the defender would jitter every frame.
  league.first_move = false;
  cb.Update_PreMove();
  EXPECT_EQ(cb.GetCharaAI()->GetBasePos(), base);
  EXPECT_EQ(league.rand.GetRandSeed(), testing::SeedAfterDraws(seed, 2));
}

TEST_F(PitchTest, MidfielderFollowsTheBallWhenItsSideIsBackAndPresses) {
  Chara& mf = AddWithAI(false, {300, 200}, "MF", 1.0f, "MF");
  league.ball_pos = {315, 600, 0};  // loose, a = 0.3
  mf.Update_PreMove();
  // Only the length is checked: the base lies 100 from the formation place, though the ball is
  // about 400 away.
  EXPECT_NEAR((mf.GetCharaAI()->GetBasePos() - engine::Vec2{300, 200}).Length(), 100.0f, 1e-3f);
  // An opposing holder 380 away at a 0.35: the midfielder presses.
  Chara& holder = AddWithAI(true, {367.5f, 580});
  league.ball_holder = &holder;
  mf.Update_PreMove();
  EXPECT_TRUE(mf.GetCharaAI()->IsAttackMove());
  // Pressing aims at the holder himself rather than at a base position.
  EXPECT_EQ(mf.GetTargetPos(), holder.GetPos());
}

TEST_F(PitchTest, HolderDribblesAlongTheTryTargetAndKeeperStays) {
  Chara& fw = AddWithAI(false, {500, 340}, "FW", 1.0f, "FW");
  GiveBall(fw);
  fw.Update_PreMove();  // the user steers: straight for the dribble target
  EXPECT_EQ(fw.GetTargetPos(), engine::Vec2(1050, 340));
  league.semi_auto = true;  // the AI steers: 100 ahead on the least crowded line
  fw.Update_PreMove();
  // Nobody else is on the pitch, so the straight line wins: 500 + 100 = 600 with y unchanged.
  EXPECT_NEAR(fw.GetTargetPos().x, 600.0f, 1e-3f);
  EXPECT_NEAR(fw.GetTargetPos().y, 340.0f, 1e-3f);
  Chara& gk = AddWithAI(false, {50, 340}, "GK", 1.0f, "GK");
  GiveBall(gk);
  gk.Update_PreMove();
  // Even as the holder, and with the AI steering, the keeper's target is the place where he
  // stands.
  EXPECT_EQ(gk.GetTargetPos(), engine::Vec2(50, 340));
}

TEST_F(PitchTest, LoneRunAndTheNearestSupporter) {
  Chara& fw = AddWithAI(false, {600, 340}, "FW", 1.0f, "FW");
  // The reference cast throws if the name FW ever picks another class, so a changed mapping fails
  // here at once.
  auto& ai = dynamic_cast<CharaAI_FW_CF&>(*fw.GetCharaAI());
  Chara& df_behind = AddWithAI(false, {300, 340}, "DF", 1.0f, "DF");
  AddWithAI(false, {500, 340}, "FW", 1.0f, "FW");  // forwards are no supporters
  AddWithAI(true, {1040, 340}, "GK", 1.0f, "GK");
  AddWithAI(true, {800, 300}, "DF", 1.0f, "DF");
  EXPECT_TRUE(ai.IsSingleAttack());  // only a defender and the keeper ahead
  Chara& mf = AddWithAI(true, {700, 300}, "MF", 1.0f, "MF");
  EXPECT_FALSE(ai.IsSingleAttack());
  // Ten behind the forward's x of 600, the midfielder no longer counts as an opponent ahead.
  mf.SetPos({590, 300});
  EXPECT_TRUE(ai.IsSingleAttack());
  // The search keeps to the given direction. Backwards, the defender 300 away is chosen over the
  // forward 100 away; forwards there are only opponents, so the result is null.
  EXPECT_EQ(ai.GetFind_NearPositionChara({-1, 0}), &df_behind);
  EXPECT_EQ(ai.GetFind_NearPositionChara({1, 0}), nullptr);
}

}  // namespace
}  // namespace LeagueGame2

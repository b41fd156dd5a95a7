// Action-point sums at their limits, the combo rule by game mode and side, the bonus records.

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "foundation/record/Value.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/action/ActionPointBonusCharaData.h"
#include "match/scene/action/ActionPointObj.h"
#include "tests/match/scene/PitchSetup.h"

namespace LeagueGame2 {
namespace {

// Stands in for the display and keeps what it is told. A count-up never finishes by itself here:
// it runs until StopCountUp, which reports whether one was running and clears the flag. A later
// gain therefore meets the earlier count-up still under way.
class HudLog : public ActionPointHud {
 public:
  // Holds just the latest call, in the order point, combo, rate; an empty list means that no call
  // has come yet.
  void SetVisible(bool point, bool combo, bool rate) override { visible = {point, combo, rate}; }
  void ShowTotal(int32_t total) override { shown.push_back(total); }
  bool StopCountUp() override { return std::exchange(counting, false); }
  void CountUpTotal(int32_t from, int32_t to) override {
    counting = true;
    count_ups.push_back({from, to});
  }
  void PlayGain(int32_t gain, int32_t combo) override { gains.push_back({gain, combo}); }
  void PlayComboIn(int32_t) override {}
  void PlayComboOut(bool forced) override { outs.push_back(forced); }

  std::vector<bool> visible;
  std::vector<int32_t> shown;
  bool counting = false;
  std::vector<std::pair<int32_t, int32_t>> count_ups;
  std::vector<std::pair<int32_t, int32_t>> gains;
  std::vector<bool> outs;
};

class ActionPointTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(testing::SetUpSides(pitch, testing::Cards(11, 100), testing::Cards(11, 200)), "");
    // LUNE is the mode in which combos count, so the fixture uses it and tests of other modes set
    // up an object of their own.
    obj.Init(pitch, LEAGUE_GAME_MODE::LUNE);
    obj.SetHud(&hud);
  }
  Chara* Mine() const { return pitch.GetPlayerAry()[5]; }
  Chara* Theirs() const { return pitch.GetEnemyAry()[5]; }

  LeaguePitch pitch{7};
  // Declared before obj, which is given its address, so it is destroyed after obj.
  HudLog hud;
  ActionPointObj obj;
};

// The value is multiplied by the rate, cut to a whole number and then multiplied by the combo,
// where a combo of 0 counts as 1. So 10 at 1.5 gives 15 without a combo and 45 with a combo of 3,
// and 10 at 0.33 gives 3.3, cut to 3.
TEST_F(ActionPointTest, GainIsRatedTruncatedAndMultipliedByTheCombo) {
  struct Case {
    float rate;
    int32_t combo;
    int32_t value;
    int32_t gained;
  };
  for (const Case& c : std::vector<Case>{{1.5f, 0, 10, 15},
                                         {1.5f, 3, 10, 45},
                                         {0.33f, 0, 10, 3},
                                         {1.0f, 1, -7, 0},  // a total never goes below 0
                                         // a rate that is not a number gains nothing
                                         {std::numeric_limits<float>::quiet_NaN(), 2, 10, 0},
                                         {std::numeric_limits<float>::infinity(), 1, 10, 0},
                                         {1e30f, 1, 10, ActionPointObj::ACTION_POINT_MAX}}) {
    // Total, rate and combo persist between calls, so each case needs a new object. It has no
    // display set, and gains must work without one.
    ActionPointObj fresh;
    fresh.Init(pitch, LEAGUE_GAME_MODE::LUNE);
    fresh.SetActionPointRate(c.rate);
    fresh.SetActionComboCnt(c.combo);
    fresh.AddActionPoint(c.value);
    EXPECT_EQ(fresh.GetActionPointTotal(), c.gained) << c.rate << " x" << c.combo;
  }
}

TEST_F(ActionPointTest, SumsAtTheLimitsClampWithoutWrapping) {
  // Adding 100 would make 1'000'000'090, which is over the maximum. The count-up has to end on the
  // clamped total, not on the raw sum, or the display would differ from the stored points.
  obj.SetActionPoint(999'999'990, true);
  obj.AddActionPoint(100);
  EXPECT_EQ(obj.GetActionPointTotal(), ActionPointObj::ACTION_POINT_MAX);
  ASSERT_EQ(hud.count_ups.size(), 1u);
  EXPECT_EQ(hud.count_ups[0], std::make_pair(999'999'990, ActionPointObj::ACTION_POINT_MAX));

  // The largest gain times the largest combo stays in 64 bits and clamps.
  obj.SetActionPoint(ActionPointObj::ACTION_POINT_MAX - 1, false);
  obj.SetActionPointRate(1e30f);
  obj.SetActionComboCnt(std::numeric_limits<int32_t>::max());
  // Even the largest int32_t squared, about 4.6e18, is below the int64_t limit of about 9.2e18, so
  // the product can be clamped after the multiplication.
  obj.AddActionPoint(std::numeric_limits<int32_t>::max());
  EXPECT_EQ(obj.GetActionPointTotal(), ActionPointObj::ACTION_POINT_MAX);
  obj.AddActionPoint(std::numeric_limits<int32_t>::min());
  EXPECT_EQ(obj.GetActionPointTotal(), 0);

  // The setter takes 64-bit values and must clamp before narrowing to the 32-bit total.
  obj.SetActionPoint(std::numeric_limits<int64_t>::max(), false);
  EXPECT_EQ(obj.GetActionPointTotal(), ActionPointObj::ACTION_POINT_MAX);
  // The combo already stands at the largest int32_t, where one more step would overflow; it stays
  // there. A negative count is raised to 0.
  obj.AddActionComboCnt(1);
  EXPECT_EQ(obj.GetActionComboCnt(), std::numeric_limits<int32_t>::max());
  obj.SetActionComboCnt(-4);
  EXPECT_EQ(obj.GetActionComboCnt(), 0);
}

TEST_F(ActionPointTest, ASecondGainShowsTheRealTotalBeforeItsCountUp) {
  obj.AddActionPoint(10);
  obj.AddActionPoint(20);
  // The first gain shows nothing directly, it just starts the count-up from 0 to 10. The second
  // finds that one running, stops it, shows 10 and starts again from 10 to 30, so the display
  // never continues from a half-counted number.
  EXPECT_EQ(hud.shown, std::vector<int32_t>{10});
  ASSERT_EQ(hud.count_ups.size(), 2u);
  EXPECT_EQ(hud.count_ups[1], std::make_pair(10, 30));
}

TEST_F(ActionPointTest, CombosCountForTheUsersSideInTheLuneModeOnly) {
  pitch.SetBallChara(Theirs());
  // A null player stands for the ball's holder. The opponent holding it adds nothing, while the
  // next call names a user's player and counts although he does not have the ball.
  obj.AddActionComboCntCheck(nullptr, 1);  // the holder is an opponent
  obj.AddActionComboCntCheck(Mine(), 1);
  EXPECT_EQ(obj.GetActionComboCnt(), 1);
  pitch.SetBallChara(Mine());
  // Null now resolves to the user's player, so 1 + 2 gives 3, and the 10 points below become 30.
  obj.AddActionComboCntCheck(nullptr, 2);
  EXPECT_EQ(obj.GetActionComboCnt(), 3);
  obj.AddActionPoint(10);  // the multiplier already includes the scoring step
  EXPECT_EQ(obj.GetActionPointTotal(), 30);

  for (LEAGUE_GAME_MODE mode : {LEAGUE_GAME_MODE::NORMAL, LEAGUE_GAME_MODE::ARCHE}) {
    ActionPointObj other;
    other.Init(pitch, mode);
    other.AddActionComboCntCheck(Mine(), 1);
    EXPECT_EQ(other.GetActionComboCnt(), 0);
  }
}

TEST_F(ActionPointTest, ABallChangingSidesOrGoingLooseEndsTheCombo) {
  pitch.SetBallChara(Mine());
  // This check comes while the count is still 0, so it reports no combo out; the single entry
  // expected in outs below belongs to the loose ball.
  obj.UpdateActionComboResetCheck(nullptr);
  obj.AddActionComboCntCheck(nullptr, 2);
  obj.UpdateActionComboResetCheck(nullptr);  // same side: kept
  EXPECT_EQ(obj.GetActionComboCnt(), 2);
  // With no holder the check drops the count to 0, sets the team to -1 and reports one unforced
  // end.
  pitch.SetBallChara(nullptr);
  obj.UpdateActionComboResetCheck(nullptr);
  EXPECT_EQ(obj.GetActionComboCnt(), 0);
  EXPECT_EQ(obj.GetActionComboTeamId(), -1);
  EXPECT_EQ(hud.outs, std::vector<bool>{false});
  obj.ResetActionComboCnt(true);  // at 0 nothing at all
  EXPECT_EQ(hud.outs.size(), 1u);
}

TEST_F(ActionPointTest, DisplaysFollowEnableAndGameMode) {
  obj.SetEnable(true);
  // Enabling is remembered but not displayed until Startup; after that, SetEnable reaches the
  // display at once.
  EXPECT_TRUE(hud.visible.empty());  // nothing before the start-up
  obj.Startup();
  EXPECT_EQ(hud.visible, (std::vector<bool>{true, true, true}));
  obj.SetEnable(false);
  EXPECT_EQ(hud.visible, (std::vector<bool>{false, false, false}));
  ActionPointObj arche;
  arche.Init(pitch, LEAGUE_GAME_MODE::ARCHE);
  // The display is shared with obj, whose last call hid all three parts, so the visible points
  // below can only come from this object. ARCHE shows points without combo or rate, in line with
  // its combos not counting.
  arche.SetHud(&hud);
  arche.SetEnable(true);
  arche.Startup();
  EXPECT_EQ(hud.visible, (std::vector<bool>{true, false, false}));
}

TEST(ActionPointBonus, RecordsReadFourWholeNumbersAndBadOnesAreReported) {
  Dict block;
  // Just "a" is a good record: "b" has three fields, "c" starts with a non-number and "d" is not
  // text. Each bad one adds an error without stopping the others from being read.
  block.Set("a", "9\t1001\t2\t3");
  block.Set("b", "9\t1001\t2");
  block.Set("c", "x\t1\t2\t3");
  block.Set("d", 5);
  const ActionPointBonusList list = ReadActionPointBonusCharaDataAry(block);
  ASSERT_EQ(list.rows.size(), 1u);
  EXPECT_EQ(list.errors.size(), 3u);
  // The search goes by the last three fields, 1001, 2 and 3; the leading 9 is not part of it. One
  // differing field, 4 for 3, gives null.
  EXPECT_NE(GetFindActionPointBonusCharaData(list.rows, 1001, 2, 3), nullptr);
  EXPECT_EQ(GetFindActionPointBonusCharaData(list.rows, 1001, 2, 4), nullptr);
}

}  // namespace
}  // namespace LeagueGame2

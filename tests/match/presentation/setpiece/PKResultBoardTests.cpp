// The shoot-out board: which marks a display of the kicks so far shows and where, the final
// display's shift, and the kicker panel.

#include <gtest/gtest.h>

#include "match/presentation/setpiece/PKResultBoard.h"
#include "tests/match/scene/HeadlessHalf.h"

namespace LeagueGame2 {
namespace {

class PKResultBoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KstRandom values(3);
    ASSERT_EQ(pitch.CreateSide(false, testing::SeededCards(11, 100, values)), "");
    ASSERT_EQ(pitch.CreateSide(true, testing::SeededCards(11, 200, values)), "");
    pitch.SetupSides(testing::Slots442(true), testing::Slots442(false), true);
    // A forced win: ten kicks, all but the last scored.
    pitch.Set1PWinForce(true);
    pk.Battle(pitch.GetPlayerAry(), pitch.GetEnemyAry(), true);
    ASSERT_EQ(pk.GetResultData().size(), 10u);
  }
  LeaguePitch pitch{5};
  PKManager pk{pitch};
  PKResultBoard board{pk, 2.0f};
};

TEST_F(PKResultBoardTest, BetweenKicksTheBoardShowsTheKicksSoFarWithTheLastAsTheLatestMark) {
  board.SetResultLog(true, false, 3);
  const auto& log = board.GetLogMarks();
  ASSERT_EQ(log.size(), 10u);
  EXPECT_TRUE(log[0].is_active);
  EXPECT_TRUE(log[1].is_active);
  EXPECT_FALSE(log[2].is_active) << "the latest kick shows as the latest mark";
  for (size_t i = 3; i < log.size(); ++i) EXPECT_FALSE(log[i].is_active) << i;
  // Kick 2 is the first side's second kick: a goal.
  EXPECT_TRUE(board.GetNowMarks()[1].is_active);
  EXPECT_FALSE(board.GetNowMarks()[0].is_active);
  const engine::Vec3 at = board.GetNowMarks()[1].pos;
  EXPECT_FLOAT_EQ(at.x, -0.65f + 1.15f);
  EXPECT_FLOAT_EQ(at.y, 1.45f);
  EXPECT_FLOAT_EQ(board.GetLogMarks()[1].pos.y, 1.45f - 1.05f) << "the second side's row";
  EXPECT_TRUE(board.IsBoardActive());
  EXPECT_FLOAT_EQ(board.GetBoardAlpha(), 0.0f);
  EXPECT_FLOAT_EQ(board.GetBoardSpeed(), 2.0f);

  // A later display leaves the marks already shown as they were, and plays the new ones.
  board.SetResultLog(true, false, 5);
  EXPECT_EQ(board.GetLogMarks()[0].play_cnt, 2);
  EXPECT_EQ(board.GetLogMarks()[2].play_cnt, 1);
  EXPECT_FALSE(board.GetLogMarks()[4].is_active);

  board.SetResultLog(false, false, -1);
  for (const auto& mark : board.GetLogMarks()) EXPECT_FALSE(mark.is_active);
  EXPECT_FALSE(board.GetNowMarks()[0].is_active || board.GetNowMarks()[1].is_active);
  EXPECT_FALSE(board.IsBoardActive());
}

TEST_F(PKResultBoardTest, TheFinalDisplayMovesTheBoardAndShiftsEveryMark) {
  board.SetResultLog(true, true, 10);
  EXPECT_EQ(board.GetBoardPos(), (engine::Vec2{0.0f, -2.5f}));
  EXPECT_FLOAT_EQ(board.GetLogMarks()[0].pos.y, 1.45f - 2.5f);
  // The tenth kick, the second side's miss, is the latest mark.
  EXPECT_TRUE(board.GetNowMarks()[0].is_active);
  EXPECT_FLOAT_EQ(board.GetNowMarks()[0].pos.x, -0.65f + 4.0f * 1.15f);
}

TEST_F(PKResultBoardTest, TheKickerPanelShowsTheKickerWithExactlyOnePositionLit) {
  board.SetKickerParam(true, 0);
  const auto& panel = board.GetKickerPanel();
  ASSERT_TRUE(panel.is_active);
  const Chara* kicker = pk.GetResultData()[0]._kicker;
  EXPECT_EQ(panel.kicker, kicker);
  EXPECT_EQ(panel.stamina_text,
            std::to_string(kicker->GetStamina()) + "/" + std::to_string(kicker->GetStaminaMax()));
  int lit = 0;
  for (bool on : panel.position_active) lit += on ? 1 : 0;
  EXPECT_EQ(lit, 1);
  EXPECT_TRUE(
      panel.position_active[static_cast<size_t>(kicker->GetFormationData()->ToStdCharaPosition())]);
  board.SetKickerParam(false, -1);
  EXPECT_FALSE(board.GetKickerPanel().is_active);
  board.SetKickerParam(true, 99);
  EXPECT_FALSE(board.GetKickerPanel().is_active) << "a kick the list does not hold";
}

}  // namespace
}  // namespace LeagueGame2

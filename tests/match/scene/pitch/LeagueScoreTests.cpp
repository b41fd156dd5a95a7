/*
 * Checks the texts and numbers the score displays are given, without drawing anything. The small
 * board gets its clock, names, colours and half from a score and a state; the big one gets two
 * numbers and their digit counts.
 */
#include <gtest/gtest.h>

#include "match/scene/LeagueScore.h"

namespace LeagueGame2 {
namespace {

// A turn is worth 3:12, or 192 seconds: 13 turns make 2496 seconds, 41:36. Turn 14 would reach
// 44:48 but shows 45:00, where the clock stays. The line break belongs to the text.
TEST(LeagueScoreBoard, ClockOfTheTurnCount) {
  const std::pair<int32_t, const char*> cases[] = {
      {0, "00:00\n"}, {1, "03:12\n"}, {13, "41:36\n"}, {14, "45:00\n"}, {20, "45:00\n"}};
  for (const auto& [turn, text] : cases) EXPECT_EQ(GetScoreBoardTimeText(turn), text) << turn;
}

TEST(LeagueScoreBoard, TeamNamesCutToThreeCharacters) {
  EXPECT_EQ(GetScoreBoardTeamName("AB"), "AB");
  EXPECT_EQ(GetScoreBoardTeamName("ABCDE"), "ABC");
  // Each character takes three bytes in UTF-8, so the cut keeps nine of twelve bytes.
  EXPECT_EQ(GetScoreBoardTeamName("\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88"),
            "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86");  // characters, not bytes
}

TEST(LeagueScoreBoard, SidesSwapInTheSecondHalfAndTheUserStaysBlue) {
  LeagueScore score;
  score.AddScore(false, 2);
  score.AddScore(true, 1);
  ScoreBoardState state{3, false, false, "Home", "Away"};
  ScoreBoardView first = GetScoreBoardView(score, state);
  EXPECT_EQ(first.text_beforeOrAfterHalf, "1st");
  EXPECT_EQ(first.left.text_teamName, "Hom");
  EXPECT_EQ(first.left.score, 2);
  EXPECT_TRUE(first.left.is_blue);
  EXPECT_FALSE(first.right.is_blue);
  // Name, score and colour move together; colour follows the team, not the side of the board.
  state.is_second_half = true;
  ScoreBoardView second = GetScoreBoardView(score, state);
  EXPECT_EQ(second.text_beforeOrAfterHalf, "2nd");
  EXPECT_EQ(second.left.text_teamName, "Awa");
  EXPECT_EQ(second.right.score, 2);
  EXPECT_TRUE(second.right.is_blue);
  state.is_second_half = false;
  // The tutorial shows the second-half label even while the half flag is off.
  state.is_tutorial = true;
  EXPECT_EQ(GetScoreBoardView(score, state).text_beforeOrAfterHalf, "2nd");
}

TEST(LeagueScoreBoard, BigDisplayDigitsAndSides) {
  LeagueScore score;
  score.SetScore1P(10);
  score.SetScore2P(9);
  // The flag puts the first score on the left. 10 needs two digits, 9 one.
  BigScoreView right = GetBigScoreView(score, true);
  EXPECT_EQ(right.left.value, 10);
  EXPECT_TRUE(right.left.two_digits);
  EXPECT_FALSE(right.right.two_digits);
  BigScoreView left = GetBigScoreView(score, false);
  EXPECT_EQ(left.left.value, 9);
  EXPECT_EQ(left.right.value, 10);
}

}  // namespace
}  // namespace LeagueGame2

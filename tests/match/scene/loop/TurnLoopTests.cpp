// A whole headless half: the same seed plays the same half, turns are bounded, and every turn
// opens with the holder's input.

#include <gtest/gtest.h>

#include <sstream>

#include "tests/match/scene/HeadlessHalf.h"

namespace LeagueGame2 {
namespace {

using testing::RunHeadlessHalf;

// Splits on line breaks and drops them; a break at the very end of the text adds no empty line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Both runs of a seed share one process, so state left behind by the first would show up as a
// difference in the second. The last check rules out a log that is the same whatever the seed.
TEST(TurnLoop, SameSeedSameLogByteForByte) {
  for (int32_t seed : {1, 77, 20261227}) {
    const auto a = RunHeadlessHalf(seed, false);
    const auto b = RunHeadlessHalf(seed, false);
    EXPECT_FALSE(a.log.empty());
    EXPECT_EQ(a.log, b.log) << seed;
  }
  EXPECT_NE(RunHeadlessHalf(1, false).log, RunHeadlessHalf(2, false).log);
}

TEST(TurnLoop, HalfHasFifteenOpeningRunsEachStartingWithTheInput) {
  for (bool is_second_half : {false, true}) {
    const auto half = RunHeadlessHalf(5, is_second_half);
    int inputs = 0;
    for (const std::string& line : Lines(half.log)) {
      if (line.find(" EventNode_Input ") != std::string::npos) {
        ++inputs;
        // Both searches must stop at the same place, so p1 has to be the field right after the
        // first one. A line without it gives npos and fails.
        EXPECT_EQ(line.find(" p1 "), line.find(' ')) << line;
      }
    }
    // Fifteen opening runs; the fifteenth ends the half before its movement.
    EXPECT_EQ(inputs, 15) << half.log;
  }
}

TEST(TurnLoop, EncountersAreFollowedByTheirBattleOrPass) {
  const auto lines = Lines(RunHeadlessHalf(11, false).log);
  int encounters = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    // There is no space after the name, unlike in the input search above, so every event whose
    // name begins this way is taken.
    if (lines[i].find(" EventNode_Encount") == std::string::npos) continue;
    ++encounters;
    EXPECT_NE(lines[i].find(" p2 "), std::string::npos) << lines[i];
    ASSERT_LT(i + 1, lines.size());
    const std::string& next = lines[i + 1];
    const bool follows = next.find("EventNode_DlibbleBtl") != std::string::npos ||
                         next.find("EventNode_PassStart") != std::string::npos ||
                         next.find("EventNode_Input") != std::string::npos;
    EXPECT_TRUE(follows) << lines[i] << "\n" << next;
  }
  // Without this, a half with no encounter at all would pass the loop unchecked.
  EXPECT_GT(encounters, 0);
}

}  // namespace
}  // namespace LeagueGame2

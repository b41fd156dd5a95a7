// The challenge rules: goal texts, the daily and weekly ends, the new-state text and jumps.

#include <gtest/gtest.h>

#include "engine/scene/Scenes.h"
#include "foundation/time/TimeManager.h"
#include "missions/challenge/ChallengeRules.h"
#include "tests/support/Harness.h"

namespace {

// Checks the challenge rules as plain functions of their arguments. Times are parsed from text and
// passed in, so the results do not hang on the clock, and only the jump test needs a harness,
// since it registers scenes.
DateTime At(const char* text) {
  return TimeManager::String2DateTime(text);
}

TEST(ChallengeRules, GoalTexts) {
  // A whole run of ○ becomes one number, however long it is. The × run takes the last argument,
  // and -1 leaves it as it stands.
  EXPECT_EQ(Challenge::GoalText("Win ○○ matches with ×", 5, 12), "Win 5 matches with 12");
  EXPECT_EQ(Challenge::GoalText("Win ○ matches with ××", 5, -1), "Win 5 matches with ××");
  EXPECT_EQ(Challenge::GoalText("○ and ○○○", 3, 0), "3 and 3");
}

TEST(ChallengeRules, EndTimes) {
  struct Weekly {
    const char* now;
    const char* end;
  };
  // 2024-05-06 is a Monday.
  const Weekly weeks[] = {
      {"2024-05-01 10:00:00", "2024-05-06 03:00:00"},
      {"2024-05-06 02:59:59", "2024-05-06 03:00:00"},
      {"2024-05-06 03:00:00", "2024-05-13 03:00:00"},
  };
  for (const Weekly& w : weeks) {
    // The function gets the start plus seven days and goes back to the latest Monday 03:00. May 1
    // 10:00 becomes May 8 10:00 and gives May 6; a start exactly on May 6 03:00 gives May 13.
    EXPECT_EQ(Challenge::GetWeeklyEndTime(At(w.now).Add(TimeSpan(7 * TimeSpan::TicksPerDay))),
              At(w.end))
        << w.now;
  }
  EXPECT_EQ(Challenge::GetDailyEndTime(At("2024-05-01 03:59:00"), 4), At("2024-05-01 04:00:00"));
  EXPECT_EQ(Challenge::GetDailyEndTime(At("2024-05-01 04:00:00"), 4), At("2024-05-02 04:00:00"));
  EXPECT_EQ(Challenge::GetDailyEndTime(At("2024-05-01 23:30:00"), 0), At("2024-05-02 00:00:00"));
}

TEST(ChallengeRules, NewFlagTextAndCountdown) {
  EXPECT_EQ(Challenge::NewFlgText({{12, true}, {15, false}}), "|12,True|15,False|");
  EXPECT_EQ(Challenge::NewFlgText({}), "");
  EXPECT_EQ(Challenge::CountdownText(TimeSpan::FromSeconds(2 * 3600 + 5 * 60 + 9)), "02:05:09");
  EXPECT_EQ(Challenge::CountdownText(TimeSpan::FromSeconds(-3)), "00:00:00");
}

TEST(ChallengeRules, JumpsOpenOnlyScenesALinkMayOpen) {
  testsupport::Harness h;
  // "_common" and "league_game2" are registered too, so their refusal below comes from the rule
  // and not from a scene that does not exist.
  for (const char* scene : {"chara_list", "shop", "_common", "league2_select", "league_game2"})
    engine::RegisterScene(scene, [] {});
  struct Case {
    const char* path;
    std::optional<std::string> address;
  };
  const Case cases[] = {
      {"scene://chara_list%1", "chara_list%1"}, {"scene://shop", "shop"},
      {"scene://scene://shop", "shop"},         {"scene://league%1", "league%1"},
      {"scene://_common", std::nullopt},        {"scene://league_game2", std::nullopt},
      {"scene://ranking", std::nullopt},        {"scene://nowhere%2", std::nullopt},
      {"scene://../title", std::nullopt},       {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Challenge::JumpAddress(c.path), c.address) << c.path;
}

}  // namespace

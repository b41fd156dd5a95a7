// The developer demo modes on the command line: `--demo-player 1|2` in developer builds only;
// any other build does not know the option, so no run can switch a demo mode on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/run/AppConfig.h"
#include "tests/app/CommandLineParse.h"

namespace {

using LeagueGame2::DEMO_PLAYER_MODE;

using apptest::Parse;
using apptest::Parsed;

// Runs the command line through the parser and checks the outcome, the message and the demo mode
// left in the config. The two tests split by kind of build and skip themselves in the other one,
// so a single run exercises one of them. Both also look at the usage text, which must list the
// option exactly where the parser accepts it.
TEST(DemoPlayerOption, DeveloperBuildsTakeOneOrTwo) {
  if (!LeagueGame2::IsDeveloperBuild()) GTEST_SKIP() << "developer builds only";
  // The row with "01" expects the same refusal as 0 and 3, so a value that would read as the
  // number 1 is still turned away: the text itself must be "1" or "2".
  const struct {
    std::vector<const char*> args;
    app::ParseOutcome outcome;
    DEMO_PLAYER_MODE mode;
    const char* message;
  } cases[] = {
      {{"--demo-player", "1"}, app::ParseOutcome::Run, DEMO_PLAYER_MODE::DEMO_PLAYER, ""},
      {{"--demo-player", "2", "--seed", "4"},
       app::ParseOutcome::Run,
       DEMO_PLAYER_MODE::FATE_PLAYER,
       ""},
      {{}, app::ParseOutcome::Run, DEMO_PLAYER_MODE::NONE, ""},
      {{"--demo-player"},
       app::ParseOutcome::Error,
       DEMO_PLAYER_MODE::NONE,
       "--demo-player needs a value"},
      {{"--demo-player", "0"},
       app::ParseOutcome::Error,
       DEMO_PLAYER_MODE::NONE,
       "--demo-player needs 1 (the demo player) or 2 (the fate demo tool)"},
      {{"--demo-player", "3"},
       app::ParseOutcome::Error,
       DEMO_PLAYER_MODE::NONE,
       "--demo-player needs 1 (the demo player) or 2 (the fate demo tool)"},
      {{"--demo-player", "01"},
       app::ParseOutcome::Error,
       DEMO_PLAYER_MODE::NONE,
       "--demo-player needs 1 (the demo player) or 2 (the fate demo tool)"},
  };
  for (const auto& c : cases) {
    // back() on an empty vector is undefined, so the row without arguments gets a name of its own.
    // Other rows are traced by their last argument, for instance "4" for the one with a seed.
    SCOPED_TRACE(c.args.empty() ? "(none)" : c.args.back());
    const Parsed parsed = Parse(c.args);
    EXPECT_EQ(parsed.outcome, c.outcome);
    EXPECT_EQ(parsed.message, c.message);
    // The mode in the error rows is not compared; those rows are judged by outcome and message
    // alone.
    if (c.outcome == app::ParseOutcome::Run) {
      EXPECT_EQ(parsed.config.demo_player_mode, c.mode);
    }
  }
  EXPECT_NE(app::UsageText().find("--demo-player M"), std::string::npos);
}

TEST(DemoPlayerOption, OtherBuildsDoNotKnowIt) {
  if (LeagueGame2::IsDeveloperBuild()) GTEST_SKIP() << "developer build";
  const Parsed parsed = Parse({"--demo-player", "1"});
  EXPECT_EQ(parsed.outcome, app::ParseOutcome::Error);
  EXPECT_EQ(parsed.message, "unknown option '--demo-player'");
  // Even a value that a developer build accepts leaves the mode at its default here.
  EXPECT_EQ(parsed.config.demo_player_mode, DEMO_PLAYER_MODE::NONE);
  EXPECT_EQ(app::UsageText().find("--demo-player"), std::string::npos);
}

}  // namespace

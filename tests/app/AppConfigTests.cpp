// The command line of the client.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/run/AppConfig.h"
#include "tests/app/CommandLineParse.h"

namespace {

using apptest::Parse;
using apptest::Parsed;

TEST(AppConfig, OptionsAndTheirErrors) {
  struct Case {
    std::vector<const char*> args;
    app::ParseOutcome outcome;
    const char* message;
  };
  const Case cases[] = {
      {{"--headless", "--frames", "60", "--server", "http://127.0.0.1:8080/", "--launch-link",
        "pitchside://open?id=1&param=x"},
       app::ParseOutcome::Run,
       ""},
      {{"--help"}, app::ParseOutcome::Help, ""},
      {{"--launch-link"}, app::ParseOutcome::Error, "--launch-link needs a value"},
      {{"--launch-link", ""}, app::ParseOutcome::Error, "--launch-link needs a value"},
      {{"--server", "ftp://host/"},
       app::ParseOutcome::Error,
       "--server needs an http:// or https:// address"},
      {{"--frames", "0"},
       app::ParseOutcome::Error,
       "--frames needs a whole number from 1 to 100000000"},
      {{"--frames", "12x"},
       app::ParseOutcome::Error,
       "--frames needs a whole number from 1 to 100000000"},
      {{"--fullscreen"}, app::ParseOutcome::Error, "unknown option '--fullscreen'"},
      {{"--halftime"}, app::ParseOutcome::Error, "--halftime goes with --match"},
      {{"--halftime", "--match"}, app::ParseOutcome::Run, ""},
      {{"--story", "30010001"}, app::ParseOutcome::Run, ""},
      {{"--story", "../x"},
       app::ParseOutcome::Error,
       "--story needs a scenario id: four or more digits"},
      {{"--story", "300"},
       app::ParseOutcome::Error,
       "--story needs a scenario id: four or more digits"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.empty() ? "" : c.args.front());
    const Parsed parsed = Parse(c.args);
    EXPECT_EQ(parsed.outcome, c.outcome);
    EXPECT_EQ(parsed.message, c.message);
  }
  const Parsed run = Parse(cases[0].args);
  EXPECT_TRUE(run.config.headless);
  EXPECT_EQ(run.config.frames, 60);
  EXPECT_EQ(run.config.server_url, "http://127.0.0.1:8080/");
  EXPECT_EQ(run.config.launch_link, "pitchside://open?id=1&param=x");
  EXPECT_FALSE(run.config.halftime);
  EXPECT_TRUE(Parse({"--match", "--halftime"}).config.halftime);
  EXPECT_EQ(run.config.story, "");
  EXPECT_EQ(Parse({"--story", "30010001"}).config.story, "30010001");
}

}  // namespace

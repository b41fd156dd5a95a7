// `pitchside --match` as a user runs it, headless against the stand-in server on the sample
// world: two runs with one seed print one match log and end on a line with the score and the
// winner, stepping as fast as they go, with no sound device asked for.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/io/Files.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/SampleClient.h"

namespace {

// The lines the program printed that start with `prefix`.
std::string LinesStarting(const std::string& text, const std::string& prefix) {
  std::string kept;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    if (line.starts_with(prefix)) kept += line + "\n";
    at = end + 1;
  }
  return kept;
}

TEST(ProgramMatch, TwoRunsWithOneSeedPrintOneMatchAndItsWinner) {
  testsupport::TempFolder folder;
  std::string error;
  ASSERT_TRUE(sampletest::BuildSampleWorld(folder / "world", &error)) << error;
  // The art set beside it, as ./scripts/run serves it: the caution scene preloads the icons.
  ASSERT_TRUE(sampletest::BuildArtSet(folder / "art", &error)) << error;
  sampletest::SampleServer server(folder / "world", folder / "art");
  std::string logs[2];
  std::string results[2];
  for (int run = 0; run < 2; ++run) {
    const std::string data = folder / ("data" + std::to_string(run));
    ASSERT_TRUE(engine::Files::MakeDirs(data));
    // No sound driver is named: a headless run takes the silent one itself.
    const testsupport::ProgramOutcome outcome = testsupport::RunProgram(
        PITCH_PROGRAM,
        {"--headless", "--match", "--seed", "7", "--server", server.BaseUrl(), "--data-dir", data},
        {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", ""}});
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    logs[run] = LinesStarting(outcome.out, "t");
    results[run] = LinesStarting(outcome.out, "match: ");
    EXPECT_EQ(outcome.output.find("ALSA"), std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.find("no sound device"), std::string::npos) << outcome.output;
  }
  EXPECT_FALSE(logs[0].empty());
  EXPECT_EQ(logs[1], logs[0]);
  EXPECT_EQ(results[1], results[0]);
  // "match: final score 2-1: won", with the shoot-out's goals after a level score.
  ASSERT_TRUE(results[0].starts_with("match: final score ")) << results[0];
  const bool level = results[0].find(", shoot-out ") != std::string::npos;
  EXPECT_TRUE(results[0].ends_with(": won\n") || results[0].ends_with(": lost\n")) << results[0];
  const size_t dash = results[0].find('-');
  ASSERT_NE(dash, std::string::npos);
  // The score ends at the shoot-out's comma or the verdict's colon after it.
  const std::string score = results[0].substr(19, results[0].find_first_of(",:", 19) - 19);
  const size_t mid = score.find('-');
  EXPECT_EQ(level, score.substr(0, mid) == score.substr(mid + 1)) << results[0];
}

}  // namespace

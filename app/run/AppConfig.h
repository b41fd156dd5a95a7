#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "match/scene/demo/DemoPlayerMode.h"

namespace app {

// What the command line asked for; handed to the parts of the client that need it.
struct AppConfig {
  bool headless = false;
  int frames = 0;  // 0: until the window closes (headless: kHeadlessFrames)
  std::string screenshot;
  std::string data_dir;
  std::string server_url;
  std::string launch_link;  // the link the client was opened with, for the device plug-in
  // Plays one league match from the home scene to its result, then quits (app/run/MatchRun.h).
  bool match = false;
  // With `match`: the first half leads to the half-time scene (MatchRun::Options::halftime).
  bool halftime = false;
  // The match's platform seed; none: a fresh one per match.
  std::optional<int32_t> seed;
  // A scenario to play once the home scene is at rest (app/scenes/StoryScene.h); empty: none.
  std::string story;
  // A heroine's board (heroine id, board number) to open once the home scene is at rest
  // (app/scenes/BoardScene.h); none: none.
  std::optional<std::pair<int32_t, int32_t>> board;
  // Developer builds only: every shown match plays this demo player mode instead of the match.
  LeagueGame2::DEMO_PLAYER_MODE demo_player_mode = LeagueGame2::DEMO_PLAYER_MODE::NONE;
  // Builds with the debug scenes only: the boot goes to the debug scene instead of the title.
  bool debug_scene = false;
  // "scenario_select" runs the older two-tab selection instead of the newer one.
  bool older_scenario_select = false;
  // A file through which a driver clicking in a real window asks where objects are
  // (app/run/TapPointFile.h); empty: none.
  std::string tap_points;

  // Nobody answers the start-up scenes: a run without a window, or a match run, which goes to
  // its match on its own.
  bool HasNoPlayer() const { return headless || match; }
};

// Frames a headless run without --frames draws (one second at 30 fps).
inline constexpr int kHeadlessFrames = 30;
// Frames a --match run without --frames may take at most (an hour at 30 fps).
inline constexpr int kMatchFrames = 108'000;

enum class ParseOutcome { Run, Help, Error };

// Reads `pitchside [--headless] [--frames N] [--screenshot FILE] [--data-dir DIR]
// [--server URL] [--launch-link URL] [--match [--halftime]] [--seed N] [--story ID] [--board C,B]
// [--tap-points FILE] [--help]`, and in developer builds `[--demo-player 1|2]`, and in builds with the debug scenes
// `[--debug-scene]` (elsewhere unknown options). On Error, `message` says what was wrong.
ParseOutcome ParseCommandLine(int argc, const char* const* argv, AppConfig* config,
                              std::string* message);
std::string UsageText();

}  // namespace app

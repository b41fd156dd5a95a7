#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/SystemWiring.h"
#include "app/run/AppConfig.h"
#include "app/run/HeadlessPace.h"
#include "app/run/MatchRun.h"
#include "app/run/StartupCheck.h"
#include "app/run/TapPointFile.h"
#include "app/scenes/BootScene.h"
#include "app/scenes/HalfTimeScene.h"
#include "app/scenes/MatchScene.h"
#include "engine/Engine.h"
#include "engine/draw/device/Renderer.h"
#include "engine/io/Browser.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "ui/text/ShippedFonts.h"

namespace {

// A start-up that cannot go on: the reason on stderr and a failing exit status.
int StartFailed(const std::string& reason) {
  std::fprintf(stderr, "pitchside: %s\n", reason.c_str());
  return 1;
}

// The final score on stdout as the match ends (the log went out line by line).
void PrintResult(const app::MatchRun& match) {
  if (!match.IsOver()) return;
  std::printf("match: %s\n", match.GetResultLine().c_str());
  std::fflush(stdout);
}

// A run that did not reach the result fails.
int ReportMatch(const app::MatchRun& match) {
  if (match.IsOver()) return 0;
  const std::string why = match.IsFailed()  ? match.GetFailure()
                          : match.IsShown() ? std::string("the window was closed")
                                            : std::string("out of frames");
  return StartFailed("the match did not reach its result: " + why);
}

// An installed program finds its resources beside it (<prefix>/share/pitchside/resources); one
// run from its build folder reads the source tree's.
std::string ResourcesRoot() {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const std::filesystem::path installed =
        program.parent_path().parent_path() / "share" / "pitchside" / "resources";
    if (std::filesystem::is_directory(installed, ec)) return installed.string();
  }
  return PITCH_RESOURCES_DIR;
}

// Without a window nothing is heard: the dummy sound driver, unless one was asked for. A match
// run steps its frames as fast as they go, at the real clock's pace only while a transfer is
// out (its time-out counts frame time), so the same seed still plays the same match.
void PrepareHeadless(const app::AppConfig& config) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (config.match) engine::Time::SetManualClock(true);
}

}  // namespace

int main(int argc, char** argv) {
  app::AppConfig config;
  std::string message;
  switch (app::ParseCommandLine(argc, argv, &config, &message)) {
    case app::ParseOutcome::Help:
      std::fputs(app::UsageText().c_str(), stdout);
      return 0;
    case app::ParseOutcome::Error:
      std::fprintf(stderr, "pitchside: %s\n%s", message.c_str(), app::UsageText().c_str());
      return 2;
    case app::ParseOutcome::Run:
      break;
  }
  if (!config.data_dir.empty()) engine::Files::SetDataDir(config.data_dir);
  if (!engine::Files::PrepareDataDir(&message)) return StartFailed(message);
  const char* resources = std::getenv("PITCH_RESOURCES");
  if (!resources || !*resources) engine::Resources::SetRoot(ResourcesRoot());
  if (const auto failure = app::StartupFailure()) return StartFailed(*failure);

  engine::Engine engine;
  engine::RendererOptions options;
  options.headless = config.headless;
  auto renderer = engine::Renderer::Create(options);
  if (!renderer) return 1;
  renderer->Attach(engine);
  ShippedFonts::Register(renderer->fonts());
  // While a transfer, a load or a write is under way the frames' steps wait on it, not on the
  // screen: they follow one another with a short rest instead of a whole frame's.
  engine.SetPaceWhile(app::RealClockWorkUnderWay);
  if (renderer->headless()) {
    // No display: a run without a window, whatever the command line said.
    config.headless = true;
    PrepareHeadless(config);
  } else {
    engine::SetBrowserLaunching(true);
  }

  app::InstallSystemWiring(config);
  app::RegisterBootScene(config);
  app::RegisterMatchScene(config.seed, !renderer->headless(), config.demo_player_mode);
  app::RegisterHalfTimeScene();
  std::shared_ptr<app::MatchRun> match;
  if (config.match) {
    match = std::make_shared<app::MatchRun>(
        [](const std::string& line) {
          std::fputs(line.c_str(), stdout);
          std::fflush(stdout);
        },
        app::MatchRun::Options{.halftime = config.halftime,
                               .press_go_to_game = renderer->headless(),
                               .shown = !renderer->headless()});
    app::InstallMatchRun(match, PrintResult);
  }
  if (!config.tap_points.empty()) app::InstallTapPointFile(engine, config.tap_points);
  engine::LoadSceneAsync(app::kBootScene);
  // A window runs until it is closed, a shown match too: the game goes on after it.
  const int frames = config.frames > 0       ? config.frames
                     : !renderer->headless() ? -1
                     : config.match          ? app::kMatchFrames
                                             : app::kHeadlessFrames;
  if (renderer->headless()) {
    // Nobody sees a headless frame: only the one a screenshot saves, the run's last, is filled.
    const bool saves = !config.screenshot.empty();
    const int last = engine::Time::frameCount() + frames;
    renderer->SetPixelsWanted([&engine, saves, last] {
      return saves && (engine.quitRequested() || engine::Time::frameCount() >= last);
    });
  }
  engine.Run(frames);
  if (!config.screenshot.empty() && !renderer->SavePNG(config.screenshot)) return 1;
  return match ? ReportMatch(*match) : 0;
}

// The whole client in the benchmark's process, set up as the program sets itself up for a
// headless run with the given command line, in a data folder of its own or a given one; each
// frame is stepped by the benchmark, which learns its time and the time of its draw step.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/SystemWiring.h"
#include "app/run/AppConfig.h"
#include "app/run/HeadlessPace.h"
#include "app/run/MatchRun.h"
#include "app/run/StartupCheck.h"
#include "app/run/UnattendedStart.h"
#include "app/scenes/BootScene.h"
#include "app/scenes/HalfTimeScene.h"
#include "app/scenes/MatchScene.h"
#include "engine/Engine.h"
#include "engine/draw/device/Renderer.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"

namespace bench {

// Seconds of a clock (CLOCK_THREAD_CPUTIME_ID, CLOCK_PROCESS_CPUTIME_ID, CLOCK_MONOTONIC).
inline double Seconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A fresh data folder under /tmp, removed with everything in it at the end.
class DataFolder {
 public:
  DataFolder() {
    char folder[] = "/tmp/bench_client_XXXXXX";
    if (mkdtemp(folder)) _path = folder;
  }
  // A folder that is there already, left as it is at the end.
  explicit DataFolder(std::string existing) : _path(std::move(existing)), _owned(false) {}
  ~DataFolder() {
    if (_path.empty() || !_owned) return;
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  // Empty when it could not be made.
  const std::string& path() const { return _path; }

 private:
  std::string _path;
  bool _owned = true;
};

struct ClientOptions {
  // The folder to run in, which outlives the run (a later run in it starts installed); none,
  // a fresh one of the run's own.
  const DataFolder* data = nullptr;
  // A match plays in its view, as a window shows it (else unseen, as a headless run plays it).
  bool shown_match = false;
  // A window on the display (DISPLAY), as a player's run draws; else headless.
  bool window = false;
  // With `window`: SDL's renderer even where it would draw on the processor.
  bool device_always = false;
};

class ClientRun {
 public:
  using Options = ClientOptions;

  // `args` as after the program's name; "--headless" (unless a window) and "--data-dir" are
  // added. Frames run on the manual clock, paced only while a transfer is out, as a headless
  // match run steps.
  ClientRun(benchmark::State& state, std::vector<std::string> args, Options options = {}) {
    const DataFolder* data = options.data;
    if (!data) data = (_own_data = std::make_unique<DataFolder>()).get();
    _data = data->path();
    if (_data.empty()) {
      state.SkipWithError("no data folder");
      return;
    }
    args.insert(args.begin(), {"--data-dir", _data});
    if (!options.window) args.insert(args.begin(), "--headless");
    args.insert(args.begin(), "pitchside");
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    std::string message;
    if (app::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), &_config, &message) !=
        app::ParseOutcome::Run) {
      state.SkipWithError(("command line: " + message).c_str());
      return;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::SetLogStderrLevel(
        engine::LogLevel::Error);  // the road's own lines would bury the figures
    engine::Files::SetDataDir(_config.data_dir);
    if (!engine::Files::PrepareDataDir(&message)) {
      state.SkipWithError(message.c_str());
      return;
    }
    engine::Resources::SetRoot(PITCH_RESOURCES_DIR);
    if (const auto failure = app::StartupFailure()) {
      state.SkipWithError(failure->c_str());
      return;
    }
    _engine = std::make_unique<engine::Engine>();
    engine::RendererOptions shown;
    shown.headless = !options.window;
    shown.device_always = options.device_always;
    _renderer = engine::Renderer::Create(shown);
    if (!_renderer || _renderer->headless() == options.window) {
      state.SkipWithError(options.window ? "no window (is DISPLAY set?)" : "no headless renderer");
      return;
    }
    _renderer->Attach(*_engine);
    _engine->SetDrawHook([this] {
      const double cpu = Seconds(CLOCK_THREAD_CPUTIME_ID), wall = Seconds(CLOCK_MONOTONIC);
      _renderer->DrawFrame();
      _draw_cpu += Seconds(CLOCK_THREAD_CPUTIME_ID) - cpu;
      _last_draw = Seconds(CLOCK_MONOTONIC) - wall;
    });
    engine::Time::SetManualClock(true);
    _engine->SetPaceWhile(app::RealClockWorkUnderWay);
    app::InstallSystemWiring(_config);
    app::RegisterBootScene(_config);
    // Nobody plays a benchmark's window either: the start-up is answered as a headless run's.
    if (!_config.HasNoPlayer()) app::RegisterUnattendedStart();
    app::RegisterMatchScene(_config.seed, options.shown_match, _config.demo_player_mode);
    app::RegisterHalfTimeScene();
    if (_config.match) {
      _match = std::make_shared<app::MatchRun>(
          nullptr, app::MatchRun::Options{.halftime = _config.halftime, .press_go_to_game = true});
      app::InstallMatchRun(_match);
    }
    engine::LoadSceneAsync(app::kBootScene);
    _ready = true;
  }
  ~ClientRun() {
    _renderer.reset();
    _engine.reset();
  }
  ClientRun(const ClientRun&) = delete;
  ClientRun& operator=(const ClientRun&) = delete;

  bool ready() const { return _ready; }
  engine::Engine& engine() { return *_engine; }
  engine::Renderer& renderer() { return *_renderer; }
  const std::shared_ptr<app::MatchRun>& match() const { return _match; }

  // One frame's wall time and the main thread's CPU time in it, in seconds (on a busy machine
  // the CPU time is the frame's cost, the wall time adds the waits for a core); `paced`, the
  // real time the next frame stands for because a transfer was out after this one (its wall
  // time with the rest), else 0.
  struct FrameTime {
    double wall = 0, cpu = 0, paced = 0;
  };
  // One frame, rested as the program's run rests it (Engine::RestAfter): held to the frame rate,
  // a frame that ends early rests out its share of a second, as in a window; while work on
  // the real clock runs (app::RealClockWorkUnderWay: a transfer, a load, a write), held or
  // not, a frame rests briefly, and the next frame stands for the real time this one took with
  // its rest (time-outs count frame time).
  FrameTime Step() {
    const double wall = Seconds(CLOCK_MONOTONIC), cpu = Seconds(CLOCK_THREAD_CPUTIME_ID);
    _engine->Step();
    FrameTime took{Seconds(CLOCK_MONOTONIC) - wall, Seconds(CLOCK_THREAD_CPUTIME_ID) - cpu};
    const bool waiting = app::RealClockWorkUnderWay();
    const double rest = _at_frame_rate || waiting ? _engine->RestAfter(took.wall) : 0.0;
    if (rest > 0) std::this_thread::sleep_for(std::chrono::duration<double>(rest));
    if (waiting) {
      took.paced = Seconds(CLOCK_MONOTONIC) - wall;
      engine::Time::Advance(took.paced);
    }
    return took;
  }
  void HoldToFrameRate(bool hold) { _at_frame_rate = hold; }
  // The wall time of the last frame's draw step.
  double lastDrawSeconds() const { return _last_draw; }
  // The main thread's CPU seconds in the draw step so far.
  double drawCpuSeconds() const { return _draw_cpu; }

 private:
  std::unique_ptr<DataFolder> _own_data;
  app::AppConfig _config;
  std::string _data;
  std::unique_ptr<engine::Engine> _engine;
  std::unique_ptr<engine::Renderer> _renderer;
  std::shared_ptr<app::MatchRun> _match;
  double _draw_cpu = 0;
  double _last_draw = 0;
  bool _ready = false;
  bool _at_frame_rate = false;
};

}  // namespace bench

// The client's start-up, headless against the build's stand-in server on loopback, to the home
// at rest (the home active, its start-up chain done, no scene switch running), each frame
// drawn, the unattended start tapping through, frames held to the frame rate as in a window
// (a frame that ends early rests out its share; a slow one costs its own time). Two roads:
// `BM_FirstStart` from an empty data folder (the install's downloads), `BM_InstalledStart` a second
// run in the folder a first run took to the home (that first run not measured). Counters: `frames`
// to the home at rest; `game_s`, the game clock's seconds of those frames; `transfer_s`, the wall
// seconds of the frames with a transfer out (each following frame's clock stands for them);
// `fades_waits_s`, the game clock's seconds of the other frames (what the screens' own fades and
// waits take), split by the scene active in them as `<scene>_waits_s`; `wall_s` from the client's
// set-up to the home at rest and `cpu_s`, the main thread's CPU seconds in it, `setup_s` of it
// before the first frame (the client's set-up, in the overhead); `overhead_s` = wall - fades and
// waits - transfers (`overhead_wanted_s`: 0.5 for the installed start). A fade is a run of frames
// that move the switch's cover between clear and black: `fades`, `frames_per_fade` and beside it
// `fade_frames_at_rate`, the fades' mean game-clock time at the frame rate (more frames than that:
// fades cost frames of their own).
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "app/scenes/HomeScene.h"
#include "bench/ClientRun.h"
#include "bench/StandIn.h"
#include "engine/scene/Scenes.h"
#include "ui/scene/FadeManager.h"

namespace {

constexpr int kFrameLimit = 30000;

// Fades told from the cover's alpha frame by frame: a run of frames where it moves, counted
// when it passed between clear and black (a cover dropped at once is no fade).
class FadeCount {
 public:
  // After each frame, with that frame's game-clock seconds.
  void Frame(double seconds) {
    const FadeManager* fades = FadeManager::InstanceIfAny();
    const float alpha = fades ? fades->fadeAlpha() : 0.0f;
    if (alpha != _alpha) {
      ++_run_frames;
      _run_seconds += seconds;
      _run_between = _run_between || (alpha > 0.0f && alpha < 1.0f);
    } else {
      EndRun();
    }
    _alpha = alpha;
  }
  void EndRun() {
    if (_run_between) {
      ++fades;
      frames += _run_frames;
      seconds += _run_seconds;
    }
    _run_frames = 0;
    _run_seconds = 0;
    _run_between = false;
  }

  int fades = 0, frames = 0;
  double seconds = 0;

 private:
  float _alpha = 0;
  int _run_frames = 0;
  double _run_seconds = 0;
  bool _run_between = false;
};

struct Road {
  bool home = false;
  int frames = 0, frame_rate = 30;
  double setup = 0, game = 0, waits = 0, transfer = 0, wall = 0, cpu = 0;
  std::map<std::string, double> scene_waits;
  FadeCount fades;
};

// One run of the client in `data` until the home is at rest; `at_frame_rate` as in a window,
// else as fast as the frames go.
Road RunToHome(benchmark::State& state, const bench::StandIn& server, const bench::DataFolder& data,
               bool at_frame_rate) {
  Road road;
  const double wall = bench::Seconds(CLOCK_MONOTONIC),
               cpu = bench::Seconds(CLOCK_THREAD_CPUTIME_ID);
  bench::ClientRun run(state, {"--server", server.url()}, &data);
  if (!run.ready()) return road;
  road.setup = bench::Seconds(CLOCK_MONOTONIC) - wall;
  run.HoldToFrameRate(at_frame_rate);
  // Whether this frame's clock step stands for time counted elsewhere: the last frame's
  // transfer, or for the first frame the set-up (in the wall time only).
  bool stood_for_other = true;
  while (road.frames < kFrameLimit && !run.engine().quitRequested()) {
    const double begin = bench::Seconds(CLOCK_MONOTONIC);
    const bench::ClientRun::FrameTime took = run.Step();
    ++road.frames;
    const double seconds = engine::Time::unscaledDeltaTime();
    road.game += seconds;
    if (!stood_for_other) {
      road.waits += seconds;
      road.scene_waits[engine::ActiveSceneName()] += seconds;
    }
    road.transfer += took.paced;
    stood_for_other = took.paced > 0;
    road.fades.Frame(seconds);
    if (app::IsHomeAtRest()) {
      road.home = true;
      road.wall = begin + took.wall - wall;  // to the end of the frame's work, not its rest
      road.cpu = bench::Seconds(CLOCK_THREAD_CPUTIME_ID) - cpu;
      break;
    }
  }
  road.fades.EndRun();
  road.frame_rate = run.engine().targetFrameRate();
  if (!road.home) state.SkipWithError("the start-up did not reach the home at rest");
  return road;
}

void Report(benchmark::State& state, const Road& road) {
  state.counters["frames"] = road.frames;
  state.counters["game_s"] = road.game;
  state.counters["fades_waits_s"] = road.waits;
  state.counters["transfer_s"] = road.transfer;
  state.counters["setup_s"] = road.setup;
  state.counters["wall_s"] = road.wall;
  state.counters["cpu_s"] = road.cpu;
  state.counters["overhead_s"] = road.wall - road.waits - road.transfer;
  for (const auto& [scene, seconds] : road.scene_waits)
    if (!scene.empty() && scene.front() != '_') state.counters[scene + "_waits_s"] = seconds;
  const FadeCount& fades = road.fades;
  state.counters["fades"] = fades.fades;
  if (fades.fades == 0) return;
  state.counters["frames_per_fade"] = static_cast<double>(fades.frames) / fades.fades;
  state.counters["fade_frames_at_rate"] = fades.seconds / fades.fades * road.frame_rate;
}

void BM_FirstStart(benchmark::State& state) {
  bench::StandIn server;
  if (server.url().empty()) return state.SkipWithError("the stand-in server did not start");
  Road road;
  for (auto _ : state) {
    const bench::DataFolder data;
    road = RunToHome(state, server, data, true);
  }
  Report(state, road);
}

void BM_InstalledStart(benchmark::State& state) {
  bench::StandIn server;
  if (server.url().empty()) return state.SkipWithError("the stand-in server did not start");
  Road road;
  for (auto _ : state) {
    state.PauseTiming();
    const bench::DataFolder data;
    const bool installed = RunToHome(state, server, data, false).home;
    state.ResumeTiming();
    if (!installed) break;
    road = RunToHome(state, server, data, true);
  }
  Report(state, road);
  state.counters["overhead_wanted_s"] = 0.5;
}

}  // namespace

BENCHMARK(BM_FirstStart)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_InstalledStart)->Iterations(1)->Unit(benchmark::kSecond);

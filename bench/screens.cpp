// The client's own screens, headless with every frame drawn (one that would draw what the
// screen shows keeps its pixels, as a window does), against the build's stand-in server from a
// first start: the title, the download, the caution, the home with its first visit's notices,
// the scout, the character list, the shop, a card's hub in the character list (`chara_hub`),
// the league select and the home again (`ownerroom_return`) (`BM_ScreenRoad`); and the shown match,
// a `--match` run with every frame drawn (`BM_ShownMatch`, its scene `league_game2`). Each screen
// of the road is held still for kHold frames after it is entered (the unattended start waits), then
// the road goes on. Per screen, in the main thread's CPU time (the frame's cost on a busy machine):
// `<scene>_enter_ms`, the longest of the first kEnterFrames frames (the scene's build, its
// starts and first pictures); `<scene>_median_ms` and `<scene>_worst_ms` over the frames after
// those (steady frames; frames that waited on a transfer are left out of them); beside them
// `<scene>_worst_wall_ms`, the same frames' worst on the wall clock, and `<scene>_draw_ms`, the
// median of their draw steps; `<scene>_load_worst_ms`, the worst of the frames after the first
// ones in which the scene waited on a transfer (its pictures and data arriving, taken in).
// Wanted: worst under 8, enter and load under 16.7.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/run/HeadlessPace.h"
#include "app/run/MatchRun.h"
#include "app/run/UnattendedStart.h"
#include "app/scenes/HomeScene.h"
#include "bench/ClientRun.h"
#include "bench/Display.h"
#include "bench/StandIn.h"
#include "chara/detail/list/ConditionManager.h"
#include "core/game/GameMgr.h"
#include "data/charascreen/CharaScreenState.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "league/select/Main_League2Select.h"
#include "shop/scene/ShopManager.h"
#include "ui/scene/FadeManager.h"

namespace {

constexpr int kHold = 150;
constexpr int kEnterFrames = 5;
constexpr int kFrameLimit = 30000;
constexpr const char* kScout = "scout_ver5";
constexpr const char* kHub = "chara_hub";
constexpr const char* kTitle = "title";
constexpr const char* kHomeReturn = "ownerroom_return";

struct SceneFrames {
  double enter = 0, worst_wall = 0, load = -1;  // load: none yet
  std::vector<double> steady, draws;
  double process_cpu = 0, span = 0;  // the steady frames' process CPU and wall time with rests
};

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
  return v[v.size() / 2];
}

// Holds or lets go the unattended start wherever the scene put it.
void HoldUnattendedStart(bool hold) {
  for (const char* path : {"/CommonManager", "/LoginBonusVer5Manager"})
    if (engine::SceneObject* root = engine::FindObject(path))
      if (auto* start = root->GetComponent<app::UnattendedStart>()) start->SetEnabled(!hold);
}

// With BENCH_FRAME_LOG set to a file's path, one line a frame of the shown match: the frame,
// its number in the scene, the main thread's CPU ms, the wall ms, the draw step's CPU ms, the
// thread's minor page faults and the monotonic clock's seconds at its end (to find a frame's
// samples in `perf record -k CLOCK_MONOTONIC`): which frames are the worst and what they did.
class FrameLog {
 public:
  FrameLog() {
    if (const char* path = std::getenv("BENCH_FRAME_LOG")) _file = std::fopen(path, "w");
  }
  ~FrameLog() {
    if (_file) std::fclose(_file);
  }
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;

  long Faults() const {
    if (!_file) return 0;
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
  }
  void Write(int frame, int in_scene, const bench::ClientRun::FrameTime& took, double draw_cpu,
             long faults) {
    if (_file)
      std::fprintf(_file, "%d %d %.3f %.3f %.3f %ld %.6f\n", frame, in_scene, took.cpu * 1e3,
                   took.wall * 1e3, draw_cpu * 1e3, faults, bench::Seconds(CLOCK_MONOTONIC));
  }

 private:
  std::FILE* _file = nullptr;
};

// The frames of each screen, by the name the road gives it.
class ScreenFrames {
 public:
  // One stepped frame in screen `label`, its `in_scene`th there; `process_cpu` and `span`, the
  // process's CPU seconds and the wall seconds of the frame with its rest.
  void Add(const std::string& label, int in_scene, const bench::ClientRun::FrameTime& took,
           bool paced, double draw_seconds, double process_cpu, double span) {
    SceneFrames& frames = _screens[label];
    if (in_scene < kEnterFrames) {
      frames.enter = std::max(frames.enter, took.cpu * 1e3);
    } else if (paced) {
      frames.load = std::max(frames.load, took.cpu * 1e3);
    } else {
      frames.steady.push_back(took.cpu * 1e3);
      frames.worst_wall = std::max(frames.worst_wall, took.wall * 1e3);
      frames.draws.push_back(draw_seconds * 1e3);
      frames.process_cpu += process_cpu;
      frames.span += span;
    }
  }
  bool Has(const std::string& label) const { return _screens.count(label) != 0; }
  // `shares`: each screen's `<scene>_cpu_share` too, the process's CPU over the wall time of
  // its steady frames (frames held to the frame rate).
  void Report(benchmark::State& state, bool shares = false) const {
    for (const auto& [name, frames] : _screens) {
      if (name.empty() || name.front() == '_') continue;
      if (shares && frames.span > 0)
        state.counters[name + "_cpu_share"] = frames.process_cpu / frames.span;
      state.counters[name + "_enter_ms"] = frames.enter;
      if (frames.load >= 0) state.counters[name + "_load_worst_ms"] = frames.load;
      if (frames.steady.empty()) continue;
      state.counters[name + "_median_ms"] = Median(frames.steady);
      state.counters[name + "_worst_ms"] =
          *std::max_element(frames.steady.begin(), frames.steady.end());
      state.counters[name + "_worst_wall_ms"] = frames.worst_wall;
      state.counters[name + "_draw_ms"] = Median(frames.draws);
    }
  }

 private:
  std::map<std::string, SceneFrames> _screens;
};

// Where the road goes after the scout, in order: the scene to open and the name its frames
// take (a card's hub opens in the character list when a card is chosen before it loads).
struct Stop {
  const char* scene;
  const char* label;
};
constexpr Stop kRoad[] = {
    {ConditionManager::SCENE_NAME, ConditionManager::SCENE_NAME},
    {Shop::ShopManager::SCENE_NAME, Shop::ShopManager::SCENE_NAME},
    {ConditionManager::SCENE_NAME, kHub},
    {League2Select::Main_League2Select::SCENE_NAME, League2Select::Main_League2Select::SCENE_NAME},
    {app::kHomeSceneV5, kHomeReturn}};

// The road from the first start to `last` (a label of kRoad, or a screen before the scout)
// held still; a window's frames are held to the frame rate.
ScreenFrames Road(benchmark::State& state, bench::ClientRun::Options options, const char* last) {
  ScreenFrames screens;
  bench::StandIn server;
  if (server.url().empty()) {
    state.SkipWithError("the stand-in server did not start");
    return screens;
  }
  bench::ClientRun run(
      state, {"--server", server.url(), "--launch-link", std::string("scene://") + kScout},
      options);
  if (!run.ready()) return screens;
  run.HoldToFrameRate(options.window);
  size_t next = 0;  // the stop of kRoad asked for next
  for (auto _ : state) {
    std::string scene, label;
    int in_scene = 0;
    for (int frame = 0; frame < kFrameLimit && !run.engine().quitRequested(); ++frame) {
      HoldUnattendedStart(in_scene < kHold);
      const bool paced = app::TransferUnderWay();
      const double cpu = bench::Seconds(CLOCK_PROCESS_CPUTIME_ID);
      const double wall = bench::Seconds(CLOCK_MONOTONIC);
      const bench::ClientRun::FrameTime took = run.Step();
      const std::string now = engine::ActiveSceneName();
      if (now != scene) {
        scene = label = now;
        if (next > 0 && now == kRoad[next - 1].scene) label = kRoad[next - 1].label;
        in_scene = 0;
      }
      if (in_scene < kHold)
        screens.Add(label, in_scene, took, paced || app::TransferUnderWay(), run.lastDrawSeconds(),
                    bench::Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu,
                    bench::Seconds(CLOCK_MONOTONIC) - wall);
      ++in_scene;
      if (in_scene == kHold && label == last) break;
      const bool road_on = scene == kScout || (next > 0 && label == kRoad[next - 1].label);
      if (!road_on || in_scene != kHold) continue;
      if (next == std::size(kRoad)) break;
      const Stop& stop = kRoad[next++];
      if (std::string_view(stop.label) == kHub) {
        const auto& cards = GameLib::GameMgr::GetInstance()->GetCharaDataArray();
        if (cards.empty()) break;
        StdChara::_man_id = cards.begin()->first;
      }
      FadeManager::GetInstance()->LoadLevel_FromAppLocalURL(std::string("scene://") + stop.scene);
    }
  }
  if (!screens.Has(last))
    state.SkipWithError((std::string("the road did not reach ") + last).c_str());
  return screens;
}

// The whole road; `window:1` in a window on the display (a virtual one when none is set).
void BM_ScreenRoad(benchmark::State& state) {
  const bool window = state.range(0) != 0;
  bench::Display display;
  if (window && display.name().empty()) return state.SkipWithError("no display (Xvfb)");
  const ScreenFrames screens = Road(state, {.window = window}, kRoad[std::size(kRoad) - 1].label);
  if (state.error_occurred()) return;
  for (const Stop& stop : kRoad)
    if (!screens.Has(stop.label))
      return state.SkipWithError((std::string("the road did not reach ") + stop.label).c_str());
  screens.Report(state, window);
}

// The title in a window: `device:1` draws with SDL's renderer even where it is not
// accelerated (OpenGL on the processor, as every frame was shown before), `device:0` as the
// client chooses. Wanted: `title_cpu_share` under 0.15, `title_worst_wall_ms` under 8.
void BM_WindowTitle(benchmark::State& state) {
  bench::Display display;
  if (display.name().empty()) return state.SkipWithError("no display (Xvfb)");
  const ScreenFrames screens =
      Road(state, {.window = true, .device_always = state.range(0) != 0}, kTitle);
  if (!state.error_occurred()) screens.Report(state, true);
}

// The shown match: a `--match` run with every frame drawn, from the first start to the
// result; the match scene's frames as the road's screens'. `window:1` in a window.
void BM_ShownMatch(benchmark::State& state) {
  const bool window = state.range(0) != 0;
  bench::Display display;
  if (window && display.name().empty()) return state.SkipWithError("no display (Xvfb)");
  bench::StandIn server;
  if (server.url().empty()) return state.SkipWithError("the stand-in server did not start");
  // Not held to the frame rate even in a window: each frame's own cost is what is measured,
  // and a whole match in real time would take minutes.
  bench::ClientRun run(state, {"--match", "--seed", "7", "--server", server.url()},
                       {.shown_match = true, .window = window});
  if (!run.ready()) return;
  ScreenFrames screens;
  FrameLog log;
  for (auto _ : state) {
    std::string scene;
    int in_scene = 0;
    for (int frame = 0; frame < app::kMatchFrames && !run.engine().quitRequested(); ++frame) {
      const bool paced = app::TransferUnderWay();
      const double draw_before = run.drawCpuSeconds();
      const long faults_before = log.Faults();
      const bench::ClientRun::FrameTime took = run.Step();
      const std::string now = engine::ActiveSceneName();
      if (now != scene) {
        scene = now;
        in_scene = 0;
      }
      if (scene == League2Select::Main_League2Select::MATCH_SCENE_NAME) {
        screens.Add(scene, in_scene, took, paced || app::TransferUnderWay(), run.lastDrawSeconds(),
                    0, 0);
        log.Write(frame, in_scene, took, run.drawCpuSeconds() - draw_before,
                  log.Faults() - faults_before);
      }
      ++in_scene;
    }
  }
  if (!run.match()->IsOver()) return state.SkipWithError("the match did not reach its result");
  screens.Report(state);
}

}  // namespace

BENCHMARK(BM_ScreenRoad)
    ->ArgName("window")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_WindowTitle)
    ->ArgName("device")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_ShownMatch)
    ->ArgName("window")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

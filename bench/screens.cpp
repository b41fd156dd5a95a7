// The client's own screens, headless with every frame drawn (one that would draw what the
// screen shows keeps its pixels, as a window does), against the build's stand-in
// server from a first start: the title, the download, the caution, the home with its first
// visit's notices, the scout and the character list. Each screen is held still for kHold
// frames after it is entered (the unattended start waits), then the road goes on.
// Per screen, in the main thread's CPU time (the frame's cost on a busy machine):
// `<scene>_enter_ms`, the longest of the first kEnterFrames frames (the scene's build, its
// starts and first pictures); `<scene>_median_ms` and `<scene>_worst_ms` over the held frames
// after those (steady frames; frames that waited on a transfer are left out); beside them
// `<scene>_worst_wall_ms`, the same frames' worst on the wall clock, and `<scene>_draw_ms`, the
// median of their draw steps. Wanted: worst under 8, enter under 16.7.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/run/HeadlessPace.h"
#include "app/run/UnattendedStart.h"
#include "bench/ClientRun.h"
#include "bench/StandIn.h"
#include "chara/detail/list/ConditionManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "ui/scene/FadeManager.h"

namespace {

constexpr int kHold = 150;
constexpr int kEnterFrames = 5;
constexpr int kFrameLimit = 30000;
constexpr const char* kScout = "scout_ver5";

struct SceneFrames {
  double enter = 0, worst_wall = 0;
  std::vector<double> steady, draws;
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

void BM_ScreenRoad(benchmark::State& state) {
  bench::StandIn server;
  if (server.url().empty()) return state.SkipWithError("the stand-in server did not start");
  bench::ClientRun run(
      state, {"--server", server.url(), "--launch-link", std::string("scene://") + kScout});
  if (!run.ready()) return;
  std::map<std::string, SceneFrames> scenes;
  for (auto _ : state) {
    std::string scene;
    int in_scene = 0;
    bool list_asked = false;
    for (int frame = 0; frame < kFrameLimit && !run.engine().quitRequested(); ++frame) {
      HoldUnattendedStart(in_scene < kHold);
      const bool paced = app::TransferUnderWay();
      const bench::ClientRun::FrameTime took = run.Step();
      const std::string now = engine::ActiveSceneName();
      if (now != scene) {
        scene = now;
        in_scene = 0;
      }
      SceneFrames& frames = scenes[scene];
      if (in_scene < kEnterFrames) {
        frames.enter = std::max(frames.enter, took.cpu * 1e3);
      } else if (in_scene < kHold && !paced && !app::TransferUnderWay()) {
        frames.steady.push_back(took.cpu * 1e3);
        frames.worst_wall = std::max(frames.worst_wall, took.wall * 1e3);
        frames.draws.push_back(run.lastDrawSeconds() * 1e3);
      }
      ++in_scene;
      if (scene == kScout && in_scene == kHold && !list_asked) {
        list_asked = true;
        FadeManager::GetInstance()->LoadLevel_FromAppLocalURL(std::string("scene://") +
                                                              ConditionManager::SCENE_NAME);
      }
      if (scene == ConditionManager::SCENE_NAME && in_scene >= kHold) break;
    }
  }
  if (!scenes.count(ConditionManager::SCENE_NAME))
    state.SkipWithError("the road did not reach the character list");
  for (const auto& [name, frames] : scenes) {
    if (name.empty() || name.front() == '_') continue;
    state.counters[name + "_enter_ms"] = frames.enter;
    if (frames.steady.empty()) continue;
    state.counters[name + "_median_ms"] = Median(frames.steady);
    state.counters[name + "_worst_ms"] =
        *std::max_element(frames.steady.begin(), frames.steady.end());
    state.counters[name + "_worst_wall_ms"] = frames.worst_wall;
    state.counters[name + "_draw_ms"] = Median(frames.draws);
  }
}

}  // namespace

BENCHMARK(BM_ScreenRoad)->Iterations(1)->Unit(benchmark::kSecond);

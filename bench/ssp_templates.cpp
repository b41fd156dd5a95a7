// A skill's cut-in templates made from the art set's skill bundle (the one the sample's skills
// use; `league_bundle:1` the league's bundle instead, 356 KB of animations, for a skill bundle
// of many and longer ones), as a frame of play meets them: `BM_SkillTemplatesOnTheFrame` reads and
// makes them on the main thread, what the frame that set up a cut-in paid when its bundle arrived
// during play; `BM_SkillTemplatesReadAhead` makes them from entries a worker has read
// (GameLib::SspTemplateRead), what that frame pays now, the worker's read outside the timing.
// Each prints `per_template_us` and `templates`; the frame's budget is 8 ms.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "assets/bundle/AssetBundle.h"
#include "assets/load/SspTemplates.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

using GameLib::AssetBundle;
using Clock = std::chrono::steady_clock;

// By the benchmark's argument: the skill's own bundle, and the league's, which stands for a
// skill bundle of many and longer animations.
constexpr const char* kBundles[] = {"ssp5/league_skill_ssp_sp_shoot_0001", "ssp5/league_ssp"};
constexpr const char* kBundle = "bench";

std::shared_ptr<const AssetBundle> SkillBundle(int64_t which) {
  const std::string name = kBundles[which];
  std::optional<AssetBundle> bundle =
      AssetBundle::LoadFromFile(std::string(PITCH_ART_SET) + "/files/android/" + name, name);
  return bundle ? std::make_shared<const AssetBundle>(std::move(*bundle)) : nullptr;
}

std::vector<AssetBundle::Asset> TemplateEntries(const AssetBundle& bundle) {
  std::vector<AssetBundle::Asset> entries;
  for (const AssetBundle::Asset& entry : bundle.assets())
    if (entry.kind != AssetBundle::Kind::Picture &&
        (entry.name.starts_with("prefab/") || entry.name.find("/prefab/") != std::string::npos))
      entries.push_back(entry);
  return entries;
}

// Times `make` (which makes the templates under the parent) once per iteration after an untimed
// `prepare`, the templates destroyed between iterations outside the timing.
template <class Prepare, class Make>
void TimeTemplates(benchmark::State& state, Prepare prepare, Make make) {
  engine::Engine engine;
  const std::shared_ptr<const AssetBundle> bundle = SkillBundle(state.range(0));
  if (!bundle) return state.SkipWithError("no skill bundle in the art set (build it first)");
  const std::vector<AssetBundle::Asset> entries = TemplateEntries(*bundle);
  if (entries.empty()) return state.SkipWithError("the skill bundle has no templates");
  engine::SceneObject* parent = engine::CreateObject("Templates");
  parent->SetActive(false);
  size_t made = 0;
  double timed = 0;
  for (auto _ : state) {
    prepare(bundle, entries);
    const Clock::time_point begin = Clock::now();
    const std::vector<engine::SceneObject*> objects = make(bundle, entries, parent);
    const double took = std::chrono::duration<double>(Clock::now() - begin).count();
    state.SetIterationTime(took);
    timed += took;
    made = objects.size();
    for (engine::SceneObject* obj : objects) engine::DestroyImmediate(obj);
  }
  if (made != entries.size()) state.SkipWithError("a template did not read");
  state.counters["templates"] = static_cast<double>(made);
  state.counters["per_template_us"] = benchmark::Counter(
      made > 0 ? timed * 1e6 / static_cast<double>(made) : 0, benchmark::Counter::kAvgIterations);
}

void BM_SkillTemplatesOnTheFrame(benchmark::State& state) {
  TimeTemplates(
      state, [](const auto&, const auto&) {},
      [](const std::shared_ptr<const AssetBundle>& bundle,
         const std::vector<AssetBundle::Asset>& entries, engine::SceneObject* parent) {
        std::vector<engine::SceneObject*> objects;
        for (const AssetBundle::Asset& entry : entries)
          if (engine::SceneObject* obj = GameLib::MakeSspTemplate(*bundle, entry, kBundle, parent))
            objects.push_back(obj);
        return objects;
      });
}

void BM_SkillTemplatesReadAhead(benchmark::State& state) {
  std::unique_ptr<GameLib::SspTemplateRead> read;
  TimeTemplates(
      state,
      // The read as the bundle's load ends, its end awaited as the frames await it.
      [&read](const std::shared_ptr<const AssetBundle>& bundle,
              const std::vector<AssetBundle::Asset>& entries) {
        read = std::make_unique<GameLib::SspTemplateRead>(bundle, kBundle, entries);
        while (!read->IsRead()) std::this_thread::yield();
      },
      [&read](const std::shared_ptr<const AssetBundle>&, const std::vector<AssetBundle::Asset>&,
              engine::SceneObject* parent) { return read->Build(parent); });
}

}  // namespace

BENCHMARK(BM_SkillTemplatesOnTheFrame)
    ->ArgName("league_bundle")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkillTemplatesReadAhead)
    ->ArgName("league_bundle")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The engine's per-item costs as the item count grows: tweening objects per frame, tweens added
// to one object, and destroying objects that run routines. Each reports `per_item` (seconds
// per object or tween); it stays flat from 200 to 20,000 when the work is linear. Beside them,
// an idle headless frame under a sky camera and the main camera, with its fills counted.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/HeadlessRenderer.h"
#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/device/Renderer.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"

namespace {

// Time per item of what the loop timed.
void CountPerItem(benchmark::State& state, int64_t items_per_iteration) {
  state.counters["per_item"] =
      benchmark::Counter(static_cast<double>(state.iterations() * items_per_iteration),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

engine::TweenSettings Looping(const std::string& name) {
  engine::TweenSettings settings;
  settings.name = name;
  settings.time = 2.0f;
  settings.ease = engine::EaseType::easeInOutSine;
  settings.loop = engine::LoopType::pingPong;
  return settings;
}

// One frame with N objects each running a ping-pong tween on its position.
void BM_TweeningObjects(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  engine::Engine engine;
  engine::Time::SetManualClock(true);
  for (int i = 0; i < n; ++i) {
    engine::SceneObject* o = engine::CreateObject("tweened" + std::to_string(i));
    engine::Tween::Value(o, engine::Vec2{0, 0}, engine::Vec2{1, 1}, Looping("move"),
                         [o](engine::Vec2 v) {
                           o->SetLocalPosition(engine::Vec3{v.x, v.y, 0});
                         });
  }
  engine.Step();
  for (auto _ : state) engine.Step();
  CountPerItem(state, n);
}

// N tweens started on one object outside a frame; the ones stopped before are swept as it goes.
void BM_TweenAdds(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  engine::Engine engine;
  engine::Time::SetManualClock(true);
  engine::SceneObject* o = engine::CreateObject("host");
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) engine::Tween::Value(o, 0.0f, 1.0f, Looping("value"), nullptr);
    state.PauseTiming();
    engine::Tween::StopAll(o);
    state.ResumeTiming();
  }
  CountPerItem(state, n);
}

engine::Routine Forever() {
  for (;;) co_await engine::NextFrame{};
}

// Runs one routine from its first frame.
class Runner : public engine::Component {
 public:
  void Start() override { StartRoutine(Forever(), "forever"); }
};

// Evicts the caches: what was made before is read from memory again.
void SweepCaches() {
  static std::vector<char> sweep(64 << 20);
  for (size_t i = 0; i < sweep.size(); i += 64) sweep[i] = static_cast<char>(sweep[i] + 1);
  benchmark::ClobberMemory();
}

// Destroying N touchable objects (a box collider each) whose components run routines, up to
// the end of the frame that frees them: one by one as root objects (range 1 = 0), or as the
// children of one parent destroyed whole (range 1 = 1, as a scene root goes). An object with
// its components and routine takes about 1 KB, so 20,000 of them outgrow a core's caches: what
// rises there is the wait for memory, not the work per object. With range 2 = 1 the caches are
// swept before the destroy, so every size starts from memory and the per-item costs compare
// the work alone.
void BM_DestroyWithRoutines(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  const bool under_parent = state.range(1) != 0;
  const bool cold = state.range(2) != 0;
  engine::Engine engine;
  engine::Time::SetManualClock(true);
  std::vector<engine::SceneObject*> objects;
  for (auto _ : state) {
    state.PauseTiming();
    objects.clear();
    engine::SceneObject* parent = under_parent ? engine::CreateObject("parent") : nullptr;
    for (int i = 0; i < n; ++i) {
      engine::SceneObject* o = engine::CreateObject("runner" + std::to_string(i), parent);
      o->AddComponent<Runner>();
      o->AddComponent<engine::BoxCollider2D>();
      objects.push_back(o);
    }
    engine.Step();
    if (cold) SweepCaches();
    state.ResumeTiming();
    if (parent)
      engine::Destroy(parent);
    else
      for (engine::SceneObject* o : objects) engine::Destroy(o);
    engine.Step();
  }
  CountPerItem(state, n);
}

// Nothing moves: the frame is the fills and the passes of two cameras over an empty screen.
void BM_IdleFrame(benchmark::State& state) {
  engine::Engine engine;
  engine::Time::SetManualClock(true);
  auto renderer = bench::AttachHeadlessRenderer(state, engine);
  if (!renderer) return;
  auto* sky = engine::CreateObject("SkyBoxCamera")->AddComponent<engine::Camera>();
  sky->SetDepth(-100);
  sky->SetCullingMask(0);
  sky->SetScreenRect(engine::Rect{0, 0, 1, 1});
  engine::CreateObject("Main Camera")->AddComponent<engine::Camera>();
  engine.Step();
  for (auto _ : state) engine.Step();
  state.counters["fills"] = renderer->fillsLastFrame();
}

}  // namespace

BENCHMARK(BM_TweeningObjects)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenAdds)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DestroyWithRoutines)
    ->ArgsProduct({{200, 2000, 20000}, {0, 1}, {0}})
    ->Unit(benchmark::kMicrosecond);
// A sweep takes milliseconds: a fixed number of rounds.
BENCHMARK(BM_DestroyWithRoutines)
    ->ArgsProduct({{200, 2000, 20000}, {0, 1}, {1}})
    ->Iterations(40)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

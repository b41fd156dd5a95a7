// One headless frame of a busy screen: 2,000 turned objects with sprites, a quarter of them
// also labelled. BM_Frame turns them every frame and draws; BM_UpdateOnly runs the same frame
// without a renderer; BM_DrawOnly draws the same turned scene while nothing moves.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/HeadlessRenderer.h"
#include "engine/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "engine/time/Time.h"

namespace {

constexpr int kObjects = 2000;

// Turns its object a little every frame, so each frame has updates and moved pictures.
class Spinner : public engine::Component {
 public:
  void Update() override {
    engine::SceneObject* o = gameObject();
    o->SetLocalEulerZ(o->localEulerZ() + 3.0f);
  }
};

// The camera and the objects; spinning ones get a Spinner, still ones keep a fixed turn.
void BuildScene(const std::shared_ptr<engine::Sprite>& white, bool spin) {
  engine::SceneObject* cam = engine::CreateObject("Main Camera");
  cam->SetLocalPosition(engine::Vec3{0, 0, -10});
  cam->AddComponent<engine::Camera>();
  for (int i = 0; i < kObjects; ++i) {
    engine::SceneObject* o = engine::CreateObject("item" + std::to_string(i));
    o->SetLocalPosition(engine::Vec3{-5.5f + (i % 50) * 0.22f, -3.0f + (i / 50) * 0.15f, 0});
    o->SetLocalEulerZ(static_cast<float>((i * 7) % 360));
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(white);
    sprite->SetSize(engine::Vec2{0.18f, 0.12f});
    sprite->SetColor(engine::Color{(i % 7) / 7.0f, (i % 11) / 11.0f, 0.6f, 1});
    sprite->SetSortingOrder(i % 5);
    if (spin) o->AddComponent<Spinner>();
    if (i % 4 == 0) {
      auto* label = o->AddComponent<engine::TextLabel>();
      label->SetText("No." + std::to_string(i));
      label->SetFontSize(12);
      label->SetAnchor(engine::TextAnchor::MiddleCenter);
      label->SetSortingOrder(10);
    }
  }
}

void RunFrames(benchmark::State& state, engine::Engine& engine) {
  engine.Step();  // starts, font faces and text pictures
  for (auto _ : state) engine.Step();
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void DrawnFrames(benchmark::State& state, bool spin) {
  engine::Engine engine;
  engine::Time::SetManualClock(true);
  auto renderer = bench::AttachHeadlessRenderer(state, engine);
  if (!renderer) return;
  BuildScene(renderer->sprites().WhiteSprite(), spin);
  RunFrames(state, engine);
}

void BM_Frame(benchmark::State& state) {
  DrawnFrames(state, true);
}

void BM_DrawOnly(benchmark::State& state) {
  DrawnFrames(state, false);
}

void BM_UpdateOnly(benchmark::State& state) {
  engine::Engine engine;
  engine::Time::SetManualClock(true);
  BuildScene(engine::Sprite::FromTexture(engine::Texture::Create(1, 1, engine::Color::White())),
             true);
  RunFrames(state, engine);
}

}  // namespace

BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawOnly)->Unit(benchmark::kMillisecond);

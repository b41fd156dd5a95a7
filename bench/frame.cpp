// One headless frame of a busy screen: 2,000 turned objects with sprites, a quarter of them
// also labelled. BM_Frame turns them every frame and draws; BM_UpdateOnly runs the same frame
// without a renderer; BM_DrawOnly draws the same turned scene while nothing moves.
// BM_QuadFill fills one screen of typical pictures straight through the software drawer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/HeadlessRenderer.h"
#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/device/Renderer.h"
#include "engine/draw/device/SoftwareQuads.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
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

// A screen's worth of pictures: an opaque background copied 1:1, opaque and translucent cards,
// text pictures (coverage, mostly clear), stretched panels and a few turned icons.
struct QuadScreen {
  static constexpr int kWidth = 1138, kHeight = 640;
  std::vector<std::uint32_t> screen = std::vector<std::uint32_t>(kWidth * kHeight);
  std::vector<std::uint32_t> photo;  // 256 x 256, opaque with a soft-edged clear border
  std::vector<std::uint8_t> text;    // 256 x 32 coverage, strokes on a clear field
  std::vector<std::uint32_t> background = std::vector<std::uint32_t>(kWidth * kHeight);

  QuadScreen() {
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x) {
        const int edge = std::min(std::min(x, y), std::min(255 - x, 255 - y));
        const std::uint32_t a = edge >= 4 ? 255u : edge * 60u;
        photo.push_back(a << 24 | std::uint32_t(x) << 16 | std::uint32_t(y) << 8 | 0x40u);
      }
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 256; ++x)
        text.push_back((x % 12 < 3 && y > 6 && y < 26) ? std::uint8_t(x % 12 == 1 ? 255 : 128)
                                                       : std::uint8_t(0));
    for (int i = 0; i < kWidth * kHeight; ++i) background[i] = 0xFF000000u | (i * 2654435761u >> 8);
  }

  void Draw(engine::SoftwareQuads& quads) {
    const engine::PixelView bg{background.data(), kWidth * 4, kWidth, kHeight, false};
    const engine::PixelView pic{photo.data(), 256 * 4, 256, 256, false};
    const engine::PixelView label{text.data(), 256, 256, 32, true};
    auto quad = [](float x, float y, float w, float h, int sw, int sh) {
      engine::SoftwareQuad q;
      q.origin = engine::Vec2{x, y};
      q.axis_u = engine::Vec2{w, 0};
      q.axis_v = engine::Vec2{0, h};
      q.src_w = sw;
      q.src_h = sh;
      return q;
    };
    quads.Draw(bg, quad(0, 0, kWidth, kHeight, kWidth, kHeight));
    for (int i = 0; i < 12; ++i) {  // cards 1:1, every third one faded
      engine::SoftwareQuad q =
          quad(20.0f + (i % 4) * 270, 20.0f + (i / 4) * 200, 256, 256, 256, 256);
      if (i % 3 == 2) q.tint[3] = 160;
      quads.Draw(pic, q);
    }
    for (int i = 0; i < 30; ++i) {  // text labels 1:1, some coloured
      engine::SoftwareQuad q = quad(10.0f + (i % 4) * 280, 10.0f + (i / 4) * 80, 256, 32, 256, 32);
      if (i % 2) q.tint[0] = 40, q.tint[1] = 200;
      quads.Draw(label, q);
    }
    for (int i = 0; i < 4; ++i)  // stretched panels
      quads.Draw(pic, quad(40.5f + i * 270, 300.25f, 240, 310, 256, 256));
    for (int i = 0; i < 8; ++i) {  // turned icons
      engine::SoftwareQuad q = quad(100.0f + i * 120, 560, 0, 0, 64, 64);
      q.axis_u = engine::Vec2{60, 20};
      q.axis_v = engine::Vec2{-20, 60};
      quads.Draw(pic, q);
    }
  }
};

void BM_QuadFill(benchmark::State& state) {
  QuadScreen scene;
  engine::SoftwareQuads quads;
  quads.SetTarget(scene.screen.data(), QuadScreen::kWidth * 4, QuadScreen::kWidth,
                  QuadScreen::kHeight);
  for (auto _ : state) {
    scene.Draw(quads);
    benchmark::DoNotOptimize(scene.screen.data());
    benchmark::ClobberMemory();
  }
  std::uint64_t sum = 0;  // a fingerprint of the drawn screen, to see a change in what is drawn
  for (std::uint32_t p : scene.screen) sum = sum * 1000003u + p;
  state.counters["screen_hash"] = static_cast<double>(sum % 1000000007u);
}

}  // namespace

BENCHMARK(BM_QuadFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawOnly)->Unit(benchmark::kMillisecond);

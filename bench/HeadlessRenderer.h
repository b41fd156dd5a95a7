// A headless renderer attached to a benchmark's engine, or the benchmark skipped when none can
// be made.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/draw/device/Renderer.h"

namespace bench {

inline std::unique_ptr<engine::Renderer> AttachHeadlessRenderer(benchmark::State& state,
                                                                engine::Engine& engine) {
  engine::RendererOptions options;
  options.headless = true;
  auto renderer = engine::Renderer::Create(options);
  if (!renderer) {
    state.SkipWithError("no headless renderer");
    return nullptr;
  }
  renderer->Attach(engine);
  return renderer;
}

}  // namespace bench

/*
 * Attaches an offscreen renderer to an engine, then reads pixels and writes PNG files from it.
 */
#include "tests/support/pictures/Screenshot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/draw/device/Renderer.h"

namespace testsupport {

Screenshot::Screenshot(engine::Engine& engine, int width, int height) {
  engine::RendererOptions options;
  options.headless = true;
  options.width = width;
  options.height = height;
  _renderer = engine::Renderer::Create(options);
  if (!_renderer) {
    ADD_FAILURE() << "no headless renderer";
    // A recorded failure doesn't stop the test, and the other methods use _renderer unchecked.
    std::abort();
  }
  _renderer->Attach(engine);
}

// Defined here because unique_ptr needs the complete Renderer, which the header only declares.
Screenshot::~Screenshot() = default;

engine::Color Screenshot::Pixel(int x, int y) {
  return _renderer->ReadPixel(x, y);
}

std::string Screenshot::Save(const std::string& name) {
  const char* dir = std::getenv("PITCH_SCREENSHOT_DIR");
  // An empty variable counts as unset.
  const std::filesystem::path folder =
      dir && *dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
  const std::string path = (folder / (name + ".png")).string();
  return _renderer->SavePNG(path) ? path : std::string();
}

bool SameColor(engine::Color a, engine::Color b, float tolerance) {
  // Alpha counts too: 0.50 and 0.51 match at 0.02, 0.50 and 0.55 don't.
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
         std::fabs(a.b - b.b) <= tolerance && std::fabs(a.a - b.a) <= tolerance;
}

}  // namespace testsupport

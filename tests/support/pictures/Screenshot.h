#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"

namespace engine {
class Engine;
class Renderer;
}  // namespace engine

namespace testsupport {

// A headless renderer drawing an Engine's frames into an offscreen picture, so scene tests
// can read pixels and save what a screen shows.
class Screenshot {
 public:
  explicit Screenshot(engine::Engine& engine, int width = 1138, int height = 640);
  ~Screenshot();
  Screenshot(const Screenshot&) = delete;
  Screenshot& operator=(const Screenshot&) = delete;

  engine::Renderer& renderer() { return *_renderer; }
  // A pixel of the last drawn frame, screen px with y up (origin bottom-left).
  engine::Color Pixel(int x, int y);
  // Saves the last frame as "<name>.png" in $PITCH_SCREENSHOT_DIR, else the system temp
  // folder; returns the file path, or "" when it could not be written.
  std::string Save(const std::string& name);

 private:
  std::unique_ptr<engine::Renderer> _renderer;
};

// Whether two colours match within `tolerance` per channel (0..1).
bool SameColor(engine::Color a, engine::Color b, float tolerance = 0.02f);

}  // namespace testsupport

#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "tests/support/Wait.h"

namespace engine {
class Engine;
}  // namespace engine

namespace testsupport {

// Headless engine for tests: an Engine on the manual clock (1/30 s frames), a 1138 x 640
// screen, the shipped resources folder, and a record of the error log. Input helpers take
// layout points (1138 x 640, origin bottom-left) and step the frames a real touch spans.
class Harness {
 public:
  Harness();
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  engine::Engine& engine() { return *_engine; }

  void Step(int frames = 1);
  // Frames until at least that much game time has passed.
  void StepSeconds(double seconds);
  // Steps until done() is true (checked before each frame); false after maxFrames, or, when an
  // HTTP transfer is still under way then, after it ends and maxFrames more (within the real
  // time limit).
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 600);
  // The same with a short real pause after each frame, for work on other threads (loopback
  // servers, workers); false after `seconds` of real time.
  bool StepUntilRealtime(const std::function<bool()>& done, double seconds = kRealtimeLimitSeconds);

  void SetScreenSize(int width, int height);
  // Registers a scene and loads it, stepping until it is built.
  void MakeScene(const std::string& name, std::function<void()> builder);
  bool LoadScene(const std::string& name);
  // An orthographic camera tagged "MainCamera" at (0, 0, -10) showing the whole layout.
  engine::Camera* MakeCamera(const std::string& name = "Main Camera", float depth = 0.0f);

  engine::Vec2 LayoutToScreen(engine::Vec2 layout) const;
  // Press on one frame, release on the next.
  void TapAt(engine::Vec2 layoutPoint);
  void TapAtScreen(engine::Vec2 screen);
  // Taps the centre of the collider of the active object at a root path ("Root/child"),
  // through the highest camera that shows its layer. Fails the test when there is none.
  bool TapOn(std::string_view path);
  // Press at `from`, move over `frames` frames to `to`, release.
  void Flick(engine::Vec2 fromLayout, engine::Vec2 toLayout, int frames = 5);
  void FlickOnScreen(engine::Vec2 from, engine::Vec2 to, int frames = 5);
  // Press and release a key over two frames; PressBack is the back key (Escape).
  void PressKey(engine::Key key);
  void PressBack() { PressKey(engine::Key::Escape); }

  // Error lines logged since the harness started (or since ClearErrors).
  std::vector<std::string> errors() const;
  void ClearErrors();

 private:
  std::unique_ptr<engine::Engine> _engine;
  int _log_hook = 0;
  mutable std::mutex _mutex;
  std::vector<std::string> _errors;
};

}  // namespace testsupport

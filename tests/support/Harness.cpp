/*
 * Drives a headless engine for tests, frame by frame on a manual clock, with simulated touches and
 * keys. The input helpers set a pointer or key state and then step, so each phase of a gesture
 * gets its own frame; those taking layout points convert them and hand over to the screen
 * versions. The waiting helpers alternate between checking a condition and stepping. Error lines
 * arrive through a log hook into a list guarded by a mutex, since other threads may log while a
 * test reads it.
 */
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/input/TapPoint.h"
#include "engine/io/Http.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/io/Threads.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace testsupport {

using engine::Vec2;
using engine::Vec3;

Harness::Harness() : _engine(std::make_unique<engine::Engine>()) {
#ifdef PITCH_RESOURCES_DIR
  engine::Resources::SetRoot(PITCH_RESOURCES_DIR);
#endif
  engine::Time::SetManualClock(true);
  engine::Time::SetManualStep(1.0 / 30.0);
  _engine->SetScreenSize(static_cast<int>(engine::kLayoutWidth),
                         static_cast<int>(engine::kLayoutHeight));
  // The hook holds this harness by pointer, so it has to be removed before the harness is gone.
  // The line is only a view, so its text is copied into the list.
  _log_hook = engine::AddLogHook([this](engine::LogLevel level, std::string_view line) {
    if (level != engine::LogLevel::Error) return;
    std::lock_guard lock(_mutex);
    _errors.emplace_back(line);
  });
}

Harness::~Harness() {
  // The engine goes first, while the hook is still in place, so errors logged during its shutdown
  // are still recorded. The hook goes next, before the mutex and list it uses are destroyed.
  _engine.reset();
  engine::RemoveLogHook(_log_hook);
}

void Harness::Step(int frames) {
  for (int i = 0; i < frames; ++i) _engine->Step();
}

void Harness::StepSeconds(double seconds) {
  // The tiny slack absorbs rounding in the summed steps: one second takes 30 frames of 1/30 s, not
  // a 31st because the sum fell a hair short.
  double until = engine::Time::timeAsDouble() + seconds - 1e-9;
  while (engine::Time::timeAsDouble() < until) _engine->Step();
}

bool Harness::StepUntil(const std::function<bool()>& done, int maxFrames) {
  // One deadline for the whole call, not a new one for each transfer waited for.
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(kRealtimeLimitSeconds);
  for (int frames = maxFrames;; --frames) {
    // Checked before the frame count, so a condition met by the last allowed frame still counts,
    // and a maxFrames of 0 still gets one check.
    if (done()) return true;
    if (frames <= 0) {
      // A transfer still under way (a loopback server's answer, a download) or work on
      // another thread that frames wait for (a bundle decoded) takes real time, which a busy
      // machine stretches past any number of frames: wait for it, then give the frames again
      // for what its end starts.
      const auto real_time_work = [] {
        return engine::HttpClient::TransfersInFlight() > 0 || engine::AwaitedWork::UnderWay() > 0;
      };
      if (!real_time_work()) return false;
      while (real_time_work()) {
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        _engine->Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      frames = maxFrames;
    }
    _engine->Step();
  }
}

bool Harness::StepUntilRealtime(const std::function<bool()>& done, double seconds) {
  // The step sits inside the condition, so a frame passes each time it is asked and not yet met.
  return WaitUntil(
      [&] {
        if (done()) return true;
        _engine->Step();
        return false;
      },
      seconds);
}

void Harness::SetScreenSize(int width, int height) {
  _engine->SetScreenSize(width, height);
}

void Harness::MakeScene(const std::string& name, std::function<void()> builder) {
  engine::RegisterScene(name, std::move(builder));
  EXPECT_TRUE(LoadScene(name)) << "scene " << name << " did not load";
}

bool Harness::LoadScene(const std::string& name) {
  auto op = engine::LoadSceneAsync(name);
  // failed() is asked only once the load is done; a load that takes more than 10 frames counts as
  // failed.
  return StepUntil([&] { return op->isDone(); }, 10) && !op->failed();
}

engine::Camera* Harness::MakeCamera(const std::string& name, float depth) {
  engine::SceneObject* obj = engine::CreateObject(name);
  obj->SetTag("MainCamera");
  obj->SetLocalPosition({0, 0, -10});
  auto* cam = obj->AddComponent<engine::Camera>();
  cam->SetDepth(depth);
  return cam;
}

Vec2 Harness::LayoutToScreen(Vec2 layout) const {
  engine::Rect lb = engine::Camera::LetterboxRect();
  // One scale serves both axes. With a letterbox 2276 wide at (0, 40), s is 2 and layout point
  // (100, 50) becomes (200, 140).
  float s = lb.w / engine::kLayoutWidth;
  return {lb.x + layout.x * s, lb.y + layout.y * s};
}

void Harness::TapAt(Vec2 layoutPoint) {
  TapAtScreen(LayoutToScreen(layoutPoint));
}

void Harness::TapAtScreen(Vec2 screen) {
  _engine->input().PointerDown(screen);
  Step();
  _engine->input().PointerUp(screen);
  Step();
}

bool Harness::TapOn(std::string_view path) {
  std::string why;
  const std::optional<Vec2> point = engine::TapPointAt(path, &why);
  if (!point) {
    ADD_FAILURE() << "TapOn: \"" << path << "\" " << why;
    return false;
  }
  TapAtScreen(*point);
  return true;
}

void Harness::Flick(Vec2 fromLayout, Vec2 toLayout, int frames) {
  FlickOnScreen(LayoutToScreen(fromLayout), LayoutToScreen(toLayout), frames);
}

void Harness::FlickOnScreen(Vec2 from, Vec2 to, int frames) {
  // Keeps the division below from dividing by zero.
  if (frames < 1) frames = 1;
  engine::Input& in = _engine->input();
  in.PointerDown(from);
  Step();
  for (int i = 1; i <= frames; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(frames);
    // The last move uses the end point itself, free of rounding. With 5 frames the moves fall at
    // 0.2, 0.4 and so on up to 1.
    in.PointerMove(i == frames ? to : from + (to - from) * t);
    Step();
  }
  in.PointerUp(to);
  Step();
}

void Harness::PressKey(engine::Key key) {
  _engine->input().KeyDown(key);
  Step();
  _engine->input().KeyUp(key);
  Step();
}

std::vector<std::string> Harness::errors() const {
  std::lock_guard lock(_mutex);
  return _errors;
}

void Harness::ClearErrors() {
  std::lock_guard lock(_mutex);
  _errors.clear();
}

}  // namespace testsupport

// The frame clock's per-frame step, the Time accessors, the manual clock and the device clock
// with its zone offset.
#include "engine/time/Time.h"

#include <algorithm>
#include <ctime>

#include "engine/Engine.h"
#include "engine/io/Log.h"

namespace engine {
namespace {

// Null when no Engine is current; getters then return neutral values and setters change nothing.
TimeState* State() {
  Engine* e = Engine::Current();
  return e ? &e->clock() : nullptr;
}

// Taken for the given instant, so daylight saving follows that date. Local 14:00 against UTC 12:00
// gives 7200.
int SystemUtcOffset(Time::TimePoint at) {
  std::time_t t = Time::Clock::to_time_t(at);
  std::tm local{};
  std::tm utc{};
  localtime_r(&t, &local);
  gmtime_r(&t, &utc);
  // timegm of both broken-down forms: their difference is the zone offset at that instant.
  return static_cast<int>(timegm(&local) - timegm(&utc));
}

}  // namespace

double TimeState::RealNow() const {
  if (manual) return manual_now;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Works out one unscaled step from the manual or the real clock, then feeds both game clocks from
// it. With a step of 0.04 and a scale of 0.5, unscaled time moves by 0.04 and scaled time by 0.02.
void TimeState::BeginFrame() {
  double now = RealNow();
  double dt;
  if (manual) {
    // Without an Advance the clock moves itself by the step. Otherwise the advances since the last
    // frame add up: 0.1 and 0.2 make one frame of 0.3. The max_delta cap does not apply here.
    if (!manual_advanced) {
      manual_now += manual_step;
      now = manual_now;
    }
    dt = now - manual_last_frame;
    manual_last_frame = now;
    manual_advanced = false;
  } else {
    // A negative mark means no frame has run yet, so the first delta is 0. With the default cap a
    // 2 s stall counts as 1/3 s; the mark still moves to the true now, so the rest is dropped, not
    // made up later.
    dt = real_last_frame < 0.0 ? 0.0 : std::min(now - real_last_frame, max_delta);
    real_last_frame = now;
  }
  // The marks above have already moved and the frame is still counted, so only the game clocks
  // stand still.
  if (suspended || dt < 0.0) dt = 0.0;
  ++frame_count;
  unscaled_delta = dt;
  unscaled_time += dt;
  delta = dt * time_scale;
  time += delta;
}

// Moves the last-frame mark up to now. On the manual clock this also discards a pending Advance,
// so the next frame takes the normal step.
void TimeState::ForgetElapsed() {
  if (manual) {
    manual_last_frame = manual_now;
    manual_advanced = false;
  } else {
    real_last_frame = RealNow();
  }
}

float Time::time() {
  return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
  auto* s = State();
  return s ? s->time : 0.0;
}
float Time::deltaTime() {
  auto* s = State();
  return s ? static_cast<float>(s->delta) : 0.0f;
}
float Time::unscaledTime() {
  return static_cast<float>(unscaledTimeAsDouble());
}
double Time::unscaledTimeAsDouble() {
  auto* s = State();
  return s ? s->unscaled_time : 0.0;
}
float Time::unscaledDeltaTime() {
  auto* s = State();
  return s ? static_cast<float>(s->unscaled_delta) : 0.0f;
}
float Time::timeScale() {
  auto* s = State();
  return s ? s->time_scale : 1.0f;
}
void Time::SetTimeScale(float scale) {
  auto* s = State();
  if (!s) return;
  // Written as a negation so that NaN is refused too; `scale < 0` would let it through.
  if (!(scale >= 0.0f)) {
    LogError("Time::SetTimeScale: scale must be >= 0");
    return;
  }
  s->time_scale = scale;
}
int Time::frameCount() {
  auto* s = State();
  return s ? s->frame_count : 0;
}
double Time::realtimeSinceStartup() {
  auto* s = State();
  return s ? s->RealNow() : 0.0;
}
void Time::SetMaximumDeltaTime(float seconds) {
  if (auto* s = State(); s && seconds > 0.0f) s->max_delta = seconds;
}

// Switching keeps RealNow continuous in both directions. `manual` changes last because RealNow
// reads it, and the real reading is needed first.
void Time::SetManualClock(bool manual) {
  auto* s = State();
  if (!s || s->manual == manual) return;
  if (manual) {
    s->manual_now = s->RealNow();
    s->manual_last_frame = s->manual_now;
    s->manual_advanced = false;
  } else {
    // Moves the start back by the manual reading: at 12 s the real clock also continues from 12,
    // and the next frame counts only the time since the switch.
    s->start = std::chrono::steady_clock::now() -
               std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                   std::chrono::duration<double>(s->manual_now));
    s->real_last_frame = s->manual_now;
  }
  s->manual = manual;
}
bool Time::manualClock() {
  auto* s = State();
  return s && s->manual;
}
void Time::SetManualStep(double seconds) {
  if (auto* s = State(); s && seconds >= 0.0) s->manual_step = seconds;
}
// Moves only the manual clock, which realtimeSinceStartup shows at once; game time follows at the
// next BeginFrame.
void Time::Advance(double seconds) {
  auto* s = State();
  if (!s || !s->manual) {
    LogError("Time::Advance: the manual clock is off");
    return;
  }
  if (seconds < 0.0) {
    LogError("Time::Advance: negative step");
    return;
  }
  s->manual_now += seconds;
  s->manual_advanced = true;
}

Time::TimePoint Time::UtcNow() {
  auto* s = State();
  if (s && s->device_clock) return s->device_clock();
  return Clock::now();
}
int Time::localUtcOffsetSeconds() {
  auto* s = State();
  if (s && s->has_local_offset) return s->local_offset;
  // Uses UtcNow, so an injected device clock also decides which date's offset applies.
  return SystemUtcOffset(UtcNow());
}
Time::TimePoint Time::LocalNow() {
  return UtcNow() + std::chrono::seconds(localUtcOffsetSeconds());
}
void Time::SetDeviceClock(std::function<TimePoint()> now) {
  if (auto* s = State()) s->device_clock = std::move(now);
}
void Time::SetLocalUtcOffset(int seconds) {
  if (auto* s = State()) {
    // A separate flag, because 0 is a valid offset and cannot stand for "not set".
    s->has_local_offset = true;
    s->local_offset = seconds;
  }
}
void Time::ClearLocalUtcOffset() {
  if (auto* s = State()) s->has_local_offset = false;
}

}  // namespace engine

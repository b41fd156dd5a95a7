// Frame time, scaled and unscaled, the manual clock for tests and the device wall clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

// Frame time of the current Engine. time() is taken at the start of each frame and stands
// still while the application is suspended. Outside an Engine every value reads as 0.
class Time {
 public:
  using Clock = std::chrono::system_clock;
  using TimePoint = Clock::time_point;

  static float time();  // scaled game time at the start of this frame
  static double timeAsDouble();
  static float deltaTime();  // scaled
  static float unscaledTime();
  static double unscaledTimeAsDouble();
  static float unscaledDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);  // >= 0, else logged and ignored
  static int frameCount();
  // Real (or manual) seconds since the Engine started, read now, suspended time included.
  static double realtimeSinceStartup();
  // Upper bound of one frame's delta on the real clock (a long stall is one short frame).
  static void SetMaximumDeltaTime(float seconds);

  // Manual clock for tests: frames advance by the step (default 1/30 s) unless Advance moved
  // the clock since the previous frame, in which case the next frame's delta is that amount.
  static void SetManualClock(bool manual);
  static bool manualClock();
  static void SetManualStep(double seconds);
  static void Advance(double seconds);

  // Device clocks. Tests may inject "now" and the local zone offset.
  static TimePoint UtcNow();
  // The local wall-clock time expressed as a time point (UTC now plus the zone offset).
  static TimePoint LocalNow();
  static int localUtcOffsetSeconds();
  static void SetDeviceClock(std::function<TimePoint()> now);  // empty restores the system's
  static void SetLocalUtcOffset(int seconds);
  static void ClearLocalUtcOffset();  // back to the system's zone
};

// The per-Engine clock state behind Time. Engine drives it.
struct TimeState {
  bool manual = false;
  double manual_step = 1.0 / 30.0;
  double manual_now = 0.0;         // manual real clock
  double manual_last_frame = 0.0;  // manual_now at the previous frame
  bool manual_advanced = false;
  double max_delta = 1.0 / 3.0;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  double real_last_frame = -1.0;
  double time = 0.0;
  double delta = 0.0;
  double unscaled_time = 0.0;
  double unscaled_delta = 0.0;
  float time_scale = 1.0f;
  int frame_count = 0;
  bool suspended = false;
  std::function<Time::TimePoint()> device_clock;
  bool has_local_offset = false;
  int local_offset = 0;

  double RealNow() const;
  // Starts a frame: moves the clocks and counts the frame.
  void BeginFrame();
  // After a suspension, the next frame does not count the time away.
  void ForgetElapsed();
};

}  // namespace engine

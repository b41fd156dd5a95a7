// The easing curves by number and the eased value between two ends.
#pragma once

#include <cstdint>

namespace engine {

// Easing curves by the numbers callers pass: 0-20 quadratic, cubic, quartic, quintic, sine,
// exponential and circular, each in, out, in-out; 21 linear; 22 spring; 23-25 bounce;
// 26-28 back; 29-31 elastic; 32 punch (leaves the start and comes back to it).
enum class EaseType : int32_t {
  easeInQuad = 0,
  easeOutQuad,
  easeInOutQuad,
  easeInCubic,
  easeOutCubic,
  easeInOutCubic,
  easeInQuart,
  easeOutQuart,
  easeInOutQuart,
  easeInQuint,
  easeOutQuint,
  easeInOutQuint,
  easeInSine,
  easeOutSine,
  easeInOutSine,
  easeInExpo,
  easeOutExpo,
  easeInOutExpo,
  easeInCirc,
  easeOutCirc,
  easeInOutCirc,
  linear,
  spring,
  easeInBounce,
  easeOutBounce,
  easeInOutBounce,
  easeInBack,
  easeOutBack,
  easeInOutBack,
  easeInElastic,
  easeOutElastic,
  easeInOutElastic,
  punch,
};

inline constexpr int32_t kEaseTypeCount = 33;

// The eased value between start and end at t in 0..1 (t is clamped). An unknown kind logs
// once per call and eases linearly.
float Ease(EaseType type, float start, float end, float t);

// Kind from a caller's number; out-of-range numbers are logged and give linear.
EaseType EaseTypeFrom(int32_t number);

}  // namespace engine

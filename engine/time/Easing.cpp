// The easing curve formulas (polynomial, sine, exponential, circular, back, bounce, elastic,
// spring, punch) and their dispatch.
#include "engine/time/Easing.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/io/Log.h"
#include "engine/math/Math.h"

namespace engine {
namespace {

// Curves map t strictly inside 0..1 to the fraction of the way from start to end.
constexpr float kBack = 1.70158f;

float BounceOut(float t) {
  if (t < 1.0f / 2.75f) return 7.5625f * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return (7.5625f * t * t + 0.75f);
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return (7.5625f * t * t + 0.9375f);
  }
  t -= 2.625f / 2.75f;
  return (7.5625f * t * t + 0.984375f);
}

float BounceIn(float t) {
  return 1.0f - BounceOut(1.0f - t);
}

// Exponentially decaying sine of period p (the elastic and punch curves).
float Wave(float t, float p) {
  return std::sin((t - p / 4.0f) * (2.0f * kPi) / p);
}

float InOut(float t, float (*in)(float), float (*out)(float)) {
  return t < 0.5f ? 0.5f * in(t * 2.0f) : 0.5f + 0.5f * out(t * 2.0f - 1.0f);
}

float QuadIn(float t) {
  return t * t;
}
float QuadOut(float t) {
  return -t * (t - 2.0f);
}
float CubicIn(float t) {
  return t * t * t;
}
float CubicOut(float t) {
  t -= 1.0f;
  return t * t * t + 1.0f;
}
float QuartIn(float t) {
  return t * t * t * t;
}
float QuartOut(float t) {
  t -= 1.0f;
  return -(t * t * t * t - 1.0f);
}
float QuintIn(float t) {
  return t * t * t * t * t;
}
float QuintOut(float t) {
  t -= 1.0f;
  return t * t * t * t * t + 1.0f;
}
float SineIn(float t) {
  return 1.0f - std::cos(t * (kPi / 2.0f));
}
float SineOut(float t) {
  return std::sin(t * (kPi / 2.0f));
}
float ExpoIn(float t) {
  return std::pow(2.0f, 10.0f * (t - 1.0f));
}
float ExpoOut(float t) {
  return 1.0f - std::pow(2.0f, -10.0f * t);
}
float CircIn(float t) {
  return 1.0f - std::sqrt(1.0f - t * t);
}
float CircOut(float t) {
  t -= 1.0f;
  return std::sqrt(1.0f - t * t);
}
float BackIn(float t) {
  return t * t * ((kBack + 1.0f) * t - kBack);
}
float BackOut(float t) {
  t -= 1.0f;
  return t * t * ((kBack + 1.0f) * t + kBack) + 1.0f;
}
float BackInOut(float t) {
  constexpr float s = kBack * 1.525f;
  t *= 2.0f;
  if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
  t -= 2.0f;
  return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}
float ElasticIn(float t) {
  t -= 1.0f;
  return -(std::pow(2.0f, 10.0f * t) * Wave(t, 0.3f));
}
float ElasticOut(float t) {
  return std::pow(2.0f, -10.0f * t) * Wave(t, 0.3f) + 1.0f;
}
float ElasticInOut(float t) {
  constexpr float p = 0.3f * 1.5f;
  t = t * 2.0f - 1.0f;
  if (t < 0.0f) return -0.5f * std::pow(2.0f, 10.0f * t) * Wave(t, p);
  return 0.5f * std::pow(2.0f, -10.0f * t) * Wave(t, p) + 1.0f;
}
float Spring(float t) {
  return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
         (1.0f + 1.2f * (1.0f - t));
}
// Leaves the start towards the end and swings back to the start, dying out.
float Punch(float t) {
  return std::pow(2.0f, -10.0f * t) * std::sin(t * (2.0f * kPi) / 0.3f);
}

float InOutSine(float t) {
  return -0.5f * (std::cos(kPi * t) - 1.0f);
}
float Linear(float t) {
  return t;
}
template <float (*In)(float), float (*Out)(float)>
float InOutOf(float t) {
  return InOut(t, In, Out);
}

using Curve = float (*)(float);
// In EaseType order, a kind's in, out and in-out curves to a row.
// clang-format off
constexpr std::array<Curve, kEaseTypeCount> kCurves{
    QuadIn,    QuadOut,    InOutOf<QuadIn, QuadOut>,
    CubicIn,   CubicOut,   InOutOf<CubicIn, CubicOut>,
    QuartIn,   QuartOut,   InOutOf<QuartIn, QuartOut>,
    QuintIn,   QuintOut,   InOutOf<QuintIn, QuintOut>,
    SineIn,    SineOut,    InOutSine,
    ExpoIn,    ExpoOut,    InOutOf<ExpoIn, ExpoOut>,
    CircIn,    CircOut,    InOutOf<CircIn, CircOut>,
    Linear,    Spring,
    BounceIn,  BounceOut,  InOutOf<BounceIn, BounceOut>,
    BackIn,    BackOut,    BackInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    Punch};
// clang-format on
// A missing entry would shift the rest: the last kind must land on its own curve.
static_assert(static_cast<int32_t>(EaseType::punch) == kEaseTypeCount - 1 &&
              kCurves[kEaseTypeCount - 1] == Punch);

float Fraction(EaseType type, float t) {
  const auto index = static_cast<int32_t>(type);
  if (index >= 0 && index < kEaseTypeCount) return kCurves[static_cast<size_t>(index)](t);
  LogError("Ease: unknown easing kind " + std::to_string(index) + ", easing linearly");
  return t;
}

}  // namespace

float Ease(EaseType type, float start, float end, float t) {
  // Every curve starts and ends exactly; punch ends where it started.
  if (!(t > 0.0f)) return start;
  if (t >= 1.0f) return type == EaseType::punch ? start : end;
  return start + (end - start) * Fraction(type, t);
}

EaseType EaseTypeFrom(int32_t number) {
  if (number < 0 || number >= kEaseTypeCount) {
    LogError("Ease: easing kind " + std::to_string(number) + " out of range, easing linearly");
    return EaseType::linear;
  }
  return static_cast<EaseType>(number);
}

}  // namespace engine

// The three ease curves.
#include "ui/touch/EaseFuncCls.h"

#include <cmath>

std::unique_ptr<EaseFuncCls> EaseFuncCls::GetEaseFuncCls(Type type) {
  switch (type) {
    case Type::Linear:
      return std::make_unique<EaseLinear>();
    case Type::QuarticIn:
      return std::make_unique<EaseQuartic>();
    case Type::CircularIn:
      return std::make_unique<EaseCircular>();
  }
  return nullptr;
}

// Not clamped: from 0 to 1, a t of 1.5 gives 1.5.
float EaseLinear::func(float t, float startVal, float endVal) const {
  return startVal + (endVal - startVal) * t;
}

float EaseQuartic::func(float t, float startVal, float endVal) const {
  return startVal + (endVal - startVal) * t * t * t;
}

float EaseCircular::func(float t, float startVal, float endVal) const {
  // An end value of 0 takes the early return instead of being divided by. From 0 to 1, t = 0.6
  // gives a root of 0.8 and a result of 0.2.
  const float r = endVal != 0.0f ? t / endVal : 1.0f;
  if (r >= 1.0f) return endVal;  // past the end the square root has no value
  return startVal - (endVal - startVal) * (std::sqrt(1.0f - r * r) - 1.0f);
}

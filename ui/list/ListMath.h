// Interpolation helpers shared by the scroll list and its bar.
#pragma once

#include <algorithm>

namespace listmath {

inline float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

// Where v lies between a and b, clamped to [0, 1]; 0 when the range is empty.
inline float InverseLerp(float a, float b, float v) {
  if (a == b) return 0.0f;
  return std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}

}  // namespace listmath

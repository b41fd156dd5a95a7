// The generator's step and mixing, integer and float ranges, and the shared instance.
#include "engine/math/Random.h"

#include <chrono>

namespace engine {

uint32_t Random::NextU32() {
  _state += 0x9E3779B9u;
  uint32_t z = _state;
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  return z ^ (z >> 16);
}

int32_t Random::Range(int32_t min, int32_t maxExclusive) {
  if (maxExclusive <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  // Multiply-shift keeps the draw unbiased enough and free of a division.
  const uint64_t offset = (static_cast<uint64_t>(NextU32()) * span) >> 32;
  return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(offset));
}

float Random::Range(float min, float max) {
  // 24 bits fit a float mantissa exactly, so t covers 0 and 1 both.
  const float t = static_cast<float>(NextU32() >> 8) / 16777215.0f;
  if (t >= 1.0f) return max;
  const float v = min + (max - min) * t;
  // Rounding of (max - min) must not step past the upper bound.
  if (min <= max) return v > max ? max : v;
  return v < max ? max : v;
}

Random& Random::Shared() {
  static Random shared(static_cast<int32_t>(
      std::chrono::system_clock::now().time_since_epoch().count() & 0x7FFFFFFF));
  return shared;
}

}  // namespace engine

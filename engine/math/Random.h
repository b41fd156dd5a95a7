// A small deterministic random generator with one 32-bit state, same sequence on every
// platform.
#pragma once

#include <cstdint>

namespace engine {

// Deterministic pseudo-random generator whose whole state is one 32-bit value, so the value
// reported by Seed() is exactly the point from which the sequence continues. The algorithm
// is fixed integer arithmetic (a 32-bit counter stepped by the golden ratio, then mixed), so a
// seed gives the same sequence on every platform and compiler.
class Random {
 public:
  explicit Random(int32_t seed = 0) : _state(static_cast<uint32_t>(seed)) {}

  void SetSeed(int32_t seed) { _state = static_cast<uint32_t>(seed); }
  int32_t Seed() const { return static_cast<int32_t>(_state); }

  // Next raw 32-bit output; advances the state by one step.
  uint32_t NextU32();

  // Integer in [min, maxExclusive); min when the range is empty.
  int32_t Range(int32_t min, int32_t maxExclusive);

  // Float in [min, max], both bounds reachable.
  float Range(float min, float max);

  // The process-wide shared generator (seeded from the clock at first use).
  static Random& Shared();

 private:
  uint32_t _state;
};

}  // namespace engine

// KstRandom, a random stream kept as a 32-bit seed, so each feature can own a repeatable
// sequence of draws on top of the engine's shared generator.

#pragma once

#include <cstdint>

// A random stream whose whole state is a 32-bit seed. Every draw borrows the engine's shared
// generator: it swaps its own seed in, draws once, keeps the seed the generator reports and
// gives the generator back the seed it had, so a stream's sequence depends on its seed and
// its own draws only.
class KstRandom {
 public:
  KstRandom() = default;
  explicit KstRandom(int32_t seed) : _rand_seed(seed) {}

  void SetRandSeed(int32_t seed) { _rand_seed = seed; }
  int32_t GetRandSeed() const { return _rand_seed; }

  // min <= v < max_minus_one; min for an empty range.
  int32_t GetRandVal(int32_t min, int32_t max_minus_one);
  // min <= v <= max.
  float GetRandVal(float min, float max);

 private:
  int32_t _rand_seed = 0;
};

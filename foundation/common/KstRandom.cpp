// KstRandom's draws: swap the stream's seed into the engine generator, draw once, swap back.

#include "foundation/common/KstRandom.h"

#include "engine/math/Random.h"

namespace {

template <class Draw>
auto DrawSwapped(int32_t& seed, Draw draw) {
  engine::Random& shared = engine::Random::Shared();
  const int32_t outer = shared.Seed();
  shared.SetSeed(seed);
  auto value = draw(shared);
  seed = shared.Seed();
  shared.SetSeed(outer);
  return value;
}

}  // namespace

int32_t KstRandom::GetRandVal(int32_t min, int32_t max_minus_one) {
  return DrawSwapped(_rand_seed, [&](engine::Random& r) { return r.Range(min, max_minus_one); });
}

float KstRandom::GetRandVal(float min, float max) {
  return DrawSwapped(_rand_seed, [&](engine::Random& r) { return r.Range(min, max); });
}

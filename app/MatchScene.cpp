// Registers the match scene; each load draws a fresh platform seed, as a device's tick count
// would give one.

#include "app/MatchScene.h"

#include <cstdint>
#include <random>

#include "match/scene/game/LeagueGame2Scene.h"

namespace app {

void RegisterMatchScene() {
  LeagueGame2::RegisterLeagueGame2Scene([] {
    std::random_device device;
    return static_cast<int32_t>(device() & 0x7fffffffu);
  });
}

}  // namespace app

// Registers the match scene; each load draws a fresh platform seed, as a device's tick count
// would give one, unless the command line fixed the seed. A shown match gets its screen.

#include "app/MatchScene.h"

#include <cstdint>
#include <random>

#include "engine/io/Log.h"
#include "match/presentation/view/LeagueMatchViewAttach.h"
#include "match/scene/game/LeagueGame2Scene.h"

namespace app {

void RegisterMatchScene(std::optional<int32_t> seed, bool is_shown,
                        LeagueGame2::DEMO_PLAYER_MODE demo_player_mode) {
  LeagueGame2::RegisterLeagueGame2Scene([seed] {
    if (seed) return *seed;
    std::random_device device;
    return static_cast<int32_t>(device() & 0x7fffffffu);
  });
  if (is_shown) {
    LeagueGame2::RegisterLeagueMatchView(demo_player_mode);
  } else if (LeagueGame2::IsDemoPlayerMode(demo_player_mode)) {
    engine::LogWarning("the demo players need a window: the matches play as usual");
  }
}

}  // namespace app

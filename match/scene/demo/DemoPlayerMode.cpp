// The developer-build gate of the demo players.

#include "match/scene/demo/DemoPlayerMode.h"

namespace LeagueGame2 {

DEMO_PLAYER_MODE ResolveDemoPlayerMode(DEMO_PLAYER_MODE configured) {
  return IsDeveloperBuild() ? configured : DEMO_PLAYER_MODE::NONE;
}

}  // namespace LeagueGame2

// The developer-build gate of the demo players.

#include "match/scene/demo/DemoPlayerMode.h"

#ifndef PITCH_DEVELOPER
#define PITCH_DEVELOPER 0
#endif

namespace LeagueGame2 {

bool IsDeveloperBuild() {
  return PITCH_DEVELOPER != 0;
}

DEMO_PLAYER_MODE ResolveDemoPlayerMode(DEMO_PLAYER_MODE configured) {
  return IsDeveloperBuild() ? configured : DEMO_PLAYER_MODE::NONE;
}

}  // namespace LeagueGame2

#pragma once

// The developer demo players of the match scene. They exist only in developer builds (the
// CMake option PITCH_DEVELOPER, off by default): in any other build every mode resolves to a
// normal match. The mode is a setting of the scene's own configuration, never of server data.

#include <cstdint>

#include "data/debug/DeveloperBuild.h"

namespace LeagueGame2 {

enum class DEMO_PLAYER_MODE : int32_t { NONE = 0, DEMO_PLAYER = 1, FATE_PLAYER = 2 };

// True in a build configured with PITCH_DEVELOPER.
inline bool IsDeveloperBuild() {
  return Developer::IsDeveloperBuild();
}

// The configured mode in a developer build, else NONE.
DEMO_PLAYER_MODE ResolveDemoPlayerMode(DEMO_PLAYER_MODE configured);

inline bool IsDemoPlayerMode(DEMO_PLAYER_MODE mode) {
  return mode != DEMO_PLAYER_MODE::NONE;
}

}  // namespace LeagueGame2

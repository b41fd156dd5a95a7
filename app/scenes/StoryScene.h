#pragma once

// The story player's scene, the scenario selection, and the `--story ID` run: once the home scene
// is at rest after the login, that scenario plays and the story comes back to the home scene.

#include "app/run/AppConfig.h"

namespace app {

// Registers "adv_scenario" and "scenario_select"; with a `--story` id, also starts it from the home
// scene once.
void RegisterStoryScene(const AppConfig& config);

}  // namespace app

#pragma once

// The story player's scene, and the `--story ID` run: once the home scene is at rest after
// the login, that scenario plays and the story comes back to the home scene.

#include "app/AppConfig.h"

namespace app {

// Registers "adv_scenario"; with a `--story` id, also starts it from the home scene once.
void RegisterStoryScene(const AppConfig& config);

}  // namespace app

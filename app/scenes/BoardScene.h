#pragma once

// The character board's scene, and the `--board CHARA,BOARD` run: once the home scene is at
// rest after the login, that board opens (the caller the home menu will be).

#include "app/run/AppConfig.h"

namespace app {

// Registers "lumenboard"; with `--board`, also opens it from the home scene once.
void RegisterBoardScene(const AppConfig& config);

}  // namespace app

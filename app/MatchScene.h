#pragma once

// The match scene's place in the program: registers "league_game2" with the process's
// platform seed.

namespace app {

void RegisterMatchScene();

}  // namespace app

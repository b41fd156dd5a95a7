#pragma once

// The half-time scene's place in the program: registers "league_game_halftime2".

namespace app {

void RegisterHalfTimeScene();

}  // namespace app

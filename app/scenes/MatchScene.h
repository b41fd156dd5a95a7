#pragma once

// The match scene's place in the program: registers "league_game2" with the process's
// platform seed, and the match screen where the match is shown.

#include <cstdint>
#include <optional>

#include "match/scene/demo/DemoPlayerMode.h"

namespace app {

// With a seed every match starts from it; without, each load draws a fresh one. Shown: the
// match screen attaches to every match, which then plays the demo player mode when one is given
// (developer builds only); otherwise the match keeps its headless panels and a mode is logged
// and left out.
void RegisterMatchScene(
    std::optional<int32_t> seed = std::nullopt, bool is_shown = false,
    LeagueGame2::DEMO_PLAYER_MODE demo_player_mode = LeagueGame2::DEMO_PLAYER_MODE::NONE);

}  // namespace app

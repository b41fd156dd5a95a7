#pragma once

// The match scene's place in the program: registers "league_game2" with the process's
// platform seed, and the match screen where the match is shown.

#include <cstdint>
#include <optional>

namespace app {

// With a seed every match starts from it; without, each load draws a fresh one. Shown: the
// match screen attaches to every match; otherwise the match keeps its headless panels.
void RegisterMatchScene(std::optional<int32_t> seed = std::nullopt, bool is_shown = false);

}  // namespace app

#pragma once

// The scout ids the draw scenes and the scout menus treat apart.

#include <cstdint>

namespace Scout::ScoutDef {

inline constexpr int32_t SCOUT_ID_1REN = 1;
inline constexpr int32_t SCOUT_ID_10REN = 2;
// The first scout, offered alone to a new user.
inline constexpr int32_t SCOUT_ID_SORA = 999;

}  // namespace Scout::ScoutDef

#pragma once

// How a league match is played: by hand, by the team alone, or skipped with a ticket.

#include <cstdint>

enum class LEAGUE_PLAY_MODE : int32_t {
  MANUAL = 0,
  SEMIAUTO = 1,
  SKIP = 2,
  SEMIAUTO_ARCHE_LUNE = 3
};

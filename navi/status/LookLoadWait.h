#pragma once

// The wait after a look change has begun loading the heroine's picture and lines: until every
// load under the key has ended and the navigator's lines are in, each wait at most `limit`
// frames, so a load that never ends cannot keep the busy indicator up.

#include <cstdint>
#include <string>

#include "engine/time/Routine.h"

engine::Routine WaitForLookLoads(std::string asset_key, int32_t limit);

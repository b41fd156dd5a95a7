#pragma once

// A look change of a heroine on a navigator: the pose and costume of the look's appearance key,
// the loads of her picture in that look and of her lines, and the wait for both.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/EngineFwd.h"
#include "engine/time/Routine.h"

namespace LookLoads {

struct Look {
  int32_t pose = 0;
  int32_t costume = 0;
};

// "0102" is pose 1, costume 2; a part that does not read is 0.
Look Of(std::string_view appearance_key);

// Starts, on `runner`, the load of the heroine's picture in `look` under `asset_key` and of
// her navigator lines in it.
void Start(engine::Component* runner, int32_t chara_id, Look look, const std::string& asset_key);

// Until every load under the key has ended and the navigator's lines are in, each wait at most
// `limit` frames, so a load that never ends cannot keep the busy indicator up.
engine::Routine Wait(std::string asset_key, int32_t limit);

}  // namespace LookLoads

#pragma once

// When the scout menus may offer a pass draw.

#include <memory>

#include "data/campaign/DurationPass.h"
#include "foundation/time/DateTime.h"

namespace ScoutPassRule {

// The server allows it and `now` lies strictly before its end; no pass is no pass draw.
bool CanScoutPass(const std::shared_ptr<const ScoutPass>& pass, DateTime now);
// The same for the user's own pass at the game clock's now.
bool CanScoutPass();

}  // namespace ScoutPassRule

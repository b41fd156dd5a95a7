// The stamp of per-user blocks that are fetched again when the clock hour changes.
#pragma once

#include "foundation/time/DateTime.h"

namespace GameLib::HourStamp {

// The game clock's present less its minutes and seconds (the part below a second stays).
DateTime Now();
// The whole hours from the stamp to the game clock's present, cut toward zero, are 0: true
// until the clock reaches the next full hour after the stamp.
bool IsCurrent(DateTime stamp);

}  // namespace GameLib::HourStamp

#pragma once

// One kind of the home's notification queue: whether it has something to show now, and the
// routine that shows it and ends when the player is done with it.

#include "engine/time/Routine.h"

namespace OwnerRoomVer5 {

class NotificationBase {
 public:
  virtual ~NotificationBase() = default;
  // Some kinds change state while they test (the facilities apply finished constructions).
  virtual bool CanStart() = 0;
  virtual engine::Routine NotificationCoroutine() = 0;
};

}  // namespace OwnerRoomVer5

#pragma once

// The home's notification queue of one visit: each kind once, in order, each shown to its end
// before the next is tested; then the kinds that wait on a running timer (a facility under
// construction, an expedition under way) re-tested once a second while the home stays.

#include <memory>
#include <vector>

#include "engine/time/Routine.h"
#include "home/notification/NotificationBase.h"

namespace OwnerRoomVer5 {

class OwnerroomVer5Notification {
 public:
  using Kinds = std::vector<std::unique_ptr<NotificationBase>>;

  // Both lists from the state at the start of the visit.
  OwnerroomVer5Notification();
  // For tests: the kinds given.
  OwnerroomVer5Notification(Kinds once, Kinds timed);

  // The queue's routine; the home starts it on its manager and stops it as the scene ends.
  engine::Routine UpdateCoroutine();
  // Each once-per-visit kind has been tested and shown to its end.
  bool IsOncePassDone() const { return _isOncePassDone; }

 private:
  static engine::Routine Run(NotificationBase& kind);

  Kinds _notificationClsList;
  Kinds _timeUpdateNotificationClsList;
  bool _isOncePassDone = false;
};

}  // namespace OwnerRoomVer5

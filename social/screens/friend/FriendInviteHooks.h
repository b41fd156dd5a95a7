#pragma once

// What the friend scene's invite button opens. The invite screen belongs to no folder of this
// game, so nothing installs it; the scene keeps the button hidden on every entry either way.

#include <functional>

#include "engine/EngineFwd.h"

namespace Friend {

struct FriendInviteHooks {
  // Opens the invite screen over the friend scene.
  std::function<void(engine::SceneObject* parent)> open_invite;

  static FriendInviteHooks& Installed() {
    static FriendInviteHooks hooks;
    return hooks;
  }
};

}  // namespace Friend

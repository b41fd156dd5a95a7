// The friend search field: a one-line field of the immediate-mode GUI that the scene's search
// dialog shows while the search flag is on.
#pragma once

#include "engine/gui/Gui.h"

namespace Friend {

// Placed on the friend scene's root beside its FriendManager.
class FriendSearchField : public engine::GuiBehaviour {
 public:
  void OnGUI() override;
};

}  // namespace Friend

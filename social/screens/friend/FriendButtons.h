// The friend scene's buttons: the plain action button the scene wires, the tab buttons and the
// footer button.
#pragma once

// Template properties beside the button's: "_move_list_index", "_move_speed", "_button_type"
// (FriendButtonAction); "_friend_tab_list" (the object with the TabControl), "_move_list_index",
// "_move_speed", "_tab_btn_type" (FriendTabButton; without a tab list, the TabControl above it);
// "_move_speed", "_button_type" (FriendFooterButton).

#include <cstdint>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "social/screens/HomeFooterButton.h"
#include "ui/control/ButtonAction.h"

namespace Friend {

class FriendButtonAction : public ButtonAction {
 public:
  void ReadProperties(const engine::PropertyReader& reader) override;

  int32_t _move_list_index = 0;
  float _move_speed = 0.0f;
  int32_t _button_type = 0;
};

class FriendTabButton : public ButtonAction {
 public:
  // Signals the tab change to the scene and selects this button's tab when it is not yet.
  void Action() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<engine::SceneObject> _friend_tab_list;
  int32_t _move_list_index = 0;
  float _move_speed = 0.0f;
  int32_t _tab_btn_type = 0;
};

// Clears the friend store, then goes home (HomeFooterButton).
class FriendFooterButton : public HomeFooterButton {
 protected:
  void BeforeLeave() override;
};

}  // namespace Friend

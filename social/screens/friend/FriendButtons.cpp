/*
 * Reads the friend scene's button settings from the layout and turns presses into signals on the
 * shared StdFriend store. A tab press raises a flag there and switches the TabControl, whose index
 * the scene picks up in its own update; leaving through the footer empties the store.
 */
#include "social/screens/friend/FriendButtons.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "social_data/friend/StdFriend.h"
#include "ui/control/TabControl.h"

namespace Friend {

void FriendButtonAction::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  // A property the template omits keeps its present value, passed here as the fallback.
  _move_list_index = reader.GetInt("_move_list_index", _move_list_index);
  _move_speed = reader.GetFloat("_move_speed", _move_speed);
  _button_type = reader.GetInt("_button_type", _button_type);
}

void FriendTabButton::Action() {
  ButtonAction::Action();
  // Raised before the tab check, so a press on the tab already selected also makes the scene
  // refresh its view.
  StdFriend::setFriendTabChangeFlg(true);
  // Without a tab list set, the tab group the button sits in.
  TabControl* tabs = _friend_tab_list ? _friend_tab_list->GetComponent<TabControl>()
                                      : gameObject()->GetComponentInParent<TabControl>();
  if (tabs && tabs->getTabIndex() != _tab_btn_type) {
    tabs->ChangeTab(_tab_btn_type);
    ResetState();
  }
}

void FriendTabButton::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  reader.Bind("_friend_tab_list", _friend_tab_list);
  _move_list_index = reader.GetInt("_move_list_index", _move_list_index);
  _move_speed = reader.GetFloat("_move_speed", _move_speed);
  _tab_btn_type = reader.GetInt("_tab_btn_type", _tab_btn_type);
}

void FriendFooterButton::BeforeLeave() {
  StdFriend::ClearFriendData();
}

}  // namespace Friend

PITCH_REGISTER_COMPONENT_AS(Friend::FriendButtonAction, FriendButtonAction)
PITCH_REGISTER_COMPONENT_AS(Friend::FriendTabButton, FriendTabButton)
PITCH_REGISTER_COMPONENT_AS(Friend::FriendFooterButton, FriendFooterButton)

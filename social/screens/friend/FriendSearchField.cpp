/*
 * Draws the friend search field by handing each GUI pass to the FriendManager on the same scene
 * object; without one nothing is drawn.
 */
#include "social/screens/friend/FriendSearchField.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "social/screens/friend/FriendManager.h"

namespace Friend {

void FriendSearchField::OnGUI() {
  if (auto* manager = gameObject()->GetComponent<FriendManager>()) manager->DrawSearchField();
}

}  // namespace Friend

PITCH_REGISTER_COMPONENT_AS(Friend::FriendSearchField, FriendSearchField)

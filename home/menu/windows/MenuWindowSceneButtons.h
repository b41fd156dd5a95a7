#pragma once

// The menu windows' shared bits: buttons that load a scene, badges, pictures on a slot.

#include <memory>
#include <string_view>

#include "engine/EngineFwd.h"

class ButtonAction2;

namespace MenuWindowButtons {

// Loads the scene with the menus' fade (0.2 s out, shown at once).
void LoadScene(std::string_view scene);
// Finds the button by name below `root`, makes its press load `scene` and registers its images;
// null (logged) when missing.
ButtonAction2* BindSceneButton(engine::SceneObject* root, std::string_view name,
                               std::string_view scene);
// The badge "unread_bg/notificationIcon" of a button, or null.
engine::SceneObject* BadgeOf(const ButtonAction2* button);

// Shows the sprite on the object's screen image, else on its sprite renderer.
void ShowSprite(engine::SceneObject* obj, const std::shared_ptr<engine::Sprite>& sprite);

}  // namespace MenuWindowButtons

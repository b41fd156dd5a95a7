#pragma once

// Binding a window's buttons that each load a scene.

#include <string_view>

class ButtonAction2;
namespace engine {
class SceneObject;
}

namespace MenuWindowButtons {

// Loads the scene with the menus' fade (0.2 s out, shown at once).
void LoadScene(std::string_view scene);
// Finds the button by name below `root`, makes its press load `scene` and registers its images;
// null (logged) when missing.
ButtonAction2* BindSceneButton(engine::SceneObject* root, std::string_view name,
                               std::string_view scene);
// The badge "unread_bg/notificationIcon" of a button, or null.
engine::SceneObject* BadgeOf(const ButtonAction2* button);

}  // namespace MenuWindowButtons

// The camera that shows a screen-space element, for turning pointer and corner positions
// into screen px and back.
#pragma once

namespace engine {

class Camera;
class SceneObject;

// The highest camera by depth whose culling mask holds the object's layer, else the main
// camera (null when there is none).
Camera* ElementCamera(const SceneObject& obj);

}  // namespace engine

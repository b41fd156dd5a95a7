// Finding the camera that shows an element.
#include "engine/gui/ElementCamera.h"

#include <vector>

#include "engine/draw/components/Camera.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Camera* ElementCamera(const SceneObject& obj) {
  const std::vector<Camera*> cameras = Camera::AllCameras();
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it)
    if ((*it)->SeesLayer(obj.layer())) return *it;
  return Camera::main();
}

}  // namespace engine

// The camera depth an object shows at, for tests of what is drawn over what.
#pragma once

#include "engine/draw/components/Camera.h"
#include "engine/scene/SceneObject.h"

namespace testsupport {

// The depth of the last camera (by depth) that draws the object's layer: the one it shows
// through, over everything the cameras below draw. -1000 when no camera draws it.
inline float DrawnAtDepth(const engine::SceneObject& obj) {
  float depth = -1000;
  for (const engine::Camera* camera : engine::Camera::AllCameras())
    if (camera->SeesLayer(obj.layer())) depth = camera->depth();
  return depth;
}

}  // namespace testsupport

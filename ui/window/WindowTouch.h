// An open window takes the taps inside its area.
#pragma once

#include "engine/EngineFwd.h"

// Drawing puts a window over the screen by its sorting layer and order, while touches go to
// the nearest collider in z: a window drawn over another one's buttons (a dialog made under
// the window that opened it) would leave them its taps, and a tap on its plain plate would
// fall through to whatever lies below. Take gives the window a collider over the area its
// pictures cover (the child "TapArea", behind the window's own colliders) and moves the window
// along z until all of it lies nearer than the colliders of its layers that it covers, kept
// inside the near planes of the cameras that see them. The window bases call it as they open
// (DialogLayer::Raise does).
class WindowTouch {
 public:
  static constexpr const char* kAreaName = "TapArea";
  // Between the window's farthest collider and the nearest one it covers.
  static constexpr float kGap = 0.01f;

  static void Take(engine::SceneObject* window);
};

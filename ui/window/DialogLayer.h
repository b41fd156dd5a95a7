// An open pop-up drawn above everything of the screen below it, lists and their cameras
// included.
#pragma once

#include <cstdint>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

// A screen draws its lists through cameras above its main one, so a window drawn by the main
// camera would lie under them. Raise moves the window onto the render layer "Dialog" (pieces
// on the layer "ConfirmList", or on a layer a camera of the window itself draws, stay) and has
// that layer drawn by the screen's dialog camera: one the screen has (it draws "Dialog" but
// not the window's own layer), else one made beside the camera that drew the window, at
// kDepth, following it. The camera that drew the window no longer draws "Dialog", so nothing
// is drawn twice, and the window's own list cameras go above the dialog camera. Touches reach
// the window first the same way, the dimmer keeping them off the screen below, and the window
// then lies in front of what it covers (WindowTouch::Take), so a window opened over another
// takes the taps inside its area.
//
// A window raised while it does not show (inside a hidden parent) is raised in the first frame
// it shows.
//
// A window with a camera of its own that draws the window's layer, or one drawn by a camera at
// or above the dialog camera (a shared panel's), is left as it is.
class DialogLayer {
 public:
  // Above the screens' own cameras (their lists) and a running tutorial's plane (a window a
  // scene opens during its tutorial shows above the overlay), below the shared loading and
  // error panels.
  static constexpr float kDepth = 60.0f;

  static void Raise(engine::SceneObject* window);
  // Puts a raised window that stays alive (a persistent panel raised over some screens only)
  // back on `layer`: its pieces on the dialog layer move there, it stops taking the pieces
  // made under it, and its tap area goes. Its place along z is the caller's to restore.
  static void Lower(engine::SceneObject* window, int layer);
  // Pieces made under a raised window later (icons filled in while it shows) join it; a raised
  // window does this by itself each frame it shows (DialogLayerKeep).
  static void Keep(engine::SceneObject* window);
};

// Put by Raise on a window that does not show yet: raises it in the first frame it shows.
class DialogLayerPending : public engine::Component {
 public:
  void LateUpdate() override;
};

// Put on a window by Raise: keeps the pieces made under it on the dialog layer while it shows.
class DialogLayerKeep : public engine::Component {
 public:
  void LateUpdate() override;
};

// The dialog camera Raise makes: it keeps the place, size and viewport of the camera it was
// made beside, as the screen fitting changes that one.
class DialogCamera : public engine::Component {
 public:
  void Follow(engine::Camera* base);
  void LateUpdate() override;

 private:
  engine::ObjRef<engine::Camera> _base;
};

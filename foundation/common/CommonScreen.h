// Common's screen group: letterbox bars, the camera that draws them, the visible area in
// layout units and off-screen checks.

#pragma once

// Letterbox, camera and off-screen helpers of Common (main thread only). The layout is
// 1138 x 640 layout units, one world unit being 100 of them.

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"

namespace engine {
class Drawable;
}  // namespace engine

struct CommonScreen {
  // The screen is narrower than the layout's 1.778125 and gets bars above and below.
  static bool IsVerticalPadding();
  static bool IsScreenPadding();
  // Side bars are never used.
  static bool IsHorizontalPadding() { return false; }

  // The first enabled camera whose object carries the letterbox component, or null.
  static engine::Camera* GetFindCameraPaddingSpaceCamera();
  // The letterbox component (a higher layer) marks its object here while it lives.
  static void AddPaddingSpaceMarker(engine::Component* marker);
  static void RemovePaddingSpaceMarker(engine::Component* marker);

  // The visible area in layout units, through the letterbox camera, else the main one.
  static engine::Vec2 GetCalcCameraScreenSize();
  // The first enabled camera that sees layer_index (taken modulo 32), or null.
  static engine::Camera* GetFindCamera_fromViewLayer(int layer_index);
  // The pointer in world coordinates of a_camera (the main camera when null); zero when the
  // scene has no main camera.
  static engine::Vec3 GetMousePosition(engine::Camera* a_camera);

  // True unless the drawable's box overlaps the camera's view on both axes.
  static bool IsOutOfScreen(const engine::Drawable& renderer, const engine::Camera& camera);
  // The object's position against the view widened by the margins (absolute values; "up"
  // widens the bottom edge y = 0, "down" the top edge y = 1); on a widened edge is out.
  static bool IsOutOfScreen(const engine::SceneObject* a_obj, const engine::Camera* a_camera) {
    return IsOutOfScreen(a_obj, a_camera, 0, 0, 0, 0);
  }
  static bool IsOutOfScreen(const engine::SceneObject* a_obj, const engine::Camera* a_camera,
                            float a_margin) {
    return IsOutOfScreen(a_obj, a_camera, a_margin, a_margin, a_margin, a_margin);
  }
  static bool IsOutOfScreen(const engine::SceneObject* a_obj, const engine::Camera* a_camera,
                            float a_margin_width, float a_margin_height) {
    return IsOutOfScreen(a_obj, a_camera, a_margin_height, a_margin_height, a_margin_width,
                         a_margin_width);
  }
  static bool IsOutOfScreen(const engine::SceneObject* a_obj, const engine::Camera* a_camera,
                            float a_margin_up, float a_margin_down, float a_margin_left,
                            float a_margin_right);
};

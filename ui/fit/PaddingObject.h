// The screen-edge filler component: images that cover, and catch touches on, the bars the
// fitted cameras leave.
#pragma once

// The screen-edge filler. On a screen whose aspect differs from the 1138 x 640 design, the
// fitted cameras leave bars; the filler covers them with two images on a camera of its own
// (the camera on its object), catches touches there, and can be brought in front of
// everything while the loading panel is up. While it lives it marks its object, so
// Common::GetFindCameraPaddingSpaceCamera finds its camera.
//
// Its template: a camera (screen viewport) with this component, a child "PaddingCanvas"
// (Canvas, scaled 0.01 so it lays out in design pixels) and under it "PaddingImage" (a
// UIImage with a BoxCollider2D), the first bar; the second is a copy of it.

#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace engine {
class Canvas;
}  // namespace engine

class PaddingObject : public engine::Component {
 public:
  static constexpr const char* kTemplate = "PaddingObject/PaddingObject";
  static constexpr float TOP_FRONT_POS_Z = -30.0f;

  PaddingObject();
  PaddingObject(const PaddingObject& other);
  ~PaddingObject() override;

  // The filler's template path (the game manager makes it a system object).
  static const char* CreatePaddingObject() { return kTemplate; }
  // Lays out the bars from the main camera's viewport; nothing (retried every frame) while
  // the main camera is missing or its CameraUtility has not calculated.
  void UpdatePadding();
  // Bars in front of everything (the loading panel) or back; nothing when the mode holds.
  void SetPaddingSpaceForce(bool enable);
  // The canvas on the layer "Loading" (on) or "PaddingSpace" (off).
  void SetPaddingSpaceForceLevel2(bool enable);
  static bool IsVerticalPadding();
  static bool IsHorizontalPadding();
  bool IsCalcOK() const { return _is_calc_ok; }
  bool IsForceFrontMode() const { return _force_front_mode; }
  engine::UIImage* Bar(int index) const;

  void Awake() override;
  void Update() override;

 private:
  void ApplyFront();

  engine::ObjRef<engine::Canvas> _canvas;
  engine::ObjRef<engine::UIImage> _pad1_img;
  engine::ObjRef<engine::UIImage> _pad2_img;
  engine::ObjRef<engine::Camera> _pad_cam;
  float _backup_pad_img_pos_z = 0.0f;
  std::string _backup_pad_img_sorting_layer_id = "Default";
  int _backup_pad_img_sorting_order = 0;
  float _backup_cam_depth = 0.0f;
  bool _force_front_mode = false;
  bool _is_calc_ok = false;
};

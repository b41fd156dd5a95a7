// The screen-fitting component: keeps the 1138 x 640 design aspect on any screen by fitting
// fixed cameras' viewports, and holds the shared resolution scale.
#pragma once

// Screen fitting: the design screen of 1138 x 640 (640 x 1138 upright) keeps its aspect on
// any screen. CameraUtility gives its fixed cameras the design viewport inside the screen,
// leaving bars above and below (a narrower screen) or left and right (a wider one); the
// fitting components then stretch what must fill the whole screen over the bars.

#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class CameraUtility : public engine::Component {
 public:
  static constexpr float kDesignWidth = 1138.0f;
  static constexpr float kDesignHeight = 640.0f;

  // Each fixed camera's viewport becomes its design-time viewport fitted into the screen;
  // resolutionScale takes the scale of each fit (unchanged without fixed cameras).
  void Calc();
  bool IsCalc() const { return _is_calc; }
  // One rectangle (fractions of the screen, origin bottom-left) fitted for a design of
  // width x height on the current screen.
  static engine::Rect calc_aspect(engine::Rect rect, float width, float height, float& res_scale);

  // Keeps the fixed cameras' design-time viewports, fits them, and takes the layer "Touch"
  // off the camera on this object unless the object is named "TouchCamera".
  void Awake() override;
  // "portrait" (bool), "fixedCamera" (paths of camera objects from this object).
  void ReadProperties(const engine::PropertyReader& reader) override;

  bool portrait = false;
  std::vector<engine::ObjRef<engine::Camera>> fixedCamera;
  // Shared by all: every fitted camera overwrites it; -1 before the first one.
  static inline float resolutionScale = -1.0f;

 private:
  bool _is_calc = false;
  std::vector<engine::Rect> _base_rect_ary;
  std::vector<std::string> _fixed_camera_paths;
};

// Marks a camera that shows a scene's range; nothing more.
class CameraRange : public engine::Component {};

// Components that size a panel's rectangle to the visible world on screens narrower than
// the design.
#pragma once

// Panels that must fill the whole screen on a screen narrower than the design: once, when
// they start, their RectTransform size takes the visible world size through a camera.

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class RectTransformFitStretch : public engine::Component {
 public:
  // Only with vertical padding: the panel's width and height become the visible world size
  // x _size_scale, each only when enabled. cam null: the main camera.
  void UpdateFitRectTransform_fromCamera(const engine::Camera* cam = nullptr);
  void Start() override { UpdateFitRectTransform_fromCamera(); }
  // "sizeScale", "enableX", "enableY".
  void ReadProperties(const engine::PropertyReader& reader) override;

  float _size_scale = 1.0f;
  bool _enable_x = true;
  bool _enable_y = true;

  // The world size between the screen corners through cam; zero without a camera.
  static engine::Vec2 VisibleWorldSize(const engine::Camera* cam);
};

// The same size divided by the panel's world scale, in both directions.
class RectTransformFitStretchToMatchScaleOne : public engine::Component {
 public:
  void UpdateFitRectTransform_fromCamera(const engine::Camera* cam = nullptr);
  void Start() override { UpdateFitRectTransform_fromCamera(); }
};

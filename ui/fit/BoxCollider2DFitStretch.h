// Components that stretch a collider or an object's scale to the visible screen, bars
// included, so touches are caught edge to edge.
#pragma once

// Touch-catching colliders and objects that must cover the whole screen, bars included.

#include "engine/scene/Component.h"

// Fits when it starts and then, when it retries, once per frame until a fit has succeeded.
class ScreenSizeFitter : public engine::Component {
 public:
  // False while the screen size is not known yet.
  virtual bool Update_FitColliderSize() = 0;
  void tmp_setup() {
    if (Update_FitColliderSize()) _is_setup = true;
  }
  bool IsSetup() const { return _is_setup; }
  void Start() override { tmp_setup(); }
  void Update() override {
    if (_retry && !_is_setup) tmp_setup();
  }

 protected:
  explicit ScreenSizeFitter(bool retry) : _retry(retry) {}

 private:
  bool _retry;
  bool _is_setup = false;
};

// A panel rectangle gives the collider its size; else the visible screen size in design
// pixels does: as the object's scale for objects drawn at one world unit per design pixel
// (x scale 1138 or more), else as the collider's size x 0.01.
class BoxCollider2DFitStretch : public ScreenSizeFitter {
 public:
  BoxCollider2DFitStretch() : ScreenSizeFitter(true) {}
  bool Update_FitColliderSize() override;
};

// The collider's width and height become the visible screen size in design pixels x
// _size_scale, each only when enabled.
class BoxCollider2DFitStretch_Simple : public ScreenSizeFitter {
 public:
  BoxCollider2DFitStretch_Simple() : ScreenSizeFitter(true) {}
  bool Update_FitColliderSize() override;
  // "sizeScale", "enableX", "enableY".
  void ReadProperties(const engine::PropertyReader& reader) override;

  float _size_scale = 1.0f;
  bool _enable_x = true;
  bool _enable_y = true;
};

// Once, when it starts: the object's x and y scale become the visible screen size in design
// pixels x 0.01.
class TransformScaleFitStretch : public ScreenSizeFitter {
 public:
  TransformScaleFitStretch() : ScreenSizeFitter(false) {}
  bool Update_FitColliderSize() override;
};

// The full-screen camera component for backgrounds and masks that must reach over the bars.
#pragma once

// A camera that must fill the whole screen (backgrounds, masks): it covers the bars left by
// the fitted main camera, showing 640 design pixels over the main camera's viewport height.

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class CameraFitStretch : public engine::Component {
 public:
  // Nothing (tried again next frame) until the main camera's CameraUtility has calculated.
  void Update_FitCamSize();
  bool IsSetup() const { return _is_calc_cmp; }
  // 640 / (height of src_cam's screen viewport) x 0.5 x pix_scale: the orthographic size that
  // shows the design height over that viewport.
  static float GetCalcFitCamSize(const engine::Camera& src_cam, float pix_scale);
  static float GetCalcFitCamSize_WidBase(const engine::Camera& src_cam, float pix_scale);

  // The camera's viewport becomes the whole screen.
  void Awake() override;
  void Start() override { Update_FitCamSize(); }
  void Update() override {
    if (!_is_calc_cmp) Update_FitCamSize();
  }

 private:
  engine::ObjRef<engine::Camera> _cam;
  bool _is_calc_cmp = false;
};

// The full-screen camera: its whole-screen viewport and the orthographic size taken from the
// fitted main camera.
#include "ui/fit/CameraFitStretch.h"

#include "engine/draw/components/Camera.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonScreen.h"
#include "ui/fit/CameraUtility.h"

// Gives a camera the whole screen as its viewport, so that it also draws over the bars the fitted
// main camera leaves. Awake finds the camera on the same object; Update_FitCamSize then waits
// until the main camera's CameraUtility has calculated, because it derives its values from that
// camera's viewport. Until one pass succeeds _is_calc_cmp stays false and Update tries again each
// frame.
PITCH_REGISTER_COMPONENT(CameraFitStretch)

float CameraFitStretch::GetCalcFitCamSize(const engine::Camera& src_cam, float pix_scale) {
  // A viewport height of 0.5 gives 640 / 0.5 x 0.5 x 0.01 = 6.4, twice the 3.2 of a full-height
  // viewport, so the design keeps its drawn size.
  const float h = src_cam.screenRect().h;
  return h > 0 ? CameraUtility::kDesignHeight / h * 0.5f * pix_scale : 0.0f;
}

float CameraFitStretch::GetCalcFitCamSize_WidBase(const engine::Camera& src_cam, float pix_scale) {
  return GetCalcFitCamSize(src_cam, pix_scale);
}

void CameraFitStretch::Awake() {
  _cam = gameObject()->GetComponent<engine::Camera>();
  if (!_cam) {
    engine::LogError("CameraFitStretch: no camera on " + gameObject()->Path());
    return;
  }
  _cam->SetScreenRect(engine::Rect{0, 0, 1, 1});
}

void CameraFitStretch::Update_FitCamSize() {
  engine::Camera* cam = _cam.get();
  engine::Camera* main = engine::Camera::main();
  if (!cam || !main) return;
  const CameraUtility* utility = main->gameObject()->GetComponent<CameraUtility>();
  if (!utility || !utility->IsCalc()) return;
  if (CommonScreen::IsVerticalPadding()) {
    cam->SetOrthographicSize(GetCalcFitCamSize(*main, 0.01f));
    cam->SetScreenRect(engine::Rect{0, 0, 1, 1});
  } else if (CommonScreen::IsHorizontalPadding()) {
    cam->SetOrthographicSize(GetCalcFitCamSize_WidBase(*main, 0.01f));
    cam->SetScreenRect(engine::Rect{0, 0, 1, 1});
  } else {
    // Without bars there is nothing extra to cover, so the main camera's size and viewport are
    // copied unchanged.
    cam->SetOrthographicSize(main->orthographicSize());
    cam->SetScreenRect(main->screenRect());
  }
  _is_calc_cmp = true;
}

// Screen fitting: the letterbox/pillarbox arithmetic, fitting the fixed cameras, and taking
// the touch layer off non-touch cameras.
#include "ui/fit/CameraUtility.h"

#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

PITCH_REGISTER_COMPONENT(CameraUtility)
PITCH_REGISTER_COMPONENT(CameraRange)

engine::Rect CameraUtility::calc_aspect(engine::Rect rect, float width, float height,
                                        float& res_scale) {
  const float screen_w = static_cast<float>(engine::Screen::width());
  const float screen_h = static_cast<float>(engine::Screen::height());
  if (screen_w <= 0 || screen_h <= 0 || width <= 0 || height <= 0) {
    engine::LogError("CameraUtility::calc_aspect: no screen or design size");
    return rect;
  }
  const float r = (screen_w / screen_h) / (width / height);
  if (r < 1) {
    rect.y = (1 - r) * 0.5f + r * rect.y;
    rect.h = r * rect.h;
    res_scale = screen_w / width;
  } else {
    const float s = 1 / r;
    rect.x = (1 - s) * 0.5f + s * rect.x;
    rect.w = s * rect.w;
    res_scale = screen_h / height;
  }
  return rect;
}

void CameraUtility::Calc() {
  const float width = portrait ? kDesignHeight : kDesignWidth;
  const float height = portrait ? kDesignWidth : kDesignHeight;
  // Cameras fixed after creation keep the viewport they have now as their design viewport.
  for (size_t i = _base_rect_ary.size(); i < fixedCamera.size(); ++i)
    _base_rect_ary.push_back(fixedCamera[i] ? fixedCamera[i]->rect() : engine::Rect{0, 0, 1, 1});
  // Only a fitted camera sets the shared scale: a utility without fixed cameras (the touch
  // camera's) leaves it as it was, -1 before the first fit.
  for (size_t i = 0; i < fixedCamera.size(); ++i) {
    if (engine::Camera* camera = fixedCamera[i].get())
      camera->SetScreenRect(calc_aspect(_base_rect_ary[i], width, height, resolutionScale));
  }
  _is_calc = true;
}

void CameraUtility::Awake() {
  for (const std::string& path : _fixed_camera_paths) {
    engine::SceneObject* obj = gameObject()->Find(path);
    engine::Camera* camera = obj ? obj->GetComponent<engine::Camera>() : nullptr;
    if (!camera)
      engine::LogError("CameraUtility: no camera at \"" + path + "\" from " + gameObject()->Path());
    else
      fixedCamera.emplace_back(camera);
  }
  _base_rect_ary.clear();
  Calc();
  if (gameObject()->name() == "TouchCamera") return;
  if (auto* camera = gameObject()->GetComponent<engine::Camera>()) {
    const int touch = engine::Layers::NameToLayer("Touch");
    if (touch >= 0) camera->SetCullingMask(camera->cullingMask() & ~(1u << touch));
  }
}

void CameraUtility::ReadProperties(const engine::PropertyReader& reader) {
  portrait = reader.GetBool("portrait", portrait);
  _fixed_camera_paths = reader.GetStringList("fixedCamera");
}

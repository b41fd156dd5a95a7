// The screen-covering fitters: reading the visible screen size in design pixels and applying
// it to a box collider's size or an object's scale.
#include "ui/fit/BoxCollider2DFitStretch.h"

#include "engine/draw/components/Camera.h"
#include "engine/draw/components/RectTransform.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonScreen.h"

PITCH_REGISTER_COMPONENT(BoxCollider2DFitStretch)
PITCH_REGISTER_COMPONENT(BoxCollider2DFitStretch_Simple)
PITCH_REGISTER_COMPONENT(TransformScaleFitStretch)

namespace {

// The visible screen in design pixels, or none while it is not known.
bool ScreenSize(engine::Vec2& size) {
  size = {};
  // With neither camera present the size counts as unknown, and CommonScreen is not asked for it.
  if (!CommonScreen::GetFindCameraPaddingSpaceCamera() && !engine::Camera::main()) return false;
  size = CommonScreen::GetCalcCameraScreenSize();
  return size.x != 0 || size.y != 0;
}

engine::BoxCollider2D* ColliderOf(engine::Component& fitter) {
  auto* box = fitter.gameObject()->GetComponent<engine::BoxCollider2D>();
  if (!box)
    engine::LogError("BoxCollider2DFitStretch: no box collider on " + fitter.gameObject()->Path());
  return box;
}

}  // namespace

// Returns false only while the screen size is unknown. A missing collider is logged but still
// gives true, as a finished fit does.
bool BoxCollider2DFitStretch::Update_FitColliderSize() {
  engine::SceneObject* obj = gameObject();
  // A rect transform supplies the size itself, so this path works before any camera exists.
  if (const auto* rt = obj->GetComponent<engine::RectTransform>()) {
    if (engine::BoxCollider2D* box = ColliderOf(*this)) box->SetSize(rt->size());
    return true;
  }
  engine::Vec2 size;
  if (!ScreenSize(size)) return false;
  const engine::Vec3 scale = obj->localScale();
  // An object with a large x scale is stretched through that scale and its collider is left alone.
  // Otherwise the collider takes a hundredth of the screen size: 1280 x 720 gives 12.8 x 7.2.
  if (scale.x >= 1138.0f) {
    obj->SetLocalScale(engine::Vec3{size.x, size.y, scale.z});
  } else if (engine::BoxCollider2D* box = ColliderOf(*this)) {
    box->SetSize(size * 0.01f);
  }
  return true;
}

bool BoxCollider2DFitStretch_Simple::Update_FitColliderSize() {
  engine::Vec2 size;
  if (!ScreenSize(size)) return false;
  engine::BoxCollider2D* box = ColliderOf(*this);
  if (!box) return true;
  // Starts from the present size so that a disabled axis keeps its value. With _size_scale 0.01, a
  // width of 1280 and only x enabled, the width becomes 12.8 and the height stays.
  engine::Vec2 fitted = box->size();
  if (_enable_x) fitted.x = size.x * _size_scale;
  if (_enable_y) fitted.y = size.y * _size_scale;
  box->SetSize(fitted);
  return true;
}

void BoxCollider2DFitStretch_Simple::ReadProperties(const engine::PropertyReader& reader) {
  _size_scale = reader.GetFloat("sizeScale", _size_scale);
  _enable_x = reader.GetBool("enableX", _enable_x);
  _enable_y = reader.GetBool("enableY", _enable_y);
}

bool TransformScaleFitStretch::Update_FitColliderSize() {
  engine::Vec2 size;
  if (!ScreenSize(size)) return false;
  const engine::Vec3 scale = gameObject()->localScale();
  // The scale is set outright, not multiplied into the old one, so repeated calls give the same
  // result; z is kept.
  gameObject()->SetLocalScale(engine::Vec3{size.x * 0.01f, size.y * 0.01f, scale.z});
  return true;
}

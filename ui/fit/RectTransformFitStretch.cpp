// The panel-stretch fitters: the visible world size through a camera and the size deltas
// that make a panel match it (optionally undoing its world scale).
#include "ui/fit/RectTransformFitStretch.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/RectTransform.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/CommonScreen.h"

// Resizes a panel to the world area a camera shows, on screens with vertical padding only; on
// others the panel keeps its size. Both fitters run once from Start, measure through
// VisibleWorldSize and convert the result with SizeDeltaFor. They differ in the last step: one
// applies a factor and per-axis switches, the other divides by the panel's world scale.
PITCH_REGISTER_COMPONENT(RectTransformFitStretch)
PITCH_REGISTER_COMPONENT(RectTransformFitStretchToMatchScaleOne)

namespace {

engine::RectTransform* PanelOf(engine::Component& fitter) {
  auto* rt = fitter.gameObject()->GetComponent<engine::RectTransform>();
  if (!rt)
    engine::LogError("RectTransformFitStretch: no RectTransform on " + fitter.gameObject()->Path());
  return rt;
}

// The size the panel's rectangle should have, as a size delta (its anchors' share taken off).
engine::Vec2 SizeDeltaFor(const engine::RectTransform& rt, engine::Vec2 size) {
  // Adding the difference leaves the anchors' share untouched. With a delta of -20 and a size of
  // 1118, the anchors give 1138; a wanted 1500 makes the delta -20 + 382 = 362, and 1138 + 362 =
  // 1500.
  const engine::Vec2 now = rt.size();
  return rt.sizeDelta() + (size - now);
}

}  // namespace

engine::Vec2 RectTransformFitStretch::VisibleWorldSize(const engine::Camera* cam) {
  if (!cam) cam = engine::Camera::main();
  if (!cam) return {};
  // Both corners are projected and subtracted, so the camera's position cancels out and only the
  // extent remains.
  const engine::Vec3 a = cam->ScreenToWorld(engine::Vec3{0, 0, 0});
  const engine::Vec3 b =
      cam->ScreenToWorld(engine::Vec3{static_cast<float>(engine::Screen::width()),
                                      static_cast<float>(engine::Screen::height()), 0});
  return engine::Vec2{std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

void RectTransformFitStretch::UpdateFitRectTransform_fromCamera(const engine::Camera* cam) {
  if (!CommonScreen::IsVerticalPadding()) return;
  engine::RectTransform* rt = PanelOf(*this);
  if (!rt) return;
  const engine::Vec2 world = VisibleWorldSize(cam);
  // Starting from the current size means a disabled axis adds a difference of 0 and keeps its size
  // delta.
  engine::Vec2 size = rt->size();
  if (_enable_x) size.x = world.x * _size_scale;
  if (_enable_y) size.y = world.y * _size_scale;
  rt->SetSizeDelta(SizeDeltaFor(*rt, size));
}

void RectTransformFitStretch::ReadProperties(const engine::PropertyReader& reader) {
  _size_scale = reader.GetFloat("sizeScale", _size_scale);
  _enable_x = reader.GetBool("enableX", _enable_x);
  _enable_y = reader.GetBool("enableY", _enable_y);
}

void RectTransformFitStretchToMatchScaleOne::UpdateFitRectTransform_fromCamera(
    const engine::Camera* cam) {
  if (!CommonScreen::IsVerticalPadding()) return;
  engine::RectTransform* rt = PanelOf(*this);
  if (!rt) return;
  const engine::Vec2 world = RectTransformFitStretch::VisibleWorldSize(cam);
  const engine::Vec3 scale = gameObject()->lossyScale();
  // A panel flattened to zero scale cannot be fitted by division and keeps its size.
  if (scale.x == 0 || scale.y == 0) return;
  // A visible width of 16 at a scale of 0.01 asks for 1600, which is drawn as 16 again.
  rt->SetSizeDelta(SizeDeltaFor(*rt, engine::Vec2{world.x / scale.x, world.y / scale.y}));
}

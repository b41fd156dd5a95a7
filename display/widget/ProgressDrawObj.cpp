// Placing a progress draw object, and building and updating the bar of its gauge form.
#include "display/widget/ProgressDrawObj.h"

#include "display/widget/ProgressGauge.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"

void ProgressDrawObj::Initialize(float x, float y, int32_t max) {
  _pos = engine::Vec2{x, y};
  _max = max;
  engine::SceneObject* self = gameObject();
  self->SetLocalPosition(engine::Vec3{x, y, self->localPosition().z});
}

// The base call comes first: it stores the total and places the draw object that the bar is then
// built under.
void ProgressDrawGauge::Initialize(float x, float y, int32_t max) {
  ProgressDrawObj::Initialize(x, y, max);
  _gauge_object = engine::Instantiate(kBarTemplate, gameObject());
  // On failure _gauge stays empty, and SetNow from then on only stores the count.
  if (!_gauge_object) {
    engine::LogError(std::string("ProgressDrawGauge: cannot build ") + kBarTemplate);
    return;
  }
  _gauge = _gauge_object->GetOrAddComponent<ProgressGauge>();
  // Relative to the draw object, the bar slides from x -5.127 to x 0 at y -0.02, with the same
  // total as the display.
  _gauge->Initialize(-5.127f, -0.02f, 0.0f, max);
}

void ProgressDrawGauge::SetNow(int32_t now) {
  ProgressDrawObj::SetNow(now);
  if (_gauge) _gauge->SetNow(now);
}

PITCH_REGISTER_COMPONENT(ProgressDrawGauge)

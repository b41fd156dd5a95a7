// The download bar's start and end points and its position and stretch for a count done.
#include "display/widget/ProgressGauge.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

// Only the position and the stored values are set here; the scale stays the template's until the
// first SetNow.
void ProgressGauge::Initialize(float start_x, float start_y, float end_x, int32_t max) {
  engine::SceneObject* self = gameObject();
  self->SetLocalPosition(engine::Vec3{start_x, start_y, self->localPosition().z});
  _start_x = start_x;
  _end_x = end_x;
  _max = max;
  _now = 0;
}

void ProgressGauge::SetNow(int32_t now) {
  _now = now;
  // A total of 0 counts as done, which also avoids dividing by zero. The ratio is not clamped, so
  // a count above the total moves the bar past its end.
  const float c = _max == 0 ? 1.0f : static_cast<float>(now) / static_cast<float>(_max);
  engine::SceneObject* self = gameObject();
  engine::Vec3 p = self->localPosition();
  p.x = _start_x + (_end_x - _start_x) * c;
  self->SetLocalPosition(p);
  engine::Vec3 s = self->localScale();
  // From -5.127 to 0 with 10 of 20 done, c is 0.5: x becomes -2.5635 and the x scale 0.5 * 5.127 *
  // -0.67 * 100, about -171.75. The minus sign is what mirrors the bar.
  s.x = c * (_end_x - _start_x) * -0.67f * SCALE_RATE;
  self->SetLocalScale(s);
}

PITCH_REGISTER_COMPONENT(ProgressGauge)

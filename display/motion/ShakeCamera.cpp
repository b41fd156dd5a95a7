// The shake's frame count: left and right swings that shrink, then back to the base position.
#include "display/motion/ShakeCamera.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

PITCH_REGISTER_COMPONENT(ShakeCamera)

void ShakeCamera::Awake() {
  _base_pos = gameObject()->position().xy();
}

void ShakeCamera::ShakeStart() {
  _shake_cnt = _shake_cnt_max;
}

void ShakeCamera::Update() {
  Shake();
}

void ShakeCamera::Shake() {
  if (_shake_cnt < 0) return;
  // Odd counts swing right, even ones left; count 0 puts it back on the base.
  const float side = _shake_cnt % 2 == 1 ? 1.0f : -1.0f;
  engine::SceneObject* self = gameObject();
  self->SetWorldPosition(
      engine::Vec3{_base_pos.x + _shake_force * static_cast<float>(_shake_cnt) * side, _base_pos.y,
                   self->position().z});
  --_shake_cnt;
}

void ShakeCamera::ReadProperties(const engine::PropertyReader& reader) {
  _shake_force = reader.GetFloat("shakeForce", _shake_force);
  _shake_cnt_max = reader.GetInt("shakeCountMax", _shake_cnt_max);
}

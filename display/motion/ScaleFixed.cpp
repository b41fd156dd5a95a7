// The start-up world scale and the local scale solved from it each frame.
#include "display/motion/ScaleFixed.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

PITCH_REGISTER_COMPONENT(ScaleFixed)

namespace {

// The axis's local scale that gives the wanted world scale; an axis whose world scale is 0
// cannot be solved and keeps its local scale.
float Fixed(float wanted, float local, float world) {
  return world == 0.0f ? local : wanted * (local / world);
}

}  // namespace

void ScaleFixed::Start() {
  defaultScale = gameObject()->lossyScale();
  if (defaultScale.z == 0.0f) defaultScale.z = 1.0f;
}

void ScaleFixed::Update() {
  engine::SceneObject* self = gameObject();
  const engine::Vec3 local = self->localScale();
  engine::Vec3 world = self->lossyScale();
  if (world.z == 0.0f) world.z = 1.0f;
  self->SetLocalScale(engine::Vec3{Fixed(defaultScale.x, local.x, world.x),
                                   Fixed(defaultScale.y, local.y, world.y),
                                   Fixed(defaultScale.z, local.z, world.z)});
}

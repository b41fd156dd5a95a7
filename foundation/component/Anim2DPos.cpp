// Anim2DPos: copies the animated 2D position to the object each frame and reads its
// starting value from the template.

#include "foundation/component/Anim2DPos.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

PITCH_REGISTER_COMPONENT(Anim2DPos)

void Anim2DPos::Update() {
  engine::SceneObject* obj = gameObject();
  obj->SetLocalPosition(engine::Vec3(_pos.x, _pos.y, obj->localPosition().z));
}

void Anim2DPos::ReadProperties(const engine::PropertyReader& reader) {
  _pos = reader.GetVec2("pos", _pos);
}

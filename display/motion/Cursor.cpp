// The cursor's eased moves and the late-frame copy of its unit's position, scale, rotation, colour.
#include "display/motion/Cursor.h"

#include "display/motion/TransUnit2D.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Easing.h"

// Moves a cursor object with easing by way of a TransUnit2D that Awake adds to it. MoveTo starts a
// move on that unit, and LateUpdate copies the unit's state to the object and its sprites.
// ReadProperties supplies the child paths, which Awake resolves, so it has to run before Awake.
PITCH_REGISTER_COMPONENT(Cursor)

void Cursor::Awake() {
  engine::SceneObject* self = gameObject();
  auto* trans = self->AddComponent<TransUnit2D>();
  // Starts the unit at the object's present place.
  trans->SetStart(self->position().xy());
  _trans = trans;
  for (const std::string& path : _obj_cursor_paths) _obj_cursor.emplace_back(self->Find(path));
  _renderer_cursor.clear();
  for (const auto& obj : _obj_cursor)
    _renderer_cursor.emplace_back(obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr);
}

void Cursor::LateUpdate() {
  TransUnit2D* trans = _trans.get();
  if (!_trans_update_flg || !trans) return;
  engine::SceneObject* self = gameObject();
  // The frame a move ends counts too, so the cursor lands on the target.
  const bool moving = trans->IsMove();
  // Position is written only during a move and on the frame after it, while scale, rotation and
  // colour are copied on every pass.
  if (moving || _was_moving) self->SetWorldPosition(trans->GetPos(self));
  _was_moving = moving;
  self->SetLocalScale(trans->GetScale(self));
  self->SetWorldEulerZ(trans->GetRotate(self).z);
  for (const auto& renderer : _renderer_cursor)
    if (renderer) renderer->SetColor(trans->GetColor(self));
}

void Cursor::MoveTo(float x, float y, float time, int /*type*/) {
  TransUnit2D* trans = _trans.get();
  if (!trans) return;
  engine::SceneObject* self = gameObject();
  // A time of zero or less skips easing and jumps at once.
  if (time > 0.0f) {
    trans->MoveTo(self, engine::Vec2{x, y}, time,
                  static_cast<int32_t>(engine::EaseType::easeOutSine));
    return;
  }
  trans->SetPos(x, y);
  // Written here because LateUpdate does not copy the position while no move runs; z is kept.
  self->SetWorldPosition(engine::Vec3{x, y, self->position().z});
}

void Cursor::ReadProperties(const engine::PropertyReader& reader) {
  _obj_cursor_paths = reader.GetStringList("objCursor");
  _trans_update_flg = reader.GetBool("transUpdate", _trans_update_flg);
}

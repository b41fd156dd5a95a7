/*
 * Shows one picture through a sprite renderer and, in LateUpdate, copies the position, scale,
 * rotation and colour of a motion holder onto it. Awake makes sure there is a holder to follow.
 */
#include "story/player/AdvItem.h"

#include "display/motion/TransUnit2D.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

void AdvItem::Init(int32_t item_id, std::shared_ptr<engine::Sprite> sprite) {
  if (engine::SpriteRenderer* renderer = Renderer()) {
    // Id -1 takes the picture away even when a sprite is passed.
    renderer->SetSprite(item_id == -1 ? nullptr : std::move(sprite));
  }
}

engine::SpriteRenderer* AdvItem::Renderer() const {
  return gameObject()->GetComponent<engine::SpriteRenderer>();
}

void AdvItem::Awake() {
  // A holder bound from the template keeps its own start; otherwise the found or added one starts
  // at the object's present place.
  if (_trans) return;
  engine::SceneObject* obj = gameObject();
  TransUnit2D* trans = obj->GetComponent<TransUnit2D>();
  if (!trans) trans = obj->AddComponent<TransUnit2D>();
  const engine::Vec3 world = obj->position();
  trans->SetStart({world.x, world.y});
  _trans = trans;
}

void AdvItem::LateUpdate() {
  if (!_trans_active || !_trans) return;
  engine::SceneObject* obj = gameObject();
  const engine::Vec3 pos = _trans->GetPos(obj);
  // Only x and y follow the holder; the object's own z is written back.
  obj->SetWorldPosition({pos.x, pos.y, obj->position().z});
  obj->SetLocalScale(_trans->GetScale(obj));
  obj->SetWorldEulerZ(_trans->GetRotate(obj).z);
  if (engine::SpriteRenderer* renderer = Renderer()) renderer->SetColor(_trans->GetColor(obj));
}

void AdvItem::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("_trans", _trans);
  _trans_active = reader.GetBool("_trans_active", _trans_active);
}

PITCH_REGISTER_COMPONENT(AdvItem)

// The flat rectangle's child sprite.

#include "match/presentation/tree/ColorFill.h"

#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace LeagueGame2 {

// Draws a flat tinted rectangle by stretching a one-pixel white sprite that sits on a child
// object. The setters store their values and call Apply, which writes the stored size, colour and
// sorting to the child together, so they can be called in whatever order and before Awake.
void ColorFill::Awake() {
  Apply();
}

// The child is made on the first use, so a fill added under an inactive parent has it too.
void ColorFill::EnsureObj() {
  if (_obj) return;
  engine::SceneObject* work = engine::CreateObject("ColorFill_work", gameObject());
  auto* sprite = work->AddComponent<engine::SpriteRenderer>();
  // The pivot (0, 1) is the top left corner, so scaling grows the sprite right and down. One pixel
  // at 100 per unit is 0.01 units, so a width of 250 gives 2.5 units.
  sprite->SetSprite(engine::Sprite::Create(engine::Texture::Create(1, 1, engine::Color::White()),
                                           engine::Rect{0, 0, 1, 1}, engine::Vec2{0, 1}, 100.0f));
  _obj = work;
  _sprite_render = sprite;
}

void ColorFill::SetFillSize(float width, float height) {
  _size = engine::Vec2{width, height};
  Apply();
}

void ColorFill::SetFillColor(float r, float g, float b, float a) {
  _color = engine::Color{r, g, b, a};
  Apply();
}

void ColorFill::SetLayerOrder(const std::string& layer_name, int order) {
  _sorting_layer_name = layer_name;
  _sorting_order = order;
  Apply();
}

// Switches the child, not the component's own object, and makes it first so that a hide before
// Awake still holds.
void ColorFill::SetActive(bool active) {
  EnsureObj();
  if (engine::SceneObject* obj = _obj.get()) obj->SetActive(active);
}

void ColorFill::Apply() {
  EnsureObj();
  engine::SceneObject* obj = _obj.get();
  engine::SpriteRenderer* sprite = _sprite_render.get();
  if (obj == nullptr || sprite == nullptr) return;
  obj->SetLocalScale(engine::Vec3{_size.x, _size.y, 1.0f});
  sprite->SetColor(_color);
  sprite->SetSortingLayerName(_sorting_layer_name);
  sprite->SetSortingOrder(_sorting_order);
}

}  // namespace LeagueGame2

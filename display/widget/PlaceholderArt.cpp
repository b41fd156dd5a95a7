// Flat placeholder boxes, labels and pressable boxes.

#include "display/widget/PlaceholderArt.h"

#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Texture.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"

namespace PlaceholderArt {

using engine::SceneObject;

SceneObject* Node(SceneObject* parent, const std::string& name, engine::Vec3 pos) {
  SceneObject* obj = engine::CreateObject(name, parent);
  obj->SetLocalPosition(pos);
  return obj;
}

SceneObject* Box(SceneObject* parent, const std::string& name, engine::Vec3 pos, engine::Vec2 size,
                 engine::Color color, int order, std::string_view layer) {
  SceneObject* obj = Node(parent, name, pos);
  auto* sprite = obj->AddComponent<engine::SpriteRenderer>();
  // The texture is a single white pixel, so the colour set on the renderer is the colour seen. The
  // centred pivot makes `pos` the middle of the box.
  sprite->SetSprite(engine::Sprite::Create(engine::Texture::Create(1, 1, engine::Color::White()),
                                           engine::Rect{0, 0, 1, 1}, engine::Vec2{0.5f, 0.5f},
                                           1.0f));
  sprite->SetSize(size);
  sprite->SetColor(color);
  sprite->SetSortingLayerName(std::string(layer));
  sprite->SetSortingOrder(order);
  return obj;
}

engine::TextLabel* Label(SceneObject* parent, const std::string& name, const std::string& text,
                         engine::Vec3 pos, int px, int order, std::string_view layer,
                         engine::Color color) {
  auto* label = Node(parent, name, pos)->AddComponent<engine::TextLabel>();
  label->SetText(text);
  label->SetFontSize(px);
  label->SetColor(color);
  // Anchored at its middle, the text stays centred on `pos` whatever its length.
  label->SetAnchor(engine::TextAnchor::MiddleCenter);
  label->SetAlignment(engine::TextAlignment::Center);
  label->SetSortingLayerName(std::string(layer));
  label->SetSortingOrder(order);
  return label;
}

SceneObject* PressBox(SceneObject* parent, const std::string& name, const std::string& caption,
                      engine::Vec3 pos, engine::Vec2 size, engine::Color color, int order,
                      std::string_view layer, int caption_above) {
  SceneObject* obj = Box(parent, name, pos, size, color, order, layer);
  obj->AddComponent<engine::BoxCollider2D>()->SetSize(size);
  // The caption is a child of the box, so it moves along with it and its position is relative to
  // the box centre. With order 10 and the default caption_above of 1 it is drawn at order 11.
  Label(obj, "label", caption, engine::Vec3{0, 0, -0.01f}, 18, order + caption_above, layer);
  return obj;
}

}  // namespace PlaceholderArt

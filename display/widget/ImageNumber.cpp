// Making and reusing the digit sprite renderers of a number, with their position, order and layer.
#include "display/widget/ImageNumber.h"

#include "assets/load/Resource.h"
#include "display/sprite/SpriteManager.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

// Draws a number as a row of sprites, one for each character of its decimal text. SetNumber makes
// missing renderers, reuses the others and blanks those past the end, so the list never shrinks.
// The order and layer setters change the existing renderers and also store the value, which
// SetNumber gives to renderers made later.
void ImageNumber::SetNumber(int64_t number) {
  const std::string text = std::to_string(number);
  engine::SceneObject* parent = _parent ? _parent.get() : gameObject();
  const std::string sheet = Resource::GetPath(Resource::Parts) + "icondata";
  for (size_t i = 0; i < text.size(); ++i) {
    if (i >= _no_img_list.size()) _no_img_list.emplace_back();
    // An entry is empty when it was just added or when its renderer has since been destroyed; both
    // cases build a new digit object here.
    if (!_no_img_list[i]) {
      engine::SceneObject* obj = engine::CreateObject("digit" + std::to_string(i), parent);
      auto* spr = obj->AddComponent<engine::SpriteRenderer>();
      spr->SetSortingLayerName(_layer_name);
      spr->SetSortingOrder(_order);
      // The initial -1 and layer 0 both leave the new object on the layer it was created with.
      if (_layer > 0) obj->SetLayer(_layer);
      // Characters run left to right from the parent's origin, so the third one sits at x = 0.22.
      obj->SetLocalPosition(engine::Vec3{static_cast<float>(i) * 0.11f, 0.0f, 0.0f});
      _no_img_list[i] = spr;
    }
    // The character itself picks the sprite: -45 asks for "num_-", "num_4" and "num_5".
    _no_img_list[i]->SetSprite(SpriteManager::SetSprite(sheet, "num_" + std::string(1, text[i])));
  }
  for (size_t i = text.size(); i < _no_img_list.size(); ++i)
    if (_no_img_list[i]) _no_img_list[i]->SetSprite(nullptr);
}

void ImageNumber::SetPos(float x, float y, float z) {
  gameObject()->SetLocalPosition(engine::Vec3{x, y, z});
}

void ImageNumber::SetOrder(int32_t order) {
  for (auto& r : _no_img_list)
    if (r) r->SetSortingOrder(order);
  _order = order;
}

void ImageNumber::SetLayerName(std::string_view sorting_layer_name) {
  for (auto& r : _no_img_list)
    if (r) r->SetSortingLayerName(std::string(sorting_layer_name));
  _layer_name = std::string(sorting_layer_name);
}

void ImageNumber::SetLayer(int32_t layer) {
  for (auto& r : _no_img_list)
    if (r) r->gameObject()->SetLayer(layer);
  _layer = layer;
}

void ImageNumber::SetLayer(std::string_view layer_name) {
  const int layer = engine::Layers::NameToLayer(layer_name);
  if (layer < 0) {
    engine::LogError("ImageNumber: no render layer named " + std::string(layer_name));
    return;
  }
  SetLayer(layer);
}

void ImageNumber::ReadProperties(const engine::PropertyReader& reader) {
  // These values are only stored, so they reach renderers made afterwards and not ones already in
  // the list.
  _layer_name = reader.GetString("layerName", _layer_name);
  _order = reader.GetInt("order", _order);
  if (reader.Has("layer")) {
    const std::string name = reader.GetString("layer", "");
    _layer = engine::Layers::NameToLayer(name);
    if (_layer < 0) reader.Error("no render layer named " + name);
  }
}

PITCH_REGISTER_COMPONENT(ImageNumber)

/*
 * Draws a portrait layer through whichever renderer its scene object carries, and keeps fetched
 * sprites by sheet and name. Take must run first, since the setters use the components it stored
 * and silently skip a missing one.
 */
#include "navi/portrait/CharaLayer.h"

#include "display/sprite/SpriteManager.h"
#include "engine/draw/components/RectTransform.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/components/UIImage.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace CharaBaseParts {

SpritePtr CachedSprite(SpriteCache& cache, const std::string& sheet, const std::string& name) {
  const std::string key = sheet + "=>" + name;
  if (const auto it = cache.find(key); it != cache.end()) return it->second;
  SpritePtr sprite = SpriteManager::SetSprite(sheet, std::string_view(name));
  cache.emplace(key, sprite);
  return sprite;
}

// A null layer clears both references, after which the setters do nothing and IsSet is false.
void SpriteRendererOrUIImage::Take(engine::SceneObject* layer) {
  _renderer = layer ? layer->GetComponent<engine::SpriteRenderer>() : nullptr;
  _image = layer ? layer->GetComponent<engine::UIImage>() : nullptr;
}

void SpriteRendererOrUIImage::SetSprite(const SpritePtr& sprite) {
  if (engine::SpriteRenderer* renderer = _renderer.get()) renderer->SetSprite(sprite);
  engine::UIImage* image = _image.get();
  if (!image) return;
  image->SetSprite(sprite);
  if (!sprite) return;
  if (engine::RectTransform* rect = image->rectTransform()) {
    rect->SetPivot(sprite->pivot());
    // Converts pixels to layout units: a 200 by 300 pixel sprite at 100 pixels per unit gives a
    // size of 2 by 3.
    const float ppu = sprite->pixelsPerUnit();
    rect->SetSizeDelta(engine::Vec2{sprite->rect().w / ppu, sprite->rect().h / ppu});
  }
}

void SpriteRendererOrUIImage::SetColor(engine::Color color) {
  if (engine::SpriteRenderer* renderer = _renderer.get()) renderer->SetColor(color);
  if (engine::UIImage* image = _image.get()) image->SetColor(color);
}

bool SpriteRendererOrUIImage::IsSet() const {
  return _renderer.get() != nullptr || _image.get() != nullptr;
}

}  // namespace CharaBaseParts

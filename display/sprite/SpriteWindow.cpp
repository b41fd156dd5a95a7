// Taking the sprite a renderer first showed, and showing a new window of its texture on it.
#include "display/sprite/SpriteWindow.h"

#include <string>

#include "engine/scene/Component.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"

namespace SpriteUtil {

std::optional<ShownSprite> TakeShownSprite(const engine::Component& owner, std::string_view who) {
  auto* spr = owner.gameObject()->GetComponent<engine::SpriteRenderer>();
  if (!spr || !spr->sprite()) {
    engine::LogError(std::string(who) + " '" + owner.gameObject()->Path() + "': no sprite");
    return std::nullopt;
  }
  const auto& sprite = spr->sprite();
  return ShownSprite{spr, sprite->texture(), sprite->rect(), sprite->pixelsPerUnit()};
}

void ShowWindow(engine::SpriteRenderer& spr, const std::shared_ptr<engine::Texture>& texture,
                engine::Rect rect, engine::Vec2 pivot, float fallback_ppu) {
  const auto& shown = spr.sprite();
  const float ppu = shown ? shown->pixelsPerUnit() : fallback_ppu;
  spr.SetSprite(
      engine::Sprite::Create(texture, rect, pivot, ppu, shown ? shown->name() : std::string()));
}

}  // namespace SpriteUtil

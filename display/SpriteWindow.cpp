/*
 * Reads what a sprite renderer shows and lets it show another rectangle of a texture.
 * TakeShownSprite collects the renderer, texture, rectangle and scale from the owner's object, or
 * logs and returns nothing. ShowWindow then puts a newly created sprite on a renderer for each
 * call.
 */
#include "display/SpriteWindow.h"

#include <string>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"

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
  // The scale of the sprite on show is kept; `fallback_ppu` counts only when the renderer has
  // none. Scale and name are both read before SetSprite replaces that sprite.
  const float ppu = shown ? shown->pixelsPerUnit() : fallback_ppu;
  spr.SetSprite(
      engine::Sprite::Create(texture, rect, pivot, ppu, shown ? shown->name() : std::string()));
}

}  // namespace SpriteUtil

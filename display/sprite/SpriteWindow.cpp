// Taking the sprite a renderer first showed, and showing a new window of its texture on it.
#include "display/sprite/SpriteWindow.h"

#include <string>

#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"

namespace SpriteUtil {

// Remembers the renderer, texture, rect and pixels per unit of the sprite first shown, so that
// later windows can be cut from the same texture. TakeShownSprite sets the four fields together,
// or logs and leaves them untouched. ShowWindow reads none of them; its caller passes in what it
// needs.
bool SpriteWindowComponent::TakeShownSprite(std::string_view who) {
  auto* spr = gameObject()->GetComponent<engine::SpriteRenderer>();
  if (!spr || !spr->sprite()) {
    engine::LogError(std::string(who) + " '" + gameObject()->Path() + "': no sprite");
    return false;
  }
  const auto& sprite = spr->sprite();
  _spr = spr;
  _useTexture = sprite->texture();
  _defaultRect = sprite->rect();
  _default_ppu = sprite->pixelsPerUnit();
  return true;
}

void ShowWindow(engine::SpriteRenderer& spr, const std::shared_ptr<engine::Texture>& texture,
                engine::Rect rect, engine::Vec2 pivot, float fallback_ppu) {
  const auto& shown = spr.sprite();
  // Scale and name come from the sprite about to be replaced, so they carry over from window to
  // window.
  const float ppu = shown ? shown->pixelsPerUnit() : fallback_ppu;
  spr.SetSprite(
      engine::Sprite::Create(texture, rect, pivot, ppu, shown ? shown->name() : std::string()));
}

}  // namespace SpriteUtil

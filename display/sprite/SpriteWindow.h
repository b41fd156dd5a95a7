// What the crop bar and the scrolling strip share: the first shown sprite and its cut-out windows.
#pragma once

// Redraws that cut new windows out of the texture of the sprite a renderer first showed (the
// crop bar, the scrolling strip).

#include <memory>
#include <optional>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {
class Component;
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace SpriteUtil {

struct ShownSprite {
  engine::SpriteRenderer* spr = nullptr;
  std::shared_ptr<engine::Texture> texture;
  engine::Rect rect;
  float ppu = 100.0f;
};

// The sprite renderer on the owner's object and the sprite it shows; none, with one log line
// naming `who`, when there is no renderer or no sprite.
std::optional<ShownSprite> TakeShownSprite(const engine::Component& owner, std::string_view who);

// Shows the window `rect` of the texture with that pivot, at the pixels per unit of the sprite
// shown now (`fallback_ppu` when none shows) and keeping its name.
void ShowWindow(engine::SpriteRenderer& spr, const std::shared_ptr<engine::Texture>& texture,
                engine::Rect rect, engine::Vec2 pivot, float fallback_ppu);

}  // namespace SpriteUtil

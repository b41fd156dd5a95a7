// What the crop bar and the scrolling strip share: the first shown sprite and its cut-out windows.
#pragma once

// Redraws that cut new windows out of the texture of the sprite a renderer first showed (the
// crop bar, the scrolling strip).

#include <memory>
#include <string_view>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

namespace SpriteUtil {

// A component that keeps the renderer on its object and the texture, window and pixels per
// unit of the sprite it first showed.
class SpriteWindowComponent : public engine::Component {
 protected:
  // Takes the renderer and its sprite; false, with one log line naming `who`, when there is
  // no renderer or no sprite.
  bool TakeShownSprite(std::string_view who);

  engine::ObjRef<engine::SpriteRenderer> _spr;
  std::shared_ptr<engine::Texture> _useTexture;
  engine::Rect _defaultRect;
  float _default_ppu = 100.0f;
};

// Shows the window `rect` of the texture with that pivot, at the pixels per unit of the sprite
// shown now (`fallback_ppu` when none shows) and keeping its name.
void ShowWindow(engine::SpriteRenderer& spr, const std::shared_ptr<engine::Texture>& texture,
                engine::Rect rect, engine::Vec2 pivot, float fallback_ppu);

}  // namespace SpriteUtil

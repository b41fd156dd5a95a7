#pragma once

// One layer of the layered portrait, drawn by a world-space sprite renderer or a screen-space
// image, and the frame animation of a face layer (blush, eyes, mouth) over its sheet.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/ObjRef.h"

namespace CharaBaseParts {

using SpritePtr = std::shared_ptr<engine::Sprite>;
using SpriteCache = std::map<std::string, SpritePtr, std::less<>>;

// The sprite of (sheet, name) from the cache, else fetched and stored under "sheet=>name"
// (also when none was found, until the cache is cleared).
SpritePtr CachedSprite(SpriteCache& cache, const std::string& sheet, const std::string& name);

class SpriteRendererOrUIImage {
 public:
  // The layer object's sprite renderer and its screen-space image, where it has them.
  void Take(engine::SceneObject* layer);
  // A screen-space image also fits its pivot and size to the sprite (pixels per unit); given
  // none it keeps both.
  void SetSprite(const SpritePtr& sprite);
  void SetColor(engine::Color color);
  bool IsSet() const;
  engine::SpriteRenderer* GetSpriteRenderer() const { return _renderer.get(); }

  engine::ObjRef<engine::SpriteRenderer> _renderer;
  engine::ObjRef<engine::UIImage> _image;
};

}  // namespace CharaBaseParts

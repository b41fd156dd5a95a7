// An endless strip whose sprite window scrolls along its texture.
#pragma once

// An endless scrolling strip: each frame the sprite's window slides `_dx` texture pixels to
// the right along its texture, wrapping after one window width. The texture must hold the
// starting window and one more width to its right; a negative slide never wraps.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/math/Math.h"
#include "engine/scene/ObjRef.h"

namespace engine {
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace SpriteUtil {

class RepeatSpriteRenderer : public engine::Component {
 public:
  void Start() override;
  void Update() override;
  // "dx": texture pixels per frame.
  void ReadProperties(const engine::PropertyReader& reader) override;

  float _dx = 0.0f;

 private:
  engine::ObjRef<engine::SpriteRenderer> _spr;
  float _nowDx = 0.0f;
  std::shared_ptr<engine::Texture> _useTexture;
  engine::Rect _defaultRect;
  bool _stopped = false;  // the window left the texture (logged once)
};

}  // namespace SpriteUtil

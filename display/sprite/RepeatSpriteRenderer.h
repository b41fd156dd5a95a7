// An endless strip whose sprite window scrolls along its texture.
#pragma once

// An endless scrolling strip: each frame the sprite's window slides `_dx` texture pixels to
// the right along its texture, wrapping after one window width. The texture must hold the
// starting window and one more width to its right; a negative slide never wraps.


#include "display/sprite/SpriteWindow.h"

namespace SpriteUtil {

class RepeatSpriteRenderer : public SpriteWindowComponent {
 public:
  void Start() override;
  void Update() override;
  // "dx": texture pixels per frame.
  void ReadProperties(const engine::PropertyReader& reader) override;

  float _dx = 0.0f;

 private:
  float _nowDx = 0.0f;
  bool _stopped = false;  // the window left the texture (logged once)
};

}  // namespace SpriteUtil

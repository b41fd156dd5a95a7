// The strip's per-frame slide of its sprite window, wrapping after one window width.
#include "display/sprite/RepeatSpriteRenderer.h"

#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace SpriteUtil {

void RepeatSpriteRenderer::Start() {
  TakeShownSprite("RepeatSpriteRenderer");
}

// Works from the base class's _defaultRect, which stays unchanged: each frame's window is that
// rectangle plus _nowDx, so no error builds up in the rectangle itself.
void RepeatSpriteRenderer::Update() {
  if (!_spr || !_useTexture || _stopped) return;
  _nowDx += _dx;
  // With a width of 64 and _dx of 10, the offset runs 10 to 60, then 70 becomes 6. An offset of
  // exactly 64 is still drawn, so the window can lie one full width to the right.
  if (_nowDx > _defaultRect.w) _nowDx -= _defaultRect.w;
  engine::Rect rect = _defaultRect;
  rect.x += _nowDx;
  // Tested before drawing, so the last good window stays on screen. A strip starting at x = 0 with
  // _dx = -2 stops in its first frame.
  if (rect.x < 0.0f || rect.x + rect.w > static_cast<float>(_useTexture->width())) {
    engine::LogError("RepeatSpriteRenderer '" + gameObject()->Path() +
                     "': the window left the texture; the strip stops");
    _stopped = true;
    return;
  }
  ShowWindow(*_spr, _useTexture, rect, engine::Vec2{0.5f, 0.5f}, 100.0f);
}

void RepeatSpriteRenderer::ReadProperties(const engine::PropertyReader& reader) {
  _dx = reader.GetFloat("dx", _dx);
}

}  // namespace SpriteUtil

PITCH_REGISTER_COMPONENT_AS(SpriteUtil::RepeatSpriteRenderer, RepeatSpriteRenderer)

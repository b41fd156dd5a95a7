// Drawing a sprite at its object's transform, its world bounds, and its template properties.
#include "engine/draw/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Turns a sprite, size, flips and colour into one rotated quad for the renderer. drawSize feeds
// both bounds, which works in local units, and Draw, which works in device pixels with y pointing
// down. ReadProperties fills the same fields from a template, taking the picture from a single
// sprite or from a sheet frame.
PITCH_REGISTER_COMPONENT(SpriteRenderer)

Vec2 SpriteRenderer::drawSize() const {
  // One non-zero component is enough to override the sprite's own size, so (2, 0) means zero
  // height and Draw shows nothing.
  if (_size.x != 0 || _size.y != 0) return _size;
  return _sprite ? _sprite->worldSize() : Vec2{};
}

Bounds SpriteRenderer::bounds() const {
  const SceneObject* obj = gameObject();
  const Vec2 size = drawSize();
  if (!_sprite || size.x == 0 || size.y == 0) return Bounds{obj->position(), Vec3{}};
  const Vec2 pivot = _sprite->pivot();
  // The left edge lies the pivot's share of the width left of the origin: width 4 and pivot 0.25
  // give -1, or -3 when flipped.
  const float left = -(_flip_x ? 1 - pivot.x : pivot.x) * size.x;
  const float bottom = -(_flip_y ? 1 - pivot.y : pivot.y) * size.y;
  return LocalRectBounds(Rect{left, bottom, size.x, size.y}, 0);
}

void SpriteRenderer::Draw(const DrawContext& context) {
  if (!_sprite || _color.a <= 0) return;
  const SceneObject* obj = gameObject();
  const Vec3 scale = obj->lossyScale();
  const Vec2 size = drawSize();
  const float w = size.x * std::fabs(scale.x) * context.pixels_per_unit;
  const float h = size.y * std::fabs(scale.y) * context.pixels_per_unit;
  if (w <= 0 || h <= 0) return;
  const Vec2 at = context.ToDevice(obj->position());
  // With the pivot inside the picture no corner is farther from it than the diagonal, and w + h is
  // never less: 3 by 4 has diagonal 5, reach 7. This holds at any rotation.
  if (!context.MayShow(at, w + h)) return;
  // A negative scale mirrors too, so a flip combined with one cancels out. The sizes above use
  // absolute values for this reason.
  const bool flip_x = _flip_x != (scale.x < 0);
  const bool flip_y = _flip_y != (scale.y < 0);
  const float px = flip_x ? 1 - _sprite->pivot().x : _sprite->pivot().x;
  const float py = flip_y ? 1 - _sprite->pivot().y : _sprite->pivot().y;
  DeviceQuad quad;
  // Pivot y counts from the bottom while device y grows downwards, hence 1 - py: a bottom pivot
  // with h = 40 puts the top edge 40 pixels above the object's point.
  quad.dst = Rect{at.x - px * w, at.y - (1 - py) * h, w, h};
  quad.pivot = Vec2{px * w, (1 - py) * h};
  quad.angle = -obj->eulerZ();  // counter-clockwise in the world, y up
  quad.flip_x = flip_x;
  quad.flip_y = flip_y;
  quad.color = _color;
  quad.add_white = addWhite();
  quad.blend = _blend;
  context.renderer->DrawTexture(*_sprite->texture(), _sprite->rect(), quad);
}

// Current values serve as defaults, so absent properties change nothing. "sprite" wins over
// "sheet", and "frameIndex" over "frame".
void SpriteRenderer::ReadProperties(const PropertyReader& reader) {
  ReadSortingProperties(reader);
  _color = reader.GetColor("color", _color);
  _flip_x = reader.GetBool("flipX", _flip_x);
  _flip_y = reader.GetBool("flipY", _flip_y);
  _size = reader.GetVec2("size", _size);

  Engine* engine = Engine::Current();
  Renderer* renderer = engine ? engine->renderer() : nullptr;
  SpriteLibrary uncached;  // without a renderer nothing keeps pictures between templates
  SpriteLibrary& library = renderer ? renderer->sprites() : uncached;
  if (reader.Has("sprite")) {
    const std::string path = reader.GetString("sprite", "");
    _sprite = library.LoadSprite(path);
    if (!_sprite) reader.Error("no sprite '" + path + "'");
  } else if (reader.Has("sheet")) {
    const std::string path = reader.GetString("sheet", "");
    auto sheet = library.LoadSheet(path);
    if (!sheet) {
      reader.Error("no sprite sheet '" + path + "'");
      return;
    }
    _sprite = reader.Has("frameIndex") ? sheet->Get(reader.GetInt("frameIndex", 0))
                                       : sheet->Get(reader.GetString("frame", ""));
    if (!_sprite) reader.Error("no such frame in sprite sheet '" + path + "'");
  }
}

}  // namespace engine

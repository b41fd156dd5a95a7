// Drawing a sprite at its object's transform, its world bounds, and its template properties.
#include "engine/draw/components/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/device/Renderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/SpriteLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Turns a sprite, its object's transform and the drawing context into textured quads in device
// pixels. Draw works out the scaled size, drops what cannot show, then sends either one quad or,
// when a border is set, nine pieces through DrawSliced. drawSize() feeds both Draw and bounds(),
// so a size override changes the two together. ReadProperties fills the fields these read, taking
// the picture from a sprite or a sheet frame.
PITCH_REGISTER_COMPONENT(SpriteRenderer)

Vec2 SpriteRenderer::drawSize() const {
  // One non-zero axis is enough to replace the sprite's size, so (2, 0) is taken as it stands and
  // draws nothing.
  if (_size.x != 0 || _size.y != 0) return _size;
  return _sprite ? _sprite->worldSize() : Vec2{};
}

Bounds SpriteRenderer::bounds() const {
  const SceneObject* obj = gameObject();
  const Vec2 size = drawSize();
  if (!_sprite || size.x == 0 || size.y == 0) return Bounds{obj->position(), Vec3{}};
  const Vec2 pivot = _sprite->pivot();
  // Flipping mirrors the picture about its pivot, which moves the edge: at width 4 and pivot 0.25
  // the left edge is at -1, or at -3 when flipped.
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
  // w + h is at least the picture's diagonal, so with the pivot inside the picture this reach
  // holds at any rotation.
  if (!context.MayShow(at, w + h)) return;
  // A flip and a negative scale cancel each other out. The size above uses absolute scale, so the
  // mirroring has to be carried by these flags.
  const bool flip_x = _flip_x != (scale.x < 0);
  const bool flip_y = _flip_y != (scale.y < 0);
  const float px = flip_x ? 1 - _sprite->pivot().x : _sprite->pivot().x;
  const float py = flip_y ? 1 - _sprite->pivot().y : _sprite->pivot().y;
  DeviceQuad quad;
  quad.angle = -obj->eulerZ();  // counter-clockwise in the world, y up
  quad.color = _color;
  quad.add_white = addWhite();
  quad.blend = _blend;
  if (_border[0] > 0 || _border[1] > 0 || _border[2] > 0 || _border[3] > 0) {
    // Device pixels per texture pixel, without _size, so corners keep their size when the picture
    // is stretched. At scale 1, 100 pixels per unit on screen and 50 in the sprite, an 8 px border
    // is drawn 16 px wide.
    const float fx = std::fabs(scale.x) * context.pixels_per_unit / _sprite->pixelsPerUnit();
    const float fy = std::fabs(scale.y) * context.pixels_per_unit / _sprite->pixelsPerUnit();
    DrawSliced(context, quad,
               Vec2{at.x - _sprite->pivot().x * w, at.y - (1 - _sprite->pivot().y) * h}, Vec2{w, h},
               Vec2{fx, fy});
    return;
  }
  // Device y runs down while the pivot counts from the bottom, hence 1 - py for the distance from
  // the top edge to the pivot.
  quad.dst = Rect{at.x - px * w, at.y - (1 - py) * h, w, h};
  quad.pivot = Vec2{px * w, (1 - py) * h};
  quad.flip_x = flip_x;
  quad.flip_y = flip_y;
  context.renderer->DrawTexture(*_sprite->texture(), _sprite->rect(), quad);
}

// Nine quads: the corners at their own size (`scale`: device px per texture px), the edges
// stretched along one axis and the middle along both; borders wider than the picture drawn
// shrink in proportion.
void SpriteRenderer::DrawSliced(const DrawContext& context, DeviceQuad quad, Vec2 origin, Vec2 size,
                                Vec2 scale) const {
  const Rect& src = _sprite->rect();
  float left = _border[0] * scale.x, right = _border[2] * scale.x;
  float bottom = _border[1] * scale.y, top = _border[3] * scale.y;
  // Borders of 30 and 30 in a width of 40 get k = 2/3 and become 20 each; the middle column is
  // then 0 wide and is skipped below. The texture parts are not cut, so the corners are squeezed.
  if (left + right > size.x) {
    const float k = size.x / (left + right);
    left *= k, right *= k;
  }
  if (top + bottom > size.y) {
    const float k = size.y / (top + bottom);
    top *= k, bottom *= k;
  }
  const float src_x[4] = {src.x, src.x + _border[0], src.x + src.w - _border[2], src.x + src.w};
  // Texture rows count from the bottom; device rows from the top.
  const float src_y[4] = {src.y + src.h, src.y + src.h - _border[3], src.y + _border[1], src.y};
  const float dst_x[4] = {0, left, size.x - right, size.x};
  const float dst_y[4] = {0, top, size.y - bottom, size.y};
  const Vec2 pivot{_sprite->pivot().x * size.x, (1 - _sprite->pivot().y) * size.y};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const float dw = dst_x[col + 1] - dst_x[col], dh = dst_y[row + 1] - dst_y[row];
      // src_y falls from row to row, so the height is this entry minus the next, and the next
      // entry is the lower edge passed as the source y.
      const float sw = src_x[col + 1] - src_x[col], sh = src_y[row] - src_y[row + 1];
      if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) continue;
      quad.dst = Rect{origin.x + dst_x[col], origin.y + dst_y[row], dw, dh};
      // Each piece's pivot is measured from its own corner, so all pieces turn about the same
      // device point and stay joined when rotated.
      quad.pivot = Vec2{pivot.x - dst_x[col], pivot.y - dst_y[row]};
      context.renderer->DrawTexture(*_sprite->texture(), Rect{src_x[col], src_y[row + 1], sw, sh},
                                    quad);
    }
  }
}

void SpriteRenderer::ReadProperties(const PropertyReader& reader) {
  ReadSortingProperties(reader);
  _color = reader.GetColor("color", _color);
  _flip_x = reader.GetBool("flipX", _flip_x);
  _flip_y = reader.GetBool("flipY", _flip_y);
  _size = reader.GetVec2("size", _size);
  if (reader.Has("border")) {
    const std::vector<float> border = reader.GetFloatList("border");
    // A bad list is reported and the border keeps its former value.
    if (border.size() != 4 ||
        std::any_of(border.begin(), border.end(), [](float b) { return b < 0; }))
      reader.Error("\"border\" must be [left, bottom, right, top] texture px, none negative");
    else
      std::copy(border.begin(), border.end(), _border.begin());
  }

  // The sheet is looked up only when ReadSprite returns false. "frameIndex" wins over "frame" when
  // both are given.
  if (!ReadSprite(reader) && reader.Has("sheet")) {
    const std::string path = reader.GetString("sheet", "");
    auto sheet = LoadRunningSheet(path);
    if (!sheet) {
      reader.Error("no sprite sheet '" + path + "'");
      return;
    }
    _sprite = reader.Has("frameIndex") ? sheet->Get(reader.GetInt("frameIndex", 0))
                                       : sheet->Get(reader.GetString("frame", ""));
    // A missing frame leaves _sprite null, and Draw then returns at once; a sheet that fails to
    // load returns earlier and leaves _sprite as it was.
    if (!_sprite) reader.Error("no such frame in sprite sheet '" + path + "'");
  }
}

}  // namespace engine

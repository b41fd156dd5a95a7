// The component that draws a sprite at its object, tinted, flipped and optionally resized.
#pragma once

#include <array>
#include <memory>

#include "engine/draw/components/Drawable.h"
#include "engine/draw/device/BlendMode.h"

namespace engine {

class Sprite;
struct DeviceQuad;

// Draws a sprite at its object: the sprite's pivot sits on the object's position, the object's
// world scale and rotation apply, a negative scale mirrors like a flip. The colour tints
// (multiplies) the picture; the blend mode says how it meets what lies below.
//
// Template properties: "sprite" (resources path of a PNG, or "builtin:white"/"builtin:black"),
// or "sheet" with "frame" (name) or "frameIndex"; "color"; "flipX"; "flipY"; "size" ([w, h]
// world units, drawn instead of the sprite's own size); "border" ([left, bottom, right, top]
// texture px: a nine-slice frame whose corners keep their size and whose edges and middle
// stretch over "size"); "sortingLayer"; "sortingOrder".
class SpriteRenderer : public PictureDrawable {
 public:
  bool flipX() const { return _flip_x; }
  void SetFlipX(bool flip) { _flip_x = flip; }
  bool flipY() const { return _flip_y; }
  void SetFlipY(bool flip) { _flip_y = flip; }
  BlendMode blend() const { return _blend; }
  void SetBlend(BlendMode blend) { _blend = blend; }
  // Drawn size at scale 1 in world units; (0, 0) means the sprite's own size.
  Vec2 size() const { return _size; }
  void SetSize(Vec2 size) { _size = size; }
  // What is drawn at scale 1: size() when set, else the sprite's own size.
  Vec2 drawSize() const;
  // Nine-slice borders in texture px (left, bottom, right, top); all 0 draws the sprite whole.
  // A sliced sprite is not flipped.
  const std::array<float, 4>& border() const { return _border; }
  void SetBorder(const std::array<float, 4>& border) { _border = border; }

  Bounds bounds() const override;
  void Draw(const DrawContext& context) override;
  void ReadProperties(const PropertyReader& reader) override;

 private:
  void DrawSliced(const DrawContext& context, DeviceQuad quad, Vec2 origin, Vec2 size,
                  Vec2 scale) const;

  bool _flip_x = false;
  bool _flip_y = false;
  BlendMode _blend = BlendMode::Blend;
  Vec2 _size;
  std::array<float, 4> _border{};
};

}  // namespace engine

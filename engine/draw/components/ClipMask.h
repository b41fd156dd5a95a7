// A rectangular mask: what is drawn below its object shows only inside its rectangle.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Drawable;
struct DrawContext;

// Clips every drawable on its object and below to a rectangle (`size` world units at scale 1,
// centred on the object plus `offset`, scaled by the object's world scale; rotation is not
// followed). The nearest enabled mask up the chain applies; masks do not nest. The window and
// the headless drawer clip alike. Template properties: "size", "offset".
class ClipMask : public Component {
 public:
  Vec2 size() const { return _size; }
  void SetSize(Vec2 size) { _size = size; }
  Vec2 offset() const { return _offset; }
  void SetOffset(Vec2 offset) { _offset = offset; }

  // The mask's rectangle in device px (origin top-left, y down) for the camera of `context`.
  Rect DeviceRect(const DrawContext& context) const;

  // The nearest enabled mask on the drawable's object or above it; null when none.
  static const ClipMask* Find(const Drawable& drawable);
  // Where the drawable may draw: `camera_clip` cut by its mask. False when nothing of it can
  // show (the mask lies outside the camera's view or has no area).
  static bool ClipFor(const Drawable& drawable, const DrawContext& context, const Rect& camera_clip,
                      Rect& clip);

  void ReadProperties(const PropertyReader& reader) override;

 private:
  Vec2 _size{1.0f, 1.0f};
  Vec2 _offset;
};

}  // namespace engine

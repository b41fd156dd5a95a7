// The mask's rectangle on the device and the clip it gives each drawable.

#include "engine/draw/components/ClipMask.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/components/Drawable.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

PITCH_REGISTER_COMPONENT(ClipMask)

void ClipMask::ReadProperties(const PropertyReader& reader) {
  _size = reader.GetVec2("size", _size);
  _offset = reader.GetVec2("offset", _offset);
  // One negative side resets both sides to 1. A zero side is accepted and makes ClipFor return
  // false, so nothing below the mask shows.
  if (_size.x < 0 || _size.y < 0) {
    reader.Error("\"size\" must not be negative");
    _size = Vec2{1.0f, 1.0f};
  }
}

Rect ClipMask::DeviceRect(const DrawContext& context) const {
  const SceneObject* obj = gameObject();
  // The extents drop the sign of the scale so a mirrored object still gives a positive width and
  // height, while the offset keeps it and moves to the mirrored side.
  const Vec3 scale = obj->lossyScale();
  const Vec3 pos = obj->position();
  const float half_w = std::fabs(_size.x * scale.x) * 0.5f;
  const float half_h = std::fabs(_size.y * scale.y) * 0.5f;
  const Vec3 centre{pos.x + _offset.x * scale.x, pos.y + _offset.y * scale.y, pos.z};
  // ToDevice flips y, so the top edge is the larger world y. With the device origin at (569, 320),
  // 100 px per unit and a 2 by 1 mask at the world origin, the result is (469, 270) sized 200 by
  // 100.
  const Vec2 top_left = context.ToDevice(Vec3{centre.x - half_w, centre.y + half_h, centre.z});
  const Vec2 bottom_right = context.ToDevice(Vec3{centre.x + half_w, centre.y - half_h, centre.z});
  return Rect{top_left.x, top_left.y, bottom_right.x - top_left.x, bottom_right.y - top_left.y};
}

const ClipMask* ClipMask::Find(const Drawable& drawable) {
  for (const SceneObject* obj = drawable.gameObject(); obj != nullptr; obj = obj->parent()) {
    // A disabled mask does not end the walk; the next one above may still apply.
    const ClipMask* mask = obj->GetComponent<ClipMask>();
    if (mask != nullptr && mask->enabled()) return mask;
  }
  return nullptr;
}

bool ClipMask::ClipFor(const Drawable& drawable, const DrawContext& context,
                       const Rect& camera_clip, Rect& clip) {
  clip = camera_clip;
  const ClipMask* mask = Find(drawable);
  if (mask == nullptr) return true;
  const Rect r = mask->DeviceRect(context);
  // Whole device pixels: a pixel is drawn when its centre lies inside the mask.
  const float x0 = std::max(camera_clip.x, std::round(r.x));
  const float y0 = std::max(camera_clip.y, std::round(r.y));
  const float x1 = std::min(camera_clip.x + camera_clip.w, std::round(r.x + r.w));
  const float y1 = std::min(camera_clip.y + camera_clip.h, std::round(r.y + r.h));
  if (x1 <= x0 || y1 <= y0) return false;
  clip = Rect{x0, y0, x1 - x0, y1 - y0};
  return true;
}

}  // namespace engine

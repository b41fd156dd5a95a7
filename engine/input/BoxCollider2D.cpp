// Point tests and world bounds of box and circle colliders, and their template properties.
#include "engine/input/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Hit tests and world bounds for box and circle colliders. The box takes the world point into its
// object's local space and compares it with half its size, while the circle takes its centre out
// to world space and compares distances there. Both read the transform on each call, so nothing
// needs refreshing after the object moves.
PITCH_REGISTER_COMPONENT(BoxCollider2D)
PITCH_REGISTER_COMPONENT(CircleCollider2D)

// Marked so that the world lists colliders without a cast per component.
Collider2D::Collider2D() {
  _collider = true;
}
// The world slot is not copied: it is the source's place in the collider list, and the copy starts
// with the default.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other), _offset(other._offset), _is_trigger(other._is_trigger) {
  _collider = true;
}
Collider2D::~Collider2D() = default;

void Collider2D::ReadColliderProperties(const PropertyReader& reader) {
  _offset = reader.GetVec2("offset", _offset);
  _is_trigger = reader.GetBool("isTrigger", _is_trigger);
}

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
  // Using the object's own z puts the point in the object's plane, so depth does not disturb the
  // local x and y. Points on the edge count as inside.
  Vec3 local = gameObject()->InverseTransformPoint(Vec3(world, gameObject()->position().z));
  Vec2 d = local.xy() - offset();
  return std::fabs(d.x) <= _size.x * 0.5f && std::fabs(d.y) <= _size.y * 0.5f;
}

Rect BoxCollider2D::bounds() const {
  const SceneObject* o = gameObject();
  Vec2 h = _size * 0.5f;
  // All four corners are needed because rotation can make any of them the extreme one: a 2 by 2
  // box turned by 45 degrees has bounds about 2.83 wide.
  Vec2 corners[] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (Vec2 c : corners) {
    Vec3 w = o->TransformPoint(Vec3(c + offset()));
    x0 = std::min(x0, w.x);
    y0 = std::min(y0, w.y);
    x1 = std::max(x1, w.x);
    y1 = std::max(y1, w.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void BoxCollider2D::ReadProperties(const PropertyReader& reader) {
  ReadColliderProperties(reader);
  _size = reader.GetVec2("size", _size);
}

float CircleCollider2D::WorldRadius() const {
  Vec3 s = gameObject()->lossyScale();
  // Absolute values keep mirrored objects hittable: radius 0.5 at scale (2, -3) gives 1.5.
  return _radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::OverlapPoint(Vec2 world) const {
  Vec2 center = gameObject()->TransformPoint(Vec3(offset())).xy();
  return (world - center).Length() <= WorldRadius();
}

Rect CircleCollider2D::bounds() const {
  Vec2 center = gameObject()->TransformPoint(Vec3(offset())).xy();
  float r = WorldRadius();
  return {center.x - r, center.y - r, 2 * r, 2 * r};
}

void CircleCollider2D::ReadProperties(const PropertyReader& reader) {
  ReadColliderProperties(reader);
  _radius = reader.GetFloat("radius", _radius);
}

}  // namespace engine

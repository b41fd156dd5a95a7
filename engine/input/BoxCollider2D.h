// The 2D hit areas: the collider base, and the box and circle shapes tested in their object's
// local space.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// A 2D hit area on its object, tested in the object's local space (so it follows the
// object's position, rotation and scale). Disabled colliders and inactive objects are never hit.
class Collider2D : public Component {
 public:
  Collider2D();
  Collider2D(const Collider2D& other);
  ~Collider2D() override;

  Vec2 offset() const { return _offset; }
  void SetOffset(Vec2 offset) { _offset = offset; }
  // Whether a world point lies inside (the z of the point is ignored).
  virtual bool OverlapPoint(Vec2 world) const = 0;
  // World-space bounding box.
  virtual Rect bounds() const = 0;
  // Usable for hits now: enabled and on an active object.
  bool hittable() const { return isActiveAndEnabled(); }
  // A trigger reports the colliders its bounds meet (TriggerContacts.h) and still takes
  // pointer hits.
  bool isTrigger() const { return _is_trigger; }
  void SetTrigger(bool trigger) { _is_trigger = trigger; }

 protected:
  // "offset" and "isTrigger".
  void ReadColliderProperties(const PropertyReader& reader);

 private:
  friend class World;
  Vec2 _offset;
  bool _is_trigger = false;
  size_t _world_slot = 0;  // place in the world's collider list
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return _size; }
  void SetSize(Vec2 size) { _size = size; }
  bool OverlapPoint(Vec2 world) const override;
  Rect bounds() const override;
  void ReadProperties(const PropertyReader& reader) override;

 private:
  Vec2 _size{1.0f, 1.0f};
};

// Radius scaled by the larger of the object's world x and y scales.
class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return _radius; }
  void SetRadius(float r) { _radius = r; }
  bool OverlapPoint(Vec2 world) const override;
  Rect bounds() const override;
  void ReadProperties(const PropertyReader& reader) override;

 private:
  float WorldRadius() const;
  float _radius = 0.5f;
};

}  // namespace engine

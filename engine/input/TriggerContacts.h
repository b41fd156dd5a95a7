// Contacts of trigger colliders: which colliders began and stopped meeting a trigger.
#pragma once

// Once a frame (TickOrder::kContacts, after tweens and animation players have moved things)
// every hittable trigger collider is tested against every other hittable collider by their
// world bounds. A pair that begins to meet calls OnTriggerEnter2D on the TriggerHandlers of
// both objects (each told of the other collider), a pair that stops meeting OnTriggerExit2D;
// a collider that was destroyed, switched off or deactivated counts as no longer meeting.
// Handlers may destroy or move objects: a pair is told only while both its colliders live.

#include <cstdint>
#include <map>
#include <utility>

#include "engine/scene/ObjRef.h"

namespace engine {

class Collider2D;
class World;

class TriggerHandler {
 public:
  virtual ~TriggerHandler() = default;
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

class TriggerContacts {
 public:
  void Step(World& world);
  // Pairs meeting after the last step.
  size_t ContactCount() const { return _touching.size(); }

 private:
  struct Pair {
    ObjRef<Collider2D> a;
    ObjRef<Collider2D> b;
  };
  // By the two colliders' creation serials, the smaller first.
  std::map<std::pair<uint64_t, uint64_t>, Pair> _touching;
};

}  // namespace engine

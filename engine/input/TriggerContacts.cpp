/*
 * Finds which collider pairs involving a trigger meet in this step and reports the changes since
 * the last one. Step gathers the hittable colliders, builds a map of meeting pairs, compares it
 * with _touching and hands the differences to Tell, which calls the handlers on one side at a
 * time. Handlers can change the world, so both lists of changes are complete before the first
 * call, and the references are checked again before each one.
 */
#include "engine/input/TriggerContacts.h"

#include <vector>

#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Touching edges count: a box ending at x 4 meets one starting at x 4.
bool Meet(const Rect& a, const Rect& b) {
  return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() &&
         b.yMin() <= a.yMax();
}

std::pair<uint64_t, uint64_t> PairKey(const Collider2D& a, const Collider2D& b) {
  return a.serial() < b.serial() ? std::pair{a.serial(), b.serial()}
                                 : std::pair{b.serial(), a.serial()};
}

// Tells the handlers of `self`'s object that `other` came or went; stops when either goes.
void Tell(const ObjRef<Collider2D>& self, const ObjRef<Collider2D>& other, bool enter) {
  if (!self || !other) return;
  // Collected before any call, since a handler may add or remove components while the calls run.
  std::vector<ObjRef<Component>> handlers;
  SceneObject* obj = self->gameObject();
  for (int i = 0; i < obj->componentCount(); ++i) {
    Component* c = obj->GetComponentAt(i);
    if (c && c->enabled() && dynamic_cast<TriggerHandler*>(c)) handlers.emplace_back(c);
  }
  for (const ObjRef<Component>& handler : handlers) {
    if (!handler || !self || !other) return;
    auto* h = dynamic_cast<TriggerHandler*>(handler.get());
    if (enter)
      h->OnTriggerEnter2D(*other);
    else
      h->OnTriggerExit2D(*other);
  }
}

}  // namespace

void TriggerContacts::Step(World& world) {
  std::vector<Collider2D*> live;
  std::vector<size_t> triggers;
  for (Collider2D* c : world.colliders()) {
    if (!c->hittable()) continue;
    // The size before the push is the index c is about to get in live.
    if (c->isTrigger()) triggers.push_back(live.size());
    live.push_back(c);
  }
  std::map<std::pair<uint64_t, uint64_t>, Pair> now;
  if (!triggers.empty()) {
    std::vector<Rect> bounds;
    bounds.reserve(live.size());
    for (Collider2D* c : live) bounds.push_back(c->bounds());
    for (const size_t t : triggers) {
      for (size_t j = 0; j < live.size(); ++j) {
        // A pair of two triggers is taken once, from the earlier one.
        if (j == t || (live[j]->isTrigger() && j < t)) continue;
        if (live[t]->gameObject() == live[j]->gameObject()) continue;
        if (!Meet(bounds[t], bounds[j])) continue;
        now.emplace(PairKey(*live[t], *live[j]), Pair{live[t], live[j]});
      }
    }
  }
  std::vector<Pair> entered;
  std::vector<Pair> left;
  for (const auto& [key, pair] : now)
    if (!_touching.count(key)) entered.push_back(pair);
  for (const auto& [key, pair] : _touching)
    if (!now.count(key)) left.push_back(pair);
  // Replaced before any handler runs, so ContactCount already gives the new state inside a
  // callback.
  _touching = std::move(now);
  for (const Pair& p : left) {
    Tell(p.a, p.b, false);
    Tell(p.b, p.a, false);
  }
  for (const Pair& p : entered) {
    Tell(p.a, p.b, true);
    Tell(p.b, p.a, true);
  }
}

}  // namespace engine

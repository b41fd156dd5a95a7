// Every live object and component of an Engine with their lifecycle, and the free functions
// features use to create, destroy and find objects.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/ChildList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Rooms.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SlotPool.h"

namespace engine {

class Collider2D;

// Every live object and component of an Engine, the deferred-destroy queue and the lifecycle
// bookkeeping. Features use the free functions below; World is the engine side.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  SceneObject* Create(std::string name, SceneObject* parent);
  void Destroy(SceneObject* obj);
  void Destroy(Component* c);
  void DestroyImmediate(SceneObject* obj);
  void DestroyImmediate(Component* c);
  void DestroyAll();  // teardown: every object, with OnDisable/OnDestroy

  const ChildList& roots() const { return _roots; }
  // Creation order; slots of destroyed components read nullptr until the end of the frame.
  const std::vector<Component*>& components() const { return _components; }
  // Live colliders in no set order (hit tests order what they find themselves).
  const std::vector<Collider2D*>& colliders() const { return _colliders; }
  size_t objectCount() const { return _object_count; }

  // --- scheduler side -----------------------------------------------------------------------
  void RunStarts();
  // Starts only what was queued since `mark` (a `startQueueMark()`), the rest left for the next
  // frame: what a scene load builds starts in the frame of the load.
  size_t startQueueMark() const { return _start_queue.size(); }
  void RunStartsSince(size_t mark);
  void RunUpdates();
  void RunLateUpdates();
  void FlushDestroys();  // end of frame
  void BroadcastPause(bool paused);

  // Lifecycle refresh after an activity change (SetActive, SetParent, SetEnabled, Attach).
  void RefreshSubtree(SceneObject* obj);
  void RefreshComponent(Component* c);
  // While held, added components wait (templates build a whole tree, read properties, then
  // awaken it).
  void HoldLifecycle() { ++_hold; }
  void ReleaseLifecycle(SceneObject* builtRoot);

  uint64_t NextSerial() { return ++_serial; }
  // The pools of what objects bring with them (Rooms.h: components, life tokens, routine
  // states and frames).
  Rooms& rooms() { return _rooms; }
  bool IsDestroyPending(const SceneObject* obj) const;

 private:
  friend class SceneObject;
  void AddComponentSlot(Component* c);
  void RemoveComponentSlot(Component* c);
  void StartEach(std::vector<ObjRef<Component>>& due);
  template <class F>
  void RunFramePass(uint8_t pass, const char* what, F call);
  void DestroyNow(SceneObject* obj);
  // Calls f on each component still at its listed place in _components, fetching ahead.
  template <class F>
  void ForEachListed(const std::vector<uint32_t>& slots, F f);
  // While one lives, _components keeps its places (destroyed ones read null).
  class DestroyPass {
   public:
    explicit DestroyPass(World& world) : _world(world) { ++_world._destroy_passes; }
    ~DestroyPass() { --_world._destroy_passes; }
    DestroyPass(const DestroyPass&) = delete;
    DestroyPass& operator=(const DestroyPass&) = delete;

   private:
    World& _world;
  };
  void DestroyComponentNow(Component* c);
  // Takes an object about to be freed out of its sibling list (its transforms are not marked:
  // nothing reads them again).
  void Detach(SceneObject* obj);
  // Starts fetching what a pass over `objects` (forward or backward, now at index i) reads of
  // the objects ahead, in stages: each stage reads what the one before fetched, so that the
  // object, its component list, its components and their tokens have arrived when it gets
  // there. A subtree of thousands does not fit the caches.
  static void FetchAhead(const std::vector<SceneObject*>& objects, size_t i, bool forward);
  // Frees the subtree without callbacks, children before their parents; `scratch` (empty) is
  // reused for the list of its objects.
  void FreeSubtree(SceneObject* obj, std::vector<SceneObject*>& scratch);
  // Frees the objects of a collected subtree (parents before children) from the last one.
  void FreeCollected(const std::vector<SceneObject*>& subtree);

  // Declared first so that they go last: objects live in _object_slots and are owned through
  // the tree (a root or a child is freed only by FreeSubtree); their components and tokens
  // come from _rooms.
  Rooms _rooms;
  SlotPool<SceneObject> _object_slots;
  size_t _object_count = 0;
  ChildList _roots;
  std::vector<Component*> _components;
  // The components whose type overrides Update or LateUpdate, in creation order: the frame's
  // passes walk only these. Slots of destroyed ones read nullptr until the end of the frame.
  std::vector<Component*> _frame_components;
  bool _components_dirty = false;
  std::vector<ObjRef<Component>> _start_queue;
  std::vector<ObjRef<SceneObject>> _destroy_objects;
  std::vector<ObjRef<Component>> _destroy_components;
  // Emptied lists kept with their capacity for the next frame's passes and destroys: growing
  // a list of thousands each frame costs the allocator more than the work it holds.
  std::vector<ObjRef<Component>> _spare_components;
  std::vector<ObjRef<SceneObject>> _spare_objects;
  std::vector<SceneObject*> _spare_subtree;
  std::vector<uint32_t> _spare_slots;
  int _destroy_passes = 0;
  std::vector<Collider2D*> _colliders;
  uint64_t _next_id = 0;
  // Counts the changes to who is whose child: a destroy whose callbacks changed none frees the
  // subtree it collected before them.
  uint64_t _tree_changes = 0;
  uint64_t _serial = 0;
  int _hold = 0;
};

// --- the features' entry points (on the current Engine) ---------------------------------------

// A new active object at the end of parent's children (or a new root).
SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
// Deferred to the end of the frame; the subtree goes with it. Null is ignored.
void Destroy(SceneObject* obj);
void Destroy(Component* component);
void DestroyImmediate(SceneObject* obj);
void DestroyImmediate(Component* component);
// Keeps a root object (and its subtree) across scene loads.
void DontDestroyOnLoad(SceneObject* obj);
std::vector<SceneObject*> RootObjects();
// Root path ("Root/child/..."); a leading "/" is allowed. Only active objects, like a global
// lookup by name; nullptr when none.
SceneObject* FindObject(std::string_view path);

World* CurrentWorld();
// The current world; with none, logs that `what` needs an engine and returns null.
World* RequireWorld(const char* what);

// First live component of type T on an active object, enabled or not, in creation order.
template <class T>
T* FindObjectOfType() {
  World* w = CurrentWorld();
  if (!w) return nullptr;
  for (Component* c : w->components())
    if (c && c->gameObject()->activeInHierarchy())
      if (auto* t = dynamic_cast<T*>(c)) return t;
  return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType() {
  std::vector<T*> out;
  World* w = CurrentWorld();
  if (!w) return out;
  for (Component* c : w->components())
    if (c && c->gameObject()->activeInHierarchy())
      if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  return out;
}

}  // namespace engine

// Object and component lifetimes: creating, deferred and immediate destroys, lifecycle
// refreshes, the Start/Update/LateUpdate passes and pause notices.
#include "engine/scene/World.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <new>

#include "engine/Engine.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/io/Log.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {
namespace {

// Keeps the object tree and the flat component lists in step while lifecycle callbacks create,
// move and destroy things. RefreshComponent calls Awake and OnEnable and queues the component,
// RunStarts or RunStartsSince calls Start, and the frame passes then run it while it stays
// enabled. Deferred destroys wait in two queues until FlushDestroys, which uses the same
// DestroyNow and DestroyComponentNow as the immediate calls. A removed component leaves a null in
// _components and _frame_components, so places stay put until FlushDestroys closes the gaps. After
// a callback, the destroy and refresh code goes by ObjRef handles or slot numbers, since its
// target may be gone.
std::string TypeName(const Component& c) {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
  std::string out = (status == 0 && name) ? name : typeid(c).name();
  // __cxa_demangle allocates its result with malloc, so it goes back through free, which also
  // accepts the null of a failed call.
  std::free(name);
  return out;
}

// Runs one lifecycle call; an exception is logged and stops there, never crosses the frame.
template <class F>
void Guarded(Component* c, const char* what, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    LogError(std::string(what) + " of " + TypeName(*c) + " on \"" + c->gameObject()->Path() +
             "\" threw: " + e.what());
  } catch (...) {
    LogError(std::string(what) + " of " + TypeName(*c) + " on \"" + c->gameObject()->Path() +
             "\" threw");
  }
}

// Handles this far ahead of a pass are fetched into the cache (objects beyond the caches).
constexpr size_t kFetchAhead = 16;

// Calls f on each live target of the list in order, fetching the ones ahead.
template <class T, class F>
void ForEachLive(const std::vector<ObjRef<T>>& list, F f) {
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    if (i + kFetchAhead < n) list[i + kFetchAhead].Prefetch();
    // A handle reads null once its target is gone, so a callback for one entry may destroy a later
    // one.
    if (T* target = list[i].get()) f(target);
  }
}

// Drops the handles in order, fetching the tokens ahead (each drop writes its token).
template <class T>
void DropAll(std::vector<ObjRef<T>>& list) {
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    if (i + kFetchAhead < n) __builtin_prefetch(list[i + kFetchAhead].lifeTokenRef().get(), 1);
    list[i].reset();
  }
  list.clear();
}

// Lists parents before their children and appends to whatever `out` holds. A with children B and
// C, and D under B, gives A, B, D, C. FreeCollected relies on this order.
void CollectSubtree(SceneObject* obj, std::vector<SceneObject*>& out) {
  out.push_back(obj);
  const ChildList& children = obj->children();
  for (size_t i = 0; i < children.size(); ++i) {
    if (i + kFetchAhead < children.size())
      __builtin_prefetch(&children[i + kFetchAhead]->children());
    CollectSubtree(children[i], out);
  }
}

// A list lent by one of the world's spares for one pass, handed back empty with its capacity.
// A pass nested inside another (a destroy from a callback) finds the spare taken and grows a
// list of its own.
template <class List>
class Borrowed {
 public:
  explicit Borrowed(List& spare) : _spare(spare), _list(std::move(spare)) { _list.clear(); }
  ~Borrowed() {
    _list.clear();
    // A nested borrow ends first and has already put its own list in the spare; this move replaces
    // it with the outer one.
    _spare = std::move(_list);
  }
  Borrowed(const Borrowed&) = delete;
  Borrowed& operator=(const Borrowed&) = delete;
  List& operator*() { return _list; }
  List* operator->() { return &_list; }

 private:
  List& _spare;
  List _list;
};

// Does nothing when no Engine is current, so a destroy can still run to its end.
void StopRoutinesOf(Component* c) {
  if (Engine* e = Engine::Current()) e->routines().StopAll(c);
}

}  // namespace

World::World() = default;

World::~World() {
  // Has to happen in the destructor's body: the callbacks use the lists and pools, which are
  // destroyed right after it.
  DestroyAll();
}

SceneObject* World::Create(std::string name, SceneObject* parent) {
  // The object is built inside a pool slot, so it must never be deleted: FreeCollected calls its
  // destructor and gives the slot back. Ids start at 1.
  auto* raw = new (_object_slots.Take()) SceneObject(*this, ++_next_id, std::move(name));
  ++_object_count;
  // Tells a DestroyNow whose callbacks are running that the subtree it collected may be out of
  // date.
  ++_tree_changes;
  raw->_parent = parent;
  (parent ? parent->_children : _roots).push_back(raw);
  raw->UpdateActiveInHierarchy();
  return raw;
}

// Walks up the parents, because a queued object takes its subtree along: a child of a queued
// parent is pending although its own flag is not set.
bool World::IsDestroyPending(const SceneObject* obj) const {
  for (const SceneObject* o = obj; o; o = o->_parent)
    if (o->_destroy_queued) return true;
  return false;
}

void World::Destroy(SceneObject* obj) {
  // The queued flag keeps a second call from adding the object twice. A dying object is already
  // inside DestroyNow.
  if (!obj || obj->_destroy_queued || obj->_dying) return;
  obj->_destroy_queued = true;
  // Held as a handle, so an object that is destroyed immediately before the flush is skipped
  // there.
  _destroy_objects.emplace_back(obj);
}

void World::Destroy(Component* c) {
  if (!c || c->_destroy_queued) return;
  c->_destroy_queued = true;
  _destroy_components.emplace_back(c);
}

// Callbacks and freeing are done on return, so the caller's pointer is dead then. A call for an
// object whose destroy is already running, such as one from its own OnDestroy, returns at once.
void World::DestroyImmediate(SceneObject* obj) {
  if (!obj || obj->_dying) return;
  DestroyNow(obj);
}

void World::DestroyImmediate(Component* c) {
  if (!c) return;
  DestroyComponentNow(c);
}

void World::DestroyAll() {
  // OnDisable and OnDestroy may create new roots, so the teardown repeats, but at most 8 times in
  // case each pass makes more.
  for (int pass = 0; pass < 8 && !_roots.empty(); ++pass) {
    // Works on a copy of handles, as each destroy takes a root out of _roots and its callbacks may
    // remove others.
    std::vector<ObjRef<SceneObject>> roots(_roots.begin(), _roots.end());
    for (auto& r : roots)
      if (SceneObject* o = r.get(); o && !o->_dying) DestroyNow(o);
  }
  if (!_roots.empty()) {
    LogError("World: objects kept being created while the world was torn down");
    std::vector<ObjRef<SceneObject>> rest(_roots.begin(), _roots.end());
    for (auto& r : rest)
      if (SceneObject* o = r.get()) {
        // What is left goes without OnDisable or OnDestroy, since those could create objects
        // again.
        Detach(o);
        Borrowed subtree(_spare_subtree);
        FreeSubtree(o, *subtree);
      }
  }
  _destroy_objects.clear();
  _destroy_components.clear();
  _start_queue.clear();
}

void World::Detach(SceneObject* obj) {
  // The sibling list is looked up while the object still has its parent link; clearing the link
  // first would lose where it hangs.
  obj->SiblingList().Remove(obj);
  obj->_parent = nullptr;
}

// Goes in phases over the whole subtree: mark, OnDisable for all, OnDestroy for all, then free.
// During the callbacks every object of the subtree still exists, and no OnDestroy comes before the
// OnDisable calls of the others.
void World::DestroyNow(SceneObject* obj) {
  Borrowed subtree(_spare_subtree);
  CollectSubtree(obj, *subtree);
  const uint64_t tree = _tree_changes;
  // A callback may destroy an ancestor of obj, which frees obj with it. The handle then reads null
  // and there is nothing left to do here.
  const ObjRef<SceneObject> self(obj);
  {
    // The components by their places in _components, which read null once a callback has
    // destroyed them: no handle (and no write to a token) per component.
    const DestroyPass pass(*this);
    Borrowed slots(_spare_slots);
    for (size_t i = 0; i < subtree->size(); ++i) {
      FetchAhead(*subtree, i, true);
      SceneObject* o = (*subtree)[i];
      // Set on the whole subtree before the first callback, so that destroy calls for these
      // objects return early and RefreshComponent does not wake or enable their components again.
      o->_dying = true;
      for (auto& c : o->_components) slots->push_back(c->_slot);
    }
    ForEachListed(*slots, [](Component* c) {
      if (!c->_enable_called) return;
      // Cleared before the call, so a nested destroy of the same component does not send OnDisable
      // twice. _awoken is treated the same way below.
      c->_enable_called = false;
      Guarded(c, "OnDisable", [c] { c->OnDisable(); });
    });
    ForEachListed(*slots, [](Component* c) {
      // A component that never got Awake gets no OnDestroy either.
      if (!c->_awoken) return;
      StopRoutinesOf(c);
      c->_awoken = false;
      Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
    });
  }
  if (!self) return;
  // Not counted in _tree_changes: it leaves everything below obj as it was, so the collected list
  // still holds.
  Detach(obj);
  // The subtree as it stands now goes (children added or moved during the callbacks too).
  if (_tree_changes != tree) {
    subtree->clear();
    CollectSubtree(obj, *subtree);
  }
  FreeCollected(*subtree);
}

// Looks each place up anew, as a callback may grow _components or null an entry. With slots 4 and
// 7, if the call for 4 destroys the component at 7, that place reads null and is passed over.
template <class F>
void World::ForEachListed(const std::vector<uint32_t>& slots, F f) {
  const size_t n = slots.size();
  for (size_t i = 0; i < n; ++i) {
    if (i + kFetchAhead < n)
      if (Component* ahead = _components[slots[i + kFetchAhead]]) __builtin_prefetch(ahead);
    if (Component* c = _components[slots[i]]) f(c);
  }
}

void World::FreeSubtree(SceneObject* obj, std::vector<SceneObject*>& scratch) {
  CollectSubtree(obj, scratch);
  FreeCollected(scratch);
}

void World::FreeCollected(const std::vector<SceneObject*>& subtree) {
  // Counts from size - 1 down to 0 without the unsigned index wrapping. A, B, D, C is freed as C,
  // D, B, A, so children go before their parents.
  for (size_t i = subtree.size(); i-- > 0;) {
    FetchAhead(subtree, i, false);
    SceneObject* o = subtree[i];
    for (auto& c : o->_components) {
      // Stopped once more, because OnDestroy may have started new routines and components that
      // never awoke were not handled before.
      StopRoutinesOf(c.get());
      RemoveComponentSlot(c.get());
    }
    // The children were freed earlier in this loop, so the list holds dead pointers and is emptied
    // before the destructor runs.
    o->_children.clear();
    o->~SceneObject();
    _object_slots.Give(o);
    --_object_count;
  }
}

// The stages lie 8 objects apart (kFetchAhead / 2). Going forward at i = 0, object 32 itself is
// fetched, then the component list of 24, the components of 16 and the tokens of 8. Later stages
// read the objects ahead, so those must still be alive: call it only from loops that have not
// freed them yet.
void World::FetchAhead(const std::vector<SceneObject*>& objects, size_t i, bool forward) {
  constexpr size_t kStage = kFetchAhead / 2;
  auto ahead = [&](size_t stages) -> SceneObject* {
    const size_t d = stages * kStage;
    if (forward) return i + d < objects.size() ? objects[i + d] : nullptr;
    // Compared before subtracting, so the unsigned index cannot wrap near the start of the list.
    return i >= d ? objects[i - d] : nullptr;
  };
  if (SceneObject* o = ahead(4)) {
    __builtin_prefetch(o);
    __builtin_prefetch(&o->_components);
  }
  if (SceneObject* o = ahead(3)) __builtin_prefetch(o->_components.data());
  if (SceneObject* o = ahead(2))
    for (auto& c : o->_components) __builtin_prefetch(c.get());
  if (SceneObject* o = ahead(1))
    for (auto& c : o->_components) __builtin_prefetch(c->lifeToken().get());
}

void World::DestroyComponentNow(Component* c) {
  // Read now, because the component may be gone after a callback while its owner's list is still
  // needed.
  SceneObject* owner = c->_owner;
  ObjRef<Component> ref(c);
  if (c->_enable_called) {
    c->_enable_called = false;
    Guarded(c, "OnDisable", [c] { c->OnDisable(); });
  }
  // The callback may have destroyed the component itself; the nested call then did all the work.
  if (!ref) return;
  if (c->_awoken) {
    StopRoutinesOf(c);
    c->_awoken = false;
    Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
  }
  if (!ref) return;
  StopRoutinesOf(c);
  // Must come before the erase below, which lets go of the component while the world's lists still
  // point to it.
  RemoveComponentSlot(c);
  auto& list = owner->_components;
  // Searched only after the callbacks, since they may have added or removed components of the same
  // owner.
  auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
}

void World::AddComponentSlot(Component* c) {
  c->_slot = static_cast<uint32_t>(_components.size());
  _components.push_back(c);
  // _passes holds the bits that RunFramePass tests; a component with none of them stays out of the
  // frame list.
  if (c->_passes != 0) {
    c->_frame_slot = static_cast<uint32_t>(_frame_components.size());
    _frame_components.push_back(c);
  }
  if (c->_collider) {
    auto* col = static_cast<Collider2D*>(c);
    col->_world_slot = _colliders.size();
    _colliders.push_back(col);
  }
}

void World::RemoveComponentSlot(Component* c) {
  // The place must still hold this very component, so removing one that has no place changes
  // nothing. It is set to null, not erased, because running passes and DestroyNow go by index.
  if (c->_slot < _components.size() && _components[c->_slot] == c) {
    _components[c->_slot] = nullptr;
    _components_dirty = true;
  }
  if (c->_frame_slot < _frame_components.size() && _frame_components[c->_frame_slot] == c) {
    _frame_components[c->_frame_slot] = nullptr;
    _components_dirty = true;
  }
  if (c->_collider) {
    auto* col = static_cast<Collider2D*>(c);
    const size_t at = col->_world_slot;
    if (at >= _colliders.size() || _colliders[at] != col) return;
    // The last one takes its place: a destroy costs O(1) however many colliders there are.
    if (at + 1 < _colliders.size()) {
      // With five colliders and the one at 1 removed, the collider at 4 moves to 1, its
      // _world_slot becomes 1 and the list shrinks to four.
      _colliders[at] = _colliders.back();
      _colliders[at]->_world_slot = at;
    }
    _colliders.pop_back();
  }
}

void World::FlushDestroys() {
  // Callbacks may queue further destroys; these are done in the next round of the same flush, up
  // to 16 rounds.
  for (int pass = 0; pass < 16 && (!_destroy_objects.empty() || !_destroy_components.empty());
       ++pass) {
    {
      Borrowed comps(_spare_components);
      // After the swap, new requests go into the emptied queue and not into the list being walked.
      comps->swap(_destroy_components);
      for (auto& ref : *comps)
        if (Component* c = ref.get()) DestroyComponentNow(c);
    }
    Borrowed objs(_spare_objects);
    objs->swap(_destroy_objects);
    ForEachLive(*objs, [this](SceneObject* o) {
      if (!o->_dying) DestroyNow(o);
    });
    DropAll(*objs);
  }
  if (!_destroy_objects.empty() || !_destroy_components.empty())
    LogError("World: destroys kept queueing more destroys; the rest waits for the next frame");
  // Not while a destroy's callbacks run (from a frame stepped inside one): it finds its
  // components by their places.
  if (_components_dirty && _destroy_passes == 0) {
    // Closes the gaps in order, so creation order survives, then renumbers: A, null, B becomes A,
    // B and the _slot of B goes from 2 to 1.
    std::erase(_components, nullptr);
    for (size_t i = 0; i < _components.size(); ++i)
      _components[i]->_slot = static_cast<uint32_t>(i);
    std::erase(_frame_components, nullptr);
    for (size_t i = 0; i < _frame_components.size(); ++i)
      _frame_components[i]->_frame_slot = static_cast<uint32_t>(i);
    _components_dirty = false;
  }
}

void World::RefreshSubtree(SceneObject* obj) {
  obj->UpdateActiveInHierarchy();
  // While held, the active flags are already up to date but no callback runs; ReleaseLifecycle
  // catches up.
  if (_hold > 0) return;
  std::vector<SceneObject*> subtree;
  CollectSubtree(obj, subtree);
  // Handles, because the callbacks of one component may destroy others in the list.
  std::vector<ObjRef<Component>> comps;
  for (SceneObject* o : subtree)
    for (auto& c : o->_components) comps.emplace_back(c.get());
  for (auto& ref : comps)
    if (Component* c = ref.get()) RefreshComponent(c);
}

void World::RefreshComponent(Component* c) {
  if (_hold > 0) return;
  ObjRef<Component> ref(c);
  // Callbacks may flip the state again; settle it (a few rounds at most).
  for (int round = 0; round < 4 && ref; ++round) {
    SceneObject* o = c->_owner;
    if (!o || o->_dying) return;
    bool active = o->_active_in_hierarchy;
    // Does not look at _enabled: a disabled component still gets Awake when its object is active.
    if (active && !c->_awoken) {
      c->_awoken = true;
      Guarded(c, "Awake", [c] { c->Awake(); });
      continue;
    }
    bool want = active && c->_enabled && c->_awoken;
    // Only an inactive object stops routines; disabling just the component leaves them running.
    if (!active) StopRoutinesOf(c);
    if (want && !c->_started && !c->_start_queued) {
      c->_start_queued = true;
      _start_queue.emplace_back(c);
    }
    if (want == c->_enable_called) return;
    // Set before the callback, so a refresh from inside it compares against the new state and does
    // not send the same call again.
    c->_enable_called = want;
    if (want)
      Guarded(c, "OnEnable", [c] { c->OnEnable(); });
    else
      Guarded(c, "OnDisable", [c] { c->OnDisable(); });
  }
}

void World::ReleaseLifecycle(SceneObject* builtRoot) {
  if (_hold > 0) --_hold;
  // Holds nest, and only the last release refreshes. The root passed there has to cover everything
  // built meanwhile.
  if (_hold == 0 && builtRoot) RefreshSubtree(builtRoot);
}

void World::RunStarts() {
  Borrowed due(_spare_components);
  // What a Start call queues lands in the emptied queue and waits for the next run.
  due->swap(_start_queue);
  StartEach(*due);
}

void World::RunStartsSince(size_t mark) {
  // Nothing was queued since the mark, or the queue has been drained below it.
  if (mark >= _start_queue.size()) return;
  Borrowed due(_spare_components);
  const auto first = _start_queue.begin() + static_cast<std::ptrdiff_t>(mark);
  // With five entries and a mark of 3, entries 3 and 4 are moved out and started, while 0 to 2
  // stay queued.
  due->assign(std::make_move_iterator(first), std::make_move_iterator(_start_queue.end()));
  _start_queue.erase(first, _start_queue.end());
  StartEach(*due);
}

void World::StartEach(std::vector<ObjRef<Component>>& due) {
  for (auto& ref : due) {
    Component* c = ref.get();
    if (!c) continue;
    // Cleared even if Start is not called now: a component disabled meanwhile can be queued again
    // when it is next enabled.
    c->_start_queued = false;
    if (c->_started || !c->_enable_called) continue;
    c->_started = true;
    Guarded(c, "Start", [c] { c->Start(); });
  }
}

template <class F>
void World::RunFramePass(uint8_t pass, const char* what, F call) {
  // The count is taken once, so components added during the pass wait for the next one.
  const size_t n = _frame_components.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = _frame_components[i];
    if (c && (c->_passes & pass) && c->_started && c->_enable_called)
      Guarded(c, what, [c, &call] { call(c); });
  }
}

void World::RunUpdates() {
  RunFramePass(Component::kUpdatePass, "Update", [](Component* c) { c->Update(); });
}

void World::RunLateUpdates() {
  RunFramePass(Component::kLateUpdatePass, "LateUpdate", [](Component* c) { c->LateUpdate(); });
}

void World::BroadcastPause(bool paused) {
  std::vector<ObjRef<Component>> comps;
  for (Component* c : _components)
    if (c && c->_awoken) comps.emplace_back(c);
  for (auto& ref : comps)
    if (Component* c = ref.get())
      Guarded(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
}

// --- free functions ----------------------------------------------------------------------------

World* CurrentWorld() {
  Engine* e = Engine::Current();
  return e ? &e->world() : nullptr;
}

World* RequireWorld(const char* what) {
  World* w = CurrentWorld();
  if (!w) LogError(std::string(what) + ": no Engine");
  return w;
}

SceneObject* CreateObject(std::string name, SceneObject* parent) {
  World* w = RequireWorld("CreateObject");
  return w ? w->Create(std::move(name), parent) : nullptr;
}

void Destroy(SceneObject* obj) {
  if (World* w = RequireWorld("Destroy")) w->Destroy(obj);
}
void Destroy(Component* component) {
  if (World* w = RequireWorld("Destroy")) w->Destroy(component);
}
void DestroyImmediate(SceneObject* obj) {
  if (World* w = RequireWorld("DestroyImmediate")) w->DestroyImmediate(obj);
}
void DestroyImmediate(Component* component) {
  if (World* w = RequireWorld("DestroyImmediate")) w->DestroyImmediate(component);
}

void DontDestroyOnLoad(SceneObject* obj) {
  if (!obj) return;
  if (obj->parent()) {
    LogWarning("DontDestroyOnLoad: \"" + obj->Path() + "\" is not a root object; ignored");
    return;
  }
  obj->_dont_destroy_on_load = true;
}

std::vector<SceneObject*> RootObjects() {
  World* w = CurrentWorld();
  if (!w) return {};
  return w->roots();
}

SceneObject* FindObject(std::string_view path) {
  World* w = CurrentWorld();
  if (!w) return nullptr;
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  // "/Canvas/Panel/Button" gives first "Canvas" and rest "Panel/Button". Without a slash, substr
  // up to npos takes the whole path.
  std::string_view first = path.substr(0, slash);
  std::string_view rest =
      slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (SceneObject* root : w->roots()) {
    if (root->name() != first) continue;
    SceneObject* found = root->Find(rest);
    // Several roots may share a name, so a missing or inactive match moves on to the next root.
    if (found && found->activeInHierarchy()) return found;
  }
  return nullptr;
}

}  // namespace engine

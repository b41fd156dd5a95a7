// Component enabling and starting, stopping and checking the routines it owns.
#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/io/Log.h"
#include "engine/scene/Rooms.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

// Routine states hold a pointer to their owner, so the scheduler is told before this memory goes.
// With no current engine there is no scheduler to tell.
Component::~Component() {
  if (Engine* e = Engine::Current()) e->routines().Release(this);
}

void* Component::operator new(std::size_t bytes) {
  return TakeRoom(bytes);
}

void Component::operator delete(void* component) noexcept {
  GiveRoom(component);
}

// An unchanged value returns early, so the world is refreshed only on a real change. Before the
// component has an owner, only the flag is stored.
void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (_owner) _owner->_world.RefreshComponent(this);
}

// Works only once the component is attached: _size is 0 until then, so the range check below drops
// every field.
void Component::NoteBoundField(const RefField& ref) {
  if (!ref.field || !ref.remap) return;
  // The cast to void gives the start of the most derived object, wherever Component sits inside
  // it. RemapBoundFields must measure from the same point.
  const char* self = static_cast<const char*>(dynamic_cast<const void*>(this));
  const std::ptrdiff_t offset = static_cast<const char*>(ref.field) - self;
  // A part bound into memory the component only points at is not copied with it.
  if (offset < 0 || offset >= static_cast<std::ptrdiff_t>(_size)) return;
  // Copies share this list through the copy constructor, so a field noted later on one of them
  // applies to all that share it.
  if (!_bound_fields) _bound_fields = std::make_shared<std::vector<BoundField>>();
  _bound_fields->push_back(BoundField{offset, ref.remap});
}

void Component::RemapBoundFields(const CopyMap& copies) {
  if (!_bound_fields) return;
  char* self = static_cast<char*>(dynamic_cast<void*>(this));
  for (const BoundField& f : *_bound_fields) f.remap(self + f.offset, copies);
}

bool Component::isActiveAndEnabled() const {
  return _enabled && _owner && _owner->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
  Engine* e = Engine::Current();
  if (!e) {
    LogError("StartRoutine: no Engine");
    return {};
  }
  // The scheduler is reached only with an active owner. The message below also covers a component
  // with no owner, shown as "?".
  if (!_owner || !_owner->activeInHierarchy()) {
    LogError("StartRoutine \"" + name + "\": the object \"" +
             (_owner ? _owner->Path() : std::string("?")) + "\" is inactive");
    return {};
  }
  return e->routines().Start(this, std::move(routine), std::move(name));
}

void Component::StopRoutine(std::string_view name) {
  if (Engine* e = Engine::Current()) e->routines().StopNamed(this, name);
}

void Component::StopRoutine(const RoutineHandle& handle) {
  // lock() yields nothing once the state is gone, and otherwise keeps it alive during Stop. The
  // owner test makes a handle from another component do nothing here.
  if (auto state = handle.state().lock(); state && state->owner == this)
    Engine::Current()->routines().Stop(state);
}

void Component::StopAllRoutines() {
  if (Engine* e = Engine::Current()) e->routines().StopAll(this);
}

bool Component::IsRoutineRunning(std::string_view name) const {
  Engine* e = Engine::Current();
  return e && e->routines().IsRunning(this, name);
}

}  // namespace engine

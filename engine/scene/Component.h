// The base of every behaviour on a scene object: lifecycle calls, enabling, template
// properties, messages and routines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

namespace engine {

class SceneObject;
class PropertyReader;
class RoutineScheduler;
struct RoutineState;
struct MessageArg;

// Behaviour attached to a SceneObject. Lifecycle, as the frame scheduler calls it:
// - Awake, then OnEnable, when added to an object active in the hierarchy, or when the object
//   first becomes active (Awake once; OnEnable only while enabled);
// - Start once, before the first Update of an enabled component on an active object; a
//   component added during a frame gets its Start at the start of the next frame;
// - Update every frame, LateUpdate after every Update and routine of the frame;
// - OnDisable when it or its object stops being enabled/active, and before OnDestroy;
// - OnDestroy when it or its object is destroyed (only if it was ever awake).
// Routines started on it stop when its object is deactivated or it is destroyed.
class Component : public Tracked {
 public:
  // Which per-frame passes a type takes part in (bits), from whether it overrides Update and
  // LateUpdate: the passes walk only the components that do.
  enum Pass : uint8_t { kUpdatePass = 1, kLateUpdatePass = 2 };
  template <class T>
  static constexpr uint8_t PassesOf();

  Component() = default;
  Component& operator=(const Component&) = delete;
  ~Component() override;
  // Components of every type come from the current world's rooms (Rooms.h).
  static void* operator new(std::size_t bytes);
  static void operator delete(void* component) noexcept;

  SceneObject* gameObject() const { return _owner; }
  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  // Serial number of creation, increasing over the run (ties in hit tests and sorting).
  uint64_t serial() const { return _serial; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  // Reads the component's own properties from a template, before Awake. The default reads
  // nothing; report bad values through reader.Error.
  virtual void ReadProperties(const PropertyReader& /*reader*/) {}
  // The template builder notes each reference field it bound, so that a copy of the object
  // (Instantiate(object)) points the copied fields at the copies of their targets. A field
  // outside the component's own bytes is not noted.
  void NoteBoundField(const RefField& ref);
  // Points the noted fields at the copies of their targets; the others keep their targets.
  void RemapBoundFields(const CopyMap& copies);
  // Named call (SendMessage, animation events). True when handled.
  virtual bool OnMessage(std::string_view /*method*/, const MessageArg& /*arg*/) { return false; }

  // The first step runs at once. Refused (logged, empty handle) when the object is inactive.
  RoutineHandle StartRoutine(Routine routine, std::string name = "");
  // Stops every routine of this component started with that name.
  void StopRoutine(std::string_view name);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();
  bool IsRoutineRunning(std::string_view name) const;

 protected:
  // Copies made by Instantiate(object): the derived copy constructor copies the fields, this
  // one only the enabled flag; the copy is attached and awoken like a new component.
  Component(const Component& other)
      : Tracked(other), _bound_fields(other._bound_fields), _enabled(other._enabled) {}

 private:
  friend class SceneObject;
  friend class World;
  friend class RoutineScheduler;
  friend class Collider2D;
  using Cloner = std::unique_ptr<Component> (*)(const Component&);
  struct BoundField {
    std::ptrdiff_t offset;  // from the start of the whole object
    void (*remap)(void* field, const CopyMap& copies);
  };

  SceneObject* _owner = nullptr;
  Cloner _cloner = nullptr;
  uint64_t _serial = 0;
  uint32_t _slot = 0;        // index in the world's component list
  uint32_t _frame_slot = 0;  // index in the world's list of Update/LateUpdate takers
  uint32_t _size = 0;        // bytes of the whole object, set when attached
  // Shared with the copies, which have the same layout.
  std::shared_ptr<std::vector<BoundField>> _bound_fields;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enable_called = false;  // between OnEnable and OnDisable
  bool _start_queued = false;
  bool _destroy_queued = false;
  bool _collider = false;  // a Collider2D (set by its constructors), listed by the world
  uint8_t _passes = 0;     // Pass bits, set when attached
  // Its routines in start order, linked through their states (RoutineScheduler).
  RoutineState* _first_routine = nullptr;
  RoutineState* _last_routine = nullptr;
};

namespace detail {
// True while T keeps Component's own (empty) Update or LateUpdate: neither T nor a base between
// declares one. A declaration the check cannot name (private, overloaded) counts as an
// override, so such a type is never skipped.
template <class T>
constexpr bool kKeepsUpdate = requires {
  requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
};
template <class T>
constexpr bool kKeepsLateUpdate = requires {
  requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
};
}  // namespace detail

template <class T>
constexpr uint8_t Component::PassesOf() {
  return (detail::kKeepsUpdate<T> ? 0 : kUpdatePass) |
         (detail::kKeepsLateUpdate<T> ? 0 : kLateUpdatePass);
}

}  // namespace engine

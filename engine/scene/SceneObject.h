// A node of the scene tree: activity, parent and children, 2D transform with z, layer and its
// components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/ChildList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/Rooms.h"

namespace engine {

class World;

// An argument of SendMessage: the receiving method reads what it expects.
struct MessageArg {
  std::string text;
  double number = 0.0;
  class SceneObject* object = nullptr;
};

// A node of the scene tree: name, active flag, parent and ordered children, a 2D transform
// with z (z orders drawing and hit tests), a render layer and components. Created and
// destroyed through World.h (CreateObject, Destroy); the Engine owns every object.
class SceneObject : public Tracked {
 public:
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject() override;

  const std::string& name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  // Stable id for logs and maps (never reused within a run).
  uint64_t id() const { return _id; }

  // --- activity -----------------------------------------------------------------------------
  bool activeSelf() const { return _active_self; }
  bool activeInHierarchy() const { return _active_in_hierarchy; }
  // Calls OnEnable/OnDisable (and Awake on first activation) on the subtree's components.
  void SetActive(bool active);
  // Destroy() was called on it or an ancestor this frame; it goes at the end of the frame.
  bool isDestroyPending() const;
  bool dontDestroyOnLoad() const { return _dont_destroy_on_load; }

  // --- hierarchy ----------------------------------------------------------------------------
  SceneObject* parent() const { return _parent; }
  SceneObject* root();
  int childCount() const { return static_cast<int>(_children.size()); }
  // nullptr (logged) when out of range.
  SceneObject* GetChild(int index) const;
  const ChildList& children() const { return _children; }
  // worldPositionStays keeps the world position, rotation and scale; false keeps the local ones.
  // nullptr makes it a root object. Refuses (logged) to parent an object under itself.
  void SetParent(SceneObject* parent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const SceneObject* ancestor) const;  // true for itself too
  // Destroys every child at the end of the frame.
  void DestroyChildren();

  // Slash path of direct children, first exact name per segment; an empty segment stays on
  // the current object, so "" and "/" are the object itself. Inactive children are found too.
  SceneObject* Find(std::string_view path) const;
  // First descendant with that exact name: all direct children first, then each child's
  // subtree in order. Inactive objects are found too.
  SceneObject* FindDeep(std::string_view name) const;
  // Slash path from a root ("Root/child"), for logs.
  std::string Path() const;

  // --- transform (2D with z; rotation about z in degrees) -------------------------------------
  // World values are kept until this object's or an ancestor's local values change.
  Vec3 localPosition() const { return _local_position; }
  void SetLocalPosition(Vec3 p) {
    _local_position = p;
    TransformChanged();
  }
  Vec3 localScale() const { return _local_scale; }
  void SetLocalScale(Vec3 s) {
    _local_scale = s;
    TransformChanged();
  }
  float localEulerZ() const { return _local_euler_z; }
  void SetLocalEulerZ(float degrees) {
    _local_euler_z = degrees;
    TransformChanged();
  }

  Vec3 position() const;  // world
  void SetWorldPosition(Vec3 world);
  Vec3 lossyScale() const;  // product of the scales up the chain
  float eulerZ() const;     // world rotation in degrees, 0..360
  void SetWorldEulerZ(float degrees);
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // --- layer --------------------------------------------------------------------------------
  int layer() const { return _layer; }
  void SetLayer(int layer);  // 0..31, else logged and ignored
  // Sets the layer on the whole subtree; objects on skipLayer (and their subtrees) keep theirs.
  void SetLayerRecursively(int layer, int skipLayer = -1);

  // --- components ---------------------------------------------------------------------------
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "T must derive from engine::Component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c), &CloneAs<T>, Component::PassesOf<T>(), sizeof(T));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // Exactly T, not a subclass.
  template <class T>
  T* GetComponentExact() const {
    for (const auto& c : _components) {
      const Component& component = *c;  // typeid of a plain reference: no side effect
      if (typeid(component) == typeid(T)) return static_cast<T*>(c.get());
    }
    return nullptr;
  }
  template <class T>
  T* GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return t;
    return AddComponent<T>();
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Self first, then the subtree depth-first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !_active_in_hierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (SceneObject* child : _children)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // Self, then the ancestors.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const SceneObject* o = this; o; o = o->_parent) {
      if (!includeInactive && !o->_active_in_hierarchy) continue;
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  // Adds a copy of another object's component (its copy constructor); nullptr (logged) when
  // its type cannot be copied.
  Component* AddComponentCopy(const Component& original);
  int componentCount() const { return static_cast<int>(_components.size()); }
  Component* GetComponentAt(int index) const;

  // Calls OnMessage(method, arg) on every component of an active object; true when one of
  // them handled it.
  bool SendMessage(std::string_view method, const MessageArg& arg = {});

 private:
  friend class World;
  friend class Component;
  friend void DontDestroyOnLoad(SceneObject* obj);
  using Cloner = std::unique_ptr<Component> (*)(const Component&);

  SceneObject(World& world, uint64_t id, std::string name);

  template <class T>
  static std::unique_ptr<Component> CloneAs(const Component& c) {
    if constexpr (std::is_copy_constructible_v<T>) {
      return std::make_unique<T>(static_cast<const T&>(c));
    } else {
      return nullptr;
    }
  }
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_active_in_hierarchy) return;
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (SceneObject* child : _children) child->CollectInChildren(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> c, Cloner cloner, uint8_t passes, std::size_t size);
  void UpdateActiveInHierarchy();
  ChildList& SiblingList();

  // World affine: x' = a*x + c*y + tx, y' = b*x + d*y + ty, z' = z*sz + tz; with the world
  // scale and rotation, which compose the local ones without the rotation's cross terms.
  struct WorldTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, sz = 1, tz = 0;
    Vec3 scale{1.0f, 1.0f, 1.0f};
    float euler_sum = 0.0f;  // degrees, before wrapping into 0..360
    float euler = 0.0f;
  };
  const WorldTransform& worldTransform() const;
  // Marks the subtree's world transforms stale. A stale object's descendants are all stale,
  // so the walk stops at the first stale one.
  void TransformChanged() {
    if (!_transform_stale) MarkSubtreeStale();
  }
  void MarkSubtreeStale();

  World& _world;
  uint64_t _id;
  std::string _name;
  std::string _tag = "Untagged";
  bool _active_self = true;
  bool _active_in_hierarchy = true;
  bool _dont_destroy_on_load = false;
  bool _destroy_queued = false;
  bool _dying = false;  // inside its destruction
  SceneObject* _parent = nullptr;
  ChildList _children;
  // Beside the local values: a setter reads it, and each moving object is set every frame.
  mutable bool _transform_stale = true;
  Vec3 _local_position;
  Vec3 _local_scale{1.0f, 1.0f, 1.0f};
  float _local_euler_z = 0.0f;
  mutable WorldTransform _world_transform;
  int _layer = 0;
  std::vector<std::unique_ptr<Component>, RoomAllocator<std::unique_ptr<Component>>> _components;
};

}  // namespace engine

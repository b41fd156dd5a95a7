// Scene objects: cached world transforms, activation, reparenting and sibling order, path
// look-ups, layers, messages and attaching components.
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Local affine of an object: x' = a*x + c*y + tx, y' = b*x + d*y + ty, z' = z*sz + tz.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, sz = 1, tz = 0;
};

// Scales first, then rotates, then moves. With eulerZ 90 and scale (2, 1, 1), a is about 0 and b
// is 2, so the point (1, 0) lands at pos + (0, 2).
Affine Local(Vec3 pos, Vec3 scale, float eulerZ) {
  float r = eulerZ * kDeg2Rad;
  float cs = std::cos(r), sn = std::sin(r);
  Affine m;
  m.a = cs * scale.x;
  m.b = sn * scale.x;
  m.c = -sn * scale.y;
  m.d = cs * scale.y;
  m.tx = pos.x;
  m.ty = pos.y;
  m.sz = scale.z;
  m.tz = pos.z;
  return m;
}

// fmod keeps the sign of its input, hence the added turn: -90 becomes 270, and 450 becomes 90.
float Normalize360(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0.0f) r += 360.0f;
  return r;
}

float SafeDiv(float a, float b) {
  return b == 0.0f ? 0.0f : a / b;
}

}  // namespace

SceneObject::SceneObject(World& world, uint64_t id, std::string name)
    : _world(world), _id(id), _name(std::move(name)) {}

// Computed on demand: a stale object first brings its parent up to date through the recursion,
// then composes its own local values on top. So an object whose cache is fresh has fresh
// ancestors, which MarkSubtreeStale relies on.
const SceneObject::WorldTransform& SceneObject::worldTransform() const {
  if (!_transform_stale) return _world_transform;
  const Affine l = Local(_local_position, _local_scale, _local_euler_z);
  WorldTransform& w = _world_transform;
  if (!_parent) {
    w = WorldTransform{l.a, l.b, l.c, l.d, l.tx, l.ty, l.sz, l.tz, _local_scale, _local_euler_z};
  } else {
    // Parent matrix times local matrix. The scale is only a per-axis product that ignores
    // rotation, and euler_sum stays unwrapped: 350 over 20 sums to 370, while euler reads 10.
    const WorldTransform& p = _parent->worldTransform();
    w.a = p.a * l.a + p.c * l.b;
    w.b = p.b * l.a + p.d * l.b;
    w.c = p.a * l.c + p.c * l.d;
    w.d = p.b * l.c + p.d * l.d;
    w.tx = p.a * l.tx + p.c * l.ty + p.tx;
    w.ty = p.b * l.tx + p.d * l.ty + p.ty;
    w.sz = p.sz * l.sz;
    w.tz = p.sz * l.tz + p.tz;
    w.scale = _local_scale.Scaled(p.scale);
    w.euler_sum = _local_euler_z + p.euler_sum;
  }
  w.euler = Normalize360(w.euler_sum);
  _transform_stale = false;
  return w;
}

// A child that is already stale has a wholly stale subtree, since reading any descendant would
// have refreshed it too, so the walk stops there. Code that changes a local value or the parent
// must come through here, or descendants keep old world values.
void SceneObject::MarkSubtreeStale() {
  _transform_stale = true;
  for (SceneObject* child : _children)
    if (!child->_transform_stale) child->MarkSubtreeStale();
}

// Popping from the back fixes the order, last component in the list first, which the vector's own
// destructor doesn't promise.
SceneObject::~SceneObject() {
  // Handles to the object read null while its components go.
  MarkDead();
  while (!_components.empty()) _components.pop_back();
}

bool SceneObject::isDestroyPending() const {
  return _world.IsDestroyPending(this);
}

void SceneObject::SetActive(bool active) {
  if (_active_self == active) return;
  _active_self = active;
  _world.RefreshSubtree(this);
}

// Reads the parent's stored result, so that must be current before the call; each object is
// settled before its children read it.
void SceneObject::UpdateActiveInHierarchy() {
  _active_in_hierarchy = _active_self && (!_parent || _parent->_active_in_hierarchy);
  for (SceneObject* child : _children) child->UpdateActiveInHierarchy();
}

SceneObject* SceneObject::root() {
  SceneObject* o = this;
  while (o->_parent) o = o->_parent;
  return o;
}

SceneObject* SceneObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    LogError("SceneObject::GetChild: index " + std::to_string(index) + " out of range on \"" +
             _name + "\" (" + std::to_string(childCount()) + " children)");
    return nullptr;
  }
  return _children[static_cast<size_t>(index)];
}

// Depends on the current _parent, so SetParent calls it once before changing the parent, to leave
// the old list, and once after, to join the new one.
ChildList& SceneObject::SiblingList() {
  return _parent ? _parent->_children : _world._roots;
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
  for (const SceneObject* o = this; o; o = o->_parent)
    if (o == ancestor) return true;
  return false;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  // IsChildOf counts the object itself, so this refuses both a cycle and making an object its own
  // parent.
  if (parent && parent->IsChildOf(this)) {
    LogError("SceneObject::SetParent: \"" + parent->_name + "\" is inside \"" + _name + "\"");
    return;
  }
  Vec3 world_pos, world_scale;
  float world_rot = 0.0f;
  // Read while the old parent is still linked, because the world values derive from it. Without
  // worldPositionStays the local values are kept and the object moves with its new parent.
  if (worldPositionStays) {
    world_pos = position();
    world_scale = lossyScale();
    world_rot = eulerZ();
  }
  SiblingList().Remove(this);
  _parent = parent;
  SiblingList().push_back(this);
  ++_world._tree_changes;
  if (worldPositionStays) {
    if (parent) {
      Vec3 ps = parent->lossyScale();
      // World scale 2 under a parent of scale 4 becomes local 0.5; an axis the parent scales to 0
      // gets 0. World rotation 10 under a parent at 350 becomes -340, wrapped to 20.
      _local_scale = {SafeDiv(world_scale.x, ps.x), SafeDiv(world_scale.y, ps.y),
                      SafeDiv(world_scale.z, ps.z)};
      _local_euler_z = Normalize360(world_rot - parent->eulerZ());
      _local_position = parent->InverseTransformPoint(world_pos);
    } else {
      _local_scale = world_scale;
      _local_euler_z = world_rot;
      _local_position = world_pos;
    }
  }
  MarkSubtreeStale();  // a new parent, or new local values under it
  _world.RefreshSubtree(this);
}

int SceneObject::GetSiblingIndex() const {
  return static_cast<int>(const_cast<SceneObject*>(this)->SiblingList().IndexOf(this));
}

void SceneObject::SetSiblingIndex(int index) {
  ChildList& list = SiblingList();
  // Removed first, so the index counts among the remaining siblings: moving A to 2 in A, B, C
  // gives B, C, A. A negative index means first.
  list.Remove(this);
  list.Insert(static_cast<size_t>(std::max(index, 0)), this);
}

void SceneObject::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(SiblingList().size()));
}

void SceneObject::DestroyChildren() {
  for (SceneObject* child : _children) _world.Destroy(child);
}

// Walks one segment at a time, taking the first child with that name and never backtracking to a
// later namesake. Empty segments are skipped, so "" gives this object and "a//b" equals "a/b"; a
// missing segment gives null.
SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* cur = this;
  while (cur) {
    size_t slash = path.find('/');
    std::string_view seg = path.substr(0, slash);
    if (!seg.empty()) {
      const SceneObject* next = nullptr;
      for (SceneObject* child : cur->_children)
        if (child->_name == seg) {
          next = child;
          break;
        }
      cur = next;
    }
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<SceneObject*>(cur);
}

// Direct children are checked before any deeper search, which then goes depth first: a deep match
// under the first child beats a shallower one under the second. The object itself is not
// considered.
SceneObject* SceneObject::FindDeep(std::string_view name) const {
  for (SceneObject* child : _children)
    if (child->_name == name) return child;
  for (SceneObject* child : _children)
    if (SceneObject* found = child->FindDeep(name)) return found;
  return nullptr;
}

std::string SceneObject::Path() const {
  std::string path = _name;
  for (const SceneObject* p = _parent; p; p = p->_parent) path = p->_name + "/" + path;
  return path;
}

Vec3 SceneObject::position() const {
  const WorldTransform& m = worldTransform();
  return {m.tx, m.ty, m.tz};
}

void SceneObject::SetWorldPosition(Vec3 world) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(world) : world);
}

Vec3 SceneObject::lossyScale() const {
  return worldTransform().scale;
}

float SceneObject::eulerZ() const {
  return worldTransform().euler;
}

// World 30 under a parent at 90 gives -60, stored as 300.
void SceneObject::SetWorldEulerZ(float degrees) {
  SetLocalEulerZ(Normalize360(degrees - (_parent ? _parent->eulerZ() : 0.0f)));
}

Vec3 SceneObject::TransformPoint(Vec3 p) const {
  const WorldTransform& m = worldTransform();
  return {m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty, p.z * m.sz + m.tz};
}

// Inverts the 2x2 part through its determinant. For an unrotated object at (10, 0) with scale 2,
// world x 14 gives 2 * 4 / 4 = 2. A zero scale has no inverse, so the result is the origin.
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
  const WorldTransform& m = worldTransform();
  float det = m.a * m.d - m.b * m.c;
  float x = world.x - m.tx, y = world.y - m.ty;
  if (det == 0.0f || m.sz == 0.0f) return {0, 0, 0};
  return {(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det, (world.z - m.tz) / m.sz};
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer >= Layers::kCount) {
    LogError("SceneObject::SetLayer: layer " + std::to_string(layer) + " out of range on \"" +
             _name + "\"");
    return;
  }
  _layer = layer;
}

void SceneObject::SetLayerRecursively(int layer, int skipLayer) {
  if (layer < 0 || layer >= Layers::kCount) {
    LogError("SceneObject::SetLayerRecursively: layer " + std::to_string(layer) +
             " out of range on \"" + _name + "\"");
    return;
  }
  // An object on skipLayer shields its whole subtree, not just itself; a negative skipLayer turns
  // this off.
  if (skipLayer >= 0 && _layer == skipLayer) return;
  _layer = layer;
  for (SceneObject* child : _children) child->SetLayerRecursively(layer, skipLayer);
}

Component* SceneObject::GetComponentAt(int index) const {
  if (index < 0 || index >= componentCount()) {
    LogError("SceneObject::GetComponentAt: index out of range on \"" + _name + "\"");
    return nullptr;
  }
  return _components[static_cast<size_t>(index)].get();
}

bool SceneObject::SendMessage(std::string_view method, const MessageArg& arg) {
  if (!_active_in_hierarchy) return false;
  // Weak handles are collected first because a handler may add or destroy components: destroyed
  // ones then read null and are passed over, and ones added meanwhile don't get this message.
  std::vector<ObjRef<Component>> targets;
  for (const auto& c : _components) targets.emplace_back(c.get());
  bool handled = false;
  // OnMessage stands left of the ||, so later components still get the message after one has
  // handled it.
  for (auto& ref : targets)
    if (Component* c = ref.get()) handled = c->OnMessage(method, arg) || handled;
  return handled;
}

// Copies through the cloner stored with the original, so the concrete type needn't be known here.
// The cloner is handed on to Attach, so the copy can itself be copied.
Component* SceneObject::AddComponentCopy(const Component& original) {
  std::unique_ptr<Component> copy = original._cloner ? original._cloner(original) : nullptr;
  if (!copy) {
    LogError("AddComponentCopy: a component of \"" + original.gameObject()->Path() +
             "\" cannot be copied; left out of \"" + _name + "\"");
    return nullptr;
  }
  Component* raw = copy.get();
  Attach(std::move(copy), original._cloner, original._passes, original._size);
  return raw;
}

// Owner, cloner, passes and serial are filled in, and the component is in the list, before the
// world hears of it. The raw pointer is taken before the move and stays valid when the vector
// grows, as only the unique_ptrs move.
void SceneObject::Attach(std::unique_ptr<Component> c, Cloner cloner, uint8_t passes,
                         std::size_t size) {
  Component* raw = c.get();
  raw->_owner = this;
  raw->_size = static_cast<uint32_t>(size);
  raw->_cloner = cloner;
  raw->_passes = passes;
  raw->_serial = _world.NextSerial();
  if (_components.empty()) _components.reserve(2);  // most objects have one or two
  _components.push_back(std::move(c));
  _world.AddComponentSlot(raw);
  _world.RefreshComponent(raw);
}

}  // namespace engine

// Template parts by child path: the objects and components a touch or window component names
// in its template properties.
#pragma once

#include <string>
#include <type_traits>

#include "engine/scene/SceneObject.h"

namespace ChildRef {

// The object at `path` below `root` (slash path); null for an empty path or none there.
inline engine::SceneObject* Object(const engine::SceneObject* root, const std::string& path) {
  return root && !path.empty() ? root->Find(path) : nullptr;
}

// A component of T on that object, or null.
template <class T>
T* Get(const engine::SceneObject* root, const std::string& path) {
  engine::SceneObject* o = Object(root, path);
  return o ? o->GetComponent<T>() : nullptr;
}

// Keeps `ref` unless the path names something.
template <class Ref>
void Resolve(Ref& ref, const engine::SceneObject* root, const std::string& path) {
  if (path.empty()) return;
  using T = std::remove_pointer_t<decltype(ref.get())>;
  if constexpr (std::is_same_v<T, engine::SceneObject>)
    ref = Object(root, path);
  else
    ref = Get<T>(root, path);
}

}  // namespace ChildRef

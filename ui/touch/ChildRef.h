// Template parts by child path: the objects and components a touch or window component names
// in its template properties.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/io/Log.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace ChildRef {

// The object at `path` below `root` (slash path), or from the top of the scene for a path
// starting with "/" (parts that lie outside the component's object); null for an empty path
// or none there.
inline engine::SceneObject* Object(const engine::SceneObject* root, const std::string& path) {
  if (path.empty()) return nullptr;
  if (path.front() == '/') return engine::FindObject(path);
  return root ? root->Find(path) : nullptr;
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

// Every path resolved in order; a path naming nothing is logged and left out.
template <class Ref>
void ResolveList(std::vector<Ref>& refs, const engine::SceneObject* root,
                 const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  refs.clear();
  for (const std::string& path : paths) {
    Ref ref;
    Resolve(ref, root, path);
    if (ref)
      refs.push_back(ref);
    else
      engine::LogError("\"" + path + "\" names nothing below \"" + (root ? root->Path() : "") +
                       "\"");
  }
}

}  // namespace ChildRef

#pragma once

// The scout templates' parts: a component on the object at a path below another.

#include <string_view>

#include "engine/scene/SceneObject.h"

template <class T>
T* ScoutPart(engine::SceneObject* obj, std::string_view path) {
  engine::SceneObject* found = obj ? obj->Find(path) : nullptr;
  return found ? found->GetComponent<T>() : nullptr;
}

#pragma once

// A pop-up that makes its own copy of its template: the copy and its window component, or,
// when the template gives none, the error logged under `who` and the copy destroyed.

#include <string>
#include <string_view>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

// `what` names the missing component in the log ("dialog", "window", "pop-up").
template <class T>
T* MakeWindow(const char* path, std::string_view who, std::string_view what,
              engine::SceneObject* parent = nullptr) {
  engine::SceneObject* obj = engine::Instantiate(path, parent);
  T* window = obj ? obj->GetComponent<T>() : nullptr;
  if (!window) {
    engine::LogError(std::string(who) + ": \"" + path + "\" gives no " + std::string(what));
    if (obj) engine::Destroy(obj);
  }
  return window;
}

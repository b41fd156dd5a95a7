// Whether a component is of a kind (a type or a type derived from it), answered once per
// concrete type: a dynamic_cast that fails walks the class tree comparing type names, and the
// frame asks it of every component for cameras, GUI behaviours and drawables.
#pragma once

#include <typeinfo>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace engine {

template <class T>
bool IsKindOf(const Component& c) {
  // Per thread: engines on other threads (tests) ask without a lock.
  thread_local std::unordered_map<const std::type_info*, bool> known;
  const std::type_info* type = &typeid(c);
  auto it = known.find(type);
  if (it == known.end()) it = known.emplace(type, dynamic_cast<const T*>(&c) != nullptr).first;
  return it->second;
}

}  // namespace engine

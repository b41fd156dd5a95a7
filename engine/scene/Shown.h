#pragma once

// Showing or hiding an object, or a component's object, that a template may lack.

#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"

namespace engine {

inline void SetShown(SceneObject* obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

template <class T>
void SetShown(T* part, bool shown) {
  if (part) part->gameObject()->SetActive(shown);
}

template <class T>
void SetShown(const ObjRef<T>& ref, bool shown) {
  SetShown(ref.get(), shown);
}

}  // namespace engine

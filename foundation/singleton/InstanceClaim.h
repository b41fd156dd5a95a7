// ClaimInstance, the first step both scene-component singleton bases take in Awake.

#pragma once

#include "engine/scene/ObjRef.h"

// What a component found when it claimed its class's one instance slot.
enum class InstanceClaim {
  // The slot was empty; the component now holds it.
  First,
  // The component already held it (Awake ran again).
  Same,
  // Another live component holds it; the caller destroys this one.
  Duplicate,
};

template <class T>
InstanceClaim ClaimInstance(engine::ObjRef<T>& instance, T* self) {
  if (!instance) {
    instance = self;
    return InstanceClaim::First;
  }
  return instance.get() == self ? InstanceClaim::Same : InstanceClaim::Duplicate;
}

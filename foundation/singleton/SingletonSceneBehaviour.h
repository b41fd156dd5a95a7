// SingletonSceneBehaviour<T>, the base for a component placed in a scene that must be the
// only one of its class while that scene lives.

#pragma once

// A scene component placed in a scene that is the one instance of its class while the scene
// lives. A derived class that overrides Awake calls this base's Awake first.

#include "engine/scene/Component.h"
#include "engine/io/Log.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/World.h"
#include "foundation/singleton/InstanceClaim.h"
#include "foundation/singleton/TypeName.h"

template <class T>
class SingletonSceneBehaviour : public engine::Component {
 public:
  // The instance, else a live component of T in the loaded scenes, else null (warned).
  static T* Instance() {
    if (T* existing = instance.get()) return existing;
    if (T* found = engine::FindObjectOfType<T>()) {
      instance = found;
      return found;
    }
    engine::LogWarning(FullTypeName<T>() + "is nothing");
    return nullptr;
  }
  static T* InstanceIfAny() { return instance.get(); }

  void Awake() override { CheckInstance(); }

 protected:
  // False when another component is the instance; this one is then destroyed silently.
  bool CheckInstance() {
    if (ClaimInstance(instance, static_cast<T*>(this)) != InstanceClaim::Duplicate) return true;
    engine::Destroy(this);
    return false;
  }

 private:
  static inline engine::ObjRef<T> instance;
};

// SingletonSceneBehaviour2<T>, the base for singleton components on their own "sys:" object
// that outlives scene loads, and the reset list of those objects.

#pragma once

// Scene-component singletons on a "sys:<ClassName>" object of their own, kept across scene
// loads and destroyed by the global reset.

#include <cstddef>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/singleton/Freeable.h"
#include "foundation/singleton/InstanceClaim.h"
#include "foundation/singleton/TypeName.h"

// The scene objects of scene-object singletons (and other system objects that ask to be
// dropped by the reset), in order of registration.
class SingletonSceneBehaviour2Destroyer {
 public:
  static void Add(engine::SceneObject* obj);
  // For each listed object in order: Free on every component that offers it, then the object
  // is destroyed (at the end of the frame). Then the list is emptied.
  static void RemoveAllInheritancedClass();
  static std::size_t Count();
};

namespace singleton_detail {
// The line written when a second component of a singleton class appears.
void ReportDuplicate(const std::string& existing_class);
}  // namespace singleton_detail

// A derived class that overrides Awake calls this base's Awake first.
template <class T>
class SingletonSceneBehaviour2 : public engine::Component, public Freeable {
 public:
  static T* GetInstance() {
    if (T* existing = instance.get()) return existing;
    engine::SceneObject* obj = engine::CreateObject("sys:" + SimpleTypeName<T>());
    T* created = obj->AddComponent<T>();
    instance = created;
    created->_game_obj = obj;
    engine::DontDestroyOnLoad(obj);
    SingletonSceneBehaviour2Destroyer::Add(obj);
    return created;
  }
  static T* Instance() { return GetInstance(); }
  // The instance, without creating one.
  static T* InstanceIfAny() { return instance.get(); }

  void Free() override { FreeInstance(); }
  static void FreeInstance() { instance.reset(); }
  engine::SceneObject* GetSysSceneObject() const { return _game_obj.get(); }

  void Awake() override { CheckInstance(); }

 protected:
  // False when this component was a duplicate and is being destroyed.
  bool CheckInstance() {
    switch (ClaimInstance(instance, static_cast<T*>(this))) {
      case InstanceClaim::First:
        _game_obj = gameObject();
        engine::DontDestroyOnLoad(gameObject());
        return true;
      case InstanceClaim::Same:
        return true;
      case InstanceClaim::Duplicate:
        break;
    }
    singleton_detail::ReportDuplicate(FullTypeName<T>());
    engine::Destroy(this);
    return false;
  }

 private:
  static inline engine::ObjRef<T> instance;
  engine::ObjRef<engine::SceneObject> _game_obj;
};

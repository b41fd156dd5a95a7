// The shared-panel manager: one instance per named template, kept across scene loads and
// counted by its users.
#pragma once

// Named shared panels made once from registered templates, kept across scene loads and
// counted by use: each CreateObj adds a user, each release removes one, and the panel goes
// when the last user is done. The game manager's busy indicator ("indicator") and loading
// panel ("loading") live in one.

#include <map>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"

class OnlyOneObjManager {
 public:
  struct DATA {
    std::string original;  // template path
    engine::ObjRef<engine::SceneObject> instance;
    int cnt = 0;
  };

  // The first registration of a key wins; no panel is made yet.
  void AddOriginalObject(const std::string& key, const std::string& original_obj);
  // Adds a user and returns the live panel, made from the template (and kept across scene
  // loads) by the first user or the first after it was destroyed. Null (nothing counted) for
  // an unknown key or a template that cannot be made.
  engine::SceneObject* CreateObj(const std::string& key);
  engine::SceneObject* GetInstanceObject(const std::string& key) const;
  // One user less; at none left the panel is destroyed. Unknown keys and keys without a live
  // panel are ignored.
  void ReleaseObj_fromKey(const std::string& key);
  // Destroys the panel at once, whatever its users.
  void ReleaseObj_fromKeyForce(const std::string& key);
  void ReleaseObj(const engine::SceneObject* obj);
  // The key has at least one user.
  bool IsExistObj(const std::string& key) const;
  const DATA* GetFindData_formInstance(const engine::SceneObject* obj) const;
  // Every live panel destroyed, whatever its users (the system reset).
  void ReleaseAll();

 private:
  DATA* Live(const std::string& key);

  std::map<std::string, DATA> _data_map;
};

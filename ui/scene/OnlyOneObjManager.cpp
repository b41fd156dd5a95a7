// The shared-panel manager: registering templates, making panels on first use, and
// destroying them when the last user lets go (or at once when forced).
#include "ui/scene/OnlyOneObjManager.h"

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

// try_emplace leaves an existing entry untouched, so registering a key again cannot drop its live
// panel or its count.
void OnlyOneObjManager::AddOriginalObject(const std::string& key, const std::string& original_obj) {
  _data_map.try_emplace(key, DATA{original_obj, {}, 0});
}

engine::SceneObject* OnlyOneObjManager::CreateObj(const std::string& key) {
  auto it = _data_map.find(key);
  if (it == _data_map.end()) {
    engine::LogError("OnlyOneObjManager: no panel template under \"" + key + "\"");
    return nullptr;
  }
  DATA& data = it->second;
  if (!data.instance) {
    // If the reference went empty without a release, an old count of, say, 2 would keep the new
    // panel alive past its last user.
    data.cnt = 0;
    engine::SceneObject* made = engine::Instantiate(data.original);
    // Leaves before the count goes up, so a failed caller has nothing to release.
    if (!made) return nullptr;  // the template loader logged why
    engine::DontDestroyOnLoad(made);
    data.instance = made;
  }
  ++data.cnt;
  return data.instance.get();
}

// Looks only: the caller is not counted, so the panel can go while the pointer is still held.
engine::SceneObject* OnlyOneObjManager::GetInstanceObject(const std::string& key) const {
  auto it = _data_map.find(key);
  return it == _data_map.end() ? nullptr : it->second.instance.get();
}

OnlyOneObjManager::DATA* OnlyOneObjManager::Live(const std::string& key) {
  auto it = _data_map.find(key);
  if (it == _data_map.end() || !it->second.instance) return nullptr;
  return &it->second;
}

void OnlyOneObjManager::ReleaseObj_fromKey(const std::string& key) {
  DATA* data = Live(key);
  if (!data) return;
  // With two CreateObj calls the count is 2; the first release leaves 1 and stops here, the second
  // reaches 0 and destroys.
  if (--data->cnt > 0) return;
  engine::Destroy(data->instance.get());
  // Emptied at once, so Live ignores further releases and the next CreateObj makes a new panel.
  data->instance.reset();
  data->cnt = 0;
}

void OnlyOneObjManager::ReleaseObj_fromKeyForce(const std::string& key) {
  DATA* data = Live(key);
  if (!data) return;
  engine::Destroy(data->instance.get());
  data->instance.reset();
  data->cnt = 0;
}

void OnlyOneObjManager::ReleaseObj(const engine::SceneObject* obj) {
  // Entries without a panel hold null too, so a null obj must be ruled out or it would match one
  // of them.
  for (auto& [key, data] : _data_map)
    if (obj && data.instance.get() == obj) return ReleaseObj_fromKey(key);
}

bool OnlyOneObjManager::IsExistObj(const std::string& key) const {
  auto it = _data_map.find(key);
  return it != _data_map.end() && it->second.instance && it->second.cnt > 0;
}

const OnlyOneObjManager::DATA* OnlyOneObjManager::GetFindData_formInstance(
    const engine::SceneObject* obj) const {
  for (const auto& [key, data] : _data_map)
    if (obj && data.instance.get() == obj) return &data;
  return nullptr;
}

void OnlyOneObjManager::ReleaseAll() {
  // Only the panels and counts are cleared; the entries stay, so the loop remains valid and each
  // key can be created again.
  for (auto& [key, data] : _data_map) ReleaseObj_fromKeyForce(key);
}

// The shown match's own load keys over the asset manager.

#include "match/presentation/view/load/ScreenLoadKeys.h"

#include <algorithm>

#include "assets/load/GameAssetMgr.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace LeagueGame2 {

ScreenLoadKeys::ScreenLoadKeys(const std::string& runner_name, engine::SceneObject* parent)
    : _runner(engine::CreateObject(runner_name, parent)->AddComponent<engine::Component>()) {}

// The key is listed before any load has been started on the returned runner, so from here on
// IsAllEnd waits for it. A second Hold keeps the key's first place in the list.
engine::Component* ScreenLoadKeys::Hold(const std::string& key) {
  engine::Component* runner = _runner.get();
  if (runner == nullptr) return nullptr;
  if (std::find(_keys.begin(), _keys.end(), key) == _keys.end()) _keys.push_back(key);
  return runner;
}

bool ScreenLoadKeys::IsEnd(const std::string& key) const {
  return GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(key);
}

bool ScreenLoadKeys::IsAllEnd() const {
  return std::all_of(_keys.begin(), _keys.end(),
                     [this](const std::string& key) { return IsEnd(key); });
}

// Passes the key to the manager even if it was not held here; the list is then unchanged.
void ScreenLoadKeys::Release(const std::string& key) {
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(key);
  std::erase(_keys, key);
}

// Takes the newest key first. Release must go on erasing the key it is given, or this loop would
// not end.
void ScreenLoadKeys::ReleaseAll() {
  while (!_keys.empty()) Release(_keys.back());
}

}  // namespace LeagueGame2

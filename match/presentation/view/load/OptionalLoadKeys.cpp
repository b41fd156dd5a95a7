// The shown match's optional-mode load keys over the asset manager.

#include "match/presentation/view/load/OptionalLoadKeys.h"

#include <algorithm>

#include "assets/load/GameAssetMgr.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace LeagueGame2 {

// The runner gets an object of its own under the parent. Only a reference to it is kept, so Hold
// can tell when the screen has taken it away.
OptionalLoadKeys::OptionalLoadKeys(const std::string& runner_name, engine::SceneObject* parent)
    : _runner(engine::CreateObject(runner_name, parent)->AddComponent<engine::Component>()) {}

// A gone runner is checked first, so a key is neither marked nor listed when no load can run for
// it. Otherwise the mark is set before the caller gets the runner to load on. Holding a key twice
// sets the mark again but lists it once.
engine::Component* OptionalLoadKeys::Hold(const std::string& key) {
  engine::Component* runner = _runner.get();
  if (runner == nullptr) return nullptr;
  GameLib::GameAssetMgr::GetInstance()->SetOptionalLoadKey(key, true);
  if (std::find(_keys.begin(), _keys.end(), key) == _keys.end()) _keys.push_back(key);
  return runner;
}

bool OptionalLoadKeys::IsEnd(const std::string& key) const {
  return GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(key);
}

bool OptionalLoadKeys::IsAllEnd() const {
  return std::all_of(_keys.begin(), _keys.end(),
                     [this](const std::string& key) { return IsEnd(key); });
}

void OptionalLoadKeys::Release(const std::string& key) {
  auto mgr = GameLib::GameAssetMgr::GetInstance();
  mgr->ReleaseAsset(key);
  mgr->SetOptionalLoadKey(key, false);
  std::erase(_keys, key);
}

// Works from the newest key back to the oldest; the loop ends because each Release erases its key
// from the list.
void OptionalLoadKeys::ReleaseAll() {
  while (!_keys.empty()) Release(_keys.back());
}

}  // namespace LeagueGame2

// The demo player's optional-mode loads over the asset manager.

#include "match/presentation/view/demo/DemoPlayerLoads.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "engine/io/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "match/presentation/demo/SkillDemoId.h"

namespace LeagueGame2 {

DemoPlayerLoads::DemoPlayerLoads(engine::SceneObject* parent)
    : _runner(engine::CreateObject("DemoPlayerLoad", parent)->AddComponent<engine::Component>()) {}

DemoPlayerLoads::~DemoPlayerLoads() {
  if (!GameLib::GameAssetMgr::IsCreated()) return;
  while (!_keys.empty()) Release(_keys.back());
}

void DemoPlayerLoads::StartSkill(const std::string& demo_id) {
  // The same reading of the id as the fate demo tool's; a refused id is logged by the parser.
  const std::optional<SkillDemoId> skill = ParseSkillDemoId(demo_id);
  if (!skill) {
    engine::LogWarning("DemoPlayerLoads: the animations of \"" + demo_id + "\" are not loaded");
    return;
  }
  engine::Component* runner = _runner.get();
  if (runner == nullptr) {
    engine::LogError("DemoPlayerLoads: the screen has gone; \"" + demo_id + "\" not loaded");
    return;
  }
  auto mgr = GameLib::GameAssetMgr::GetInstance();
  mgr->SetOptionalLoadKey(demo_id, true);
  if (std::find(_keys.begin(), _keys.end(), demo_id) == _keys.end()) _keys.push_back(demo_id);
  mgr->StartLoadAsset_LeagueSkillSSP(runner, skill->skill_type_name, skill->effect_id, demo_id);
}

bool DemoPlayerLoads::IsEnd(const std::string& key) const {
  return GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(key);
}

void DemoPlayerLoads::Release(const std::string& key) {
  auto mgr = GameLib::GameAssetMgr::GetInstance();
  mgr->ReleaseAsset(key);
  mgr->SetOptionalLoadKey(key, false);
  std::erase(_keys, key);
}

}  // namespace LeagueGame2

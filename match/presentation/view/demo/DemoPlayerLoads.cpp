// The demo player's skill cut-in loads over the asset manager.

#include "match/presentation/view/demo/DemoPlayerLoads.h"

#include <optional>

#include "assets/load/GameAssetMgr.h"
#include "engine/io/Log.h"
#include "match/presentation/demo/SkillDemoId.h"

namespace LeagueGame2 {

DemoPlayerLoads::DemoPlayerLoads(engine::SceneObject* parent) : _loads("DemoPlayerLoad", parent) {}

DemoPlayerLoads::~DemoPlayerLoads() {
  if (GameLib::GameAssetMgr::IsCreated()) _loads.ReleaseAll();
}

void DemoPlayerLoads::StartSkill(const std::string& demo_id) {
  if (demo_id != _demo_id) _absent.Forget();
  _demo_id = demo_id;
  _bundle.clear();
  // The same reading of the id as the fate demo tool's; a refused id is logged by the parser.
  const std::optional<SkillDemoId> skill = ParseSkillDemoId(demo_id);
  if (!skill) {
    engine::LogWarning("DemoPlayerLoads: the animations of \"" + demo_id + "\" are not loaded");
    return;
  }
  _bundle = GameLib::GameAssetMgr::GetPath_LeagueSkillSsp(skill->skill_type_name, skill->effect_id);
  if (_absent.IsAbsent(_bundle)) return;
  engine::Component* runner = _loads.Hold(demo_id);
  if (runner == nullptr) {
    engine::LogError("DemoPlayerLoads: the screen has gone; \"" + demo_id + "\" not loaded");
    return;
  }
  GameLib::GameAssetMgr::GetInstance()->StartLoadAsset_LeagueSkillSSP(
      runner, skill->skill_type_name, skill->effect_id, demo_id);
}

bool DemoPlayerLoads::IsEnd(const std::string& key) const {
  return _loads.IsEnd(key);
}

void DemoPlayerLoads::Release(const std::string& key) {
  if (key == _demo_id && !_bundle.empty() && IsEnd(key)) _absent.Settle(_bundle);
  _loads.Release(key);
}

}  // namespace LeagueGame2

// A skill's cut-in resources on the shown match: loads, animations, sounds and the sources.

#include "match/presentation/view/cutin/MatchSkillDemoScene.h"

#include "assets/load/GameAssetMgr.h"
#include "engine/io/Log.h"
#include "match/presentation/view/load/MatchSspFeed.h"
#include "match/scene/cutin/LeagueSspSources.h"
#include "match/scene/sound/LeagueSeRecords.h"

namespace LeagueGame2 {

// Serves a skill's cut-in resources by key: a load is started, polled until its templates are
// prepared, then released. `_loads` holds the running loads, while `_skill_of_key` remembers which
// bundle each key asked for, so that polling can prepare the right templates. Sounds and active
// skills are passed straight on to the scene's own records and sources.
MatchSkillDemoScene::MatchSkillDemoScene(LeagueSeRecords& se_records, LeagueSspSources& sources,
                                         MatchSspFeed& feed, engine::SceneObject* parent)
    : _se_records(se_records), _sources(sources), _feed(feed), _loads("SkillDemoLoad", parent) {}

MatchSkillDemoScene::~MatchSkillDemoScene() {
  // At shutdown the asset manager may already be gone, and then the keys are not released through
  // it.
  if (GameLib::GameAssetMgr::IsCreated()) Clear();
}

void MatchSkillDemoScene::Clear() {
  // The flag is never reset, so a later StartLoadAsset_LeagueSkillSSP gets no runner and only logs
  // a warning.
  _is_cleared = true;
  _skill_of_key.clear();
  _loads.ReleaseAll();
}

void MatchSkillDemoScene::StartLoadAsset_LeagueSkillSSP(std::string_view asset_word,
                                                        int32_t effect_id,
                                                        const std::string& ctrl_key) {
  engine::Component* runner = _is_cleared ? nullptr : _loads.Hold(ctrl_key);
  if (runner == nullptr) {
    engine::LogWarning("MatchSkillDemoScene: the screen has gone; \"" + ctrl_key + "\" not loaded");
    return;
  }
  GameLib::GameAssetMgr::GetInstance()->StartLoadAsset_LeagueSkillSSP(runner, asset_word, effect_id,
                                                                      ctrl_key);
  // Recorded only once a load has started: a refused key gets no entry, and IsEndLoadAsset then
  // asks the feed for nothing.
  _skill_of_key[ctrl_key] = {std::string(asset_word), effect_id};
}

bool MatchSkillDemoScene::IsEndLoadAsset(const std::string& ctrl_key) const {
  if (!_loads.IsEnd(ctrl_key)) return false;
  // The templates are read on a worker as the load ends, so the cut-in's set-up parses none.
  const auto skill = _skill_of_key.find(ctrl_key);
  // The key ends only when the feed also reports its templates prepared, so a finished load can
  // still answer false and must be polled again. A key without an entry needs no preparation.
  return skill == _skill_of_key.end() ||
         _feed.PrepareSkillSsp(skill->second.first, skill->second.second);
}

std::vector<engine::SceneObject*> MatchSkillDemoScene::GetLeagueSkillSSPObjects(
    std::string_view asset_word, int32_t effect_id) {
  return _feed.GetSkillSspObjects(asset_word, effect_id);
}

void MatchSkillDemoScene::ReleaseAsset(const std::string& ctrl_key) {
  // The entry goes together with the hold, so a released key no longer asks for templates.
  _skill_of_key.erase(ctrl_key);
  _loads.Release(ctrl_key);
}

void MatchSkillDemoScene::LoadSe_Skill(const std::string& effect_res_id) {
  _se_records.LoadSe_Skill(effect_res_id);
}

void MatchSkillDemoScene::UnloadSe_Skill(const std::string& effect_res_id) {
  _se_records.UnloadSe_Skill(effect_res_id);
}

void MatchSkillDemoScene::AddActiveDemoSkill(SkillDataActive& skill) {
  _sources.AddActiveDemoSkill(skill);
}

void MatchSkillDemoScene::RemoveActiveDemoSkill(SkillDataActive& skill) {
  _sources.RemoveActiveDemoSkill(skill);
}

}  // namespace LeagueGame2

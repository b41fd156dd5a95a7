#pragma once

// What a skill's cut-in resources ask of the shown match: its sprite animations load under the
// skill's own key (a bundle the asset server lacks is logged and the load ends holding
// nothing) and come to the skill from the
// screen's skill load feed; its sounds are held through the scene's skill sound map, keyed by
// the effect resource id; a set-up skill joins the cut-in sources. `Clear` lets go of every key
// still held; later loads start nothing.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/skill/SkillDemoScene.h"
#include "match/presentation/view/load/ScreenLoadKeys.h"

namespace LeagueGame2 {

class LeagueSeRecords;
class LeagueSspSources;
class MatchSspFeed;

class MatchSkillDemoScene final : public SkillDemoScene {
 public:
  // The loads run on an object under the parent, so they end with the screen.
  MatchSkillDemoScene(LeagueSeRecords& se_records, LeagueSspSources& sources, MatchSspFeed& feed,
                      engine::SceneObject* parent);
  ~MatchSkillDemoScene() override;
  MatchSkillDemoScene(const MatchSkillDemoScene&) = delete;
  MatchSkillDemoScene& operator=(const MatchSkillDemoScene&) = delete;

  void Clear();
  // The keys whose loads are held, in start order.
  const std::vector<std::string>& GetHeldKeys() const { return _loads.GetKeys(); }

  // SkillDemoScene.
  void StartLoadAsset_LeagueSkillSSP(std::string_view asset_word, int32_t effect_id,
                                     const std::string& ctrl_key) override;
  bool IsEndLoadAsset(const std::string& ctrl_key) const override;
  std::vector<engine::SceneObject*> GetLeagueSkillSSPObjects(std::string_view asset_word,
                                                             int32_t effect_id) override;
  void ReleaseAsset(const std::string& ctrl_key) override;
  void LoadSe_Skill(const std::string& effect_res_id) override;
  void UnloadSe_Skill(const std::string& effect_res_id) override;
  void AddActiveDemoSkill(SkillDataActive& skill) override;
  void RemoveActiveDemoSkill(SkillDataActive& skill) override;

 private:
  LeagueSeRecords& _se_records;
  LeagueSspSources& _sources;
  MatchSspFeed& _feed;
  ScreenLoadKeys _loads;
  // The skill bundle each held key loads, whose templates are made before its load counts as
  // ended.
  std::map<std::string, std::pair<std::string, int32_t>, std::less<>> _skill_of_key;
  bool _is_cleared = false;
};

}  // namespace LeagueGame2

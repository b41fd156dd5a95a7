#pragma once

// Where the match's cut-ins find their sprite animations by id: the league cut-in animations,
// then the shoot-out's, then those of the skills whose cut-in resources are loaded. In the
// developer demo players a skill id ("sp_{type}_{effect}_...") loads its skill's animations
// instead. The asset loads above this folder hand the objects in; destroyed ones are skipped.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "match/scene/demo/DemoPlayerMode.h"

class SkillDataActive;

namespace LeagueGame2 {

class LeagueSspSources {
 public:
  // Every animation object of one skill type (its word) and effect id; loads them first.
  using SkillSspLoad =
      std::function<std::vector<engine::SceneObject*>(std::string_view word, int32_t effect_id)>;

  // `mode` is the scene's; a demo player mode counts only in a developer build.
  explicit LeagueSspSources(DEMO_PLAYER_MODE mode = DEMO_PLAYER_MODE::NONE);

  void SetLeagueSspObjects(const std::vector<engine::SceneObject*>& objects);
  void SetPKSspObjects(const std::vector<engine::SceneObject*>& objects);
  void SetSkillSspLoad(SkillSspLoad load) { _skill_ssp_load = std::move(load); }

  // Called by a skill when its cut-in resources are set up or unloaded.
  void AddActiveDemoSkill(SkillDataActive& skill);
  void RemoveActiveDemoSkill(SkillDataActive& skill);
  const std::vector<SkillDataActive*>& GetActiveDemoSkills() const {
    return _demo_ssp_skill_active_list;
  }

  // None, with a warning, when no source has it.
  engine::SceneObject* GetSSP_Obj(const std::string& id) const;
  engine::SceneObject* GetSkillSSP_Obj(const std::string& id) const;

 private:
  engine::SceneObject* GetToolSkillSSP_Obj(const std::string& id) const;

  bool _is_tool_player;
  std::vector<engine::ObjRef<engine::SceneObject>> _league_ssp_objs;
  std::vector<engine::ObjRef<engine::SceneObject>> _pk_ssp_objs;
  std::vector<SkillDataActive*> _demo_ssp_skill_active_list;
  SkillSspLoad _skill_ssp_load;
};

}  // namespace LeagueGame2

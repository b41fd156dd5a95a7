// The shared skill effect resources of the match.

#include "match/scene/cutin/SkillEffectResources.h"

#include "data/skill/SkillDataActive.h"
#include "engine/scene/SceneObject.h"

namespace LeagueGame2 {

// Shares one object list between skills with the same effect resource id by counting users: each
// set adds one, each remove takes one, and the entry goes at zero, so the two calls have to be
// paired. A pointer returned by the lookup stays good until that entry is erased.
const SkillEffectResource* SkillEffectResources::GetSkillEffectRes(
    const SkillDataActive& skill) const {
  const auto it = _skill_effect_res_map.find(skill.GetEffectResID());
  return it == _skill_effect_res_map.end() ? nullptr : &it->second;
}

void SkillEffectResources::SetSkillEffectRes(const SkillDataActive& skill,
                                             const std::vector<engine::SceneObject*>& objects) {
  // try_emplace leaves an existing entry untouched, so `created` is true for the first user alone.
  const auto [it, created] = _skill_effect_res_map.try_emplace(skill.GetEffectResID());
  if (created) it->second._demo_ssp_obj_list.assign(objects.begin(), objects.end());
  ++it->second._ref_cnt;
}

void SkillEffectResources::RemoveSkillEffectRes(const SkillDataActive& skill) {
  const auto it = _skill_effect_res_map.find(skill.GetEffectResID());
  if (it == _skill_effect_res_map.end()) return;
  if (--it->second._ref_cnt <= 0) _skill_effect_res_map.erase(it);
}

}  // namespace LeagueGame2

#pragma once

// The skill effect resources the match's skills share: one list of sprite-animation objects
// per effect resource id ("sp_{type}_{effect:D4}"), counted by the skills that use it and
// forgotten with the last one.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"

class SkillDataActive;

namespace LeagueGame2 {

class SkillEffectResource {
 public:
  std::vector<engine::ObjRef<engine::SceneObject>> _demo_ssp_obj_list;
  int32_t _ref_cnt = 0;
};

class SkillEffectResources {
 public:
  // None when the skill's id has no resource.
  const SkillEffectResource* GetSkillEffectRes(const SkillDataActive& skill) const;
  // A first user stores the objects; later ones only count (their objects are not used).
  void SetSkillEffectRes(const SkillDataActive& skill,
                         const std::vector<engine::SceneObject*>& objects);
  // One user less; forgotten at none. An id without a resource is left alone.
  void RemoveSkillEffectRes(const SkillDataActive& skill);

 private:
  std::map<std::string, SkillEffectResource> _skill_effect_res_map;
};

}  // namespace LeagueGame2

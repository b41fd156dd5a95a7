#pragma once

// What an active skill's cut-in resources need of the match scene that shows them (and, through
// it, of the asset manager, which sits above this folder). The match scene implements it and
// passes itself to the SkillDataActive calls.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineFwd.h"

class SkillDataActive;

class SkillDemoScene {
 public:
  virtual ~SkillDemoScene() = default;

  // Asset manager: the skill's animation bundle by asset word and effect id, under a control key.
  virtual void StartLoadAsset_LeagueSkillSSP(std::string_view asset_word, int32_t effect_id,
                                             const std::string& ctrl_key) = 0;
  virtual bool IsEndLoadAsset(const std::string& ctrl_key) const = 0;
  // Every object of the loaded bundle, in bundle order.
  virtual std::vector<engine::SceneObject*> GetLeagueSkillSSPObjects(std::string_view asset_word,
                                                                     int32_t effect_id) = 0;
  virtual void ReleaseAsset(const std::string& ctrl_key) = 0;

  // Match scene: the effect's sound effects and the list of skills with loaded cut-ins.
  virtual void LoadSe_Skill(const std::string& effect_res_id) = 0;
  virtual void UnloadSe_Skill(const std::string& effect_res_id) = 0;
  virtual void AddActiveDemoSkill(SkillDataActive& skill) = 0;
  virtual void RemoveActiveDemoSkill(SkillDataActive& skill) = 0;
};

#pragma once

// A command skill of the match: strength, cost in match special points, stamina cost, cut-in
// animation and a use counter that lives on the shared record.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/skill/SkillData.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"

class SkillDemoScene;

class SkillDataActive : public SkillData {
 public:
  enum class SKILL_TYPE : int32_t {
    PASS = 0,
    PASS_CUT = 1,
    SHOOT = 2,
    DIRECT_SHOOT = 3,
    SLIDING = 4,
    TACKLE = 5,
    DRIBBLE = 6,
    KEEPER_CATCH = 7,
    KEEPER_PUNCHING = 8,
    PASS_AND_GO = 9,
    NUM = 10,
  };
  // The first part of the match scene's control keys.
  static constexpr const char* LEAGUE_ASSET_KEY = "LeagueGame2";

  // The common fields, then "skill_type", "val" and "cost" (required), "effect_id" and
  // "stamina_cost" (when present).
  void SetSkillData(const Dict* row, ReadStatus& status) override;

  int32_t GetSkillType() const { return _skill_type; }
  int32_t GetSkillVal() const { return _val; }
  int32_t GetSkillCost() const { return _cost; }
  int32_t GetSkillStaminaCost() const { return _stamina_cost; }
  void SetSkillStaminaCost(int32_t cost) { _stamina_cost = cost; }
  int32_t GetEffectID() const { return _effect_id; }
  const std::string& GetSkillName() const { return _skill_name; }
  const std::string& GetSkillText() const { return _skill_text; }
  // The asset word of the kind ("null" for TACKLE and every value outside 0 to 9).
  std::string GetSkillTypeName() const;
  int32_t GetLeagueSPCost() const { return _cost * 100; }
  float GetLeagueSkillVal() const { return static_cast<float>(_val) * 0.001f; }
  bool IsRequirement() const { return true; }
  int32_t GetUseCount() const { return _use_count; }
  void SetUseCount(int32_t count) { _use_count = count; }
  void AddUseCount(int32_t count) { _use_count += count; }
  // "Stamina consumed: " and the cost, or "N/A" for a cost below 1.
  std::string GetCostStr() const;

  bool IsSkillType(SKILL_TYPE kind) const { return _skill_type == static_cast<int32_t>(kind); }
  bool IsSkillTypeOR(std::span<const SKILL_TYPE> kinds) const;
  bool IsSkill_Pass() const { return IsSkillType(SKILL_TYPE::PASS) || IsSkill_PassAndGo(); }
  bool IsSkill_Pass_Low() const { return IsSkillType(SKILL_TYPE::PASS); }
  bool IsSkill_Pass_Hi() const { return IsSkillType(SKILL_TYPE::PASS); }
  bool IsSkill_PassAndGo() const { return IsSkillType(SKILL_TYPE::PASS_AND_GO); }
  bool IsSkill_PassCut() const { return IsSkillType(SKILL_TYPE::PASS_CUT); }
  bool IsSkill_Shoot() const { return IsSkillType(SKILL_TYPE::SHOOT); }
  bool IsSkill_DirectShoot() const { return IsSkillType(SKILL_TYPE::DIRECT_SHOOT); }
  bool IsSkill_Sliding() const { return IsSkillType(SKILL_TYPE::SLIDING); }
  bool IsSkill_Tackle() const { return IsSkillType(SKILL_TYPE::TACKLE); }
  bool IsSkill_Dribble() const { return IsSkillType(SKILL_TYPE::DRIBBLE); }
  bool IsSkill_KeeperCatch() const { return IsSkillType(SKILL_TYPE::KEEPER_CATCH); }
  bool IsSkill_KeeperPunching() const { return IsSkillType(SKILL_TYPE::KEEPER_PUNCHING); }

  // --- cut-in resources; a seed tells apart several loads of the same skill ---
  // "LeagueGame2_skill_{type}_{effect}_{seed}" (the kind's number, not its word).
  std::string tmp_GetAssetKey(int32_t seed) const;
  // "sp_{word}_{effect:D4}".
  std::string GetEffectResID() const;
  // "sp_{word}_{effect:D4}_{index:D2}".
  std::string tmp_GetDemoSSPObjName(int32_t index) const;
  std::string GetDemoName(int32_t index) const { return tmp_GetDemoSSPObjName(index); }
  void LoadStartDemoResource(SkillDemoScene& scene, int32_t seed);
  bool IsCmpLoadDemoResource(const SkillDemoScene& scene, int32_t seed) const;
  // Keeps the bundle's objects named like this skill's demo objects, then registers the skill
  // with the scene.
  void SetupDemoResource(SkillDemoScene& scene);
  // The first kept object whose name ends in the two digits of `index`; null when none.
  engine::SceneObject* GetDemoSSPObj(int32_t index) const;
  engine::SceneObject* GetDemoSSPObj_forSSP_Id(std::string_view name) const;
  void UnloadDemoResource(SkillDemoScene& scene, int32_t seed);

  int32_t _skill_type = 0;
  int32_t _val = 0;
  int32_t _cost = 0;
  int32_t _effect_id = 0;
  int32_t _stamina_cost = 0;
  std::vector<engine::ObjRef<engine::SceneObject>> _demo_ssp_obj_list;
  int32_t _use_count = 0;
};

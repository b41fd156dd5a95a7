// The cut-in resources of an active skill, loaded and released around its use in a match.

#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "data/skill/SkillDataActive.h"
#include "data/skill/SkillDemoScene.h"
#include "engine/scene/SceneObject.h"

namespace {

// The two decimal digits a name ends in, or none.
std::optional<int32_t> TrailingIndex(std::string_view name) {
  // Names shorter than two characters have no index, and the check keeps the two reads below
  // inside the text.
  if (name.size() < 2) return std::nullopt;
  const char tens = name[name.size() - 2];
  const char ones = name[name.size() - 1];
  // The casts matter because isdigit is undefined for a negative char, which a non-ASCII byte can
  // be.
  if (!std::isdigit(static_cast<unsigned char>(tens)) ||
      !std::isdigit(static_cast<unsigned char>(ones))) {
    return std::nullopt;
  }
  // For "sp_shoot_0015_07" this is 0 * 10 + 7 = 7.
  return (tens - '0') * 10 + (ones - '0');
}

}  // namespace

void SkillDataActive::LoadStartDemoResource(SkillDemoScene& scene, int32_t seed) {
  scene.StartLoadAsset_LeagueSkillSSP(GetSkillTypeName(), _effect_id, tmp_GetAssetKey(seed));
  scene.LoadSe_Skill(GetEffectResID());
}

// Asks only about the bundle; the sound effects requested beside it are not covered.
bool SkillDataActive::IsCmpLoadDemoResource(const SkillDemoScene& scene, int32_t seed) const {
  return scene.IsEndLoadAsset(tmp_GetAssetKey(seed));
}

void SkillDataActive::SetupDemoResource(SkillDemoScene& scene) {
  // "sp_shoot_0015" of "sp_shoot_0015_00": the index part dropped.
  std::string stem = tmp_GetDemoSSPObjName(0);
  _demo_ssp_obj_list.clear();
  stem.resize(stem.size() - 3);
  // The stem may stand anywhere in an object's name, and null entries are skipped.
  for (engine::SceneObject* obj : scene.GetLeagueSkillSSPObjects(GetSkillTypeName(), _effect_id)) {
    if (obj && obj->name().find(stem) != std::string::npos) _demo_ssp_obj_list.emplace_back(obj);
  }
  scene.AddActiveDemoSkill(*this);
}

engine::SceneObject* SkillDataActive::GetDemoSSPObj(int32_t index) const {
  for (const auto& ref : _demo_ssp_obj_list) {
    engine::SceneObject* obj = ref.get();
    // A name without an index compares unequal to every number, so only 0 to 99 can match; the
    // first match in list order wins.
    if (obj && TrailingIndex(obj->name()) == index) return obj;
  }
  return nullptr;
}

engine::SceneObject* SkillDataActive::GetDemoSSPObj_forSSP_Id(std::string_view name) const {
  for (const auto& ref : _demo_ssp_obj_list) {
    engine::SceneObject* obj = ref.get();
    if (obj && obj->name() == name) return obj;
  }
  return nullptr;
}

// Needs the seed given at load, since the asset key is made from it. The object references are
// dropped before their bundle is released.
void SkillDataActive::UnloadDemoResource(SkillDemoScene& scene, int32_t seed) {
  _demo_ssp_obj_list.clear();
  scene.ReleaseAsset(tmp_GetAssetKey(seed));
  scene.UnloadSe_Skill(GetEffectResID());
  scene.RemoveActiveDemoSkill(*this);
}

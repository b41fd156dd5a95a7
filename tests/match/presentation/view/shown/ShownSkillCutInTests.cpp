// A skill's cut-in resources on the shown match, asked as an event asks its presenter: the
// skill's animations load under its own key and come from the screen's skill load feed, its
// sounds are held through the scene's skill sound map, and the set-up skill answers the cut-ins'
// animation lookups until it is unloaded; a skill whose bundle is not installed still loads
// (ending with nothing) and finds no animation. Detaching lets go of every key still held.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/bundle/AssetBundle.h"
#include "assets/load/GameAssetMgr.h"
#include "data/skill/SkillDataActive.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneObject.h"
#include "match/scene/sound/LeagueSeRecords.h"
#include "tests/match/presentation/view/shown/ShownMatch.h"

namespace LeagueGame2 {
namespace {

using GameLib::GameAssetMgr;

constexpr const char* kBankKey = "ShownSkillCutInTest";
constexpr int32_t kEventKey = 41;
constexpr int32_t kShoot = 2;

class ShownSkillCutInTest : public ShownMatchTest {
 protected:
  ~ShownSkillCutInTest() override { GameAssetMgr::GetInstance()->ReleaseAsset(kBankKey, true); }

  // The skill bundle of a shot effect in the bank, one sample animation per template name.
  static void InstallShootBundle(int32_t effect_id, const std::vector<std::string>& templates) {
    const std::string sample =
        engine::Files::ReadText(engine::Resources::PathOf("ssp/sample/pop.json")).value_or("");
    const std::string folder =
        "assets/resources/league_skill_ssp/" + SkillOf(effect_id)->GetEffectResID() + "/";
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& name : templates)
      files.emplace_back(folder + "prefab/" + name + ".prefab", sample);
    auto bundle = GameLib::AssetBundle::LoadFromMemory(
        GameLib::AssetBundle::Pack(files),
        GameAssetMgr::GetPath_LeagueSkillSsp("shoot", effect_id));
    ASSERT_TRUE(bundle);
    GameAssetMgr::GetInstance()->AddLoadedBundle(GameAssetMgr::ASSET_TYPE_SSP, std::move(*bundle),
                                                 kBankKey);
  }
  static std::unique_ptr<SkillDataActive> SkillOf(int32_t effect_id) {
    auto skill = std::make_unique<SkillDataActive>();
    skill->_skill_type = kShoot;
    skill->_effect_id = effect_id;
    return skill;
  }
  EventPresenter& Presenter() { return view->GetPresenter(); }
  const engine::SceneObject* Find(const std::string& id) const {
    return static_cast<const DemoPlayerLeague&>(view->GetDemoLeague()).GetSSP_Obj(id);
  }
  int32_t SeCount(const std::string& name) {
    const SE_DATA* data = g.game.GetParts().GetSeRecords().GetSeData(name);
    return data ? data->_ref_cnt : 0;
  }
  // A bundle not installed is asked of the server, whose answer comes on its own thread.
  bool LoadsUntilLoaded(const SkillDataActive& skill) {
    return harness.StepUntilRealtime(
        [&] { return Presenter().IsLoadedStartDemoResource(skill, kEventKey); });
  }
};

TEST_F(ShownSkillCutInTest, ASkillsAnimationsAndSoundsComeThroughTheScreen) {
  struct Case {
    int32_t effect_id;
    std::vector<std::string> bundle;  // empty: not installed
    std::vector<std::string> kept;    // the skill's own animations, in bundle order
  };
  const std::vector<Case> cases = {
      {12, {"sp_shoot_0012_00", "sp_shoot_0012_01"}, {"sp_shoot_0012_00", "sp_shoot_0012_01"}},
      // Templates of other names in the bundle are not the skill's.
      {14, {"sp_shoot_0014_01", "goal_01"}, {"sp_shoot_0014_01"}},
      {13, {}, {}},
  };
  Start(testing::StartResponse(SEED));
  LeagueSeRecords& records = g.game.GetParts().GetSeRecords();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect_id);
    const auto owned = SkillOf(c.effect_id);
    SkillDataActive& skill = *owned;
    const std::string se = "se_skill_" + std::to_string(c.effect_id);
    records.AddSkillSeNameMap(skill.GetEffectResID(), se);
    if (!c.bundle.empty()) InstallShootBundle(c.effect_id, c.bundle);

    Presenter().LoadStartDemoResource(skill, kEventKey);
    EXPECT_EQ(view->GetSkillDemoScene().GetHeldKeys(),
              std::vector<std::string>{skill.tmp_GetAssetKey(kEventKey)});
    EXPECT_EQ(SeCount(se), 1) << "held through the skill's effect resource id";
    ASSERT_TRUE(LoadsUntilLoaded(skill)) << "a bundle the server lacks ends too";

    Presenter().SetupDemoResource(skill);
    std::vector<std::string> kept;
    for (const auto& obj : skill._demo_ssp_obj_list) kept.push_back(obj->name());
    EXPECT_EQ(kept, c.kept);
    for (const std::string& id : c.kept) {
      EXPECT_EQ(Find(id), skill.GetDemoSSPObj_forSSP_Id(id)) << id;
      EXPECT_NE(Find(id), nullptr) << id;
    }
    EXPECT_EQ(Find(skill.tmp_GetDemoSSPObjName(0)), skill.GetDemoSSPObj(0));

    Presenter().UnloadStartDemoResource(skill, kEventKey);
    EXPECT_TRUE(view->GetSkillDemoScene().GetHeldKeys().empty());
    EXPECT_EQ(SeCount(se), 0);
    for (const std::string& id : c.kept) EXPECT_EQ(Find(id), nullptr) << "unloaded: " << id;
  }
}

TEST_F(ShownSkillCutInTest, DetachingLetsGoOfTheLoadsStillHeld) {
  Start(testing::StartResponse(SEED));
  InstallShootBundle(12, {"sp_shoot_0012_00"});
  const auto owned = SkillOf(12);
  SkillDataActive& skill = *owned;
  Presenter().LoadStartDemoResource(skill, kEventKey);
  ASSERT_TRUE(LoadsUntilLoaded(skill));
  view->Detach();
  MatchSkillDemoScene& scene = view->GetSkillDemoScene();
  EXPECT_TRUE(scene.GetHeldKeys().empty());
  scene.StartLoadAsset_LeagueSkillSSP("shoot", 12, "after_detach");
  EXPECT_TRUE(scene.GetHeldKeys().empty()) << "nothing starts once detached";
  // The events no longer wait on the screen's loads.
  EXPECT_EQ(g.game.GetPitch().GetEventPresenter(), nullptr);
}

}  // namespace
}  // namespace LeagueGame2

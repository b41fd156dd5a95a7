// The screen's answer to a cut-in asking for a sprite animation by id: the league cut-ins, then
// the shoot-out's, then the loaded skills', through the sources the screen's loads feed; none
// (and nothing else) while nothing is loaded.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/skill/SkillDataActive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/match/presentation/view/shown/ShownMatch.h"

namespace LeagueGame2 {
namespace {

using engine::SceneObject;
using testing::StartResponse;

TEST_F(ShownMatchTest, TheCutInsFindTheirAnimationsThroughTheScreensSources) {
  Start(StartResponse(SEED));
  MatchDemoLeague& screen = view->GetDemoLeague();
  // What the cut-in demos see of the screen.
  const DemoPlayerLeague& demos = screen;
  EXPECT_EQ(demos.GetSSP_Obj("goal_01"), nullptr) << "nothing is loaded yet";

  SceneObject* league_goal = engine::CreateObject("goal_01");
  SceneObject* pk_goal = engine::CreateObject("goal_01");
  SceneObject* pk_kick = engine::CreateObject("pk_kick");
  SceneObject* skill_obj = engine::CreateObject("sp_shoot_0012_01");
  SkillDataActive skill;
  skill._skill_type = 2;
  skill._effect_id = 12;
  skill._demo_ssp_obj_list.emplace_back(skill_obj);
  screen.GetSspSources().SetLeagueSspObjects({league_goal});
  screen.GetSspSources().SetPKSspObjects({pk_goal, pk_kick});
  screen.GetSspSources().AddActiveDemoSkill(skill);

  const std::vector<std::pair<std::string, const SceneObject*>> cases = {
      {"goal_01", league_goal},
      {"pk_kick", pk_kick},
      {"sp_shoot_0012_01", skill_obj},
      {"missing", nullptr},
  };
  for (const auto& [id, expected] : cases) EXPECT_EQ(demos.GetSSP_Obj(id), expected) << id;
  screen.GetSspSources().RemoveActiveDemoSkill(skill);
  EXPECT_EQ(demos.GetSSP_Obj("sp_shoot_0012_01"), nullptr) << "an unloaded skill is not asked";

  // The skills' shared effect resources live as long as the screen.
  SkillEffectResources& res = screen.GetSkillEffectResources();
  res.SetSkillEffectRes(skill, {skill_obj});
  ASSERT_NE(res.GetSkillEffectRes(skill), nullptr);
  EXPECT_EQ(res.GetSkillEffectRes(skill)->_demo_ssp_obj_list.front().get(), skill_obj);
  res.RemoveSkillEffectRes(skill);
  EXPECT_EQ(res.GetSkillEffectRes(skill), nullptr);
}

}  // namespace
}  // namespace LeagueGame2

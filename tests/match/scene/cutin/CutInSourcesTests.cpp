// The cut-ins' sprite-animation sources in their order (league, shoot-out, loaded skills), the
// developer demo players' skill loads, and the shared skill effect resources' user counts.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/skill/SkillDataActive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "match/scene/cutin/LeagueSspSources.h"
#include "match/scene/cutin/SkillEffectResources.h"
#include "tests/support/Harness.h"

namespace LeagueGame2 {
namespace {

using engine::SceneObject;

// Skills cannot be copied: each test fills its own.
void SetSkill(SkillDataActive& skill, int32_t type, int32_t effect_id,
              const std::vector<SceneObject*>& objs = {}) {
  skill._skill_type = type;
  skill._effect_id = effect_id;
  // Objects are appended, so calling this twice on one skill would keep both lists.
  for (SceneObject* o : objs) skill._demo_ssp_obj_list.emplace_back(o);
}

class CutInSources : public ::testing::Test {
 protected:
  testsupport::Harness harness_;
};

TEST_F(CutInSources, LeagueThenShootOutThenLoadedSkillsAndNoneWhenNoSourceHasIt) {
  // Names are repeated on purpose across the sources: "goal_01" is in the league and shoot-out
  // lists, "pk_kick" in the shoot-out list and the skill. The object returned therefore shows
  // which source was asked first.
  SceneObject* league_goal = engine::CreateObject("goal_01");
  SceneObject* league_gone = engine::CreateObject("gone");
  SceneObject* pk_goal = engine::CreateObject("goal_01");
  SceneObject* pk_kick = engine::CreateObject("pk_kick");
  SceneObject* pk_gone = engine::CreateObject("gone");
  SceneObject* skill_obj = engine::CreateObject("sp_shoot_0012_01");
  SceneObject* skill_pk = engine::CreateObject("pk_kick");
  SkillDataActive skill;
  SetSkill(skill, 2, 12, {skill_obj, skill_pk});

  LeagueSspSources sources;
  sources.SetLeagueSspObjects({league_goal, league_gone});
  sources.SetPKSspObjects({pk_goal, pk_kick, pk_gone});
  sources.AddActiveDemoSkill(skill);
  // Destroyed only after they were listed, so the sources still hold entries for them. The search
  // must pass over such entries and end with null.
  engine::DestroyImmediate(league_gone);
  engine::DestroyImmediate(pk_gone);

  const std::vector<std::pair<std::string, SceneObject*>> cases = {
      {"goal_01", league_goal}, {"pk_kick", pk_kick}, {"sp_shoot_0012_01", skill_obj},
      {"gone", nullptr},  // destroyed everywhere
      {"missing", nullptr},
  };
  for (const auto& [id, expected] : cases) EXPECT_EQ(sources.GetSSP_Obj(id), expected) << id;

  sources.RemoveActiveDemoSkill(skill);
  sources.RemoveActiveDemoSkill(skill);  // not listed: nothing happens
  EXPECT_EQ(sources.GetSSP_Obj("sp_shoot_0012_01"), nullptr);
  EXPECT_TRUE(sources.GetActiveDemoSkills().empty());
}

TEST_F(CutInSources, LoadedSkillsAreAskedInTheOrderTheyWereAdded) {
  SceneObject* first = engine::CreateObject("sp_pass_0001_01");
  SceneObject* second = engine::CreateObject("sp_pass_0001_01");
  SkillDataActive a;
  SetSkill(a, 0, 1, {first});
  SkillDataActive b;
  SetSkill(b, 0, 1, {second});
  LeagueSspSources sources;
  // b goes in before a, although a and its object were made first, so only the order of adding can
  // explain the result.
  sources.AddActiveDemoSkill(b);
  sources.AddActiveDemoSkill(a);
  EXPECT_EQ(sources.GetSkillSSP_Obj("sp_pass_0001_01"), second);
}

TEST_F(CutInSources, TheDemoPlayersLoadASkillByItsIdOnlyInDeveloperBuilds) {
  SceneObject* wanted = engine::CreateObject("sp_shoot_0012_01");
  SceneObject* other = engine::CreateObject("sp_shoot_0012_02");
  // Has the same name as wanted but belongs to the listed skill, so the pointer returned tells
  // whether the loader or the loaded skills answered.
  SceneObject* listed = engine::CreateObject("sp_shoot_0012_01");
  SkillDataActive skill;
  SetSkill(skill, 2, 12, {listed});
  std::vector<std::pair<std::string, int32_t>> asked;

  LeagueSspSources sources(DEMO_PLAYER_MODE::DEMO_PLAYER);
  sources.AddActiveDemoSkill(skill);
  sources.SetSkillSspLoad([&](std::string_view word, int32_t effect_id) {
    asked.emplace_back(std::string(word), effect_id);
    // The match is neither first nor alone: the search has to compare names and step over the null
    // entry.
    return std::vector<SceneObject*>{other, nullptr, wanted};
  });

  if (!IsDeveloperBuild()) {
    // Any other build plays a normal match: the loaded skills answer, nothing is loaded.
    EXPECT_EQ(sources.GetSkillSSP_Obj("sp_shoot_0012_01"), listed);
    EXPECT_TRUE(asked.empty());
    return;
  }
  struct Case {
    const char* id;
    SceneObject* expected;
    bool loads;
  };
  // The first id splits into the word "shoot" and the number 0012, read as 12. The second has the
  // same parts, so it loads, but no loaded object has that name. The other five are refused before
  // the loader is called: a wrong prefix, no number, a letter in the number, an empty number, and
  // 99999999999, which does not fit in 32 bits.
  for (const Case& c :
       {Case{"sp_shoot_0012_01", wanted, true}, Case{"sp_shoot_0012_03", nullptr, true},
        Case{"xp_shoot_0012_01", nullptr, false}, Case{"sp_shoot", nullptr, false},
        Case{"sp_shoot_12a_01", nullptr, false}, Case{"sp_shoot__01", nullptr, false},
        Case{"sp_shoot_99999999999_01", nullptr, false}}) {
    // Cleared for each case, so the size is the number of loads made by this one lookup.
    asked.clear();
    EXPECT_EQ(sources.GetSkillSSP_Obj(c.id), c.expected) << c.id;
    EXPECT_EQ(asked.size(), c.loads ? 1u : 0u) << c.id;
    if (c.loads) {
      EXPECT_EQ(asked[0], (std::pair<std::string, int32_t>{"shoot", 12}));
    }
  }
}

TEST_F(CutInSources, SkillEffectResourcesAreSharedByIdAndForgottenWithTheLastUser) {
  SceneObject* first = engine::CreateObject("sp_shoot_0012_01");
  SceneObject* later = engine::CreateObject("sp_shoot_0012_01");
  SkillDataActive a;
  SetSkill(a, 2, 12);
  SkillDataActive b;
  // Type and effect id together form the key: a and b share one entry, while c has the same effect
  // id but another type and so gets its own.
  SetSkill(b, 2, 12);  // same effect resource id
  SkillDataActive c;
  SetSkill(c, 0, 12);
  SkillEffectResources res;
  EXPECT_EQ(res.GetSkillEffectRes(a), nullptr);
  // Removing a user before any was set must not create an entry or push a count below zero.
  res.RemoveSkillEffectRes(a);  // no resource: left alone

  struct Step {
    char op;  // 'S' set, 'R' remove
    const SkillDataActive* skill;
    int32_t count_after;  // of a's id; 0: none
  };
  // The count climbs to 2 with a and b, and setting c leaves it there. After a is removed, b still
  // holds the entry; removing b drops it, and setting b again starts a new one at 1.
  for (const Step& s : {Step{'S', &a, 1}, Step{'S', &b, 2}, Step{'S', &c, 2}, Step{'R', &a, 1},
                        Step{'R', &c, 1}, Step{'R', &b, 0}, Step{'S', &b, 1}}) {
    if (s.op == 'S')
      res.SetSkillEffectRes(*s.skill, {s.count_after == 2 ? later : first});
    else
      res.RemoveSkillEffectRes(*s.skill);
    // Always asked through a, even after a itself was removed, since the lookup goes by key and
    // not by which skill registered.
    const SkillEffectResource* r = res.GetSkillEffectRes(a);
    ASSERT_EQ(r != nullptr, s.count_after > 0);
    if (!r) continue;
    EXPECT_EQ(r->_ref_cnt, s.count_after);
    ASSERT_EQ(r->_demo_ssp_obj_list.size(), 1u);
    // b was set with the later object while the entry existed, yet the list still has one element,
    // the object a brought.
    EXPECT_EQ(r->_demo_ssp_obj_list[0].get(), first);  // the first user's objects stay
  }
  // c was the only user of its key, so its removal dropped that entry while b's set at the end
  // brought back only the shared one.
  EXPECT_EQ(res.GetSkillEffectRes(c), nullptr);
}

}  // namespace
}  // namespace LeagueGame2

// The sub-passive value view's row text: the three value lines for each parameter and the
// position names of the first line; its first frame pauses the bound match's cut-in demo.

#include <gtest/gtest.h>

#include <string>

#include "debug/match/DebugSubPassiveSkillView.h"
#include "engine/scene/World.h"
#include "match/scene/game/LeagueGame2.h"
#include "tests/debug/DebugFixture.h"

namespace {

using debugtest::DebugTest;
using View = LeagueGame2::DebugSubPassiveSkillView;

TEST(DebugSubPassiveSkillView, ValueLinesShowEachStepOfTheSum) {
  struct Case {
    View::NodeValues values;
    const char* text;
  };
  const Case cases[] = {
      {{"Shoot", 0.1f, 100, 1.1f, 126, 5},
       "ShootVal1(110) = 100*1.1(Pro position etc.)\n"
       "ShootVal2(121) = 110+110*0.1(Formation adjustment)\n"
       "Shoot(126) = 126 = 121+5(Skill adjustment)\n"},
      {{"", 0, 0, 0, 0, 0},
       "Val1(0) = 0*0(Pro position etc.)\n"
       "Val2(0) = 0+0*0(Formation adjustment)\n"
       "(0) = 0 = 0+0(Skill adjustment)\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(View::FormatValueLines(c.values), c.text);
}

TEST(DebugSubPassiveSkillView, PositionNamesFollowTheTypes) {
  EXPECT_STREQ(View::PositionName(0), "FW");
  EXPECT_STREQ(View::PositionName(4), "FW_CF");
  EXPECT_STREQ(View::PositionName(13), "DF_SW");
  EXPECT_STREQ(View::PositionName(14), "");
  EXPECT_STREQ(View::PositionName(-1), "");
}

TEST_F(DebugTest, FirstFrameShowsTheViewAndPausesTheBoundMatchsCutIn) {
  LeagueGame2::LeagueGame2 game({}, 7, 77);
  LeagueGame2::LeagueCutInStage& stage = game.GetParts().GetCutInStage();
  ASSERT_FALSE(stage.IsDemoPause());

  engine::CreateObject("unbound")->AddComponent<View>();
  h.Step(2);
  EXPECT_FALSE(stage.IsDemoPause()) << "a view bound to no match pauses nothing";
  engine::SceneObject* bound = engine::CreateObject("bound");
  bound->AddComponent<View>()->Startup(&game);
  h.Step(2);
  EXPECT_TRUE(bound->activeSelf());
  EXPECT_TRUE(stage.IsDemoPause());
}

}  // namespace

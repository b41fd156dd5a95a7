// The demo modes reached from the program: the mode given at registration is set on the scene's
// match before its start-up (the league select's answer starts it within one frame), the demo
// player then plays on the screen's stage and the fate mode starts the screen's tool; outside
// developer builds a mode is a normal match.

#include <gtest/gtest.h>

#include <string>

#include "assets/load/DataLoaderMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "match/presentation/demo/DemoDataMgr.h"
#include "match/presentation/view/LeagueMatchView.h"
#include "match/presentation/view/LeagueMatchViewAttach.h"
#include "match/presentation/view/demo/DemoPlayerScreen.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/progress/LeagueProgressForms.h"
#include "tests/match/presentation/demo/DemoFixture.h"
#include "tests/match/scene/game/MatchSceneFixture.h"
#include "tests/match/scene/game/StartResponse.h"
#include "tests/support/servers/PictureServer.h"

namespace LeagueGame2 {
namespace {

class DemoModeAttachTest : public testing::MatchSceneTest {
 protected:
  // The players' voice downloads run on the system object, as in the program.
  void SetUp() override {
    MatchSceneTest::SetUp();
    GameLib::GameMgr::GetInstance()->CreateSysObj("DemoModeAttachTest");
    DataLoaderMgr::GetInstance()->setup(GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour());
  }
  void TearDown() override {
    engine::RemoveSceneLoadedListener(listener);
    DataLoaderMgr::FreeInstance();
    GameLib::GameAssetMgr::FreeInstance();
    MatchSceneTest::TearDown();
  }
  // The scene loaded with the mode registered, held answer and all, until the screen is on.
  LeagueMatchViewAttach* LoadWith(DEMO_PLAYER_MODE mode) {
    SetUpScene({LeagueRequestPath::SAVE, LeagueRequestPath::GOAL_SCORE});
    listener = RegisterLeagueMatchView(mode);
    League2Select::League2SelectHolder::SetSubmitRespons(testing::StartResponse(2));
    EXPECT_TRUE(h.LoadScene(LeagueGame2::GetSceneName()));
    LeagueMatchViewAttach* attach = nullptr;
    EXPECT_TRUE(StepUntil([&] {
      attach = scene ? scene->gameObject()->GetComponent<LeagueMatchViewAttach>() : nullptr;
      return attach && attach->GetView();
    }));
    return attach;
  }

  int listener = 0;
  // The asset server has none of the match's bundles: they are gone without.
  testsupport::PictureServer pictures;
};

TEST_F(DemoModeAttachTest, TheDemoPlayerPlaysOnTheScreenInsteadOfTheMatch) {
  if (!IsDeveloperBuild()) GTEST_SKIP() << "developer builds only";
  LeagueMatchViewAttach* attach = LoadWith(DEMO_PLAYER_MODE::DEMO_PLAYER);
  ASSERT_NE(attach, nullptr);
  EXPECT_EQ(scene->GetGame()->GetDemoPlayerMode(), DEMO_PLAYER_MODE::DEMO_PLAYER);
  ASSERT_NE(attach->GetDemoPlayerScreen(), nullptr);
  Dict list;
  list.Set("0",
           demotest::Entry({{"demo_type", "0"}, {"demo_name", "goal"}, {"demo_id", "goal_01"}}));
  attach->GetView()->GetDemoLeague().GetDemoDataMgr()->AddMetaData_from_InfoData(list);
  engine::TextLabel* info = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    engine::SceneObject* obj = scene->gameObject()->Find("DemoToolObj/Obj/info");
    info = obj && obj->activeInHierarchy() ? obj->GetComponent<engine::TextLabel>() : nullptr;
    return info && !info->text().empty();
  }));
  EXPECT_EQ(info->text(), "setup. No.0 goal_01");
  EXPECT_EQ(scene->GetGame()->GetPitch().GetTurnCnt(), 0) << "no turn is played";
}

TEST_F(DemoModeAttachTest, TheFatePlayerStartsTheScreensTool) {
  if (!IsDeveloperBuild()) GTEST_SKIP() << "developer builds only";
  LeagueMatchViewAttach* attach = LoadWith(DEMO_PLAYER_MODE::FATE_PLAYER);
  ASSERT_NE(attach, nullptr);
  EXPECT_EQ(scene->GetGame()->GetDemoPlayerMode(), DEMO_PLAYER_MODE::FATE_PLAYER);
  EXPECT_NE(attach->GetView()->GetFateDemoTool(), nullptr);
  EXPECT_EQ(attach->GetDemoPlayerScreen(), nullptr);
}

TEST_F(DemoModeAttachTest, OutsideDeveloperBuildsTheDemoPlayerIsANormalMatch) {
  if (IsDeveloperBuild()) GTEST_SKIP() << "developer build";
  LeagueMatchViewAttach* attach = LoadWith(DEMO_PLAYER_MODE::DEMO_PLAYER);
  ASSERT_NE(attach, nullptr);
  EXPECT_EQ(scene->GetGame()->GetDemoPlayerMode(), DEMO_PLAYER_MODE::NONE);
  EXPECT_EQ(attach->GetDemoPlayerScreen(), nullptr);
  EXPECT_EQ(scene->gameObject()->FindDeep("DemoToolObj"), nullptr);
  LeaguePitch& pitch = scene->GetGame()->GetPitch();
  EXPECT_TRUE(StepUntil([&] { return pitch.GetTurnCnt() >= 2; })) << "the match is played";
}

}  // namespace
}  // namespace LeagueGame2

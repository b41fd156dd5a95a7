// The match scene on the scene framework against a loopback game server: the held start
// response taken once, the match stepped on the scene's frames, the back key.

#include <gtest/gtest.h>

#include <string>

#include "core/game/GameMgr.h"
#include "engine/io/Files.h"
#include "engine/scene/ObjRef.h"
#include "match/scene/game/League2SelectHolder.h"
#include "match/scene/game/LeagueGame2Scene.h"
#include "match/scene/progress/LeagueProgressForms.h"
#include "tests/match/scene/game/StartResponse.h"
#include "tests/net/RoadFixture.h"
#include "tests/support/TempFolder.h"
#include "ui/scene/FadeManager.h"
#include "ui/scene/SceneSwitchHooks.h"

namespace LeagueGame2 {
namespace {

constexpr int32_t SEED = 2;

std::string ServerPath(const char* path) {
  return "/" + std::string(path);
}

// The card masters of the manager tests, set up inside the road fixture.
struct CardMasters : charatest::CharaMasterFixture {
  using CharaMasterFixture::SetUp;
  using CharaMasterFixture::TearDown;
  void TestBody() override {}
};

class SceneRunTest : public roadtest::RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    masters.SetUp();
    engine::Files::SetDataDir(data.path());
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    // Canned answers: the goal answer carries no count, so the client's stands.
    for (const char* path : {LeagueRequestPath::SAVE, LeagueRequestPath::GOAL_SCORE,
                             LeagueRequestPath::END_FIRST_HALF, LeagueRequestPath::RESULT})
      server.Answer(ServerPath(path), R"({"res_code":0})");
    engine::RegisterScene(LeagueGame2::GetSceneName(), [this] {
      h.MakeCamera();
      auto* mgr = engine::CreateObject("LeagueGame2")->AddComponent<LeagueGame2Scene>(7);
      // No install and no login: the test's server only answers the match.
      mgr->_install_start = false;
      mgr->_check_login = false;
      scene = mgr;
    });
  }
  void TearDown() override {
    League2Select::Main_League2Select::ClearSubmitRespons();
    FadeManager::InstanceRelease();
    GameLib::GameMgr::FreeInstance();
    SceneSwitchHooks::Installed() = {};
    masters.TearDown();
    engine::Files::SetDataDir("");
    RoadTest::TearDown();
  }

  // Loads the scene with the held start response and waits until the match is built.
  LeagueGame2* LoadWithHeldResponse() {
    League2Select::Main_League2Select::SetSubmitRespons(testing::StartResponse(SEED));
    if (!h.LoadScene(LeagueGame2::GetSceneName())) return nullptr;
    if (!StepUntil([&] { return scene && scene->GetGame() && scene->GetGame()->IsSetup(); }))
      return nullptr;
    return scene->GetGame();
  }

  CardMasters masters;
  testsupport::TempFolder data;
  engine::ObjRef<LeagueGame2Scene> scene;
};

TEST_F(SceneRunTest, TheSceneTakesTheHeldResponseOnceAndPlaysTheMatchPerFrame) {
  LeagueGame2* game = LoadWithHeldResponse();
  ASSERT_NE(game, nullptr);
  EXPECT_FALSE(League2Select::Main_League2Select::IsSubmitRespons()) << "taken once";
  EXPECT_TRUE(server.Calls(ServerPath(LeagueRequestPath::START_CONTINUE)).empty())
      << "a held response needs no start request";
  // The turns advance on the scene's own frames, no one else steps the match.
  ASSERT_TRUE(StepUntil([&] { return game->GetPitch().GetTurnCnt() >= 2; }));
  // The scene's back-key action is the match's cancel dialog.
  scene->BackButtonFuncSub();
  EXPECT_TRUE(game->IsCancelDlgOpen());
  scene->BackButtonFuncSub();
  EXPECT_FALSE(game->IsCancelDlgOpen());
}

}  // namespace
}  // namespace LeagueGame2

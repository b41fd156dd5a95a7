// The match scene on the scene framework against a loopback game server: the held start
// response taken once, the match stepped on the scene's frames, the back key.

#include <gtest/gtest.h>

#include <string>

#include "foundation/record/Json.h"
#include "match/scene/game/League2SelectHolder.h"
#include "match/scene/game/LeagueGame2Scene.h"
#include "match/scene/progress/LeagueProgressForms.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "tests/match/scene/game/MatchSceneFixture.h"
#include "tests/match/scene/game/PacedSteps.h"
#include "tests/match/scene/game/StartResponse.h"

namespace LeagueGame2 {
namespace {

constexpr int32_t SEED = 2;

std::string ServerPath(const char* path) {
  return "/" + std::string(path);
}

class SceneRunTest : public testing::MatchSceneTest {
 protected:
  // Canned answers: the goal answer carries no count, so the client's stands.
  void SetUp() override {
    SetUpScene({LeagueRequestPath::SAVE, LeagueRequestPath::GOAL_SCORE,
                LeagueRequestPath::END_FIRST_HALF, LeagueRequestPath::RESULT});
  }

  // Loads the scene with the held start response and waits until the match is built.
  LeagueGame2* LoadWithHeldResponse() {
    League2Select::Main_League2Select::SetSubmitRespons(testing::StartResponse(SEED));
    if (!h.LoadScene(LeagueGame2::GetSceneName())) return nullptr;
    if (!StepUntil([&] { return scene && scene->GetGame() && scene->GetGame()->IsSetup(); }))
      return nullptr;
    return scene->GetGame();
  }

  // Every request path so far, one a line (for failure messages).
  std::string Requests() {
    std::string paths;
    for (const auto& call : server.Calls()) paths += call.path + "\n";
    return paths;
  }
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

// The continue request is answered while the scene waits to start. The test server refuses
// the saves (their records are larger than its form limit): a lost save opens no panel and
// holds back neither the match nor the requests after it.
TEST_F(SceneRunTest, WithoutAHeldResponseTheSceneAsksTheContinueRequestAndLostSavesHoldNothing) {
  Dict answer = testing::StartResponse(SEED);
  answer.Set("res_code", 0);
  server.Answer(ServerPath(LeagueRequestPath::START_CONTINUE),
                Json::Write(Value(answer), Json::BoolText::Literals));
  ASSERT_TRUE(h.LoadScene(LeagueGame2::GetSceneName()));
  ASSERT_TRUE(testsupport::StepUntilPaced(
      h, [&] { return scene && scene->GetGame() && scene->GetGame()->IsSetup(); }))
      << (h.errors().empty() ? std::string("no error") : h.errors().front()) << "\n"
      << Requests();
  EXPECT_EQ(server.Calls(ServerPath(LeagueRequestPath::START_CONTINUE)).size(), 1u);
  ASSERT_TRUE(testsupport::StepUntilPaced(h, [&] {
    return scene->GetGame()->GetPitch().GetTurnCnt() >= 3 ||
           GameLib::ErrorPanelCtrl::GetInstance()->PanelObject();
  })) << Requests();
  EXPECT_EQ(GameLib::ErrorPanelCtrl::GetInstance()->PanelObject(), nullptr) << Requests();
  // Each turn start's save took the turn for its token and its send, and gave it back.
  EXPECT_GE(server.Calls(roadtest::kTokenPath).size(), 3u);
  const size_t tokens = server.Calls(roadtest::kTokenPath).size();
  ASSERT_TRUE(testsupport::StepUntilPaced(
      h, [&] { return server.Calls(roadtest::kTokenPath).size() > tokens; }));
}

}  // namespace
}  // namespace LeagueGame2

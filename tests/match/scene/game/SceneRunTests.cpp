// The match scene on the scene framework against a loopback game server: the held start
// response taken once, the match stepped on the scene's frames, the back key.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/game/GameMgr.h"
#include "data/LocalData.h"
#include "foundation/common/CommonJson.h"
#include "foundation/record/Json.h"
#include "match/scene/game/League2SelectHolder.h"
#include "match/scene/game/LeagueGame2Scene.h"
#include "match/scene/progress/LeagueProgressForms.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "tests/match/scene/OpeningRunning.h"
#include "tests/match/scene/game/MatchSceneFixture.h"
#include "tests/match/scene/game/PacedSteps.h"
#include "tests/match/scene/game/StartResponse.h"
#include "ui/window/YesNoWindow.h"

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
    League2Select::League2SelectHolder::SetSubmitRespons(testing::StartResponse(SEED));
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
  // The device's speed choice starts the match; leaving keeps the speed in force.
  GameLib::LocalData& local = GameLib::GameMgr::GetInstance()->Loacl_data();
  local._league_hi_speed_mode = true;
  LeagueGame2* game = LoadWithHeldResponse();
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(game->GetParts().GetGameSpeed().IsHiSpeedMode());
  EXPECT_FALSE(League2Select::League2SelectHolder::IsSubmitRespons()) << "taken once";
  EXPECT_TRUE(server.Calls(ServerPath(LeagueRequestPath::START_CONTINUE)).empty())
      << "a held response needs no start request";
  // The turns advance on the scene's own frames, no one else steps the match.
  ASSERT_TRUE(StepUntil([&] { return game->GetPitch().GetTurnCnt() >= 2; }));
  // The scene's back-key action is the match's cancel dialog.
  scene->BackButtonFuncSub();
  EXPECT_TRUE(game->IsCancelDlgOpen());
  scene->BackButtonFuncSub();
  EXPECT_FALSE(game->IsCancelDlgOpen());
  local._league_hi_speed_mode = false;
}

// The tutorial match: its start is the server's tutorial request, whatever the league select
// holds; the back key opens the back-to-title window, never the cancel dialog, and the cut-ins
// stand still until the window closes without leaving.
TEST_F(SceneRunTest, InTheTutorialMatchTheBackKeyOpensTheBackToTitleWindow) {
  const testing::OpeningRunning opening;
  Dict answer = testing::StartResponse(SEED);
  answer.Set("res_code", 0);
  server.Answer(ServerPath(LeagueRequestPath::START_TUTORIAL),
                Json::Write(Value(answer), Json::BoolText::Literals));
  League2Select::League2SelectHolder::SetSubmitRespons(testing::StartResponse(SEED + 1));
  ASSERT_TRUE(h.LoadScene(LeagueGame2::GetSceneName()));
  ASSERT_TRUE(testsupport::StepUntilPaced(h, [&] {
    return scene && scene->GetGame() && scene->GetGame()->IsSetup();
  })) << Requests();
  LeagueGame2* game = scene->GetGame();
  EXPECT_EQ(server.Calls(ServerPath(LeagueRequestPath::START_TUTORIAL)).size(), 1u);
  EXPECT_TRUE(server.Calls(ServerPath(LeagueRequestPath::START_CONTINUE)).empty());
  EXPECT_TRUE(League2Select::League2SelectHolder::IsSubmitRespons()) << "the held one is left";
  ASSERT_TRUE(game->GetPitch().IsTutorial());
  scene->BackButtonFuncSub();
  EXPECT_TRUE(WindowBackToTitle::IsVisibleWindow());
  EXPECT_FALSE(game->IsCancelDlgOpen());
  EXPECT_TRUE(game->GetParts().GetCutInStage().IsDemoPause());
  h.Step();
  // The window's "no" button, at its layout point.
  h.TapAt({569 + 140, 320 - 70});
  ASSERT_TRUE(StepUntil([] { return !WindowBackToTitle::IsVisibleWindow(); }));
  EXPECT_FALSE(game->GetParts().GetCutInStage().IsDemoPause());
}

// The continue request is answered while the scene waits to start; every turn start's save
// reaches the server whole, with the record of its turn.
TEST_F(SceneRunTest, WithoutAHeldResponseTheSceneAsksTheContinueRequestAndSavesEachTurn) {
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
  ASSERT_TRUE(testsupport::StepUntilPaced(h, [&] {
    return server.Calls(ServerPath(LeagueRequestPath::SAVE)).size() >= 2;
  })) << Requests();
  const auto saves = server.Calls(ServerPath(LeagueRequestPath::SAVE));
  std::vector<int32_t> turns;
  for (const auto& save : saves) {
    const std::optional<std::string> text = save.Field("play_data_str");
    ASSERT_TRUE(text);
    ASSERT_GT(text->size(), 8u * 1024) << "a record over the server library's own form limit";
    const std::optional<Dict> record = CommonJson::JsonData2DictionaryEx(*text);
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)["save_data_ver"].AsInt32(), 1);
    turns.push_back((*record)["turn_cnt"].AsInt32());
  }
  EXPECT_TRUE(std::is_sorted(turns.begin(), turns.end()));
  EXPECT_GE(turns.back(), 1);
}

}  // namespace
}  // namespace LeagueGame2

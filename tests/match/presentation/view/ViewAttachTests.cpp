// The match screen on the match scene: registered for the shown match, it attaches to the
// scene's match before its first step and the turns then run through its panels.

#include <gtest/gtest.h>

#include "match/presentation/view/LeagueMatchView.h"
#include "match/presentation/view/LeagueMatchViewAttach.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/progress/LeagueProgressForms.h"
#include "tests/match/scene/game/MatchSceneFixture.h"
#include "tests/match/scene/game/StartResponse.h"

namespace LeagueGame2 {
namespace {

class ViewAttachTest : public testing::MatchSceneTest {
 protected:
  void SetUp() override {
    SetUpScene({LeagueRequestPath::SAVE, LeagueRequestPath::GOAL_SCORE});
    listener = RegisterLeagueMatchView();
  }
  void TearDown() override {
    engine::RemoveSceneLoadedListener(listener);
    MatchSceneTest::TearDown();
  }

  int listener = 0;
};

TEST_F(ViewAttachTest, TheScreenAttachesBeforeTheFirstStepAndTheTurnsRunThroughIt) {
  League2Select::League2SelectHolder::SetSubmitRespons(testing::StartResponse(2));
  ASSERT_TRUE(h.LoadScene(LeagueGame2::GetSceneName()));
  LeagueMatchViewAttach* attach = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    attach = scene ? scene->gameObject()->GetComponent<LeagueMatchViewAttach>() : nullptr;
    return attach && attach->GetView();
  }));
  LeaguePitch& pitch = scene->GetGame()->GetPitch();
  EXPECT_LE(pitch.GetTurnCnt(), 1) << "attached at the start, not after a whole half";
  EXPECT_EQ(&pitch.GetCmdPanel(), &attach->GetView()->GetCmdUIMgr());
  ASSERT_TRUE(StepUntil([&] { return pitch.GetTurnCnt() >= 2; }));
  EXPECT_LT(pitch.GetTurnCnt(), Def::TURN_LIMIT);
}

}  // namespace
}  // namespace LeagueGame2

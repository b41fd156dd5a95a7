// The match screen on the match scene: registered for the shown match, it attaches to the
// scene's match before its first step and the turns then run through its panels.

#include <gtest/gtest.h>

#include <array>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "match/presentation/view/LeagueMatchView.h"
#include "match/presentation/view/LeagueMatchViewAttach.h"
#include "match/presentation/view/MatchScreen.h"
#include "match/scene/LeaguePitch.h"
#include "match/scene/progress/LeagueProgressForms.h"
#include "tests/match/scene/game/MatchSceneFixture.h"
#include "tests/match/scene/game/StartResponse.h"

namespace LeagueGame2 {
namespace {

// Keeps the handle of the scene-loaded listener, so that each test registers the view for its own
// scene and takes the registration away again.
class ViewAttachTest : public testing::MatchSceneTest {
 protected:
  void SetUp() override {
    SetUpScene({LeagueRequestPath::SAVE, LeagueRequestPath::GOAL_SCORE});
    listener = RegisterLeagueMatchView();
  }
  void TearDown() override {
    // The listener goes before the base fixture's teardown, so it can't outlast the test and
    // attach a view to a later test's scene.
    engine::RemoveSceneLoadedListener(listener);
    MatchSceneTest::TearDown();
  }

  int listener = 0;
};

TEST_F(ViewAttachTest, TheScreenAttachesBeforeTheFirstStepAndTheTurnsRunThroughIt) {
  // The response is submitted before the scene loads, because the scene's match is started from
  // it.
  League2Select::League2SelectHolder::SetSubmitRespons(testing::StartResponse(2));
  ASSERT_TRUE(h.LoadScene(LeagueGame2::GetSceneName()));
  LeagueMatchViewAttach* attach = nullptr;
  // The scene may not exist yet in the first steps, so the component is looked up afresh each
  // time. Success also guarantees that attach is not null for the lines below.
  ASSERT_TRUE(StepUntil([&] {
    attach = scene ? scene->gameObject()->GetComponent<LeagueMatchViewAttach>() : nullptr;
    return attach && attach->GetView();
  }));
  LeaguePitch& pitch = scene->GetGame()->GetPitch();
  EXPECT_LE(pitch.GetTurnCnt(), 1) << "attached at the start, not after a whole half";
  // Comparing addresses proves that the pitch uses the view's own command panel, not merely an
  // equal one.
  EXPECT_EQ(&pitch.GetCmdPanel(), &attach->GetView()->GetCmdUIMgr());
  ASSERT_TRUE(StepUntil([&] { return pitch.GetTurnCnt() >= 2; }));
  EXPECT_LT(pitch.GetTurnCnt(), Def::TURN_LIMIT);
}

TEST_F(ViewAttachTest, TheLayoutIsMadeAPieceAFrameAndTheMatchStartsOnceItIsWhole) {
  League2Select::League2SelectHolder::SetSubmitRespons(testing::StartResponse(2));
  ASSERT_TRUE(h.LoadScene(LeagueGame2::GetSceneName()));
  ASSERT_TRUE(StepUntil([&] { return scene && scene->IsWaitingToStart(); }));
  engine::SceneObject* root = scene->gameObject();
  // The frame each piece is first there in, and the frame the match starts in.
  const std::array<const char*, 4> pieces = {MatchScreen::ROOT_NAME, "ActionSelectUI",
                                             "ActionSelectUI/left/DrribleAction",
                                             "ActionSelectUI/right/Keeper/ActionButton_punching"};
  // -1 means not seen yet; a piece's frame is recorded once, when Find first succeeds.
  std::array<int, 4> made{-1, -1, -1, -1};
  int started = -1;
  // The limit of 600 frames ends the loop if the match never starts, and started then stays -1 for
  // the assertion below.
  for (int frame = 0; frame < 600 && started < 0; ++frame) {
    h.Step();
    for (std::size_t i = 0; i < pieces.size(); ++i)
      if (made[i] < 0 && root->Find(pieces[i])) made[i] = frame;
    if (!scene->IsWaitingToStart()) started = frame;
  }
  ASSERT_GE(started, 0);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    ASSERT_GE(made[i], 0) << pieces[i];
    // Strictly greater: two pieces first seen in the same frame would fail, as would pieces made
    // out of order.
    if (i > 0) {
      EXPECT_GT(made[i], made[i - 1]) << pieces[i] << " in the frame before it";
    }
  }
  EXPECT_GT(started, made.back()) << "the match started before its layout was whole";
  auto* attach = root->GetComponent<LeagueMatchViewAttach>();
  ASSERT_TRUE(StepUntil([&] { return attach->GetView() != nullptr; }));
  EXPECT_TRUE(root->Find("ActionSelectUI")->activeSelf()) << "woken as the view took it";
}

TEST_F(ViewAttachTest, ALayoutWhoseSceneWentEndsWithNothingMade) {
  // The scene can end (a failed start, the player leaving) while the layout is half made.
  for (const int steps_before : {0, 1, 2, 3}) {
    // With 0 to 3 steps done beforehand, the parent is destroyed both before any building and part
    // way through it.
    engine::SceneObject* parent = engine::CreateObject("SceneRoot");
    MatchScreen screen = MatchScreen::InSteps(parent);
    for (int i = 0; i < steps_before; ++i) screen.BuildStep();
    engine::DestroyImmediate(parent);
    // The cap of 10 keeps a layout that never reports completion from hanging the test; IsBuilt()
    // below then tells completion from running out of tries.
    int steps = 0;
    while (!screen.BuildStep() && steps < 10) ++steps;
    EXPECT_TRUE(screen.IsBuilt()) << steps_before;
    EXPECT_EQ(screen.WakeActionSelectUI(), nullptr) << steps_before;
    EXPECT_EQ(screen.GetRoot(), nullptr) << steps_before;
  }
}

}  // namespace
}  // namespace LeagueGame2

// The placeholder banner cut-ins on the cut-in stage: a replaced cut-in released a frame later
// does not hide its successor of the same name, a held one ends with the game speed, and one
// released after its banner has gone draws nothing.

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "match/presentation/view/cutin/BannerCutIn.h"
#include "tests/support/Harness.h"

namespace LeagueGame2 {
namespace {

// Plays banner cut-ins on a stage and checks when the shared label is shown or hidden. The cut-ins
// of a test write to one label through the same slot, so what one leaves behind affects the next.
// The harness is declared first because the label's objects are created in its world.
class BannerCutInTest : public ::testing::Test {
 protected:
  testsupport::Harness harness;
  engine::TextLabel* label = engine::CreateObject("CutInBanner", engine::CreateObject("Root"))
                                 ->AddComponent<engine::TextLabel>();
  std::shared_ptr<BannerSlot> slot = std::make_shared<BannerSlot>(BannerSlot{label, nullptr});
  LeagueCutInStage stage;
};

TEST_F(BannerCutInTest, AReleasedCutInLeavesItsSuccessorOfTheSameNameShown) {
  auto first = std::make_shared<BannerCutIn>(slot, "dribble_joint", false);
  auto second = std::make_shared<BannerCutIn>(slot, "dribble_joint", false);
  stage.PlayDemo(first);
  stage.PlayDemo(second);
  // Releases the replaced first cut-in while the second is showing; with equal names, the name
  // cannot tell whose banner it is.
  stage.DeleteDemo_funeral();
  EXPECT_TRUE(label->gameObject()->activeSelf());
  stage.ClearNowDemo(true);
  EXPECT_FALSE(label->gameObject()->activeSelf());
}

TEST_F(BannerCutInTest, AHeldCutInEndsAfterItsTimeAtTheGameSpeedAndAPromptNeverHolds) {
  auto demo = std::make_shared<BannerCutIn>(slot, "kick_off", false);
  stage.PlayDemo(demo);
  demo->Update(0.2f, 3.0f);
  EXPECT_FALSE(demo->IsEnd());
  demo->SetPause(true);
  // If paused time counted, this would add 3.0 s to the 0.6 s already played and end the cut-in.
  demo->Update(1.0f, 3.0f);
  EXPECT_FALSE(demo->IsEnd()) << "paused";
  demo->SetPause(false);
  demo->Update(0.2f, 3.0f);
  EXPECT_TRUE(demo->IsEnd()) << "1.2 s of demo time at three times the speed";
  auto prompt = std::make_shared<BannerCutIn>(slot, "input_normal", true);
  stage.PlayInputDemo(prompt);
  EXPECT_TRUE(prompt->IsEnd());
  EXPECT_TRUE(label->gameObject()->activeSelf()) << "shown until replaced";
}

TEST_F(BannerCutInTest, ACutInReleasedAfterItsBannerHasGoneDrawsNothing) {
  auto demo = std::make_shared<BannerCutIn>(slot, "goal", false);
  stage.PlayDemo(demo);
  // Destroying the root takes the label with it at once, so from here on the test looks at the
  // cut-in and no longer at the label.
  engine::DestroyImmediate(label->gameObject()->parent());
  stage.ClearNowDemo(true);
  EXPECT_TRUE(demo->IsEnd());
}

TEST_F(BannerCutInTest, ACutInWithNothingToTellEndsAtOnceAndTakesDownTheLastBanner) {
  // A banner is put up first, so that the hidden label at the end is the silent cut-in's doing.
  stage.PlayDemo(std::make_shared<BannerCutIn>(slot, "Abe vs Ito", false));
  EXPECT_TRUE(label->gameObject()->activeSelf());
  auto silent = std::make_shared<BannerCutIn>(slot, "", false);
  stage.PlayDemo(silent);
  EXPECT_TRUE(silent->IsEnd());
  EXPECT_FALSE(label->gameObject()->activeSelf());
}

}  // namespace
}  // namespace LeagueGame2

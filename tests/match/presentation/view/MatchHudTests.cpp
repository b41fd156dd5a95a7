// The HUD's action-point displays driven by the match's counter: the delayed count-up with its
// truncated steps, a second gain that cuts the first short, the gain and multiplier display.

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "match/presentation/MatchComponents.h"
#include "match/presentation/view/MatchHud.h"
#include "match/presentation/view/MatchScreen.h"
#include "tests/support/Harness.h"

namespace LeagueGame2 {
namespace {

// The main UI of the screen's layout.
engine::SceneObject* MainUI() {
  // Component registration comes before Instantiate, which builds the screen from its template. A
  // failed instantiation yields a null main UI instead of a dereference.
  RegisterMatchComponents();
  engine::SceneObject* screen = engine::Instantiate(MatchScreen::TEMPLATE);
  return screen ? screen->Find(MatchScreen::MAIN_UI) : nullptr;
}

class MatchHudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The HUD is connected before the counter starts and is set to zero, so each test begins with
    // a total of 0 already passed to the display.
    points.SetHud(&hud);
    points.Startup();
    points.SetActionPoint(0, true);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) hud.UpdateFrame();
  }

  // Members are built in this order: the harness exists before hud's initializer calls MainUI(),
  // and points, which keeps a pointer to hud, is destroyed before it.
  testsupport::Harness harness;
  MatchHud hud{MainUI()};
  ActionPointObj points;
};

TEST_F(MatchHudTest, TheTotalCountsUpAfterAPauseInTruncatedStepsAndEndsExact) {
  points.AddActionPoint(1000);
  EXPECT_EQ(hud.GetGainText(), "+1,000");
  Frames(15);
  EXPECT_EQ(hud.GetTotalText(), "0") << "the count-up waits 15 frames";
  Frames(1);
  EXPECT_EQ(hud.GetTotalText(), "33") << "1000 / 30, truncated";
  // Thirty steps of 33 give 990, so the truncated remainder of 10 is only made up by the extra
  // frame that follows.
  Frames(29);
  EXPECT_EQ(hud.GetTotalText(), "990");
  Frames(1);
  EXPECT_EQ(hud.GetTotalText(), "1,000") << "the frame after the steps shows the total";
  Frames(14);
  EXPECT_EQ(hud.GetGainText(), "");
}

TEST_F(MatchHudTest, ASecondGainJumpsToTheRealTotalAndCountsOnFromThere) {
  points.AddActionPoint(3000);
  Frames(20);
  points.AddActionPoint(300);
  EXPECT_EQ(hud.GetTotalText(), "3,000") << "the first count-up cut short";
  // The second gain waits again in full: 15 frames of pause, 30 steps of 10 and the closing frame
  // make 46.
  Frames(46);
  EXPECT_EQ(hud.GetTotalText(), "3,300");
  EXPECT_EQ(points.GetActionPointTotal(), 3300);
}

TEST_F(MatchHudTest, TheMultiplierShowsFromAComboOfOne) {
  points.AddActionPoint(10);
  EXPECT_EQ(hud.GetComboRateText(), "") << "no combo";
  points.SetActionComboCnt(12);
  points.AddActionPoint(10);
  EXPECT_EQ(hud.GetComboRateText(), "x12");
  // The combo multiplies only the second gain: 10 + 10 * 12 = 130.
  EXPECT_EQ(points.GetActionPointTotal(), 130);
}

}  // namespace
}  // namespace LeagueGame2

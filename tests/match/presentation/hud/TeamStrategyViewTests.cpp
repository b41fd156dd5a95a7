// The strategy switch and the mini map's arrows: the button cycle and its animations, forced
// redraws, the crossed arrow sets, the manual mode, and a picture of the switch and arrows.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "match/presentation/MatchComponents.h"
#include "match/presentation/hud/TeamStrategyView.h"
#include "match/scene/LeaguePitch.h"
#include "tests/support/Harness.h"
#include "tests/support/pictures/Screenshot.h"

namespace LeagueGame2 {
namespace {

// Checks that the strategy stored in the pitch, the switch's animation and the lit arrow on the
// mini map stay in step. A tap or a direct SetTeamStrategy call goes through the view, which
// writes the pitch and then redraws for the user's side, index 0. The pitch's attack direction
// picks the arrow set, and its play mode decides whether switch and arrows are shown at all. The
// tests therefore set the pitch up before calling the view.
class TeamStrategyViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.MakeCamera();
    RegisterMatchComponents();
    screen = engine::Instantiate("League/MatchView");
    ASSERT_NE(screen, nullptr);
    // TapOn addresses the button by a path that begins with this name.
    screen->SetName("MatchView");
    footer = screen->Find("MainUI/Footer");
    field_map = screen->Find("MainUI/Footer/FieldMap");
    ASSERT_TRUE(footer && field_map);
    pitch.SetLeaguePlayMode(LeaguePitch::LEAGUE_PLAY_MODE::SEMI_AUTO);
    // Built here and not as a plain member, because it needs objects that exist only once the
    // screen is instantiated.
    view_holder = std::make_unique<TeamStrategyView>(pitch, footer, field_map);
  }
  engine::Animator* Animator() { return view().GetButton()->GetComponent<engine::Animator>(); }
  // The shown arrows, as "<set>/<arrow>".
  std::string ShownArrows() {
    // Tests each arrow's own flag, so an arrow counts as shown even if its set is hidden. Both
    // sets must exist, as Find's result is used unchecked.
    std::string shown;
    for (const char* set : {"arrow_left", "arrow_right"}) {
      for (const char* arrow : {"center", "side_left", "side_right"}) {
        const std::string path = std::string(set) + "/" + arrow;
        if (field_map->Find(path)->activeSelf()) shown += (shown.empty() ? "" : " ") + path;
      }
    }
    return shown;
  }

  testsupport::Harness harness;
  engine::SceneObject* screen = nullptr;
  engine::SceneObject* footer = nullptr;
  engine::SceneObject* field_map = nullptr;
  LeaguePitch pitch{1};
  // Declared after pitch and so destroyed before it, as the view was constructed with that pitch.
  std::unique_ptr<TeamStrategyView> view_holder;
  TeamStrategyView& view() { return *view_holder; }
};

TEST_F(TeamStrategyViewTest, TheSwitchCyclesWithItsTransitionsAndTheArrowsFollow) {
  view().Startup();
  EXPECT_EQ(Animator()->currentState(), "ToggleBtn_right--Front");
  EXPECT_EQ(ShownArrows(), "arrow_left/center") << "attacking right takes the left-named set";

  struct Step {
    int32_t strategy;
    const char* anim;
    const char* arrows;
  };
  // Three taps lead from the centre to upper, to lower and back to the centre. Each animation is
  // named by the state left and the state entered, so a wrong starting state shows up as well as a
  // wrong target.
  const Step cycle[] = {
      {LeaguePitch::SIDE_ATTACK_UPPER, "ToggleBtn_right--FrontToSideupper", "arrow_left/side_left"},
      {LeaguePitch::SIDE_ATTACK_LOWER, "ToggleBtn_right--SideupperToSideunder",
       "arrow_left/side_right"},
      {LeaguePitch::CENTRAL_BREAK_THROUGH, "ToggleBtn_right--SideunderToFront",
       "arrow_left/center"},
  };
  for (const Step& step : cycle) {
    harness.Step(1);
    ASSERT_TRUE(harness.TapOn("MatchView/MainUI/Footer/Tactic/FrontOrSideAttack"));
    harness.Step(2);
    EXPECT_EQ(pitch.GetTeamStrategy(0), step.strategy);
    EXPECT_EQ(Animator()->currentState(), step.anim);
    EXPECT_EQ(ShownArrows(), step.arrows);
  }
}

TEST_F(TeamStrategyViewTest, SameStrategyAgainPlaysNothingUnlessForcedAndTheOtherSideIsOnlyStored) {
  // Set before the first strategy call, so that the arrows are drawn from the right-named set.
  pitch.SetAtkRight(false);
  view().SetTeamStrategy(LeaguePitch::SIDE_ATTACK_LOWER, 0, false);
  EXPECT_EQ(ShownArrows(), "arrow_right/side_right");
  // Plants a state that does not match the stored strategy. If the next call played anything, this
  // state would be replaced.
  Animator()->Play("ToggleBtn_right--Front");
  view().SetTeamStrategy(LeaguePitch::SIDE_ATTACK_LOWER, 0, false);
  EXPECT_EQ(Animator()->currentState(), "ToggleBtn_right--Front") << "nothing played";
  view().SetTeamStrategy(LeaguePitch::SIDE_ATTACK_LOWER, 0, true);
  // A forced redraw without a change plays the resting state of the strategy, not a transition
  // into it.
  EXPECT_EQ(Animator()->currentState(), "ToggleBtn_right--Sideunder");

  // Even forced, a strategy for side 1 reaches only the pitch; the arrows still show side 0's
  // choice.
  view().SetTeamStrategy(LeaguePitch::SIDE_ATTACK_UPPER, 1, true);
  EXPECT_EQ(pitch.GetTeamStrategy(1), LeaguePitch::SIDE_ATTACK_UPPER);
  EXPECT_EQ(pitch.GetTeamStrategy(0), LeaguePitch::SIDE_ATTACK_LOWER);
  EXPECT_EQ(ShownArrows(), "arrow_right/side_right");

  // A value outside the cycle shows no arrow and plays nothing.
  view().SetTeamStrategy(7, 0, true);
  EXPECT_EQ(ShownArrows(), "");
  EXPECT_EQ(Animator()->currentState(), "ToggleBtn_right--Sideunder");
}

TEST_F(TeamStrategyViewTest, ManualModeHidesTheSwitchAndArrowsAndAMissingSetShowsNothing) {
  pitch.SetLeaguePlayMode(LeaguePitch::LEAGUE_PLAY_MODE::MANUAL);
  view().Startup();
  EXPECT_FALSE(view().GetButton()->activeSelf());
  EXPECT_FALSE(field_map->Find("arrow_left")->activeSelf());
  EXPECT_FALSE(field_map->Find("arrow_right")->activeSelf());

  // Immediate, because the view below is used without a frame in between and must already find the
  // set missing.
  engine::DestroyImmediate(field_map->Find("arrow_right"));
  // Takes no footer either, so this view has no switch. The strategy must still reach the pitch.
  TeamStrategyView half{pitch, nullptr, field_map};
  half.SetTeamStrategy(LeaguePitch::SIDE_ATTACK_UPPER, 0, true);
  EXPECT_EQ(pitch.GetTeamStrategy(0), LeaguePitch::SIDE_ATTACK_UPPER);
  // Reads the arrow's own flag, which is independent of its set having been hidden by the manual
  // mode.
  EXPECT_TRUE(field_map->Find("arrow_left/center")->activeSelf()) << "left as it was";
}

TEST_F(TeamStrategyViewTest, PictureOfTheSwitchAndArrows) {
  testsupport::Screenshot shot(harness.engine());
  view().Startup();
  harness.Step(1);
  ASSERT_TRUE(harness.TapOn("MatchView/MainUI/Footer/Tactic/FrontOrSideAttack"));
  // One second lets the transition to upper run out, so the knob is measured at rest and not on
  // its way.
  harness.StepSeconds(1.0);
  EXPECT_FLOAT_EQ(view().GetButton()->Find("knob")->localPosition().x, 0.0f);
  EXPECT_NE(shot.Save("team_strategy"), "");
}

}  // namespace
}  // namespace LeagueGame2

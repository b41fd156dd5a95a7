// The shown match's developer test buttons: kept only in developer builds, a press flips the
// special tricks switch or steps the strategy, and the labels follow.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/TextLabel.h"
#include "match/scene/debug/DebugLayout.h"
#include "match/scene/demo/DemoPlayerMode.h"
#include "tests/match/presentation/view/shown/ShownMatch.h"

namespace LeagueGame2 {
namespace {

// Plays a started match on its screen and compares two developer buttons with the pitch state
// behind them. Each test calls Start and then Frame before it looks anything up; Press taps a
// button and runs one more frame, after which Label reads the text the screen shows. The button
// tests skip themselves in the kind of build they do not cover, while the debug aids test runs in
// both and chooses its expectation by IsDeveloperBuild.
class DeveloperTestButtonsTest : public ShownMatchTest {
 protected:
  std::string Label(const std::string& button) {
    engine::SceneObject* text = screen->Find(button + "/text");
    if (text == nullptr) return "<no label>";
    return text->GetComponent<engine::TextLabel>()->text();
  }
  // A tap on the button and the frame that refreshes its label.
  void Press(const std::string& button) {
    ASSERT_TRUE(harness.TapOn("LeagueGame2/MatchView/" + button));
    Frame();
  }
};

TEST_F(DeveloperTestButtonsTest, NothingIsMadeOutsideADeveloperBuild) {
  if (IsDeveloperBuild()) GTEST_SKIP() << "developer build";
  Start(testing::StartResponse(SEED));
  Frame();
  EXPECT_EQ(screen->Find("enable_sp_action"), nullptr) << "the layout's buttons are removed";
  EXPECT_EQ(screen->Find("enable_side_attack"), nullptr);
}

TEST_F(DeveloperTestButtonsTest, APressFlipsTheSpecialTricksSwitchAndTheLabelFollows) {
  if (!IsDeveloperBuild()) GTEST_SKIP() << "developer builds only";
  Start(testing::StartResponse(SEED));
  Frame();
  LeaguePitch& pitch = g.game.GetPitch();
  const bool initial = pitch.IsEnableSPAction2();
  for (int press = 1; press <= 2; ++press) {
    // Odd presses give the opposite of the starting value and even ones restore it: from off,
    // press 1 expects on and press 2 expects off.
    const bool expected = press % 2 == 1 ? !initial : initial;
    Press("enable_sp_action");
    EXPECT_EQ(pitch.IsEnableSPAction2(), expected) << "press " << press;
    EXPECT_EQ(Label("enable_sp_action"), expected ? "Special Tricks: ON" : "Special Tricks: OFF");
  }
  // The switch set elsewhere shows too.
  pitch.SetEnableSPAction(false);
  // Setting the switch on the pitch is not a press, so this frame is what brings the label up to
  // date.
  Frame();
  EXPECT_EQ(Label("enable_sp_action"), "Special Tricks: OFF");
}

TEST_F(DeveloperTestButtonsTest, APressStepsTheStrategyAndTheLabelFollows) {
  if (!IsDeveloperBuild()) GTEST_SKIP() << "developer builds only";
  Start(testing::StartResponse(SEED));
  Frame();
  LeaguePitch& pitch = g.game.GetPitch();
  // Indexed by the strategy number, so the order here must follow the values 0, 1 and 2.
  const char* labels[] = {"Strat: Front Assault", "Strat: Side Attack (Up)",
                          "Strat: Side Attack (Down))"};
  EXPECT_EQ(Label("enable_side_attack"), labels[pitch.GetTeamStrategy(0)]);
  // A full cycle, back where it began.
  for (int press = 1; press <= 3; ++press) {
    // Worked out before the press, because the press changes the strategy it starts from.
    const int32_t next = LeaguePitch::GetTeamStrategyNext(pitch.GetTeamStrategy(0));
    Press("enable_side_attack");
    ASSERT_EQ(pitch.GetTeamStrategy(0), next) << "press " << press;
    EXPECT_EQ(Label("enable_side_attack"), labels[next]) << "press " << press;
  }
  // The user's strategy only: the opponent's leaves the label.
  const std::string shown = Label("enable_side_attack");
  pitch.SetTeamStrategy(LeaguePitch::GetTeamStrategyNext(pitch.GetTeamStrategy(1)), 1, true);
  Frame();
  EXPECT_EQ(Label("enable_side_attack"), shown);
}

TEST_F(DeveloperTestButtonsTest, TheAidsOfTheDebugToolsArePlacedOnTheScreenInDeveloperBuilds) {
  std::vector<std::pair<LeagueGame2*, engine::SceneObject*>> placed;
  // Set before Start, so that a placement made while the match starts is caught as well.
  DebugAidsHooks::Installed().place_debug_aids = [&](LeagueGame2& game,
                                                     engine::SceneObject* on) {
    placed.emplace_back(&game, on);
  };
  Start(testing::StartResponse(SEED));
  Frame();
  // Cleared before the checks: the lambda refers to the local list, and a failed ASSERT would
  // leave the test early with the hook still set.
  DebugAidsHooks::Installed().place_debug_aids = nullptr;
  if (!IsDeveloperBuild()) {
    EXPECT_TRUE(placed.empty());
    return;
  }
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].first, &g.game);
  EXPECT_EQ(placed[0].second, screen);
}

}  // namespace
}  // namespace LeagueGame2

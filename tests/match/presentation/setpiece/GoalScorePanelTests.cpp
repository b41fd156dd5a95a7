// The goal's score panel: which widget shows each side's score, the animations' life, and a
// picture of the panel with its animations.

#include <gtest/gtest.h>

#include <string>

#include "display/text/TextUnit.h"
#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "match/presentation/setpiece/GoalScorePanel.h"
#include "tests/support/Harness.h"
#include "tests/support/pictures/Screenshot.h"

namespace LeagueGame2 {
namespace {

// Shows scores and goal animations through the panel and reads back the objects it puts under a
// root. Each side has two text widgets, "left" or "right" for one digit and the same name with
// "10" for two, and ShownOf reduces the pair to the lit widget and its text. The animation test
// follows one life from PlayGoalAnimations through a replacement to Hide.
struct Shown {
  const char* widget;
  std::string text;
};

class GoalScorePanelTest : public ::testing::Test {
 protected:
  // The one widget of the side that is shown, and its text.
  Shown ShownOf(const char* side) {
    engine::SceneObject* score = panel.GetScoreObj();
    engine::SceneObject* one = score->Find(side);
    engine::SceneObject* two = score->Find(std::string(side) + "10");
    // Exactly one of the two may be active; both or neither fails here, naming the side.
    EXPECT_NE(one->activeSelf(), two->activeSelf()) << side;
    engine::SceneObject* shown = one->activeSelf() ? one : two;
    return {one->activeSelf() ? "one" : "two", shown->GetComponent<TextUnit>()->_text};
  }

  testsupport::Harness harness;
  // Order matters among these members: the harness comes up first, then the root, and the panel is
  // constructed on that root.
  engine::SceneObject* root = engine::CreateObject("League");
  GoalScorePanel panel{root};
};

TEST_F(GoalScorePanelTest, EachSideShowsInTheWidgetOfItsDigitCount) {
  struct Case {
    int32_t score_1p, score_2p;
    bool atk_right;
    Shown left, right;
  };
  // The first player's score stands on the left while attacking right and on the right otherwise:
  // 10-2 attacking left reads "2", then "10". 9 and 10 are the two sides of the change of widget.
  const Case cases[] = {
      {10, 2, true, {"two", "10"}, {"one", "2"}},
      {10, 2, false, {"one", "2"}, {"two", "10"}},
      {9, 0, true, {"one", "9"}, {"one", "0"}},
      {0, 12, true, {"one", "0"}, {"two", "12"}},
  };
  EXPECT_FALSE(panel.GetScoreObj()->activeSelf());
  for (const Case& c : cases) {
    panel.ShowScore(c.score_1p, c.score_2p, c.atk_right);
    EXPECT_TRUE(panel.GetScoreObj()->activeSelf());
    const Shown left = ShownOf("left");
    const Shown right = ShownOf("right");
    // Compares the characters, since widget is a plain char pointer and == would compare
    // addresses.
    EXPECT_STREQ(left.widget, c.left.widget) << c.score_1p << "-" << c.score_2p;
    EXPECT_EQ(left.text, c.left.text);
    EXPECT_STREQ(right.widget, c.right.widget) << c.score_1p << "-" << c.score_2p;
    EXPECT_EQ(right.text, c.right.text);
  }
}

TEST_F(GoalScorePanelTest, TheAnimationsPlayAtTheSpeedAndGoWithTheHiding) {
  harness.MakeCamera();
  testsupport::Screenshot shot(harness.engine());
  panel.ShowScore(3, 11, true);
  std::string order;
  // Records what exists at the moment of the callback. "goal,-" means that the goal animation was
  // already made and the loop was not; a second call would lengthen the text and fail too.
  panel.PlayGoalAnimations(2.0f, [&] {
    order += panel.GetGoalAnim() ? "goal," : "none,";
    order += panel.GetLoopAnim() ? "loop" : "-";
  });
  EXPECT_EQ(order, "goal,-") << "the cut-in is released between the two";
  auto* once = panel.GetGoalAnim()->GetComponent<engine::Animator>();
  auto* loop = panel.GetLoopAnim()->GetComponent<engine::Animator>();
  EXPECT_EQ(once->speed(), 2.0f);
  EXPECT_EQ(loop->speed(), 2.0f);
  EXPECT_EQ(panel.GetGoalAnim()->localPosition(), (engine::Vec3{0.0f, 0.0f, -2.0f}));
  harness.StepSeconds(2.0);
  EXPECT_FALSE(once->isPlaying()) << "played once";
  EXPECT_TRUE(loop->isPlaying()) << "loops until deleted";
  EXPECT_NE(shot.Save("goal_score_panel"), "");

  // Another goal replaces the animations rather than stacking them.
  panel.PlayGoalAnimations(1.0f, nullptr);
  harness.Step(1);
  int anims = 0;
  for (engine::SceneObject* child : root->children()) {
    // Looks at the root's direct children only. Stacked animations would give four here.
    anims += child->name() == "bg170" || child->name() == "display_kmfbk" ? 1 : 0;
  }
  EXPECT_EQ(anims, 2);

  panel.Hide();
  harness.Step(1);
  EXPECT_FALSE(panel.GetScoreObj()->activeSelf());
  // The getter must turn null together with the objects, or it would hand out a pointer to a
  // destroyed one.
  EXPECT_EQ(panel.GetGoalAnim(), nullptr);
  EXPECT_EQ(root->Find("bg170"), nullptr);
  EXPECT_EQ(root->Find("display_kmfbk"), nullptr);
}

}  // namespace
}  // namespace LeagueGame2

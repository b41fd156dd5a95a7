// The result scene's opening-tutorial overlay as the start-up wiring plays it: the page player
// made from the scene's page text, its focus hole passing a tap to the next button only; and
// the score step's speech walked with the app's overlay, tapping where a player would.

#include <gtest/gtest.h>

#include "app/SystemWiring.h"
#include "app/run/AppConfig.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "league/result/ResultTutorialHooks.h"
#include "league/result/windows/ResultStepWindows.h"
#include "league/result/windows/TutorialSpeech.h"
#include "match/scene/tutorial/TutorialHooks.h"
#include "startup/tutorial/TutorialMain.h"
#include "tests/app/ClientReset.h"
#include "tests/league/result/ResultFixture.h"
#include "tests/support/Harness.h"
#include "ui/control/ButtonAction.h"

namespace {

class ResultTutorialWiring : public ::testing::Test {
 protected:
  void SetUp() override { app::InstallSystemWiring(app::AppConfig{}); }
  void TearDown() override {
    League2Result::ResultTutorialHooks::Install(nullptr);
    apptest::ReleaseClient(h);
  }
  // Layout point of a world point (the 1138 x 640 layout).
  void Tap(engine::Vec2 world) { h.TapAt({569 + world.x * 100, 320 + world.y * 100}); }
  testsupport::Harness h;
};

TEST_F(ResultTutorialWiring, TheNextButtonPageFramesTheButtonAndEndsWithItsPress) {
  h.MakeScene("result_tutorial_stand_in", [this] { h.MakeCamera(); });
  ASSERT_TRUE(h.LoadScene("result_tutorial_stand_in"));
  int presses = 0;
  engine::SceneObject* button_obj = engine::CreateObject("btn_next");
  button_obj->SetLocalPosition({0.0f, -2.13f, 0.0f});
  button_obj->AddComponent<engine::BoxCollider2D>()->SetSize({2.4f, 0.6f});
  button_obj->AddComponent<ButtonAction>()->SetActionFunction([&] { ++presses; });

  auto& hooks = League2Result::ResultTutorialHooks::Get();
  engine::SceneObject* overlay =
      hooks.StartOverlay(League2Result::TutorialOverlayText::NextButton());
  ASSERT_NE(overlay, nullptr);
  ASSERT_NE(overlay->GetComponent<TutorialMain>(), nullptr);
  for (int i = 0; i < 4; ++i) {
    h.Step();
    EXPECT_FALSE(hooks.UpdateOverlay(*overlay));
  }
  Tap({-3.0f, 1.0f});
  EXPECT_EQ(presses, 0) << "the dark part holds taps";
  Tap({0.0f, -2.13f});
  EXPECT_EQ(presses, 1);
  h.Step();
  EXPECT_TRUE(hooks.UpdateOverlay(*overlay)) << "its one page has ended";
  engine::Destroy(overlay);
}

class Opening : public LeagueGame2::TutorialHooks {
 public:
  bool IsNowOpening() const override { return true; }
};

// The result scene in the opening with the app's overlay: every tap goes where a player's
// would, on the secretary's mask inside the frames and on the framed next buttons.
class ResultTutorialWalk : public resulttest::ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    app::InstallSystemWiring(app::AppConfig{});
    LeagueGame2::TutorialHooks::Install(std::make_shared<Opening>());
  }
  void TearDown() override {
    LeagueGame2::TutorialHooks::Install(nullptr);
    League2Result::ResultTutorialHooks::Install(nullptr);
    ResultTest::TearDown();
  }
  void TapWorld(engine::Vec2 world) { h.TapAt({569 + world.x * 100, 320 + world.y * 100}); }
  std::string Line() const {
    return resulttest::TextAt(manager->gameObject(), "SDChara/fukidashi_tutorial/text_hotaru1");
  }
  bool Speaking() const {
    engine::SceneObject* mask = manager->gameObject()->Find("SDChara/Mask");
    return mask && mask->activeInHierarchy();
  }
  // Waits for the line, then taps at the point until the speech moves on (the first frames of
  // a page hold taps).
  bool TapThrough(const std::string& line, engine::Vec2 world) {
    if (!h.StepUntil([&] { return Line() == line && Speaking(); })) return false;
    for (int i = 0; i < 20; ++i) {
      TapWorld(world);
      if (Line() != line || !Speaking()) return true;
      h.Step();
    }
    return false;
  }
  // Taps at the point until the condition holds.
  template <class F>
  bool TapUntil(engine::Vec2 world, F done) {
    return h.StepUntil([&] {
      TapWorld(world);
      return done();
    });
  }
};

TEST_F(ResultTutorialWalk, TapsInsideTheFramesReachTheSecretaryAndTheFramedNextButtonsLeadOn) {
  using namespace League2Result;
  ASSERT_TRUE(Open());
  const engine::Vec2 anywhere{0, 0};
  const engine::Vec2 next_button{0.0f, -2.13f};
  // Score: the panels framed on three of the lines; tap inside each frame.
  ASSERT_TRUE(TapThrough("The match is over.\nLet me explain the results.", anywhere));
  ASSERT_TRUE(TapThrough("In a match, you earn Fans, Gold and EXP.", anywhere));
  ASSERT_TRUE(TapThrough("You can trade Fans for voting tickets for\nthe popularity contest!",
                         {-3.55f, 0.26f}));
  ASSERT_TRUE(TapThrough("Use Gold profits for building upgrades\nor in the Shop.", {0, 0.26f}));
  ASSERT_TRUE(TapThrough("EXP is needed to level up your players.", {3.53f, 0.26f}));
  ASSERT_TRUE(TapThrough("Use Gold for buildings to increase your\npost-match bonuses.", anywhere));
  ASSERT_TRUE(TapThrough("We'll explain more when you visit the\nCompany menu.\u266a", anywhere));
  ASSERT_TRUE(TapThrough("Next is MVP. The Most Valuable Player is\nthe player who contributed most.",
                         anywhere));
  ASSERT_TRUE(TapUntil(next_button, [&] { return Shows<SubWnd2>(); }));

  // Growth, then the injury lines over the paused label.
  ASSERT_TRUE(TapThrough("MVPs get a bigger share of the team's\nEXP winnings.", anywhere));
  ASSERT_TRUE(PassGrowthPopUpsUntil(
      [&] { return Line() == "Of course the others get EXP too!" && Speaking(); }));
  ASSERT_TRUE(TapThrough("Of course the others get EXP too!", anywhere));
  ASSERT_TRUE(TapThrough(
      "Be sure to play lots of matches and get\nlots of EXP for your players. \u266a", anywhere));
  ASSERT_TRUE(TapUntil(next_button, [&] { return Speaking(); }));
  ASSERT_TRUE(TapThrough("Uh-oh, it looks like someone's gotten hurt.", anywhere));
  ASSERT_TRUE(TapThrough("Every player has a Condition. The lower it\ngets, the more likely it "
                         "is they'll get hurt.",
                         anywhere));
  ASSERT_TRUE(TapThrough("You can't start a match with an injured\nplayer on your team!", anywhere));
  ASSERT_TRUE(TapThrough(
      "Fortunately, you can heal an injured player.\nWe'll explain that later. \u266a", anywhere));
  ASSERT_TRUE(h.StepUntil([&] { return Shows<SubWnd3>(); }));

  // Rewards: the first two icons framed, then next leaves for treatment.
  ASSERT_TRUE(TapThrough("You got some chocolate and a training\npanel as a match reward.", anywhere));
  ASSERT_TRUE(TapThrough(
      "This is a Shoot training panel. It's an item\nyou can use to train your players.",
      {-1.33f, 1.31f}));
  ASSERT_TRUE(TapThrough("Chocolate is an item used to raise your\nplayers' Trust.", {-0.01f, 1.31f}));
  ASSERT_TRUE(TapUntil(next_button, [&] { return Next() == "treatment"; }));
}

}  // namespace

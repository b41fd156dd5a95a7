// The result scene's opening-tutorial overlay as the start-up wiring plays it: the page player
// made from the scene's page text, its focus hole passing a tap to the next button only.

#include <gtest/gtest.h>

#include "app/AppConfig.h"
#include "app/SystemWiring.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "league/result/ResultTutorialHooks.h"
#include "league/result/windows/TutorialSpeech.h"
#include "startup/tutorial/TutorialMain.h"
#include "tests/app/ClientReset.h"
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

}  // namespace

// The unattended start's taps: a forward button that is hittable is tapped after a few frames,
// also while it moves (a window still growing), never under a cover; its frames count as the
// player's only while nothing of the program's is out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/run/UnattendedStart.h"
#include "engine/Engine.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/io/Threads.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/DesignedWaits.h"
#include "engine/time/Time.h"
#include "tests/support/Harness.h"

namespace {

// Counts the clicks on its object, frame by frame.
class Clicks : public engine::Component, public engine::PointerHandler {
 public:
  std::vector<int> at;
  void OnPointerUpAsButton(const engine::PointerEvent&) override {
    at.push_back(engine::Time::frameCount());
  }
};

class UnattendedStartTest : public testing::Test {
 protected:
  UnattendedStartTest() {
    h.MakeCamera();
    root = engine::CreateObject("CommonManager");
    button = engine::CreateObject("btn_next", root);
    button->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 1.0f});
    clicks = button->AddComponent<Clicks>();
    root->AddComponent<app::UnattendedStart>()->SetScene("caution");
  }
  testsupport::Harness h;
  engine::SceneObject* root = nullptr;
  engine::SceneObject* button = nullptr;
  Clicks* clicks = nullptr;
};

TEST_F(UnattendedStartTest, AStillButtonIsTappedOnceItHasSettled) {
  const int start = engine::Time::frameCount();
  ASSERT_TRUE(h.StepUntil([&] { return !clicks->at.empty(); }, 30));
  // Seen still for the settle frames, pressed, released on the next frame.
  EXPECT_LE(clicks->at.front() - start, app::UnattendedStart::kSettleFrames + 3);
  // Each tap waits for the button to settle again: one press at a time, never two a frame.
  h.Step(30);
  for (size_t i = 1; i < clicks->at.size(); ++i)
    EXPECT_GT(clicks->at[i] - clicks->at[i - 1], app::UnattendedStart::kSettleFrames);
}

TEST_F(UnattendedStartTest, AMovingButtonIsTappedWhereItIs) {
  // A window's opening growth moves its buttons every frame; nothing locks them meanwhile.
  const int start = engine::Time::frameCount();
  for (int frame = 0; frame < 20 && clicks->at.empty(); ++frame) {
    button->SetLocalPosition(engine::Vec3(0.3f * frame, 0, 0));
    h.Step();
  }
  ASSERT_FALSE(clicks->at.empty()) << "the release lands on the button where it has gone";
  EXPECT_LE(clicks->at.front() - start, app::UnattendedStart::kSettleFrames + 3);
}

TEST_F(UnattendedStartTest, AButtonUnderACoverIsLeftAlone) {
  engine::SceneObject* cover = engine::CreateObject("cover");
  cover->SetLocalPosition(engine::Vec3(0, 0, -1));
  cover->AddComponent<engine::BoxCollider2D>()->SetSize({4.0f, 4.0f});
  h.Step(30);
  EXPECT_TRUE(clicks->at.empty());
  engine::DestroyImmediate(cover);
  ASSERT_TRUE(h.StepUntil([&] { return !clicks->at.empty(); }, 30));
}

TEST_F(UnattendedStartTest, TapFramesAreThePlayersOnlyWhileNothingIsOut) {
  engine::AwaitedWork::Begin();  // the program's work on another thread
  for (int frame = 0; frame < 10; ++frame) {
    h.Step();
    EXPECT_FALSE(engine::DesignedWaits::MarkedThisFrame()) << frame;
  }
  engine::AwaitedWork::End();
  h.Step();
  EXPECT_TRUE(engine::DesignedWaits::MarkedThisFrame());
}

TEST_F(UnattendedStartTest, AButtonThatIsNotHittableIsLeftAlone) {
  button->SetActive(false);
  h.Step(30);
  button->SetActive(true);
  EXPECT_TRUE(clicks->at.empty());
  ASSERT_TRUE(h.StepUntil([&] { return !clicks->at.empty(); }, 30));
}

}  // namespace

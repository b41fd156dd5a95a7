// The unattended start's taps: a forward button that stands still is tapped after a few
// frames; one that is still moving in waits until it stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/run/UnattendedStart.h"
#include "engine/Engine.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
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

TEST_F(UnattendedStartTest, AButtonStillMovingInIsNotTapped) {
  for (int frame = 0; frame < 20; ++frame) {
    button->SetLocalPosition(engine::Vec3(0.01f * frame, 0, 0));
    h.Step();
  }
  EXPECT_TRUE(clicks->at.empty());
  ASSERT_TRUE(h.StepUntil([&] { return !clicks->at.empty(); }, 30));
}

TEST_F(UnattendedStartTest, AButtonThatIsNotHittableIsLeftAlone) {
  button->SetActive(false);
  h.Step(30);
  button->SetActive(true);
  EXPECT_TRUE(clicks->at.empty());
  ASSERT_TRUE(h.StepUntil([&] { return !clicks->at.empty(); }, 30));
}

}  // namespace

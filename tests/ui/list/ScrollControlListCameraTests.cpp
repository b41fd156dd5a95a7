// The list camera: drag one to one, inertia, spring-back at the ends and tap versus drag.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/Layers.h"
#include "tests/ui/list/ScrollListSupport.h"
#include "ui/control/ButtonAction.h"

namespace uitest {
namespace {

class ListCameraTest : public ScrollListTest {
 protected:
  ListCameraTest() {
    Configure(1, 4, 10);  // vertical limit 6
    camera->SetFocusSpeed({0.0f, 0.25f});
    camera->SetFocusMargin({0.0f, 1.0f});
  }

  // Press at the first point, drag through the middle ones, release at the last one: the
  // release speed is the movement since the last drag step.
  void DragThrough(std::initializer_list<float> ys) {
    const std::vector<float> points(ys);
    camera->DragStartAt({0, points.front(), 0});
    for (std::size_t i = 1; i + 1 < points.size(); ++i) camera->DragAt({0, points[i], 0});
    camera->DragReleaseAt({0, points.back(), 0});
  }

  // Steps until the camera is idle; the frames it took.
  int StepUntilIdle() {
    int frames = 0;
    EXPECT_TRUE(h.StepUntil([&] {
      ++frames;
      return !camera->GetSlideState() && !camera->GetFocusState();
    }));
    return frames;
  }
};

TEST_F(ListCameraTest, ContentFollowsTheFingerOneToOne) {
  camera->DragStartAt({0, 0, 0});
  camera->DragAt({0, 1.5f, 0});
  EXPECT_FLOAT_EQ(OffsetY(), 1.5f);
  EXPECT_TRUE(camera->IsButtonOutY(0.1f));
  camera->DragAt({0, 0.05f, 0});
  EXPECT_FALSE(camera->IsButtonOutY(0.1f)) << "a small wobble still taps";
}

TEST_F(ListCameraTest, WheelStepsMoveARowAndStopAtTheEnds) {
  const engine::PointerEvent event{};
  const struct {
    float steps;
    float offset;
  } cases[] = {{-1.0f, 1.0f}, {-2.0f, 3.0f}, {-20.0f, 6.0f}, {1.0f, 5.0f}, {50.0f, 0.0f}};
  for (const auto& c : cases) {
    camera->OnScroll(event, {0.0f, c.steps});
    StepUntilIdle();
    EXPECT_FLOAT_EQ(OffsetY(), c.offset) << c.steps << " steps";
  }
  camera->DragStartAt({0, 0, 0});
  camera->OnScroll(event, {0.0f, -1.0f});
  EXPECT_FLOAT_EQ(OffsetY(), 0.0f) << "the wheel leaves a drag in progress alone";
}

TEST_F(ListCameraTest, ReleaseAfterStandingStillHasNoInertia) {
  DragThrough({0.0f, 1.0f, 1.0f});
  EXPECT_FLOAT_EQ(OffsetY(), 1.0f);
  EXPECT_TRUE(camera->GetSlideState());
  h.Step();
  EXPECT_FALSE(camera->GetSlideState());
  EXPECT_FLOAT_EQ(OffsetY(), 1.0f);
}

TEST_F(ListCameraTest, InertiaDecaysGeometricallyAndStops) {
  DragThrough({0.0f, 0.5f, 0.6f});  // 0.1 a frame at the release
  EXPECT_FLOAT_EQ(OffsetY(), 0.5f);
  h.Step();
  EXPECT_NEAR(OffsetY(), 0.5f + 0.1f * 0.95f, 1e-4f);
  StepUntilIdle();
  // The sum of 0.1 * 0.95^k until a step falls below 0.005, inside the limit.
  float expected = 0.5f;
  for (float v = 0.1f * 0.95f; v >= 0.005f; v *= 0.95f) expected += v;
  EXPECT_NEAR(OffsetY(), expected, 1e-3f);
}

TEST_F(ListCameraTest, FlickPastTheEndStopsAtTheMarginAndSpringsBackToTheLimit) {
  DragThrough({0.0f, 2.0f, 5.5f});  // released going 3.5 a frame
  EXPECT_FLOAT_EQ(OffsetY(), 2.0f);
  h.Step();
  EXPECT_NEAR(OffsetY(), 2.0f + 3.5f * 0.95f, 1e-4f);
  h.Step();
  EXPECT_FLOAT_EQ(OffsetY(), 7.0f) << "held at the limit plus the margin";
  StepUntilIdle();
  EXPECT_FLOAT_EQ(OffsetY(), 6.0f);
  EXPECT_FALSE(list->GetFocusFlg());
}

TEST_F(ListCameraTest, PullBeyondTheFirstEntryReturnsWithoutInertia) {
  camera->DragStartAt({0, 0, 0});
  camera->DragAt({0, -3.0f, 0});
  EXPECT_FLOAT_EQ(OffsetY(), -1.0f) << "held at minus the margin";
  camera->DragReleaseAt({0, -3.5f, 0});
  EXPECT_FALSE(camera->GetSlideState());
  h.Step();
  EXPECT_FLOAT_EQ(OffsetY(), -0.75f) << "constant spring-back speed";
  const int frames = StepUntilIdle();
  EXPECT_FLOAT_EQ(OffsetY(), 0.0f);
  EXPECT_LE(frames, 5);
}

TEST_F(ListCameraTest, ListThatFitsCannotBePushedUp) {
  Configure(1, 4, 3);
  list->SetScrollLimit(0.0f, -1.0f);
  DragThrough({0.0f, 2.0f, 2.5f});
  EXPECT_FLOAT_EQ(OffsetY(), 0.0f);
  StepUntilIdle();
  EXPECT_FLOAT_EQ(OffsetY(), 0.0f);
}

TEST_F(ListCameraTest, PressStopsASlide) {
  DragThrough({0.0f, 0.5f, 1.0f});
  h.Step();
  ASSERT_TRUE(camera->GetSlideState());
  camera->DragStartAt({0, 0, 0});
  const float held = OffsetY();
  h.Step(3);
  EXPECT_FLOAT_EQ(OffsetY(), held);
  EXPECT_FALSE(camera->GetSlideState());
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

TEST_F(ListCameraTest, TouchAreaOnTheCameraObjectDragsTheList) {
  engine::SceneObject* area = camera->gameObject();
  area->AddComponent<engine::BoxCollider2D>()->SetSize({11.38f, 6.4f});
  h.Step();
  // 100 layout px are one world unit: the finger moves the list 1.5 up.
  h.Flick({569, 200}, {569, 350}, 5);
  EXPECT_NEAR(OffsetY(), 1.5f, 1e-4f);
  EXPECT_FALSE(camera->IsDragging());
  StepUntilIdle();
  EXPECT_NEAR(OffsetY(), 1.5f, 1e-4f) << "released where the last drag step was: no glide";
}

TEST_F(ListCameraTest, ViewportWidthComesFromTheMainCameraAndTheRestStays) {
  engine::Camera* own = camera->ViewCamera();
  engine::Camera* main = engine::Camera::main();
  ASSERT_TRUE(own && main && main != own);
  main->SetRect({0.1f, 0.0f, 0.8f, 1.0f});
  camera->SetCameraRect({0.0f, 0.2f, 1.0f, 0.5f});
  camera->Slide({0.0f, 0.3f});
  camera->ScrollStart();  // the main camera's x and width, the slide stopped
  EXPECT_EQ(own->rect(), (engine::Rect{0.1f, 0.2f, 0.8f, 0.5f}));
  EXPECT_FALSE(camera->GetSlideState());
  camera->SetCameraWidth(0.3f, 0.4f);
  camera->ScrollEnd();  // re-applied as it is
  EXPECT_EQ(own->rect(), (engine::Rect{0.3f, 0.2f, 0.4f, 0.5f}));
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// A list whose template carries no touch area: one row button at the view's centre, which
// forwards nothing to the camera.
class ListViewAreaTest : public ListCameraTest {
 protected:
  ListViewAreaTest() {
    engine::SceneObject* row = engine::CreateObject("Row", content);
    row->AddComponent<engine::BoxCollider2D>()->SetSize({4.0f, 0.9f});
    button = row->AddComponent<ButtonAction>();
    button->SetActionFunction([this] { ++taps; });
    h.Step();
  }

  engine::Input& In() { return h.engine().input(); }
  void Wheel(engine::Vec2 layout, float steps) {
    In().PointerMove(h.LayoutToScreen(layout));
    In().Scroll({0.0f, steps});
    h.Step();
  }

  ButtonAction* button = nullptr;
  int taps = 0;
};

TEST_F(ListViewAreaTest, DragsAndWheelStepsOverTheViewScrollTheList) {
  h.TapAt({569, 320});
  EXPECT_EQ(taps, 1) << "a tap on a row still reaches it";
  EXPECT_FLOAT_EQ(OffsetY(), 0.0f);
  h.Flick({569, 100}, {569, 250}, 5);  // the empty part of the view
  EXPECT_NEAR(OffsetY(), 1.5f, 1e-4f);
  StepUntilIdle();
  h.Flick({569, 470}, {569, 570}, 5);  // starting on the row, now 1.5 higher
  EXPECT_NEAR(OffsetY(), 2.5f, 1e-4f);
  StepUntilIdle();
  EXPECT_EQ(taps, 1) << "a press that moved the list is no tap";
  Wheel({569, 100}, -1.0f);
  StepUntilIdle();
  EXPECT_NEAR(OffsetY(), 3.5f, 1e-4f) << "one row a wheel step";
}

TEST_F(ListViewAreaTest, ATouchAreaAndTheViewMoveTheListOnce) {
  engine::SceneObject* touch = engine::CreateObject("touch", camera->gameObject());
  touch->SetLocalPosition({0, 0, 11});  // behind the rows
  touch->AddComponent<engine::BoxCollider2D>()->SetSize({11.38f, 6.4f});
  touch->AddComponent<ScrollControlListTouch>();
  h.Step();
  h.Flick({569, 100}, {569, 250}, 5);
  EXPECT_NEAR(OffsetY(), 1.5f, 1e-4f);
  StepUntilIdle();
  Wheel({569, 100}, -1.0f);
  StepUntilIdle();
  EXPECT_NEAR(OffsetY(), 2.5f, 1e-4f);
}

TEST_F(ListViewAreaTest, AWindowOverTheListKeepsItsTouches) {
  // The window's own camera, drawn after the list's, with a backdrop over the whole screen.
  const int window_layer = engine::Layers::NameToLayer("UI");
  ASSERT_GE(window_layer, 0);
  engine::Camera* window_camera = h.MakeCamera("Window Camera", 5.0f);
  window_camera->SetCullingMask(1u << window_layer);
  camera->ViewCamera()->SetCullingMask(~(1u << window_layer));
  engine::SceneObject* backdrop = engine::CreateObject("Backdrop");
  backdrop->SetLayer(window_layer);
  backdrop->AddComponent<engine::BoxCollider2D>()->SetSize({11.38f, 6.4f});
  h.Step();
  h.Flick({569, 100}, {569, 250}, 5);
  Wheel({569, 100}, -1.0f);
  h.TapAt({569, 320});
  StepUntilIdle();
  EXPECT_FLOAT_EQ(OffsetY(), 0.0f);
  EXPECT_EQ(taps, 0);
  // Closed, the list takes them again.
  backdrop->SetActive(false);
  Wheel({569, 100}, -1.0f);
  StepUntilIdle();
  EXPECT_NEAR(OffsetY(), 1.0f, 1e-4f);
}

// Under the list (the main camera, drawn first): a swipe area shares the press, a button
// keeps it.
TEST_F(ListViewAreaTest, UnderTheListASwipeAreaSharesThePressAndAButtonKeepsIt) {
  const int under_layer = engine::Layers::NameToLayer("UI");
  camera->ViewCamera()->SetCullingMask(~(1u << under_layer));
  struct Swipe : engine::Component, engine::PointerHandler {
    void OnPointerDown(const engine::PointerEvent&) override { ++presses; }
    int presses = 0;
  };
  engine::SceneObject* under = engine::CreateObject("Under");
  under->SetLayer(under_layer);
  under->AddComponent<engine::BoxCollider2D>()->SetSize({11.38f, 6.4f});
  auto* swipe = under->AddComponent<Swipe>();
  h.Step();
  h.Flick({569, 100}, {569, 250}, 5);
  StepUntilIdle();
  EXPECT_EQ(swipe->presses, 1);
  EXPECT_NEAR(OffsetY(), 1.5f, 1e-4f);
  int under_taps = 0;
  under->AddComponent<ButtonAction>()->SetActionFunction([&] { ++under_taps; });
  h.Step();
  h.Flick({569, 100}, {569, 250}, 5);
  StepUntilIdle();
  EXPECT_NEAR(OffsetY(), 1.5f, 1e-4f);
  EXPECT_EQ(under_taps, 1);
}

}  // namespace
}  // namespace uitest

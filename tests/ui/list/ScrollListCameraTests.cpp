// The snapping list camera of the help pages and its thumb: row limits, overshoot, fling,
// snaps and the thumb drag.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "tests/ui/TouchTestSupport.h"
#include "ui/list/snap/ScrollListBar.h"
#include "ui/list/snap/ScrollListCamera.h"

namespace uitest {
namespace {

class ScrollListCameraTest : public TouchTest {
 protected:
  // Rows of 1 unit running downward, 4 in view, one column.
  void Build(int entries) {
    engine::SceneObject* obj = engine::CreateObject("HelpCamera");
    obj->AddComponent<engine::BoxCollider2D>()->SetSize({30.0f, 30.0f});
    camera = obj->AddComponent<ScrollListCamera>();
    camera->SetRows(-1.0f, 4, 1, entries);
    h.Step();
  }
  float Y() const { return camera->GetTransPos().y; }
  // Finger from layout y `from` to `to` (up is +) in `frames` steps.
  void Drag(float from, float to, int frames, bool release = true) {
    Down({569, from});
    h.Step();
    for (int k = 1; k <= frames; ++k) {
      Move({569, from + (to - from) * static_cast<float>(k) / static_cast<float>(frames)});
      h.Step();
    }
    if (!release) return;
    Up({569, to});
    h.Step();
  }
  double SecondsUntilIdle() {
    const double start = engine::Time::timeAsDouble();
    EXPECT_TRUE(h.StepUntil([&] { return camera->GetState() == 0 && !camera->IsMoving(); }));
    return engine::Time::timeAsDouble() - start;
  }

  ScrollListCamera* camera = nullptr;
};

TEST_F(ScrollListCameraTest, RowArithmetic) {
  Build(10);
  struct Case {
    int rows, cols, num, max;
  };
  for (const Case c : {Case{4, 1, 3, 0}, Case{4, 1, 4, 0}, Case{4, 1, 10, 6}, Case{3, 2, 10, 3},
                       Case{3, 2, 9, 2}}) {
    camera->SetRows(-1.0f, c.rows, c.cols, c.num);
    EXPECT_EQ(camera->GetMaxIndex(), c.max) << c.rows << "x" << c.cols << " of " << c.num;
  }
  camera->SetRows(-1.0f, 4, 1, 10);  // the last row at y -6
  struct Cut {
    float y;
    float cut;
    bool beyond;
  };
  for (const Cut c : {Cut{0.5f, 0.5f, true}, Cut{2.0f, 0.8f, true}, Cut{-3.0f, -3.0f, false},
                      Cut{-6.5f, -6.5f, true}, Cut{-9.0f, -6.8f, true}}) {
    float y = c.y;
    EXPECT_EQ(camera->CheckPosY(y, 0.8f), c.beyond) << c.y;
    EXPECT_FLOAT_EQ(y, c.cut) << c.y;
  }
  EXPECT_EQ(camera->SetListIndex(2, -3.4f, 1.0f, 0, 6), 4);   // rounded up
  EXPECT_EQ(camera->SetListIndex(2, -3.4f, -1.0f, 0, 6), 3);  // rounded down
  EXPECT_EQ(camera->SetListIndex(2, -3.4f, 0.0f, 0, 6), 2);   // kept
  EXPECT_EQ(camera->SetListIndex(2, -9.0f, 1.0f, 0, 6), 6);   // clamped
}

TEST_F(ScrollListCameraTest, AListThatFitsOnlyOvershootsAndSnapsBackQuickly) {
  Build(3);
  for (float to : {700.0f, -200.0f}) {  // far up, far down
    SCOPED_TRACE(to);
    Drag(300.0f, to, 5, false);
    EXPECT_LE(std::fabs(Y()), ScrollListCamera::kOvershoot + 1e-4f);
    EXPECT_GT(std::fabs(Y()), 0.5f);
    Up({569, to});
    h.Step();
    EXPECT_EQ(camera->GetState(), 3);
    const double took = SecondsUntilIdle();
    EXPECT_LE(took, ScrollListCamera::kReleaseSnapSeconds + 2.0 / 30.0);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
  }
}

TEST_F(ScrollListCameraTest, ReleasePastTheFirstRowReturnsWithoutFling) {
  Build(10);
  Drag(300.0f, 200.0f, 4, false);  // finger down: pulls beyond the first row
  EXPECT_NEAR(Y(), 0.8f, 1e-4f);
  Up({569, 200});
  h.Step();
  EXPECT_EQ(camera->GetState(), 3);
  Down({569, 300});  // a press during the snap is ignored
  h.Step();
  EXPECT_EQ(camera->GetState(), 3);
  Up({569, 300});
  const double took = SecondsUntilIdle();
  EXPECT_LE(took, ScrollListCamera::kReleaseSnapSeconds + 2.0 / 30.0);
  EXPECT_FLOAT_EQ(Y(), 0.0f);
  h.Step(5);
  EXPECT_FLOAT_EQ(Y(), 0.0f);  // no fling afterwards
}

TEST_F(ScrollListCameraTest, FlingStopsInsideOrSnapsBackFromBeyondTheLastRow) {
  Build(10);
  Drag(100.0f, 130.0f, 3);  // slow: 0.1 a frame
  const float after_release = Y();
  h.Step(70);
  EXPECT_LT(Y(), after_release);
  EXPECT_GT(Y(), -6.0f);
  const float rest = Y();
  h.Step(5);
  EXPECT_FLOAT_EQ(Y(), rest);  // stopped where it stopped: no snap inside the range

  camera->SetPos(0.0f);
  Drag(100.0f, 400.0f, 3);  // 1 unit a frame: far past the last row
  EXPECT_TRUE(h.StepUntil([&] { return camera->GetState() == 3; }, 70));
  EXPECT_GE(Y(), -6.8f - 1e-4f);
  EXPECT_LT(Y(), -6.0f);
  EXPECT_TRUE(h.StepUntil([&] { return camera->IsMoving(); }, 3));
  const double took = SecondsUntilIdle();
  EXPECT_GE(took + 1.0 / 30.0, ScrollListCamera::kFlingSnapSeconds);
  EXPECT_LE(took, ScrollListCamera::kFlingSnapSeconds + 2.0 / 30.0);
  EXPECT_FLOAT_EQ(Y(), -6.0f);
  EXPECT_EQ(camera->GetListIndex(), 6);
}

TEST_F(ScrollListCameraTest, ThumbDragScrollsAndItsReleaseNeverFires) {
  Build(10);
  engine::SceneObject* track = engine::CreateObject("Track");
  track->SetLocalPosition({4.0f, 0.0f, -1.0f});
  engine::SceneObject* top = engine::CreateObject("Min", track);
  top->SetLocalPosition({0.0f, 2.0f, 0.0f});
  engine::SceneObject* bottom = engine::CreateObject("Max", track);
  bottom->SetLocalPosition({0.0f, -2.0f, 0.0f});
  engine::SceneObject* thumb_obj = MakeTouchObject("Thumb", {969, 520}, track);
  auto* thumb = thumb_obj->AddComponent<ScrollListBar>();
  thumb->SetTrack(camera, 4.0f, top, bottom);
  int fired = 0;
  thumb->SetActionFunction([&] { ++fired; });
  camera->SetBar(thumb);
  h.Step();
  EXPECT_FLOAT_EQ(thumb_obj->localPosition().y, 2.0f);  // rate 0 at start
  Down({969, 520});
  h.Step();
  Move({969, 320});  // half the track down
  h.Step();
  EXPECT_NEAR(thumb_obj->localPosition().y, 0.0f, 1e-4f);
  EXPECT_NEAR(Y(), -3.0f, 1e-4f);
  Up({969, 320});
  h.Step(2);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(thumb->GetState(), ButtonAction::State::NONE);
  // Dragging the list moves the thumb to the list's rate.
  Drag(100.0f, 250.0f, 3, false);
  EXPECT_NEAR(thumb_obj->localPosition().y, 2.0f - 4.0f * camera->GetRateY(), 1e-4f);
  Up({569, 250});
  h.Step();
}

}  // namespace
}  // namespace uitest

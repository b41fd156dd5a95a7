// The ring scroller: snapping, the drag dead zone, the free turn after a flick, the layout.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/device/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/ui/TouchTestSupport.h"
#include "ui/list/RingScroll.h"

namespace uitest {
namespace {

// A point on a circle of radius 2 around the origin at `deg`.
engine::Vec2 At(float deg) {
  return {2.0f * std::cos(deg * engine::kDeg2Rad), 2.0f * std::sin(deg * engine::kDeg2Rad)};
}

class RingScrollTest : public TouchTest {
 protected:
  RingScrollTest() {
    engine::SceneObject* obj = MakeTouchObject("Ring");
    obj->SetLocalPosition({0, 0, 0});
    obj->GetComponent<engine::BoxCollider2D>()->SetSize({8.0f, 6.0f});
    obj->GetComponent<engine::SpriteRenderer>()->SetEnabled(false);
    items = engine::CreateObject("Items");
    std::vector<engine::SceneObject*> list;
    for (int i = 0; i < 16; ++i) {
      engine::SceneObject* item = MakeTouchObject("Item", {569, 320}, items);
      item->GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
      item->SetLocalScale({0.6f, 0.6f, 1.0f});
      list.push_back(item);
    }
    ring = obj->AddComponent<RingScroll>();
    ring->SetList(list);
    h.Step();
  }
  // Presses at the first angle, drags through the next ones and releases at the last.
  void DragThrough(const std::vector<float>& degs) {
    ring->DragStartAt(At(degs.front()));
    for (std::size_t i = 1; i + 1 < degs.size(); ++i) ring->DragAt(At(degs[i]));
    ring->DragReleaseAt(At(degs.back()));
  }

  engine::SceneObject* items = nullptr;
  RingScroll* ring = nullptr;
};

TEST(RingScrollSnapTest, SnapsToOffsetPlusWholeSteps) {
  struct Case {
    float angle;
    float snapped;
  };
  const Case cases[] = {
      {80.0f, 76.5f},    // 3.5 past a slot: back
      {90.0f, 99.0f},    // 13.5 past: on
      {87.75f, 87.75f},  // exactly half a step: kept
      {70.0f, 76.5f},    // below the offset wraps through 360
      {76.5f, 76.5f},   {350.0f, 346.5f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(RingScroll::SnapAngle(c.angle, 22.5f, RingScroll::kSnapOffset), c.snapped, 1e-3f)
        << c.angle;
}

TEST_F(RingScrollTest, SmallDragsDoNotTurnTheRing) {
  ring->SetRotation(80.0f);
  ring->DragStartAt(At(10.0f));
  ring->DragAt(At(11.5f));
  EXPECT_FLOAT_EQ(ring->GetRotation(), 80.0f);
  ring->DragAt(At(25.0f));
  EXPECT_NEAR(ring->GetRotation(), 95.0f, 1e-3f);
  EXPECT_NEAR(ring->GetMoveRotate(), 15.0f, 1e-3f);
}

TEST_F(RingScrollTest, SlowReleaseSnapsInTimeByDistance) {
  struct Case {
    float from;
    float to;
  };
  for (const Case c : {Case{80.0f, 76.5f}, Case{90.0f, 99.0f}}) {
    SCOPED_TRACE(c.from);
    ring->SetRotation(c.from - 20.0f);
    DragThrough({10.0f, 20.0f, 30.0f, 30.2f});        // +20, the last step 0.2 degree
    ASSERT_NEAR(ring->GetRotation(), c.from, 1e-3f);  // the release itself turns nothing
    EXPECT_TRUE(ring->IsSnapping());
    EXPECT_EQ(ring->GetFreeTurnFramesLeft(), 0);
    const double seconds = std::fabs(c.to - c.from) / RingScroll::kSnapDegreesPerSecond;
    h.StepSeconds(seconds + 0.05);
    EXPECT_FALSE(ring->IsSnapping());
    EXPECT_NEAR(ring->GetRotation(), c.to, 1e-3f);
    EXPECT_NEAR(ring->gameObject()->localEulerZ(), c.to, 1e-3f);
  }
}

TEST_F(RingScrollTest, FlickTurnsFreelyForSixtyFramesSlowingLinearly) {
  ring->SetRotation(0.0f);
  DragThrough({0.0f, 3.0f, 13.0f, 16.0f, 19.0f});  // largest step 10, last 3
  const float start = ring->GetRotation();
  EXPECT_FLOAT_EQ(ring->GetMoveAngle(), RingScroll::kFlickSpeedMax);
  EXPECT_EQ(ring->GetFreeTurnFramesLeft(), 60);
  h.Step();
  EXPECT_NEAR(ring->GetRotation() - start, 4.0f, 1e-3f);
  EXPECT_NEAR(ring->GetMoveAngle(), 4.0f - 4.0f / 60.0f, 1e-4f);
  h.Step(59);
  EXPECT_EQ(ring->GetFreeTurnFramesLeft(), 0);
  EXPECT_FLOAT_EQ(ring->GetMoveAngle(), 0.0f);
  // 4 * sum(1 - k/60), k = 0..59
  EXPECT_NEAR(ring->GetRotation() - start, 122.0f, 1e-2f);
  const float rest = ring->GetRotation();
  h.Step(5);
  EXPECT_FLOAT_EQ(ring->GetRotation(), rest);
}

TEST_F(RingScrollTest, BackwardFlickIsLimitedWithItsSign) {
  ring->SetRotation(0.0f);
  DragThrough({50.0f, 42.0f, 30.0f, 28.0f});  // largest step -12, last -2
  EXPECT_FLOAT_EQ(ring->GetMoveAngle(), -RingScroll::kFlickSpeedMax);
}

TEST_F(RingScrollTest, APressStopsTheSnapAndTheFreeTurnWaitsForIt) {
  ring->SetRotation(70.0f);
  DragThrough({10.0f, 20.0f, 20.1f});
  ASSERT_TRUE(ring->IsSnapping());
  ring->DragStartAt(At(20.0f));
  EXPECT_FALSE(ring->IsSnapping());
  ring->DragReleaseAt(At(20.1f));  // snaps again
  ASSERT_TRUE(ring->IsSnapping());
  const float before = ring->GetRotation();
  h.Step();
  EXPECT_NE(ring->GetRotation(), before);  // the tween, not a free turn, moved it
  EXPECT_EQ(ring->GetFreeTurnFramesLeft(), 0);
}

TEST_F(RingScrollTest, ItemsSitOnTheEllipseAtTheirSlots) {
  ring->SetRotation(RingScroll::kSnapOffset);
  h.Step();
  const float turn = ring->gameObject()->localEulerZ();
  for (int i : {0, 3, 15}) {
    const engine::Vec3 p = items->GetChild(i)->localPosition();
    const float theta = (i * 22.5f + turn) * engine::kDeg2Rad;
    EXPECT_NEAR(p.x, 5.0f * std::cos(theta), 1e-4f) << i;
    EXPECT_NEAR(p.y, 3.0f * std::sin(theta), 1e-4f) << i;
  }
}

TEST_F(RingScrollTest, PointerDragTurnsTheRingOnScreen) {
  testsupport::Screenshot shot(h.engine());
  for (int i = 0; i < items->childCount(); ++i) {
    auto* sprite = items->GetChild(i)->GetComponent<engine::SpriteRenderer>();
    sprite->SetSprite(shot.renderer().sprites().WhiteSprite());
    const float t = static_cast<float>(i) / 16.0f;
    sprite->SetColor(i == 0 ? engine::Color{0.9f, 0.2f, 0.2f, 1.0f}
                            : engine::Color{0.2f, 0.4f + 0.5f * t, 0.9f - 0.5f * t, 1.0f});
  }
  ring->SetRadius({5.0f, 2.7f});  // the whole ring on the screen
  ring->SetRotation(RingScroll::kSnapOffset);
  h.Step();
  // From the right of the centre up to above it: a quarter turn, released slowly.
  Down({769, 320});
  for (int k = 1; k <= 9; ++k) {
    const float deg = 10.0f * k;
    Move({569 + 200 * std::cos(deg * engine::kDeg2Rad),
          320 + 200 * std::sin(deg * engine::kDeg2Rad)});
    h.Step();
  }
  h.Step();
  Up({569, 520});
  h.StepUntil([&] { return !ring->IsSnapping(); });
  h.Step();
  EXPECT_NEAR(ring->GetRotation(), RingScroll::kSnapOffset + 90.0f, 1e-2f);
  EXPECT_FALSE(shot.Save("hui_ring_scroller").empty());
  // Item 0 now sits at 76.5 + 90 = 166.5 degrees: left of the centre, a little up.
  const engine::Vec3 first = items->GetChild(0)->localPosition();
  EXPECT_LT(first.x, -4.5f);
  EXPECT_GT(first.y, 0.5f);
}

}  // namespace
}  // namespace uitest

/*
 * Checks the motions of TransUnit2D: position, offset, fade, scale and shake, with their
 * callbacks, stops and running flags. A test starts a motion, steps the harness at 30 frames a
 * second and compares the unit's public fields, so 3 frames stand for 0.1 s. Tweens are registered
 * on the object under names such as "Move", which lets a test tell a live tween from a flag that
 * merely reads as running. The unit keeps its values to itself unless self mode is on, in which
 * case a step writes them to its object.
 */
#include <gtest/gtest.h>

#include <vector>

#include "display/motion/TransUnit2D.h"
#include "engine/time/Easing.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Tween.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// The motions take the easing as an integer. Linear makes the values in mid-motion easy to work
// out.
constexpr int32_t kLinear = static_cast<int32_t>(engine::EaseType::linear);
constexpr int32_t kSineOut = static_cast<int32_t>(engine::EaseType::easeOutSine);

class TransUnitTest : public ::testing::Test {
 protected:
  testsupport::Harness h;
  engine::SceneObject* obj = engine::CreateObject("Unit");
  TransUnit2D* unit = obj->AddComponent<TransUnit2D>();
};

TEST_F(TransUnitTest, MoveStopJumpsToTheEndWithoutCallbacks) {
  int completed = 0;
  unit->SetMoveOnCompleteFunction([&] { ++completed; });
  unit->MoveTo(obj, Vec2{10, 0}, 1.0f, kLinear);
  // 15 frames are 0.5 s, half of the one-second move, so x stands at 5.
  h.Step(15);
  EXPECT_NEAR(unit->_pos.x, 5.0f, 1e-4f);
  EXPECT_TRUE(unit->IsMove());
  unit->MoveStop(obj, true);
  EXPECT_EQ(unit->_pos, (Vec2{10, 0}));
  EXPECT_FALSE(unit->IsMove());
  // Runs past the time at which the move would have ended, to show that no late callback comes.
  h.Step(30);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(engine::Tween::Count(obj, "Move"), 0);
}

TEST_F(TransUnitTest, CompletionListsStayAndMayStartTheNextMove) {
  int completed = 0;
  int started = 0;
  unit->SetMoveOnStartFunction([&] { ++started; });
  unit->SetMoveOnCompleteFunction([&] { ++completed; });
  unit->MoveTo(obj, Vec2{1, 0}, 0.1f, kLinear);
  h.Step(3);
  unit->MoveTo(obj, Vec2{2, 0}, 0.1f, kLinear);
  h.Step(3);
  EXPECT_EQ(completed, 2);  // the list ran again
  EXPECT_EQ(started, 2);
  // Adds to the list and does not replace it: the counter set earlier still goes up to 3.
  unit->AddMoveOnCompleteFunction([&] { unit->MoveTo(obj, Vec2{3, 0}, 0.1f, kLinear); });
  unit->MoveTo(obj, Vec2{0, 0}, 0.1f, kLinear);
  h.Step(3);
  EXPECT_TRUE(unit->IsMove());  // cleared before the callback restarted it
  EXPECT_EQ(completed, 3);
}

TEST_F(TransUnitTest, OffsetBounceEndsAfterItsPassesAndStopRestoresTheStart) {
  int completed = 0;
  unit->SetMoveOffsetOnCompleteFunction([&] { ++completed; });
  // Three jumps of 0.09 s legs (3 frames each) up and down.
  unit->MoveOffsetTo(obj, Vec2{0, 0.12f}, 0.09f, kSineOut, 2, 3);
  h.Step(3);
  // Three frames make 0.1 s, just past the 0.09 s leg, and the offset reads exactly the top.
  EXPECT_NEAR(unit->_pos_offset.y, 0.12f, 1e-6f);
  // 16 frames in all are 0.533 s, still short of the 0.54 s that six legs take.
  h.Step(13);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(unit->IsMoveOffset());
  h.Step(1);  // 17 frames: the sixth leg ends at 0.54 s
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(unit->IsMoveOffset());
  EXPECT_EQ(engine::Tween::Count(obj, "MoveOffset"), 0);
  // An even number of legs ends where it began, so the offset is zero again.
  EXPECT_EQ(unit->_pos_offset, (Vec2{0, 0}));

  unit->MoveOffsetTo(obj, Vec2{0, 0.12f}, 0.09f, kSineOut, 2, 3);
  h.Step(2);
  EXPECT_GT(unit->_pos_offset.y, 0.0f);
  unit->MoveOffsetStop(obj, true);
  EXPECT_EQ(unit->_pos_offset, (Vec2{0, 0}));  // back to the start, not the top
  EXPECT_FALSE(unit->IsMoveOffset());
}

TEST_F(TransUnitTest, OffsetRestartFromItsCallbackReadsAsNotRunning) {
  unit->SetMoveOffsetOnCompleteFunction([&] {
    unit->MoveOffsetTo(obj, Vec2{0, 0}, 0.1f, kLinear);
  });
  unit->MoveOffsetTo(obj, Vec2{1, 0}, 0.1f, kLinear);
  h.Step(3);
  // Differs from MoveTo, whose flag stays set after a restart from its callback: here the flag
  // reads false although a tween is live, so it can't be relied on to detect such a restart.
  EXPECT_FALSE(unit->IsMoveOffset());
  EXPECT_EQ(engine::Tween::Count(obj, "MoveOffset"), 1);
  h.Step(3);
  EXPECT_EQ(unit->_pos_offset, (Vec2{0, 0}));
}

TEST_F(TransUnitTest, WaitTimeDelaysAndCountsAsMotion) {
  unit->SetWaitTime(0.5f);
  unit->FadeTo(obj, 0.0f, 0.1f, kLinear);
  // The wait covers 15 frames, so after 14 the fade has not begun. The next 4 reach 0.6 s, which
  // is the wait plus the 0.1 s fade.
  h.Step(14);
  EXPECT_EQ(unit->_color.a, 1.0f);
  h.Step(4);
  EXPECT_EQ(unit->_color.a, 0.0f);
  EXPECT_FALSE(unit->IsFade());
  EXPECT_TRUE(unit->IsMotion());  // the wait time alone
  unit->SetWaitTime(0.0f);
  EXPECT_FALSE(unit->IsMotion());
  unit->ScaleTo(obj, Vec2{2, 2}, 1.0f, kLinear);
  EXPECT_TRUE(unit->IsScale());
  EXPECT_FALSE(unit->IsMotion());  // a scale alone does not count
  // A stop without the second argument also jumps to the target of the scale.
  unit->ScaleStop(obj);
  EXPECT_EQ(unit->_scale, (Vec2{2, 2}));
}

TEST_F(TransUnitTest, StopsWithNothingRunningChangeNothing) {
  unit->SetPos(3, 4);
  unit->_pos = Vec2{5, 5};  // moved by hand, away from the last target
  // Even with no move running, a stop writes the last target, here the (3, 4) given to SetPos.
  unit->MoveStop(obj, true);
  EXPECT_EQ(unit->_pos, (Vec2{3, 4}));
  unit->_pos = Vec2{3, 4};
  unit->_rotate = Vec3{0, 0, 0};
  unit->RotateStop(obj);
  unit->FadeStop(obj);
  // The targets of a new unit are its own starting values, so these stops leave scale 1 and alpha
  // 1.
  unit->ScaleStop(obj);
  EXPECT_EQ(unit->_scale, (Vec2{1, 1}));
  EXPECT_EQ(unit->_color.a, 1.0f);
}

TEST_F(TransUnitTest, ShakeCyclesEveryNineFrames) {
  unit->SetPos(1, 1);
  unit->Shake(1.0f);
  // Four offsets of two frames each and one frame at rest make the cycle; the tenth entry is the
  // first again.
  const Vec2 expected[] = {{0.01f, -0.01f},    {0.01f, -0.01f},    {-0.01f, -0.005f},
                           {-0.01f, -0.005f},  {0.005f, -0.01f},   {0.005f, -0.01f},
                           {-0.005f, -0.005f}, {-0.005f, -0.005f}, {0, 0},
                           {0.01f, -0.01f}};
  for (const Vec2& e : expected) {
    h.Step();
    // GetPos includes the shake, so the base of 1 is taken off before comparing.
    const Vec3 p = unit->GetPos(obj);
    EXPECT_NEAR(p.x - 1.0f, e.x, 1e-6f);
    EXPECT_NEAR(p.y - 1.0f, e.y, 1e-6f);
  }
  unit->ShakeStop();
  EXPECT_EQ(unit->GetPos(obj).xy(), (Vec2{1, 1}));
  unit->Shake(0.0f);
  h.Step(3);
  EXPECT_EQ(unit->GetPos(obj).xy(), (Vec2{1, 1}));
}

TEST_F(TransUnitTest, SelfModeDrivesItsObject) {
  obj->SetLocalPosition(Vec3{0, 0, 4});
  unit->SetSelf(true);
  unit->SetPos(2, 3);
  unit->SetOffsetPos(0.5f, 0);
  unit->SetScale(Vec2{2, 3});
  unit->SetFlip(true);
  unit->SetRotate(0, 0, 90);
  unit->SetColor(engine::Color{1, 0, 0, 0.5f});
  h.Step();
  // Position and offset add up (2 + 0.5), and the object's own z of 4 is kept.
  EXPECT_EQ(obj->localPosition(), (Vec3{2.5f, 3, 4}));
  // The flip shows as a negative x scale; the scale set on the unit stays positive.
  EXPECT_EQ(obj->localScale(), (Vec3{-2, 3, 1}));
  EXPECT_NEAR(obj->eulerZ(), 90.0f, 1e-4f);
  unit->ReversFlip();
  EXPECT_EQ(unit->GetScale(obj), (Vec3{2, 3, 1}));
}

TEST_F(TransUnitTest, MotionsWithoutAnObjectAreRefused) {
  unit->MoveTo(nullptr, Vec2{1, 1}, 1.0f, kLinear);
  EXPECT_FALSE(unit->IsMove());
  // The refusal is reported once as an error, and no running flag is left behind.
  EXPECT_EQ(h.errors().size(), 1u);
}

}  // namespace

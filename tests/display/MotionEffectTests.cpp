/*
 * Checks the small motion components by stepping frames and comparing transforms with hand-worked
 * values. A harness step is a thirtieth of a second, so three steps make 0.1 s. Each test builds
 * its own objects, adds the component and then changes its input or the parent between steps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "display/motion/Cursor.h"
#include "display/motion/RatateCube.h"
#include "display/motion/ScaleFixed.h"
#include "display/motion/ShakeCamera.h"
#include "display/motion/TransUnit2D.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"

namespace {

using engine::Vec3;

TEST(CursorEffect, JumpsAtOnceOrGlidesWithSineOut) {
  testsupport::Harness h;
  engine::SceneObject* obj = engine::CreateObject("Cursor");
  obj->SetLocalPosition(Vec3{0, 0, 2});
  auto* cursor = obj->AddComponent<Cursor>();
  cursor->MoveTo(1, 2, 0);
  // A time of 0 moves the object within the call, without a frame. The z of 2 is the object's own,
  // as MoveTo sets only x and y.
  EXPECT_EQ(obj->position(), (Vec3{1, 2, 2}));

  cursor->MoveTo(4, 2, 0.3f);
  h.Step(3);  // 0.1 s of 0.3: sine out is past the half way
  const float x = obj->position().x;
  // A third of the time gives sin(pi / 6) = 0.5, so x is 1 + 3 * 0.5 = 2.5, where an even glide
  // would be at 2.
  EXPECT_NEAR(x, 1.0f + 3.0f * std::sin(engine::kPi / 6.0f), 1e-4f);
  h.Step(6);
  EXPECT_EQ(obj->position(), (Vec3{4, 2, 2}));
}

TEST(CursorEffect, StillUnitLeavesPositionButCopiesTheRest) {
  testsupport::Harness h;
  engine::SceneObject* obj = engine::CreateObject("Cursor");
  engine::SceneObject* picture = engine::CreateObject("picture", obj);
  auto* sprite = picture->AddComponent<engine::SpriteRenderer>();
  auto* cursor = obj->AddComponent<Cursor>();
  // With no cursor objects listed and the sprite set as the renderer, the colour must arrive
  // through the renderer list.
  cursor->_obj_cursor.clear();
  cursor->_renderer_cursor = {sprite};
  cursor->_trans->SetPos(9, 9);  // not a move: the object stays
  cursor->_trans->SetScale(engine::Vec2{2, 2});
  cursor->_trans->SetColor(engine::Color{0, 1, 0, 0.5f});
  // The frame copies scale and colour from the unit. Position is copied only while a move runs, so
  // the object keeps its place at the origin.
  h.Step();
  EXPECT_EQ(obj->position(), (Vec3{0, 0, 0}));
  EXPECT_EQ(obj->localScale(), (Vec3{2, 2, 1}));
  EXPECT_EQ(sprite->color(), (engine::Color{0, 1, 0, 0.5f}));
}

TEST(ShakeEffect, SwingsAroundTheBaseAndRestarts) {
  testsupport::Harness h;
  engine::SceneObject* obj = engine::CreateObject("Camera");
  obj->SetLocalPosition(Vec3{1, 2, -10});
  auto* shake = obj->AddComponent<ShakeCamera>();
  h.Step();  // the count starts at 0: one frame on the base
  EXPECT_EQ(obj->position(), (Vec3{1, 2, -10}));
  EXPECT_FALSE(shake->isShake());
  shake->ShakeStart();
  // Offsets from the base x, one per frame: the side alternates and the swing shrinks by 0.1 until
  // it rests at 0.
  const float offsets[] = {0.5f, -0.4f, 0.3f, -0.2f, 0.1f, 0.0f, 0.0f};
  for (float dx : offsets) {
    h.Step();
    EXPECT_NEAR(obj->position().x, 1.0f + dx, 1e-6f);
    EXPECT_EQ(obj->position().y, 2.0f);
  }
  shake->ShakeStart();
  h.Step(2);
  shake->ShakeStart();  // during a shake: from the top again
  // Two frames in, the offset was -0.4. The restart brings the first offset of 0.5 back, measured
  // from the base x of 1 and not from the shaken position.
  h.Step();
  EXPECT_NEAR(obj->position().x, 1.5f, 1e-6f);
}

TEST(ScaleFixedEffect, KeepsTheWorldScaleUnderAScaledParent) {
  testsupport::Harness h;
  engine::SceneObject* parent = engine::CreateObject("Parent");
  engine::SceneObject* obj = engine::CreateObject("Fixed", parent);
  obj->SetLocalScale(Vec3{1.5f, 1.5f, 1});
  obj->AddComponent<ScaleFixed>();
  // Runs while the parent is still at scale 1, so the world scale to keep is 1.5.
  h.Step();
  parent->SetLocalScale(Vec3{2, 2, 1});
  h.Step();
  // The local scale is the kept world scale divided by the parent's: 1.5 / 2 = 0.75.
  EXPECT_EQ(obj->localScale(), (Vec3{0.75f, 0.75f, 1}));
  EXPECT_EQ(obj->lossyScale(), (Vec3{1.5f, 1.5f, 1}));
  // A parent axis at 0 cannot be solved: that axis is left alone, never NaN.
  parent->SetLocalScale(Vec3{0, 3, 1});
  h.Step();
  // x keeps its last value of 0.75, while y is still solved: 1.5 / 3 = 0.5.
  EXPECT_EQ(obj->localScale(), (Vec3{0.75f, 0.5f, 1}));
}

TEST(RatateCubeEffect, TurnsFifteenDegreesASecond) {
  testsupport::Harness h;
  auto* cube = engine::CreateObject("Cube")->AddComponent<RatateCube>();
  h.Step(45);
  // 45 frames are 1.5 s, and 1.5 * 15 = 22.5 degrees.
  EXPECT_NEAR(cube->eulerY(), 22.5f, 1e-3f);
}

}  // namespace

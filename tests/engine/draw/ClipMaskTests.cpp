// Masks: what lies under a mask's object shows only inside its rectangle.

#include <gtest/gtest.h>

#include "engine/draw/components/ClipMask.h"
#include "tests/engine/draw/DrawFixture.h"

namespace {

TEST_F(DrawTest, MaskClipsItsSubtreeOnly) {
  engine::SceneObject* bar = engine::CreateObject("Bar");
  bar->SetLocalPosition(engine::Vec3{1, 0, 0});
  auto* mask = bar->AddComponent<engine::ClipMask>();
  mask->SetSize(engine::Vec2{1.0f, 1.0f});
  mask->SetOffset(engine::Vec2{-0.5f, 0});  // x 0 to 1
  engine::SpriteRenderer* fill = Box("Fill", kRed, 0, 0, 3, 0.5f);
  fill->gameObject()->SetParent(bar, true);
  Box("Free", kGreen, 0, 2, 3, 0.5f);
  engine.Step();

  EXPECT_COLOR(At(0.5f, 0), kRed);
  EXPECT_COLOR(At(0.95f, 0), kRed);
  EXPECT_COLOR(At(1.2f, 0), kBlack);
  EXPECT_COLOR(At(-0.3f, 0), kBlack);
  // Outside the mask's subtree nothing is clipped.
  EXPECT_COLOR(At(-1.2f, 2), kGreen);
  EXPECT_COLOR(At(1.2f, 2), kGreen);

  // A scaled object scales its mask; a disabled mask clips nothing.
  bar->SetLocalScale(engine::Vec3{2, 1, 1});
  engine.Step();
  EXPECT_COLOR(At(1.2f, 0), kBlack);  // the fill is 6 wide now, the mask x -1 to 1
  EXPECT_COLOR(At(0.5f, 0), kRed);
  EXPECT_COLOR(At(-0.8f, 0), kRed);
  mask->SetEnabled(false);
  engine.Step();
  EXPECT_COLOR(At(1.8f, 0), kRed);
}

TEST_F(DrawTest, MaskOutsideTheViewHidesItsSubtreeAndSparesTheRest) {
  engine::SceneObject* holder = engine::CreateObject("Holder");
  holder->AddComponent<engine::ClipMask>()->SetOffset(engine::Vec2{40, 0});
  Box("Hidden", kRed, 0, 0, 2, 2)->gameObject()->SetParent(holder, true);
  Box("After", kBlue, 0, 1.5f, 1, 0.5f);
  engine.Step();
  EXPECT_COLOR(At(0, 0), kBlack);
  EXPECT_COLOR(At(0, 1.5f), kBlue);
}

}  // namespace

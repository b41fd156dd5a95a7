/*
 * Strokes a three-point line on an object moved off the origin and samples pixels on and beside
 * it, then checks the bounds and what a single point leaves.
 */
#include "engine/draw/components/LineRenderer.h"

#include "engine/scene/SceneObject.h"
#include "tests/engine/draw/DrawFixture.h"

namespace {

using engine::Vec3;

TEST_F(DrawTest, LineRendererStrokesEachSegmentInItsObjectsSpace) {
  engine::SceneObject* obj = engine::CreateObject("line");
  // The points shift with the object to (-1, 0), (1, 0) and (1, 1.5), which is where the samples
  // and bounds below look.
  obj->SetLocalPosition(Vec3{-1, 0, 0});
  auto* line = obj->AddComponent<engine::LineRenderer>();
  line->SetColor(kRed);
  // A width of 0.2 reaches 0.1 to each side of the path, so the sample at y 0.3 misses it.
  line->SetWidth(0.2f, 0.2f);
  line->SetPositionCount(3);
  // Along the x axis, then straight up.
  line->SetPosition(0, Vec3{0, 0, 0});
  line->SetPosition(1, Vec3{2, 0, 0});
  line->SetPosition(2, Vec3{2, 1.5f, 0});
  engine.Step();
  EXPECT_COLOR(At(0, 0), kRed);
  EXPECT_COLOR(At(0.9f, 0), kRed);
  EXPECT_COLOR(At(1, 1), kRed) << "the upward segment";
  EXPECT_COLOR(At(0, 0.3f), kBlack) << "beyond half the width";
  EXPECT_COLOR(At(-1.3f, 0), kBlack) << "before the first point";
  EXPECT_COLOR(At(0, 1), kBlack) << "between the segments";

  const engine::Bounds b = line->bounds();
  EXPECT_FLOAT_EQ(b.min().x, -1);
  EXPECT_FLOAT_EQ(b.max().x, 1);
  EXPECT_FLOAT_EQ(b.max().y, 1.5f);

  line->SetPositionCount(1);  // a single point draws nothing
  engine.Step();
  EXPECT_COLOR(At(0, 0), kBlack);
  EXPECT_EQ(line->GetPosition(5), Vec3{}) << "outside the points";
}

}  // namespace

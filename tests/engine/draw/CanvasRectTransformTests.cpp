/*
 * Checks how rectangles are laid out from anchors, pivot, size and offsets, and how images on a
 * canvas then reach the screen. The first group of tests reads the computed rectangles, positions
 * and corners directly, without stepping the engine. The second group steps a frame after each
 * change and samples pixels, because a changed order or fill amount is seen there only once a new
 * frame is drawn. Both rely on a child's geometry being derived from its parent's rectangle, so
 * the expected numbers follow from the parent's size.
 */
#include <gtest/gtest.h>

#include "engine/draw/components/Canvas.h"
#include "engine/draw/components/RectTransform.h"
#include "engine/draw/components/UIImage.h"
#include "engine/draw/pictures/Material.h"
#include "engine/io/Resources.h"
#include "engine/scene/Templates.h"
#include "tests/engine/ResourceRoot.h"
#include "tests/engine/draw/DrawFixture.h"

namespace {

class RectTransformTest : public ::testing::Test {
 protected:
  // Declared before the engine, so the resources are set up first and torn down after it.
  ScopedTestResources resources;
  engine::Engine engine;
  // A 400 x 200 parent centred on its pivot.
  engine::RectTransform* Parent() {
    auto* rt = engine::CreateObject("Parent")->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({400, 200});
    return rt;
  }
  // The child starts with default layout values, so a test sets just what it depends on.
  engine::RectTransform* Child(engine::RectTransform* parent) {
    return engine::CreateObject("Child", parent->gameObject())
        ->AddComponent<engine::RectTransform>();
  }
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
  struct Case {
    const char* what;
    engine::Vec2 anchor_min, anchor_max, pivot, size_delta, anchored;
    engine::Rect rect;   // local, around the pivot
    engine::Vec2 local;  // the object's local position
  };
  // The size is the anchor span times the parent's size, plus the size delta: "stretched" gives
  // 400 - 20 by 200 - 10. The local position is the anchor point plus the anchored position: for
  // "top-left corner" the anchor lies at (-200, 100), and adding (5, -5) gives (-195, 95). The
  // rectangle starts at minus pivot times size, there (0, -50).
  const Case cases[] = {
      {"centred point anchor",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {100, 50},
       {10, 20},
       {-50, -25, 100, 50},
       {10, 20}},
      {"top-left corner",
       {0, 1},
       {0, 1},
       {0, 1},
       {100, 50},
       {5, -5},
       {0, -50, 100, 50},
       {-195, 95}},
      {"stretched",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {-20, -10},
       {0, 0},
       {-190, -95, 380, 190},
       {0, 0}},
      {"stretched across the bottom",
       {0, 0},
       {1, 0},
       {0.5f, 0},
       {0, 30},
       {0, 0},
       {-200, 0, 400, 30},
       {0, -100}},
  };
  engine::RectTransform* parent = Parent();
  // Every case gets a new child, so no setting carries over from the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::RectTransform* rt = Child(parent);
    rt->SetAnchorMin(c.anchor_min);
    rt->SetAnchorMax(c.anchor_max);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.size_delta);
    rt->SetAnchoredPosition(c.anchored);
    EXPECT_EQ(rt->rect(), c.rect);
    EXPECT_EQ(rt->gameObject()->localPosition().xy(), c.local);
    EXPECT_EQ(rt->anchoredPosition(), c.anchored);
  }
}

// Offsets run from the anchors to the rectangle's own corners, so a negative maximum offset pulls
// the upper-right corner inwards. The width is 400 - 10 - 30 = 360 and the height 200 - 20 - 40 =
// 140.
TEST_F(RectTransformTest, OffsetsAndWorldCorners) {
  engine::RectTransform* parent = Parent();
  parent->gameObject()->SetLocalPosition({1, 2, 3});
  parent->gameObject()->SetLocalScale({0.01f, 0.01f, 1});
  engine::RectTransform* rt = Child(parent);
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  EXPECT_EQ(rt->offsetMin(), (engine::Vec2{10, 20}));
  EXPECT_EQ(rt->offsetMax(), (engine::Vec2{-30, -40}));
  EXPECT_EQ(rt->size(), (engine::Vec2{360, 140}));
  const auto corners = rt->GetWorldCorners();
  // Lower-left, upper-left, upper-right, lower-right; the parent spans x -200..200, y -100..100.
  EXPECT_NEAR(corners[0].x, 1 + (-200 + 10) * 0.01f, 1e-5);
  // World corners go through the parent's scale and then its position: 2 + (-80) * 0.01 = 1.2. The
  // tolerance is there because 0.01 has no exact float value.
  EXPECT_NEAR(corners[0].y, 2 + (-100 + 20) * 0.01f, 1e-5);
  EXPECT_NEAR(corners[2].x, 1 + (200 - 30) * 0.01f, 1e-5);
  EXPECT_NEAR(corners[2].y, 2 + (100 - 40) * 0.01f, 1e-5);
  EXPECT_NEAR(corners[1].x, corners[0].x, 1e-5);
  EXPECT_NEAR(corners[3].y, corners[0].y, 1e-5);
  EXPECT_FLOAT_EQ(corners[0].z, 3);
}

// The chain is two levels deep, so the new size has to pass through the stretched child to reach
// the corner child.
TEST_F(RectTransformTest, AResizedParentKeepsTheAnchoredPositionsBelowIt) {
  engine::RectTransform* parent = Parent();
  engine::RectTransform* stretch = Child(parent);
  stretch->SetAnchorMin({0, 0});
  stretch->SetAnchorMax({1, 1});
  stretch->SetSizeDelta({0, 0});
  engine::RectTransform* corner = Child(stretch);
  corner->SetAnchorMin({1, 1});
  corner->SetAnchorMax({1, 1});
  corner->SetAnchoredPosition({-10, -10});

  parent->SetSizeDelta({800, 600});
  EXPECT_EQ(stretch->size(), (engine::Vec2{800, 600}));
  EXPECT_EQ(corner->anchoredPosition(), (engine::Vec2{-10, -10}));
  // The anchor is now the upper-right corner at (400, 300), and the anchored position of (-10,
  // -10) is added to it.
  EXPECT_EQ(corner->gameObject()->localPosition().xy(), (engine::Vec2{390, 290}));
  // Moving the object moves its anchored position too.
  corner->gameObject()->SetLocalPosition({0, 0, 0});
  // The anchored position is worked back from the local one: (0, 0) minus the anchor at (400,
  // 300).
  EXPECT_EQ(corner->anchoredPosition(), (engine::Vec2{-400, -300}));
}

TEST_F(RectTransformTest, TemplatesReadTheLayout) {
  engine::SceneObject* panel = engine::Instantiate("UI/Panel");
  ASSERT_NE(panel, nullptr);
  auto* canvas = panel->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  engine::SceneObject* bar = panel->Find("Bar");
  auto* rt = bar->GetComponent<engine::RectTransform>();
  EXPECT_EQ(rt->size(), (engine::Vec2{200, 20}));
  EXPECT_EQ(rt->anchoredPosition(), (engine::Vec2{0, 10}));
  auto* image = bar->GetComponent<engine::UIImage>();
  EXPECT_EQ(image->sortingLayerName(), "front");
  EXPECT_EQ(image->sortingOrder(), 5);
  canvas->SetSortingOrder(7);
  // Only the canvas was changed, so the image must take its order from the canvas rather than keep
  // the 5 it reported before.
  EXPECT_EQ(image->sortingOrder(), 7);
  ASSERT_TRUE(image->sharedMaterial());
  EXPECT_EQ(image->sharedMaterial()->name(), "Test/Glow");
}

class CanvasDrawTest : public DrawTest {};

TEST_F(CanvasDrawTest, ImagesFillTheirRectangleWithTheCanvasSorting) {
  engine::SceneObject* canvas_obj = engine::CreateObject("Canvas");
  // At 100 screen pixels per world unit, this scale makes one canvas unit one pixel, and the 1138
  // x 640 canvas covers the screen exactly.
  canvas_obj->SetLocalScale({0.01f, 0.01f, 1});  // design pixels
  auto* canvas = canvas_obj->AddComponent<engine::Canvas>();
  canvas_obj->AddComponent<engine::RectTransform>()->SetSizeDelta({1138, 640});

  engine::SceneObject* obj = engine::CreateObject("Image", canvas_obj);
  auto* image = obj->AddComponent<engine::UIImage>();
  image->SetColor(kRed);
  auto* rt = image->rectTransform();
  // The test never adds a RectTransform to this object; adding the image has to provide one.
  ASSERT_NE(rt, nullptr);
  rt->SetAnchorMin({0, 1});
  rt->SetAnchorMax({0, 1});
  rt->SetPivot({0, 1});
  rt->SetSizeDelta({200, 100});
  rt->SetAnchoredPosition({0, 0});  // the canvas's upper-left corner
  // A world sprite over the image: the canvas order decides which one shows.
  auto* box = Box("over", kGreen, -4.69f, 2.7f, 0.5f, 0.5f);
  // The box covers screen x 75 to 125 and y 565 to 615, wholly inside the image. Its order 1 puts
  // it above the image until the canvas is raised to 2.
  box->SetSortingOrder(1);
  engine.Step();
  // Screen y counts upwards, so the 200 x 100 image in the upper-left corner covers x 0 to 200 and
  // y 540 to 640. The samples lie 5 pixels to either side of its edges.
  EXPECT_COLOR(screen.Pixel(5, 635), kRed);
  EXPECT_COLOR(screen.Pixel(195, 545), kRed);
  EXPECT_COLOR(screen.Pixel(205, 635), kBlack);
  EXPECT_COLOR(screen.Pixel(5, 535), kBlack);
  EXPECT_COLOR(screen.Pixel(100, 590), kGreen);
  canvas->SetSortingOrder(2);
  engine.Step();
  EXPECT_COLOR(screen.Pixel(100, 590), kRed);
}

TEST_F(CanvasDrawTest, FillAmountShowsTheLeftShareOfTheImage) {
  engine::SceneObject* canvas_obj = engine::CreateObject("Canvas");
  canvas_obj->SetLocalScale({0.01f, 0.01f, 1});
  canvas_obj->AddComponent<engine::Canvas>();
  canvas_obj->AddComponent<engine::RectTransform>()->SetSizeDelta({1138, 640});
  auto* image = engine::CreateObject("Bar", canvas_obj)->AddComponent<engine::UIImage>();
  image->SetColor(kRed);
  auto* rt = image->rectTransform();
  rt->SetAnchorMin({0, 1});
  rt->SetAnchorMax({0, 1});
  rt->SetPivot({0, 1});
  rt->SetSizeDelta({200, 100});

  struct Case {
    float amount;
    float expected;
    int red_until;  // first screen column past the red part
  };
  // A quarter of 200 pixels is 50, an amount above 1 is clamped to the full width, and NaN must
  // end up as 0, although it compares false with both limits of a range.
  for (const Case& c :
       {Case{0.25f, 0.25f, 50}, Case{1.5f, 1.0f, 200}, Case{std::nanf(""), 0.0f, 0}}) {
    image->SetFillAmount(c.amount);
    EXPECT_FLOAT_EQ(image->fillAmount(), c.expected);
    engine.Step();
    // With nothing filled there is no red column to sample, and 0 - 5 would lie off the screen.
    if (c.red_until > 0) {
      EXPECT_COLOR(screen.Pixel(c.red_until - 5, 600), kRed);
    }
    EXPECT_COLOR(screen.Pixel(c.red_until + 5, 600), kBlack);
  }
}

}  // namespace

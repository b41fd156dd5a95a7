// The screen-space scroll view: normalised positions, drags with inertia, elastic and
// clamped ends, the wheel.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "tests/engine/GuiScrollFixture.h"
#include "tests/support/Harness.h"

namespace {

using engine::Vec2;

// 20 rows of 50 px (content 1000 px) in a 400 x 300 view centred on the layout.
class ScrollViewTest : public ::testing::Test {
 protected:
  ScrollViewTest() {
    h.MakeScene("scroll", [this] {
      h.MakeCamera();
      t = guitest::MakeScrollViewTree({400, 300}, true);
      for (int i = 0; i < 20; ++i) guitest::AddRow(t.content, 50);
    });
    h.Step();
  }
  float ContentY() const { return t.content->anchoredPosition().y; }
  engine::Input& In() { return h.engine().input(); }
  // Press at the view's middle, move by `dy` layout px over `frames` frames.
  void DragBy(float dy, int frames) {
    In().PointerDown(h.LayoutToScreen({569, 320}));
    h.Step();
    for (int i = 1; i <= frames; ++i) {
      In().PointerMove(h.LayoutToScreen({569, 320 + dy * static_cast<float>(i) / frames}));
      h.Step();
    }
  }
  void Release(float dy) {
    In().PointerUp(h.LayoutToScreen({569, 320 + dy}));
    h.Step();
  }

  testsupport::Harness h;
  guitest::ScrollViewTree t;
};

TEST_F(ScrollViewTest, NormalisedPositionRunsFromTopToBottom) {
  EXPECT_FLOAT_EQ(t.content->size().y, 1000.0f);
  EXPECT_FLOAT_EQ(t.view->verticalNormalizedPosition(), 1.0f);  // rests at the top
  struct Case {
    float value, content_y;
  };
  for (const Case c : {Case{0.0f, 700.0f}, Case{0.5f, 350.0f}, Case{1.0f, 0.0f}}) {
    t.view->SetVerticalNormalizedPosition(c.value);
    EXPECT_NEAR(ContentY(), c.content_y, 1e-3f) << c.value;
    EXPECT_NEAR(t.view->verticalNormalizedPosition(), c.value, 1e-5f);
  }
  h.Step(3);  // nothing moves by itself inside the ends
  EXPECT_NEAR(ContentY(), 0.0f, 1e-3f);
}

TEST_F(ScrollViewTest, ADragMovesTheContentAndInertiaEndsInsideTheEnds) {
  DragBy(200, 4);  // up: later rows come into view
  EXPECT_NEAR(ContentY(), 200.0f, 1e-3f);
  Release(200);
  EXPECT_GT(t.view->velocity().y, 0.0f);
  h.Step();
  const float after = ContentY();
  EXPECT_GT(after, 200.0f);  // goes on after the release
  h.StepSeconds(8);
  EXPECT_EQ(t.view->velocity().y, 0.0f);
  EXPECT_GE(ContentY(), after);
  EXPECT_LE(ContentY(), 700.0f + 1e-3f);  // springs back inside if it flew past the end
  t.view->StopMovement();
}

TEST_F(ScrollViewTest, PullingPastAnEndResistsAndSpringsBack) {
  struct Case {
    engine::ScrollView::MovementType type;
    bool pulled;  // shows some of the pull
  };
  for (const Case c : {Case{engine::ScrollView::MovementType::Elastic, true},
                       Case{engine::ScrollView::MovementType::Clamped, false}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    t.view->SetMovementType(c.type);
    t.view->SetVerticalNormalizedPosition(1.0f);
    DragBy(-200, 4);  // down at the top
    if (c.pulled) {
      EXPECT_LT(ContentY(), 0.0f);
      EXPECT_GT(ContentY(), -200.0f);  // less than the finger moved
    } else {
      EXPECT_NEAR(ContentY(), 0.0f, 1e-3f);
    }
    Release(-200);
    h.StepSeconds(2);
    EXPECT_NEAR(ContentY(), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(t.view->verticalNormalizedPosition(), 1.0f);
  }
}

TEST_F(ScrollViewTest, TheWheelOverTheViewScrollsWithinTheEnds) {
  t.view->SetScrollSensitivity(40);
  In().PointerMove(h.LayoutToScreen({569, 320}));
  In().Scroll({0, -2});  // towards the user: further down the list
  h.Step();
  EXPECT_NEAR(ContentY(), 80.0f, 1e-3f);
  In().Scroll({0, 5});  // past the top
  h.Step();
  EXPECT_NEAR(ContentY(), 0.0f, 1e-3f);
  In().PointerMove(h.LayoutToScreen({100, 100}));  // outside: not this view's wheel
  In().Scroll({0, -2});
  h.Step();
  EXPECT_NEAR(ContentY(), 0.0f, 1e-3f);
  EXPECT_EQ(In().mouseScrollDelta(), (Vec2{0, -2}));  // still readable by polling
}

TEST_F(ScrollViewTest, ContentSmallerThanTheViewStaysAtTheTop) {
  for (engine::SceneObject* row : t.content->gameObject()->children())
    if (row->name() == "Row") row->SetActive(false);
  guitest::AddRow(t.content, 50);
  DragBy(100, 2);
  Release(100);
  h.StepSeconds(2);
  EXPECT_NEAR(ContentY(), 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(t.view->verticalNormalizedPosition(), 1.0f);
}

}  // namespace

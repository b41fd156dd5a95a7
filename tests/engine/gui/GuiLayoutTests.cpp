// Layout groups, layout elements and the size fitter: stacking, sizes, padding, spacing.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/engine/gui/GuiScrollFixture.h"

namespace {

using engine::Vec2;

// Each case stacks three visible rows in a new engine and compares the content's height and the
// rows' places with sums done by hand.
TEST(GuiLayoutTest, ColumnStacksRowsAndTheFitterSizesTheContent) {
  struct Case {
    const char* what;
    float spacing;
    engine::LayoutPadding padding;
    float heights[3];
    float fitted;      // the content's height
    float row_top[3];  // each row's top edge below the content's top
  };
  // In the padding case 8 is the top and 12 the bottom: the height is 8 + 12 + 3 * 40 + 2 * 5 =
  // 150, and the rows start at 8, 8 + 40 + 5 = 53 and 53 + 45 = 98.
  const Case cases[] = {
      {"plain", 0, {}, {50, 50, 50}, 150, {0, 50, 100}},
      {"spacing", 10, {}, {50, 30, 20}, 120, {0, 60, 100}},
      {"padding", 5, {4, 6, 8, 12}, {40, 40, 40}, 8 + 12 + 120 + 10, {8, 53, 98}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Engine engine;
    guitest::ScrollViewTree t = guitest::MakeScrollViewTree({400, 300}, true);
    auto* group = t.content->gameObject()->GetComponent<engine::LayoutGroup>();
    group->SetSpacing(c.spacing);
    group->SetPadding(c.padding);
    engine::RectTransform* rows[3];
    for (int i = 0; i < 3; ++i) rows[i] = guitest::AddRow(t.content, c.heights[i]);
    // The height of 999 would show at once in the fitted height if the hidden row were counted.
    engine::SceneObject* hidden = guitest::AddRow(t.content, 999)->gameObject();
    hidden->SetActive(false);  // inactive children take no room
    engine::RebuildLayout(*t.content->gameObject());
    EXPECT_FLOAT_EQ(t.content->size().y, c.fitted);
    for (int i = 0; i < 3; ++i) {
      const engine::Vec2 at = rows[i]->anchoredPosition();
      // The position is that of the row's middle, with y up from the content's top edge. In the
      // spacing case the second row, 30 high, sits at y = -75, so its top is 75 - 15 = 60 below.
      EXPECT_FLOAT_EQ(-(at.y + c.heights[i] * 0.5f), c.row_top[i]) << i;
      EXPECT_FLOAT_EQ(at.x, c.padding.left + 50.0f) << i;  // pivot in the middle of 100 px
      EXPECT_EQ(rows[i]->anchorMin(), (Vec2{0, 1}));
    }
  }
}

TEST(GuiLayoutTest, ElementSizesAndRowsSideBySide) {
  engine::Engine engine;
  engine::SceneObject* root = engine::CreateObject("Row");
  root->AddComponent<engine::RectTransform>()->SetSizeDelta({10, 10});
  auto* group = root->AddComponent<engine::HorizontalLayoutGroup>();
  group->SetSpacing(4);
  auto* fitter = root->AddComponent<engine::ContentSizeFitter>();
  fitter->SetFitWidth(true);
  fitter->SetFitHeight(true);
  auto* a = guitest::MakeRect("a", root, {0, 1}, {0, 1}, {0, 1}, {30, 20});
  auto* b = guitest::MakeRect("b", root, {0, 1}, {0, 1}, {0, 1}, {30, 20});
  auto* element = b->gameObject()->AddComponent<engine::LayoutElement>();
  element->SetMinWidth(50);
  element->SetPreferredWidth(70);  // the larger wish wins
  element->SetMinHeight(25);
  engine::RebuildLayout(*root);
  // The element's widths of 50 and 70 give 70, and its minimum height of 25 replaces the 20 that b
  // was made with.
  EXPECT_EQ(b->size(), (Vec2{70, 25}));
  EXPECT_EQ(a->anchoredPosition(), (Vec2{0, 0}));
  // b starts after a's width and the spacing: 30 + 4 = 34.
  EXPECT_EQ(b->anchoredPosition(), (Vec2{34, 0}));
  // The fitter replaces the 10 x 10 set at the start: 30 + 4 + 70 = 104 wide, and as high as the
  // taller child, 25.
  EXPECT_EQ(root->GetComponent<engine::RectTransform>()->size(), (Vec2{104, 25}));
  EXPECT_FLOAT_EQ(engine::LayoutSizeOf(*root, 0), 104.0f);  // a group reports what it needs
}

}  // namespace

// The pooled screen-space list: content height, head rows from the content's y, placement,
// hiding past the last row, pivot rounding and the per-frame follow-up.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <vector>

#include "tests/engine/gui/GuiScrollFixture.h"
#include "tests/ui/UITestSupport.h"
#include "ui/list/canvas/CustomScroll.h"

namespace uitest {
namespace {

// The screen's element class: records the row bound to each element object.
class RowsScreen : public CustomScroll::CustomScrollInterface {
 public:
  // Keeps a plain pointer to the screen that made it and writes into that screen's map, so the
  // screen has to outlive its elements.
  struct Elem : CustomScroll::ListElementClass {
    explicit Elem(RowsScreen* s) : screen(s) {}
    // Marks the object as made but not bound. Rows count from 0, so -1 cannot be mistaken for one.
    void InitListSceneObject(engine::SceneObject* obj) override { screen->bound[obj] = -1; }
    void SetListElemData(engine::SceneObject* obj, const std::any& data) override {
      screen->bound[obj] = std::any_cast<int>(data);
    }
    RowsScreen* screen;
  };
  std::unique_ptr<CustomScroll::ListElementClass> CreateListElementClass() override {
    return std::make_unique<Elem>(this);
  }
  std::map<engine::SceneObject*, int> bound;
};

// Rows 100 px high, gap 5, margins 10 in a 400 x 300 view; a pool of 6.
class CustomScrollTest : public UITest {
 protected:
  // Stops short of SetupEnd, so the list does not follow its content yet; each test decides when
  // that begins. The margins go in before the data because the content height includes them.
  void Build(int rows, engine::Vec2 pivot = {0.5f, 0.5f}) {
    h.MakeScene("story", [&] {
      h.MakeCamera();
      t = guitest::MakeScrollViewTree({400, 300}, false);
      t.view->SetMovementType(engine::ScrollView::MovementType::Unrestricted);
      list = t.view->gameObject()->AddComponent<CustomScroll>();
      templ = guitest::MakeRect("Elem", nullptr, {0, 1}, {0, 1}, pivot, {200, 100});
    });
    list->SetMargins(10, 10, 10, 10);
    list->Init(&screen);
    list->AddElemObject(templ->gameObject(), 6);
    std::vector<std::any> data;
    for (int i = 0; i < rows; ++i) data.emplace_back(i);
    list->SetData(std::move(data));
  }
  void SetContentY(float y) {
    // Moves the content itself instead of going through the view; the list picks up the new y in
    // the frame that follows.
    t.content->SetAnchoredPosition({0.0f, y});
    h.Step();
  }

  guitest::ScrollViewTree t;
  CustomScroll* list = nullptr;
  engine::RectTransform* templ = nullptr;
  RowsScreen screen;
};

TEST_F(CustomScrollTest, ContentHeightAndHeadRows) {
  Build(20);
  EXPECT_FLOAT_EQ(t.content->size().y, 10 + 10 + 20 * 105 - 5);
  struct Case {
    int y, head;
  };
  // The head is (y - 10) / 105 in whole rows and does not go below 0. For 114 that is 104 / 105 =
  // 0, for 115 it is 105 / 105 = 1, and 5 lies inside the top margin, which still gives 0.
  for (const Case c : {Case{114, 0}, Case{115, 1}, Case{5, 0}, Case{220, 2}, Case{0, 0}})
    EXPECT_EQ(list->CalcDrawHeadIndex(c.y), c.head) << c.y;
}

TEST_F(CustomScrollTest, ThePoolFollowsTheContentAfterSetUpOnly) {
  Build(20);
  SetContentY(500);  // before SetupEnd: nothing bound
  EXPECT_EQ(list->drawHeadElemIndex(), 0);
  for (const auto& [obj, row] : screen.bound) EXPECT_EQ(row, -1);
  // Takes the content back from the 500 set above before the list starts to follow it.
  list->SetScrollPosByHeadIndex(0);
  list->SetupEnd();
  EXPECT_FLOAT_EQ(t.content->anchoredPosition().y, 0.0f);
  SetContentY(330);  // (330 - 10) / 105 = 3
  EXPECT_EQ(list->drawHeadElemIndex(), 3);
  const auto& elems = list->elements();
  for (size_t i = 0; i < elems.size(); ++i) {
    // The elements are kept in row order from the head, so the pool of 6 covers rows 3 to 8.
    const int row = 3 + static_cast<int>(i);
    EXPECT_EQ(elems[i]._dataIndex, row);
    // Checks the data really handed to the object, apart from the index the list keeps for itself.
    EXPECT_EQ(screen.bound[elems[i]._sceneObject.get()], row);
    // Top edge of row r at 10 + r x 105 below the content's top; the pivot is mid-element.
    EXPECT_FLOAT_EQ(elems[i]._rectTransform->anchoredPosition().y, -(50 + 10 + row * 105.0f));
  }
  EXPECT_EQ(list->GetScrollPos()._posY, 330);
  // Reset drops the elements and also ends the follow-up that SetupEnd began.
  list->Reset();
  SetContentY(900);
  EXPECT_EQ(list->drawHeadElemIndex(), 0);  // no follow-up after Reset
  EXPECT_TRUE(list->elements().empty());
}

TEST_F(CustomScrollTest, ElementsPastTheLastRowAreHidden) {
  Build(8);
  list->SetupEnd();
  // Called after SetupEnd, this takes effect at once: the head is checked with no frame in
  // between. Six elements from row 4 would need rows 4 to 9.
  list->SetScrollPosByHeadIndex(4);
  ASSERT_EQ(list->drawHeadElemIndex(), 4);
  int hidden = 0;
  for (const CustomScroll::ListElement& e : list->elements()) {
    // The index -1 stands for no row, and such an element must be inactive too, or it would go on
    // showing as an extra row.
    if (e._dataIndex == -1) {
      ++hidden;
      EXPECT_FALSE(e._sceneObject->activeSelf());
    } else {
      EXPECT_LT(e._dataIndex, 8);
    }
  }
  EXPECT_EQ(hidden, 2);  // rows 8 and 9 do not exist
}

TEST(CustomScrollPivotTest, PivotOffsetsRoundHalvesToEven) {
  engine::Engine engine;
  struct Case {
    float pivot_x, width;
    int x;
  };
  // The x offset is pivot times width: 12.5 goes to 12, 13.5 to 14 and 2.5 to 2. Rounding halves
  // up would give 13 and 3, so the first and third cases tell the two apart.
  for (const Case c :
       {Case{0.5f, 25, 12}, Case{0.5f, 27, 14}, Case{0.25f, 10, 2}, Case{0, 99, 0}}) {
    auto* rt = guitest::MakeRect("e", nullptr, {0, 1}, {0, 1}, {c.pivot_x, 1.0f}, {c.width, 40});
    EXPECT_EQ(CustomScroll::GetElementAdjustPos(*rt)._x, c.x) << c.width;
    EXPECT_EQ(CustomScroll::GetElementAdjustPos(*rt)._y, 40);
  }
}

TEST_F(CustomScrollTest, StretchedElementsKeepTheSideMargins) {
  Build(3);
  // Drops the elements made from the fixed-width template, so that the pool below holds stretched
  // ones only.
  list->Reset();
  // Anchors at x 0 and 1 make the width follow the parent, so the 0 in the size is no extra width,
  // not an empty element.
  auto* wide = guitest::MakeRect("Wide", nullptr, {0, 1}, {1, 1}, {0.5f, 0.5f}, {0, 100});
  list->SetMargins(12, 30, 0, 0);
  list->AddElemObject(wide->gameObject(), 2);
  list->SetData({std::any(0), std::any(1)});
  list->SetupEnd();
  for (const CustomScroll::ListElement& e : list->elements()) {
    EXPECT_TRUE(e._isStretch);
    EXPECT_FLOAT_EQ(e._rectTransform->offsetMin().x, 12.0f);
    // The right margin is negative because the offset is measured from the right anchor, and
    // inwards is to the left.
    EXPECT_FLOAT_EQ(e._rectTransform->offsetMax().x, -30.0f);
  }
}

}  // namespace
}  // namespace uitest

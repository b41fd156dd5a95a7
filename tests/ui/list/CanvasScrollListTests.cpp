// The screen-space lists on the engine's scroll view: the fixed record pool (rotation both
// ways, thresholds, static and horizontal lists, restoring a position) and the cell list.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Templates.h"
#include "tests/engine/gui/GuiScrollFixture.h"
#include "tests/ui/UITestSupport.h"
#include "ui/list/canvas/CanvasScrollControlFixedRecordNum.h"
#include "ui/list/canvas/CanvasScrollControll.h"

namespace uitest {
namespace {

using Pool = CanvasScrollControlFixedRecordNum;

// The caller's per-record state: the row bound last.
struct RowHolder : Pool::RecordClass {
  // The value -1 is no row, because the rows count from 0. A record that was never bound therefore
  // fails ExpectRowsInPlace instead of passing by chance.
  int row = -1;
};

// D rows of 50 px shown by P records in a 400 x 300 view.
class FixedRecordTest : public UITest {
 protected:
  // Fills the list with the ints 0 to rows - 1, so each datum equals its own index and a bound
  // record can be checked by arithmetic. The step at the end gives the list a frame before a test
  // reads sizes and positions.
  void Build(int rows, int records, bool vertical = true) {
    h.MakeScene("list", [&] {
      h.MakeCamera();
      t = guitest::MakeScrollViewTree({400, 300}, true);
      t.view->SetVertical(vertical);
      t.view->SetHorizontal(!vertical);
      t.view->SetMovementType(engine::ScrollView::MovementType::Unrestricted);
      pool = t.view->gameObject()->AddComponent<Pool>();
      templ = guitest::MakeRect("RecordTemplate", nullptr, {0, 1}, {1, 1}, {0.5f, 1.0f}, {0, 50});
      // Kept inactive so the template does not show as a row of its own. It has to outlive Clear,
      // since two tests pass it to CreateBaseObject a second time.
      templ->gameObject()->SetActive(false);
    });
    pool->Init();
    std::vector<std::any> data;
    for (int i = 0; i < rows; ++i) data.emplace_back(i);
    pool->CreateBaseObject(
        templ->gameObject(), [] { return std::make_unique<RowHolder>(); }, records, std::move(data),
        [this](Pool::Record& r, const std::any& row) {
          // The cast holds only because the factory passed above makes a RowHolder for the record;
          // change both together. The any_cast throws if the data holds anything but an int.
          static_cast<RowHolder*>(r.GetRecordClass())->row = std::any_cast<int>(row);
          ++binds;
        });
    h.Step();
  }
  // Every record, in pool order, shows row top + i at the place of that row.
  void ExpectRowsInPlace() {
    // The records are expected in row order with the top row first, even after rotations. With top
    // 38, records[2] must hold row 40 and stand at y = -2000.
    const int top = pool->recordDataTopIndex();
    const auto& records = pool->records();
    for (size_t i = 0; i < records.size(); ++i) {
      const int row = top + static_cast<int>(i);
      EXPECT_EQ(static_cast<RowHolder*>(records[i]->GetRecordClass())->row, row) << i;
      EXPECT_FLOAT_EQ(records[i]->GetPos().y, -50.0f * static_cast<float>(row)) << i;
    }
  }
  // Scrolled so that s = 1 - the normalised position equals `s`.
  void ScrollTo(float s) {
    // The view's own position is 1 at the top and 0 at the bottom, so s runs the other way: 0 is
    // the top. The step is needed because the pool follows in a frame, not inside the setter.
    t.view->SetVerticalNormalizedPosition(1.0f - s);
    h.Step();
  }

  guitest::ScrollViewTree t;
  Pool* pool = nullptr;
  engine::RectTransform* templ = nullptr;
  int binds = 0;
};

TEST_F(FixedRecordTest, RecordsRotateOnlyPastTheThresholdAndBothWays) {
  Build(100, 8);
  EXPECT_FLOAT_EQ(t.content->size().y, 5000.0f);  // every row has its room
  ASSERT_EQ(pool->records().size(), 8u);
  ExpectRowsInPlace();
  const float a = 1.0f / 94.0f;  // 1 / (rows - records + 2)
  struct Step {
    float s;
    int top;
  };
  // Each step starts from where the one before it left the pool, so the order matters. Downwards,
  // a top of h gives way once s passes (h + 1)a + 1.1a: at 40a, top 37 has its threshold at 39.1a
  // and rotates, while top 38 has 40.1a and stays. Upwards the thresholds differ, so 20a ends at
  // 20 and not at 18.
  const Step steps[] = {
      {2.05f * a, 0},   // not yet past a x 1 + 1.1a
      {2.15f * a, 1},   // the first rotation
      {40.0f * a, 38},  // a fling: several in one frame
      {1.0f, 92},       // the bottom: the pool ends at the last row
      {20.0f * a, 20},  // back up
      {0.0f, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.s);
    ScrollTo(s.s);
    EXPECT_EQ(pool->recordDataTopIndex(), s.top);
    ExpectRowsInPlace();
  }
  EXPECT_EQ(pool->GetScrollPosInfo()._headIndex, 0);
}

TEST_F(FixedRecordTest, AListThatFitsTheRecordsNeverRecycles) {
  // With fewer rows than records, the pool makes one record per row: 6, not 8.
  Build(6, 8);
  EXPECT_EQ(pool->records().size(), 6u);
  // Counting the binds also catches a record that is bound again while the top index stays 0.
  const int made = binds;
  ScrollTo(1.0f);
  EXPECT_FALSE(pool->IsScrollToNext());
  EXPECT_EQ(pool->recordDataTopIndex(), 0);
  EXPECT_EQ(binds, made);
}

TEST_F(FixedRecordTest, AHorizontalViewGetsNoContentHeightAndNeverRecycles) {
  Build(100, 8, false);
  EXPECT_EQ(pool->records().size(), 8u);
  const auto* element =
      t.content->gameObject()->Find("listParent")->GetComponent<engine::LayoutElement>();
  // A negative minimum height means that none is set, so the row count of 100 does not reach the
  // layout.
  EXPECT_LT(element->minHeight(), 0.0f);
  EXPECT_FALSE(pool->IsScrollToNext());
  EXPECT_FALSE(pool->IsScrollToPrev());
}

TEST_F(FixedRecordTest, ClearKeepsTheTopIndexUntilReset) {
  Build(100, 8);
  ScrollTo(10.0f / 94.0f);
  // By the threshold rule 10a gives a top of 8. It must be above 0 here, or a kept index could not
  // be told from a fresh one.
  const int top = pool->recordDataTopIndex();
  ASSERT_GT(top, 0);
  pool->Clear();
  EXPECT_TRUE(pool->records().empty());
  // A null factory and a null bind callback are accepted. These records have no RowHolder, so
  // ExpectRowsInPlace must not be used on them.
  pool->CreateBaseObject(templ->gameObject(), nullptr, 8, std::vector<std::any>(50, std::any(0)),
                         nullptr);
  EXPECT_EQ(pool->recordDataTopIndex(), top);
  // The reset covers both halves of the position: the pool's top index and the view's normalised
  // position, where 1 is the top.
  pool->ResetScrollPos();
  EXPECT_EQ(pool->recordDataTopIndex(), 0);
  EXPECT_FLOAT_EQ(t.view->verticalNormalizedPosition(), 1.0f);
}

TEST_F(FixedRecordTest, ASavedPositionIsRestoredAfterAHiddenFrame) {
  Build(100, 8);
  ScrollTo(30.0f / 94.0f);
  // The saved position is a pair: the view's normalised position, about 0.68 here, and the top
  // index. Both are needed, as the same position can go with different top indices depending on
  // the scroll direction.
  const Pool::ScrollPosInfo saved = pool->GetScrollPosInfo();
  ScrollTo(0.0f);
  ASSERT_EQ(pool->recordDataTopIndex(), 0);
  pool->StartRoutine(pool->ScrollToTargetRecordIndexCoroutine(saved));
  // No frame has run since StartRoutine, so the records are hidden by the part of the coroutine
  // that runs at once. They show again within the next two frames.
  EXPECT_FALSE(pool->records().front()->GetSceneObject()->activeSelf());
  h.Step(2);
  EXPECT_TRUE(pool->records().front()->GetSceneObject()->activeSelf());
  EXPECT_EQ(pool->recordDataTopIndex(), saved._headIndex);
  EXPECT_NEAR(t.view->verticalNormalizedPosition(), saved._rate, 1e-4f);
  ExpectRowsInPlace();
}

TEST_F(FixedRecordTest, ASavedHeadPastAShorterListEndsAtItsLastPage) {
  Build(100, 8);
  // The rate uses the view's direction, where 0 is the bottom. Head 60 was possible with 100 rows,
  // but the list built below ends at row 19.
  const Pool::ScrollPosInfo saved{0.0f, 60};  // at the bottom, head past the rows
  pool->Clear();
  std::vector<std::any> rows;
  for (int i = 0; i < 20; ++i) rows.emplace_back(i);
  pool->CreateBaseObject(
      templ->gameObject(), [] { return std::make_unique<RowHolder>(); }, 8, std::move(rows),
      [](Pool::Record& r, const std::any& row) {
        static_cast<RowHolder*>(r.GetRecordClass())->row = std::any_cast<int>(row);
      });
  pool->StartRoutine(pool->ScrollToTargetRecordIndexCoroutine(saved));
  h.Step(2);
  EXPECT_EQ(pool->recordDataTopIndex(), 12);  // 20 rows - 8 records
  ExpectRowsInPlace();
}

TEST_F(UITest, CellListStacksCellsAndReadsPositionsFromTheTop) {
  guitest::ScrollViewTree t;
  CanvasScrollControll* list = nullptr;
  h.MakeScene("cells", [&] {
    h.MakeCamera();
    t = guitest::MakeScrollViewTree({400, 300}, true);
    list = t.view->gameObject()->AddComponent<CanvasScrollControll>();
  });
  list->Init();
  // The spacing lies between cells only, so five cells have four gaps and the content is 540 high.
  list->SetObjSpacing(10);
  for (int i = 0; i < 5; ++i)
    list->AddList(
        guitest::MakeRect("Banner", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {380, 100})
            ->gameObject(),
        380, 100);
  h.Step();
  EXPECT_EQ(list->GetListCount(), 5);
  EXPECT_FLOAT_EQ(t.content->size().y, 5 * 100 + 4 * 10);
  EXPECT_FLOAT_EQ(list->GetNormalizedScrollPosY(), 1.0f);
  // The setter and the getter count in opposite directions: the setter takes 0 as the top, the
  // getter returns 1 for it. Setting a value v therefore reads back as 1 - v.
  list->SetNormalizedScrollPosY(1.0f);  // from the top: the bottom
  EXPECT_NEAR(t.content->anchoredPosition().y, 540.0f - 300.0f, 1e-3f);
  EXPECT_NEAR(list->GetNormalizedScrollPosY(), 0.0f, 1e-5f);
  list->SetNormalizedScrollPosY(0.0f);
  EXPECT_NEAR(list->GetNormalizedScrollPosY(), 1.0f, 1e-5f);
  list->ClearList();
  EXPECT_EQ(list->GetListCount(), 0);
  // The count drops as soon as the list is cleared, while the content height is checked only after
  // a frame.
  h.Step();
  EXPECT_FLOAT_EQ(t.content->size().y, 0.0f);
  list->AddList(nullptr, 1, 1);  // logged, nothing added
  EXPECT_EQ(list->GetListCount(), 0);
  EXPECT_FALSE(h.errors().empty());
}

}  // namespace
}  // namespace uitest

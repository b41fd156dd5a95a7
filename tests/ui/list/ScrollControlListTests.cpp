// The scroll list: grid limits, positions, the bar's touch state, and the recycled rows.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/ui/list/ScrollListSupport.h"
#include "ui/list/ScrollControlListBar.h"

namespace uitest {
namespace {

TEST_F(ScrollListTest, PlainGridLimitAndBarTouchFollowTheEntryCount) {
  ScrollControlListBar* bar = MakeBar().bar;
  bar->SetScrollControlList(list);
  list->SetBar(bar);
  // The offset value is added on top of the travel the grid needs, so a list that fits still
  // reports 0.25. With 25 entries, 3 columns make 9 rows, 5 more than the 4 visible, which gives
  // 5.25.
  list->SetScrollOffsetValue(0.0f, 0.25f);

  struct Case {
    int entries;
    float limit_y;
    bool bar_invalid;
  };
  // 3 columns x 4 visible rows: 12 entries fit, 13 give one row of travel.
  for (const Case& c : {Case{12, 0.25f, true}, Case{13, 1.25f, false}, Case{0, 0.25f, true},
                        Case{25, 5.25f, false}}) {
    Configure(3, 4, c.entries);
    EXPECT_FLOAT_EQ(list->GetScrollLimit().y, c.limit_y) << c.entries;
    // The bar is judged by the travel in rows and not by the limit itself: at 12 entries the limit
    // is 0.25, above zero, yet the bar is still invalid.
    EXPECT_EQ(bar->_invalid_flg, c.bar_invalid) << c.entries;
  }
}

TEST_F(ScrollListTest, PerEntrySpacingSwitchesTheLayoutForGood) {
  Configure(1, 4, 0);
  engine::SceneObject* a = engine::CreateObject("a");
  // GetNum is read before AddNum raises the count, so the parameter is the index the object is
  // about to take: 0 for a, 1 for b.
  list->SetObjectParam(a, list->GetNum());
  list->AddNum(a, -1, -1);
  EXPECT_EQ(list->GetListPos(-1), (engine::Vec3{0, -1, 0}));
  engine::SceneObject* b = engine::CreateObject("b");
  list->SetObjectParam(b, list->GetNum());
  list->AddNum(b, -1, 2.0f);
  EXPECT_EQ(b->parent(), content);
  EXPECT_EQ(b->localPosition(), (engine::Vec3{0, -1, 0}));
  // The next entry goes below b's own spacing of 2.
  EXPECT_EQ(list->GetListPos(-1), (engine::Vec3{0, -3, 0}));
  list->SetNum(0);
  EXPECT_EQ(list->GetListPos(1), (engine::Vec3{0, -1, 0})) << "spacing kept across SetNum";
  list->ClearIntervalList();
  // With the spacings gone, nothing above index 1 adds any distance, so it lands at the origin
  // instead of one row down.
  EXPECT_EQ(list->GetListPos(1), (engine::Vec3{0, 0, 0}));
}

TEST_F(ScrollListTest, SetPosYClampsAndTracksTheDirection) {
  Configure(1, 4, 10);  // limit 6
  list->SetPosY(-2.0f, true, true);
  EXPECT_FLOAT_EQ(OffsetY(), 0.0f);
  list->SetPosY(9.0f, true, true);
  EXPECT_FLOAT_EQ(OffsetY(), 6.0f);
  // The direction is -1 while the offset grows, here from 0 to 6, and 1 when it shrinks, as from 6
  // to 3 below.
  EXPECT_EQ(list->GetDirY(), -1);
  EXPECT_FLOAT_EQ(list->GetRate().y, 1.0f);
  list->SetPosY_fromRate(0.5f, true, true);
  EXPECT_FLOAT_EQ(OffsetY(), 3.0f);
  EXPECT_EQ(list->GetDirY(), 1);
  // Without entries there is no travel left, so the offset of 3 has to be pulled back to 0 at
  // once, with no step in between.
  list->SetNum(0);
  EXPECT_FLOAT_EQ(OffsetY(), 0.0f);
}

TEST_F(ScrollListTest, NoEntriesObjectShowsExactlyWhileEmpty) {
  engine::SceneObject* none = engine::CreateObject("None");
  list->SetObjListNone(none);
  EXPECT_FALSE(none->activeSelf());
  Configure(1, 4, 0);
  EXPECT_TRUE(none->activeSelf());
  list->AddNum(engine::CreateObject("row"));
  EXPECT_FALSE(none->activeSelf());
  list->RemoveObjectList();
  EXPECT_TRUE(none->activeSelf());
}

// A pool of rows over data entries, counting the callbacks per entry.
class PooledListTest : public ScrollListTest {
 protected:
  // The list starts with no entries and gets its pool before its data; the entry count and the
  // scroll limit then come from SetBaseObjectList. The last call binds the rows, so the counters
  // are already above zero when a test begins and are cleared where exact counts matter.
  void MakePool(int entries, int pool, int reverse_offset) {
    Configure(1, 4, 0);
    list->SetUseBaseObject(true);
    list->SetReverseOffset(reverse_offset);
    engine::SceneObject* templ = engine::CreateObject("RowTemplate");
    templ->SetActive(false);
    list->CreateBaseObject(
        templ, pool, [this](ScrollControlListObject*, const auto&) { ++inits; },
        [this](ScrollControlListObject* row, const ScrollControlList::Data& data) {
          // Counting by the entry in the data, not by the row object, shows which entries were
          // refilled. Storing the data on the row is what lets Shown compare it with the row's
          // index.
          ++updates[EntryOf(data)];
          row->SetObjectParam(data);
        });
    list->SetBaseObjectList(MakeEntries(entries));
    list->UpdatePos();
    list->UpdateBaseObject(true, true);
    h.Step();
  }

  // Entry numbers shown by the active rows; each row's data must be its own entry.
  std::set<int> Shown() {
    std::set<int> shown;
    for (const auto& ref : list->GetBaseObjectList()) {
      // A pooled row without an entry stays in the list but inactive, and its old index and data
      // mean nothing.
      if (!ref->gameObject()->activeSelf()) continue;
      EXPECT_EQ(EntryOf(ref->GetObjectParam()), ref->index());
      EXPECT_EQ(ref->gameObject()->localPosition(), list->GetListPos(ref->index()));
      shown.insert(ref->index());
    }
    return shown;
  }

  void ScrollTo(float y) {
    list->SetScrollPos({0, y, 0});
    h.Step();
  }

  int inits = 0;
  std::map<int, int> updates;
};

TEST_F(PooledListTest, MovingTowardTheEndRefillsOnlyTheRowsThatEnter) {
  MakePool(10, 8, 1);
  EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  updates.clear();
  ScrollTo(3.0f);
  EXPECT_EQ(Shown(), (std::set<int>{3, 4, 5, 6, 7, 8, 9}));
  // Rows 3 to 7 stay bound and must not be refilled; only the rows that showed 0 to 2 are free,
  // and two of them take 8 and 9. The third has no entry 10 to show, hence the one hidden row.
  EXPECT_EQ(updates, (std::map<int, int>{{8, 1}, {9, 1}}));
  int hidden = 0;
  for (const auto& ref : list->GetBaseObjectList())
    hidden += ref->gameObject()->activeSelf() ? 0 : 1;
  EXPECT_EQ(hidden, 1);
}

TEST_F(PooledListTest, MovingBackKeepsTheReverseRowBeforeTheView) {
  MakePool(10, 8, 1);
  ScrollTo(5.0f);
  ScrollTo(3.0f);
  EXPECT_EQ(list->GetDirY(), 1);
  // Moving back, the window starts one row early because of the reverse offset of 1: 3 - 1 = 2,
  // and eight rows from there reach entry 9.
  EXPECT_EQ(Shown(), (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(PooledListTest, LongListKeepsRowDataRightBothWays) {
  MakePool(5000, 10, 1);
  const float limit = list->GetScrollLimit().y;
  ASSERT_FLOAT_EQ(limit, 4996.0f);
  auto check_window = [&](float y) {
    ScrollTo(y);
    const std::set<int> shown = Shown();
    ASSERT_FALSE(shown.empty());
    const int first_visible = static_cast<int>(y);
    EXPECT_LE(*shown.begin(), first_visible) << y;
    EXPECT_GE(*shown.rbegin(), std::min(4999, first_visible + 3)) << y;
  };
  // Each jump is longer than the pool's 10 rows, so no row can keep its entry. The fractions also
  // test half-visible rows: at 37.5 the window must cover entries 37 to 40. Neither step divides
  // 4996 evenly, so both ends are checked separately.
  for (float y = 0.0f; y <= limit; y += 37.5f) check_window(y);
  check_window(limit);
  for (float y = limit; y >= 0.0f; y -= 41.25f) check_window(y);
  check_window(0.0f);
  EXPECT_EQ(list->GetBaseObjectList().size(), 10u);
  EXPECT_EQ(content->childCount(), 10);
}

TEST_F(PooledListTest, RowsFollowTheOffsetFromARestPlaceAwayFromZero) {
  content->SetLocalPosition({0, 1.5f, 0});
  // The place set above becomes the zero of the scroll offset, so this must come before the pool
  // is laid out. A content position of 4.5 then means an offset of 3, and row 3 comes first.
  list->ResetDefaultPos();
  MakePool(10, 4, 0);
  EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2, 3}));
  ScrollTo(1.5f + 3.0f);
  EXPECT_EQ(Shown(), (std::set<int>{3, 4, 5, 6}));
  ScrollTo(1.5f + 0.5f);
  EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2, 3}));
}

TEST_F(PooledListTest, ForcedRebindingRefillsEveryBoundRow) {
  MakePool(6, 4, 0);
  updates.clear();
  inits = 0;
  // The second argument refills bound rows even though their entries have not changed; the first
  // decides whether the init callback runs again too.
  list->UpdateBaseObject(false, true);
  EXPECT_EQ(updates, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
  EXPECT_EQ(inits, 0);
  list->UpdateBaseObject(true, true);
  EXPECT_EQ(inits, 4);
}

TEST_F(PooledListTest, EmptyDataHidesEveryRowAndShowsTheNoEntriesObject) {
  MakePool(1, 4, 0);
  engine::SceneObject* none = engine::CreateObject("None");
  list->SetObjListNone(none);
  list->RemoveBaseObject(list->GetBaseObjectList()[0]->GetObjectParam());
  // The object appears as soon as the last entry is removed, before the rows are bound again.
  EXPECT_TRUE(none->activeSelf());
  list->UpdateBaseObject(true, true);
  EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace uitest

// Filter strings, the per-place indexes and settings with their backup, and the local store
// of the screens' settings.

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "sortfilter/master/SortFilterDataManager.h"
#include "sortfilter/store/SortFilterSettingStore.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace SortFilter;

TEST(SettingData, FilterStringRoundTripAndBadPiecesSkipped) {
  struct Case {
    const char* text;
    std::vector<int32_t> ids;
    int32_t skipped;
  };
  // The last column counts the pieces that were dropped. An empty piece between commas or after
  // the last one counts, so "101,x,105," drops two, but a wholly empty text has no pieces and
  // drops none. Spaces and a leading plus are accepted, and a number too large for 32 bits is
  // dropped rather than cut.
  const Case cases[] = {
      {"", {}, 0},
      {"103,105", {103, 105}, 0},
      {" 101 ,+105", {101, 105}, 0},
      {"-3", {-3}, 0},
      {"101,,105", {101, 105}, 1},
      {"101,x,105,", {101, 105}, 2},
      {"99999999999", {}, 1},
  };
  for (const Case& c : cases) {
    SettingData setting;
    // An earlier choice is put in first to show that setting the text replaces the list, even when
    // nothing in the text is usable.
    setting._selectFilterProcessIdList = {7};
    EXPECT_EQ(setting.SetFilterByStr(c.text), c.skipped) << c.text;
    EXPECT_EQ(setting._selectFilterProcessIdList, c.ids) << c.text;
    SettingData again;
    again.SetFilterByStr(setting.CalcFilterToStr());
    EXPECT_EQ(again._selectFilterProcessIdList, c.ids) << c.text;
  }
}

SortDataM SortRow(int32_t group, int32_t id, int32_t asc, int32_t desc, std::string name = "key") {
  SortDataM row;
  row._placeId = 1;
  row._groupId = group;
  row._sortId = id;
  row._processIdAsc = asc;
  row._processIdDesc = desc;
  row._sortName = std::move(name);
  row._orderNameAsc = "up";
  row._orderNameDesc = "down";
  return row;
}

TEST(SortFilterDataManager, IndexesKeepTheFirstRowPerKey) {
  SortFilterDataManager manager;
  // The twin repeats the first row's group, sort id and ascending process 101, but has 104 as its
  // descending one. Process 101 therefore stays with "first" and 104 finds "twin". The place list
  // keeps all three rows, while the list of group 10 holds one.
  manager.SortRows().SetRows(1, {SortRow(10, 1, 101, 102, "first"),
                                 SortRow(10, 1, 101, 104, "twin"), SortRow(20, 2, 7, 7)});
  manager.FilterRows().SetRows(1, {});
  manager.AddPlaceSetup(1);
  manager.SetNowPlaceId(1);
  EXPECT_EQ(manager.GetSortDataMByProcessId(101)->_sortName, "first");
  EXPECT_EQ(manager.GetSortDataMByProcessId(104)->_sortName, "twin");
  EXPECT_EQ(manager.GetSortDataMListByNowPlaceId()->size(), 3u);
  EXPECT_EQ(manager.GetSortDataMListByGroupId(10)->size(), 1u);
  EXPECT_EQ(*manager.GetSortGroupIdList(), (std::vector<int32_t>{10, 20}));
  EXPECT_FALSE(manager.GetSortDataMListByGroupId(30).has_value());
  // A place with no rows: empty lists, not none.
  ASSERT_TRUE(manager.GetFilterGroupIdList().has_value());
  EXPECT_TRUE(manager.GetFilterGroupIdList()->empty());
  // Place 2 was not set up, so its lists are absent rather than empty, yet the default sort type
  // still answers 11.
  manager.SetNowPlaceId(2);
  EXPECT_FALSE(manager.GetSortGroupIdList().has_value());
  EXPECT_EQ(manager.GetDefaultSortProcessType(), 11);
}

TEST(SortFilterDataManager, BackupCarriesChoicesButNotDefaultsAcrossPlaces) {
  SortFilterDataManager manager;
  for (int32_t place : {1, 2}) {
    manager.SortRows().SetRows(place, {});
    manager.FilterRows().SetRows(place, {});
    manager.AddPlaceSetup(place);
  }
  manager.SetNowPlaceId(1);
  manager.GetNowSettingData()->_nameFilter = "ab";
  manager.AddSelectFilterProcessId(103);
  manager.AddSelectSortProcessId(6);
  // Place 1's default of 12 must stay behind: after the load, place 2 still has its own 2 and its
  // name filter is still off, while the name text, filter 103 and sort 6 have moved over.
  manager.GetNowSettingData()->_defaultSortProcessType = 12;
  manager.SaveToBackup();
  manager.SetNowPlaceId(2);
  manager.GetNowSettingData()->_defaultSortProcessType = 2;
  manager.GetNowSettingData()->_isUseSrtFilter = false;
  manager.LoadFromBackup();
  EXPECT_EQ(manager.GetNameFilterStr(), "ab");
  EXPECT_EQ(manager.GetSelectFilterStr(), "103");
  EXPECT_EQ(*manager.GetSelectSortProcessIdList(), std::vector<int32_t>{6});
  EXPECT_EQ(manager.GetDefaultSortProcessType(), 2);
  EXPECT_FALSE(manager.IsUseNameFilter());
}

TEST(SortFilterSettingStore, RoundTripAndDamagedLinesSkipped) {
  testsupport::TempFolder folder;
  {
    // This store goes out of scope before the second one is made, so what the second reads must
    // come from the folder.
    SortFilterSettingStore store(folder.path());
    EXPECT_EQ(store.Load(), 0);
    EXPECT_TRUE(store.Put("chara_list", {12, "103,105"}));
    EXPECT_TRUE(store.Put("skill", {4001, "7,x,8"}));
    // A tab separates the fields of a stored line, so a key containing one is refused.
    EXPECT_FALSE(store.Put("bad\tkey", {1, ""}));
  }
  SortFilterSettingStore reread(folder.path());
  EXPECT_EQ(reread.Load(), 0);
  EXPECT_EQ(reread.Get("chara_list"), (StoredSortFilter{12, "103,105"}));
  // The piece "x" was dropped on the way, leaving "7,8".
  EXPECT_EQ(reread.Get("skill"), (StoredSortFilter{4001, "7,8"}));
  EXPECT_FALSE(reread.Get("bad\tkey"));
  // Damaged lines and bad filter pieces: the rest still loads.
  ASSERT_TRUE(engine::Files::WriteFile(reread.Path(),
                                       "chara_list\t12\t101,zz,102\nnonsense\nteam\tq\t1\n"
                                       "team2\t2\t\n"));
  // Two lines are counted: the one without fields and the one whose sort type is "q". The bad
  // piece "zz" costs just itself, and an empty filter field is valid.
  EXPECT_EQ(reread.Load(), 2);
  EXPECT_EQ(reread.Get("chara_list"), (StoredSortFilter{12, "101,102"}));
  EXPECT_EQ(reread.Get("team2"), (StoredSortFilter{2, ""}));
  EXPECT_FALSE(reread.Get("team"));
}

}  // namespace

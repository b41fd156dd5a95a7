// The home's big banners: the rows in force, forced ids, the medal-exchange rule, the order,
// the pictures, when a rebuild is due, and the user's daily seen state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/item/UserItemHolder.h"
#include "data/user/UserData.h"
#include "home/menu/banners/BigBannerDataMManager.h"
#include "tests/home/HomeFixture.h"
#include "tests/support/InstallMaster.h"

namespace {

// Both spellings used here go through the same reader: the dashed "2024-05-10 12:00:00" and the
// compact "20240415000000" of the master rows.
DateTime At(const char* text) {
  return TimeManager::String2DateTime(text);
}

class BigBannerDataTest : public hometest::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    // Pictures are served for rows 1, 4, 6 and 7, the ones that get listed at some point in these
    // tests. A new row that is to be listed needs its picture added here, or its sprite check
    // fails.
    ServeCmnPictures({"banner/big_banner/a.png", "banner/big_banner/d.png",
                      "banner/big_banner/f.png", "banner/big_banner/g.png"});
  }
  void TearDown() override {
    // The item count lives in a singleton, so the exchange item goes back to 0; otherwise row 6
    // would be in force for later tests as well.
    UserItemHolder::GetInstance()->SetItemNum("902", 0, std::nullopt);
    HomeTest::TearDown();
  }
  static void WriteMaster(const std::string& json) {
    testsupport::WriteInstallMaster(BigBannerDataM::FILE_PATH, json);
  }
  // The ids are read through the sorted accessor from 0 up to the count, so one comparison covers
  // which rows are in force, how many there are and their order.
  static std::vector<int32_t> Order(const BigBannerDataMManager& manager) {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < manager.GetCount(); ++i)
      ids.push_back(manager.GetBigBannerDataMOrderByViewSortDesc(i)->_big_banner_id);
    return ids;
  }
};

// Now is 2024-05-10 12:00.
constexpr const char* kMaster = R"({
 "1":{"big_banner_id":1,"start_time":"20240501000000","end_time":"20240510120000",
      "img_path":"a.png","view_sort":1,"transition":"!replace_kst_page!?u=!replace_ui!&pf=!replace_pf!",
      "transition_ios":"ios","text_title":"A"},
 "2":{"big_banner_id":2,"start_time":"20240501000000","end_time":"20240510115959","img_path":"b.png"},
 "3":{"big_banner_id":3,"start_time":"20240510180000","end_time":"20240520000000","img_path":"c.png"},
 "4":{"big_banner_id":4,"start_time":"20240401000000","end_time":"20240402000000","img_path":"d.png",
      "view_sort":5},
 "5":{"big_banner_id":5,"start_time":"20240501000000","end_time":"20240520000000","img_path":"e.png",
      "transition":"scene://exchange_medal%901"},
 "6":{"big_banner_id":6,"start_time":"20240501000000","end_time":"20240520000000","img_path":"f.png",
      "transition":"scene://exchange_medal%902%1","view_sort":3},
 "7":{"big_banner_id":7,"start_time":"20240511000000","end_time":"20240520000000","img_path":"g.png",
      "view_sort":9}
})";

TEST_F(BigBannerDataTest, TheRowsInForceTheirOrderAndPictures) {
  WriteMaster(kMaster);
  // Rows 5 and 6 both lead to the medal exchange. Holding item 902 lets row 6 in, while row 5 asks
  // for 901, which is not given here.
  UserItemHolder::GetInstance()->SetItemNum("902", 2, std::nullopt);
  BigBannerDataMManager manager;
  // The forced ids must be set before DataUpdate, which picks the rows. Row 4 ended on 2 April and
  // is listed only because it is forced.
  manager.SetForceBigBannerIdList({4});
  manager.DataUpdate(At("2024-05-10 12:00:00"), "page/");
  // Row 1 ends at 12:00:00, this very second, and still counts; row 2 ended one second earlier.
  // The view_sort values 5, 3 and 1 then give 4, 6, 1.
  EXPECT_EQ(Order(manager), (std::vector<int32_t>{4, 6, 1}))
      << "in force at its end, forced out of period, the held exchange item; not the ended, "
         "the future or the missing item";
  EXPECT_EQ(manager.GetBigBannerDataMOrderByViewSortDesc(3), nullptr);
  // Row 1 is last in the order, at index 2. Its placeholders are filled with the page address, the
  // user id and 2, and the link comes from transition, not from transition_ios.
  EXPECT_EQ(manager.GetBigBannerDataMOrderByViewSortDesc(2)->_transition,
            "page/?u=" + std::to_string(UserData::GetUserId()) + "&pf=2");
  EXPECT_TRUE(manager.GetBigBannerDataMOrderByViewSortDesc(0)->_transition.empty());
  EXPECT_TRUE(manager.IsValid(At("2024-05-10 17:59:59")));
  // A built list holds until the earliest start still to come: row 3 at 18:00 on the 10th, ahead
  // of row 7 on the 11th. That instant itself is already out.
  EXPECT_FALSE(manager.IsValid(At("2024-05-10 18:00:00"))) << "the next start";
  std::vector<int32_t> after;
  for (const auto& row :
       manager.GetBigBannerDataMListByStartTimeIsAfterDateTime(At("20240415000000")))
    after.push_back(row->_big_banner_id);
  // Forced row 4 is in the list but started on 1 April, before 15 April, so it is left out here;
  // rows 6 and 1 started on 1 May.
  EXPECT_EQ(after, (std::vector<int32_t>{6, 1})) << "started after the state was set";
  EXPECT_TRUE(manager.GetBigBannerDataMListByStartTimeIsAfterDateTime(At("20240501000000")).empty())
      << "a start at that instant is not after it";

  // The pictures load over several frames, so the sprites can be asked for only once the load has
  // ended.
  ASSERT_TRUE(StepUntil([] { return BigBannerDataMManager::IsEndLoad(); }));
  for (int32_t id : {1, 4, 6}) EXPECT_NE(manager.GetBannerSpriteByBannerId(id), nullptr) << id;
  EXPECT_EQ(manager.GetBannerSpriteByBannerId(2), nullptr);

  // Before the next start only new forced ids rebuild.
  manager.DataUpdate(At("2024-05-10 17:59:59"), "page/");
  manager.SetForceBigBannerIdList({4});
  manager.DataUpdate(At("2024-05-10 13:00:00"), "page/");
  // Row 1 ended at 12:00 and would be gone after a rebuild at 13:00. That it is still listed shows
  // that the same forced ids do not cause one.
  EXPECT_EQ(Order(manager), (std::vector<int32_t>{4, 6, 1}));
  manager.SetForceBigBannerIdList({7});
  manager.DataUpdate(At("2024-05-10 13:00:00"), "page/");
  // The new id forces a rebuild at 13:00: row 1 has ended, row 4 is no longer forced, and row 7
  // comes in a day before its start. Their view_sort values 9 and 3 give 7, 6.
  EXPECT_EQ(Order(manager), (std::vector<int32_t>{7, 6})) << "4 is no longer forced";
  // The rebuild starts its own picture load; waiting for it keeps the manager alive until that
  // load is done.
  ASSERT_TRUE(StepUntil([] { return BigBannerDataMManager::IsEndLoad(); }));
}

TEST_F(BigBannerDataTest, NoFileGivesNoBigBanners) {
  BigBannerDataMManager manager;
  manager.DataUpdate(At("2024-05-10 12:00:00"), "");
  EXPECT_EQ(manager.GetCount(), 0);
  EXPECT_EQ(manager.GetBigBannerDataMOrderByViewSortDesc(0), nullptr);
  // With no row there is no next start, so the empty list stays valid up to, but not including,
  // the start of 2099.
  EXPECT_FALSE(manager.IsValid(At("2099-01-01 00:00:00")));
  EXPECT_TRUE(manager.IsValid(At("2098-12-31 23:59:59")));
}

TEST(BigBannerSeenState, ANewDateClearsTheFlagsAndTheBoxChangesOnlyOnAChange) {
  struct Case {
    const char* set;
    const char* now;
    bool cleared;
  };
  // The whole date is compared, not the day number: 3 May to 3 June clears the flags although both
  // are a third. One second past 23:59:59 is enough, while later on the same date nothing changes.
  const Case cases[] = {
      {"2024-05-03 08:00:00", "2024-05-03 23:59:59", false},
      {"2024-05-03 08:00:00", "2024-05-04 00:00:00", true},
      {"2024-05-03 08:00:00", "2024-06-03 09:00:00", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    BigBannerData state;
    state.Init(At(c.set), true);
    state.Look();
    state.Update(At(c.now));
    EXPECT_EQ(state.IsLooked(), !c.cleared);
    EXPECT_EQ(state.IsNoLookToday(), !c.cleared);
    EXPECT_EQ(state.IsValid(), !c.cleared);
    // The update time moves to now only when the flags are cleared; on the same date it keeps the
    // time given to Init.
    EXPECT_EQ(state.GetUpdateTime(), At(c.cleared ? c.now : c.set));
  }
  BigBannerData state;
  state.Init(At("2024-05-03 08:00:00"), false);
  state.SetData(false, At("2024-05-03 09:00:00"));
  EXPECT_TRUE(state.IsValid()) << "the same state changes nothing";
  state.SetData(true, At("2024-05-03 10:00:00"));
  // Switching on and back off ends at the first value, yet the state stays not valid: a change is
  // remembered even when it is undone. The update time is that of the last change, 11:00.
  state.SetData(false, At("2024-05-03 11:00:00"));
  EXPECT_FALSE(state.IsValid());
  EXPECT_EQ(state.GetUpdateTime(), At("2024-05-03 11:00:00"));
}

}  // namespace

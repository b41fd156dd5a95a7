// The home menu's banner master: which rows are in force, the forced and web-controlled
// banners, the collaboration split and the link placeholders.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/user/UserData.h"
#include "foundation/common/Common.h"
#include "home/menu/banners/BannerDataMManager.h"
#include "tests/home/HomeFixture.h"
#include "tests/support/InstallMaster.h"

namespace {

// Feeds a small banner master through BannerDataMManager and compares the ids, order and links
// that come out. The fixture tests write the JSON first, since Create reads the file, then ask the
// lists at fixed times passed in as arguments. Create filters and sorts, AddBanner and
// SetupWebControllBanner then put in rows the filter had refused, and RemoveOutPeriodData prunes
// by time. The link tests at the end need neither the fixture nor a file, as they work on the link
// text alone.
DateTime At(const char* text) {
  return TimeManager::String2DateTime(text);
}

class BannerDataTest : public hometest::HomeTest {
 protected:
  // The flag is static and outlives a test, so it is put back here even when an assertion ended
  // the test early.
  void TearDown() override {
    Common::IS_PRE_PRODUCTION = false;
    HomeTest::TearDown();
  }
  static void WriteMaster(const std::string& json) {
    testsupport::WriteInstallMaster(BannerDataM::FILE_PATH, json);
  }
  // Keeps the order of the list, so a comparison with the result checks the sorting as well as the
  // selection.
  static std::vector<int32_t> Ids(const std::vector<BannerDataMManager::Row>& rows) {
    std::vector<int32_t> ids;
    for (const auto& row : rows) ids.push_back(row->BannerId());
    return ids;
  }
};

// Now is 2024-05-10 12:00; platform 2 is this device's, 1 another's.
constexpr const char* kMaster = R"({
 "1":{"banner_id":1,"start_time":"20240501000000","end_time":"20240531000000","view_sort":30,
      "img_id":"12","transition":"scene://scout%3","platform":3},
 "2":{"banner_id":2,"start_time":"2024-05-01 00:00:00","end_time":"2024-05-10 12:00:00",
      "platform":2,"transition":"scene://ended_now"},
 "3":{"banner_id":3,"start_time":"20240512000000","end_time":"20240520000000","platform":2},
 "4":{"banner_id":4,"start_time":"20240511000000","end_time":"20240520000000","platform":2},
 "5":{"banner_id":5,"start_time":"20240501000000","end_time":"20240531000000","platform":1},
 "6":{"banner_id":5000,"start_time":"20240501000000","end_time":"20240531000000","platform":2},
 "7":{"banner_id":7,"start_time":"20240501000000","end_time":"20240531000000","platform":2,
      "view_sort":10,"transition":"https://example.test/collaboration/!replace_ui!?u=!replace_ui!"},
 "8":{"banner_id":8,"start_time":"20240501000000","end_time":"20240531000000","platform":2,
      "view_sort":20,"transition":"collaboration/!replace_kst_page!?pf=!replace_pf!",
      "back_url":"web/banner/tap.php?id=8","view_flg":1},
 "9":{"banner_id":9,"start_time":"20240401000000","end_time":"20240402000000","platform":2,
      "view_sort":5,"transition":"scene://old"}
})";

// Row 1 has platform 3, which holds this device's bit (3 & 2 is not 0), so it passes, while row 5
// with platform 1 does not.
TEST_F(BannerDataTest, CreateTakesTheRowsInForceAndSortsTheOrdinaryOnes) {
  WriteMaster(kMaster);
  BannerDataMManager manager;
  manager.Create(At("2024-05-10 12:00:00"), "kst/page");
  // Ascending view_sort: row 8 with 20 comes before row 1 with 30.
  EXPECT_EQ(Ids(manager.GetBannerDataMCommonList()), (std::vector<int32_t>{8, 1}))
      << "ended at its end, not started, other platform, 5000 and the old one left out";
  EXPECT_EQ(Ids(manager.GetBannerDataMCollaboList()), (std::vector<int32_t>{7}));
  // Rows 3 and 4 have yet to start, on the 12th and the 11th; the nearer one sets the time.
  EXPECT_EQ(manager.GetNextUpdateTime(), At("2024-05-11 00:00:00")) << "the earliest start";
  EXPECT_TRUE(manager.IsValid(At("2024-05-10 23:59:59")));
  // The update time itself is already outside the valid span, because row 4 comes into force at
  // that moment.
  EXPECT_FALSE(manager.IsValid(At("2024-05-11 00:00:00")));

  const std::string user = std::to_string(UserData::GetUserId());
  // Both placeholders in row 7's link are filled, not just the first.
  EXPECT_EQ(manager.GetBannerDataMCollaboList()[0]->Transition(),
            "https://example.test/collaboration/" + user + "?u=" + user);
  const BannerDataM& eight = *manager.GetBannerDataMCommonList()[0];
  // The page is the second argument of Create, and the platform placeholder becomes this device's
  // 2.
  EXPECT_EQ(eight.Transition(), "collaboration/kst/page?pf=2")
      << "a link beginning with the word is no collaboration";
  EXPECT_TRUE(eight.hasBackUrl());
  EXPECT_TRUE(eight.ViewFlg());
  EXPECT_EQ(manager.GetBannerDataMCommonList()[1]->ImgId(), "12");

  // Row 2 writes its dates with dashes and colons, so this also covers the second date form.
  const BannerDataM ended_now = BannerDataM::GetDataMListFromFile({2}).at(0);
  EXPECT_TRUE(ended_now.IsInPeriod(At("2024-05-10 12:00:00")));
  // Both hold at the end instant: the period includes its end, yet the banner counts as ended, and
  // Create goes by the latter in leaving row 2 out.
  EXPECT_TRUE(ended_now.IsEnd(At("2024-05-10 12:00:00")));

  // One second past the end that rows 1, 7 and 8 share, since the end instant itself still counts
  // as in the period.
  manager.RemoveOutPeriodData(At("2024-05-31 00:00:01"));
  EXPECT_TRUE(manager.GetBannerDataMCommonList().empty());
  EXPECT_TRUE(manager.GetBannerDataMCollaboList().empty());
}

TEST_F(BannerDataTest, ForcedAndWebControlledBannersIgnoreThePeriod) {
  WriteMaster(kMaster);
  BannerDataMManager manager;
  manager.Create(At("2024-05-10 12:00:00"), "kst/page");
  // The list is changed in place: only 1, already shown, is taken out. 9 and 5000 stay in it
  // though they are added, so what remains is not a list of failures.
  std::vector<int32_t> forced = {1, 9, 5000, 5, 77};
  manager.AddBanner(forced);
  EXPECT_EQ(forced, (std::vector<int32_t>{9, 5000, 5, 77})) << "the shown id leaves the list";
  EXPECT_EQ(Ids(manager.GetBannerDataMCommonList()), (std::vector<int32_t>{5000, 9, 8, 1}))
      << "out of period and 5000 shown, the other platform's and the unknown id not";

  // Row 3 starts on the 12th, so it is out of period both here and at the pruning below.
  manager.SetupWebControllBanner(3);
  ASSERT_NE(manager.GetBannerDataMWebControll(), nullptr);
  EXPECT_EQ(manager.GetBannerDataMWebControll()->BannerId(), 3);
  manager.RemoveOutPeriodData(At("2024-05-10 12:00:00"));
  EXPECT_EQ(Ids(manager.GetBannerDataMCommonList()), (std::vector<int32_t>{5000, 8, 1}))
      << "a forced banner out of period is pruned";
  EXPECT_NE(manager.GetBannerDataMWebControll(), nullptr) << "pruning keeps the web banner";
  // Row 3 is still set from above, so a null result shows that an id without a row clears the
  // earlier banner.
  for (int32_t none : {-1, 42}) {
    manager.SetupWebControllBanner(none);
    EXPECT_EQ(manager.GetBannerDataMWebControll(), nullptr) << none;
  }
}

// Rows 7 and 8 are in force but do not link to scout, so row 1 alone is left.
TEST_F(BannerDataTest, BeforeReleaseOnlyScoutLinksPassCreate) {
  WriteMaster(kMaster);
  Common::IS_PRE_PRODUCTION = true;
  BannerDataMManager manager;
  manager.Create(At("2024-05-10 12:00:00"), "");
  EXPECT_EQ(Ids(manager.GetBannerDataMCommonList()), (std::vector<int32_t>{1}));
  EXPECT_TRUE(manager.GetBannerDataMCollaboList().empty());
  // AddBanner does not apply the scout restriction: row 8, refused by Create, gets in.
  std::vector<int32_t> forced = {8};
  manager.AddBanner(forced);
  EXPECT_EQ(Ids(manager.GetBannerDataMCommonList()), (std::vector<int32_t>{8, 1}));
}

TEST_F(BannerDataTest, AMissingOrDamagedFileGivesNoBanners) {
  // Nothing has been written yet in this test, so Create meets the missing file first.
  BannerDataMManager manager;
  manager.Create(At("2024-05-10 12:00:00"), "");
  EXPECT_TRUE(manager.GetBannerDataMCommonList().empty());
  EXPECT_EQ(manager.GetNextUpdateTime(), BannerDataMManager::NeverUpdate());
  // The second row's date does not read: the rows before it stay.
  WriteMaster(R"({"1":{"banner_id":1,"start_time":"20240501000000","end_time":"20240531000000",
                        "platform":2},
                  "2":{"banner_id":2,"start_time":"not a date","platform":2}})");
  EXPECT_EQ(BannerDataM::GetDataMListFromFile().size(), 1u);
  WriteMaster("not a table");
  EXPECT_TRUE(BannerDataM::GetDataMListFromFile().empty());
}

TEST(BannerLinks, CodeInputAndCollaborationTests) {
  struct Case {
    const char* link;
    bool code, collabo;
  };
  // "code" must fill a whole piece between slashes, so "codes" and "code_input" fail;
  // "collaboration" counts only with something before it.
  const Case cases[] = {
      {"scene://code", true, false},
      {"code", true, false},
      {"scene://menu/code/1", true, false},
      {"scene://codes", false, false},
      {"scene://menu/code_input", false, false},
      {"collaboration", false, false},
      {"scene://collaboration%2", false, true},
      {"", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    EXPECT_EQ(BannerDataMManager::IsCodeInput(c.link), c.code);
    EXPECT_EQ(BannerDataMManager::IsCollabo(c.link), c.collabo);
  }
}

}  // namespace

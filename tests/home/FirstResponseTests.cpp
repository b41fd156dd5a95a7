// The home's first response read into its record, and the timed rate rows against the clock.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/record/Json.h"
#include "foundation/time/TimeManager.h"
#include "home/scene/OwnerRoomVer5ResponseData.h"

namespace {

using OwnerRoomVer5::NpcRateData;
using OwnerRoomVer5::OwnerRoomVer5ResponseData;

// The check is an EXPECT because a function that returns a value cannot use ASSERT. Text that does
// not parse therefore fails the test but goes on with an empty Dict, which avoids reading a
// missing value.
OwnerRoomVer5ResponseData Read(const std::string& json) {
  const auto value = Json::Parse(json);
  EXPECT_TRUE(value && value->IsDict()) << json;
  return OwnerRoomVer5ResponseData(value ? value->AsDict() : Dict{});
}

TEST(FirstResponse, KeysReadIntoTheRecord) {
  struct Case {
    const char* json;
    std::vector<int32_t> banners;
    std::vector<int32_t> backgrounds;
    int32_t web_banner;
    bool my_stamem;
  };
  // Numbers are accepted bare or as strings, so "7" and 8 give 7 and 8. Lists arrive as
  // dictionaries whose values matter and whose keys do not: "a" and "b" serve as well as "0" and
  // "1". Absent keys leave empty lists, -1 and false; for the flag, "0" is false and both 1 and
  // "2" are true.
  const Case cases[] = {
      {R"({})", {}, {}, -1, false},
      // The list wins over the single background.
      {R"({"bg_no_list":{"a":"7","b":8},"bg":"3"})", {}, {7, 8}, -1, false},
      {R"({"bg":"3"})", {}, {3}, -1, false},
      // Test banners come first.
      {R"({"banner_id_ary":{"0":3,"1":4,"2":5},"test_banner_id_ary":{"0":1,"1":2}})",
       {1, 2, 3, 4, 5},
       {},
       -1,
       false},
      {R"({"web_banner_id":"12","is_goto_my_stamem":"0"})", {}, {}, 12, false},
      {R"({"web_banner_id":12,"is_goto_my_stamem":"2"})", {}, {}, 12, true},
      {R"({"is_goto_my_stamem":1})", {}, {}, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const auto record = Read(c.json);
    EXPECT_EQ(record._bannerIdList, c.banners);
    EXPECT_EQ(record._BGImageIdList, c.backgrounds);
    EXPECT_EQ(record._webControllBannerId, c.web_banner);
    EXPECT_EQ(record._isGotoMyStamem, c.my_stamem);
  }
  const auto full =
      Read(R"({"page_url":"web/html/banner/","big_banner_id_ary":{"0":9,"1":"x","2":10}})");
  EXPECT_EQ(full._pageUrl, "web/html/banner/");
  // Only the bad entry is skipped: "x" is dropped and the 10 after it is still read.
  EXPECT_EQ(full._bigBannerIdList, (std::vector<int32_t>{9, 10})) << "an unreadable id is left out";
}

TEST(FirstResponse, TheLastEffectiveRowOfTheHighestPriorityWins) {
  TimeManager::SetBaseTime("2024-05-01 10:00:00");
  // At 10:00:00 rows 0, 1 and 2 are effective. Row 3 has not begun and row 4 has no end, so their
  // priority of 9 does not count. Rows 0 and 2 tie at 5 and the later one wins, giving rate 3. Row
  // 2 also shows that a dashed start time is read.
  const auto record = Read(R"({"npc_rate_data":{
    "0":{"rate":1,"priority":5,"start_time":"20240501000000","end_time":"20240501100000"},
    "1":{"rate":2,"priority":3,"start_time":"20240501000000","end_time":"20240601000000"},
    "2":{"rate":3,"priority":5,"start_time":"2024-05-01 09:00:00","end_time":"20240502000000"},
    "3":{"rate":4,"priority":9,"start_time":"20240502000000","end_time":"20240603000000"},
    "4":{"rate":5,"priority":9,"start_time":"20240401000000","end_time":""}}})");
  // The record keeps all five rows, effective or not; the clock is consulted only when a row is
  // asked for.
  ASSERT_EQ(record._npcRateDataList.size(), 5u);
  const auto best = record.GetNpcRateDataByPriorityFirst();
  ASSERT_TRUE(best);
  EXPECT_EQ(best->_rate, 3);
  // Both ends count; a row without an end never does.
  EXPECT_TRUE(record._npcRateDataList[0].IsEffective()) << "ends this very second";
  EXPECT_FALSE(record._npcRateDataList[3].IsEffective()) << "starts tomorrow";
  EXPECT_FALSE(record._npcRateDataList[4].IsEffective());
  // The same record is asked again after its last end, 3 June, so the answer changes with the
  // clock alone and is now empty.
  TimeManager::SetBaseTime("2024-07-01 00:00:00");
  EXPECT_FALSE(record.GetNpcRateDataByPriorityFirst());
}

}  // namespace

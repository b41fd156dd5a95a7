// The club record, the activity log and the facility tables.

#include <gtest/gtest.h>

#include "club/manage/records/ManageLog.h"
#include "club/manage/records/ManageTables.h"
#include "club/manage/records/ManageUserData.h"
#include "foundation/time/TimeManager.h"

namespace {

using Manage::ManageUserData;
using Manage2::ManageLog;

// Parses a text that the test expects to be readable. The check is non-fatal, so a refused text
// prints its error and the test goes on with whatever record is left.
ManageUserData Record(const std::string& text) {
  ManageUserData record;
  ReadStatus status;
  record.SetResponseStr(text, status);
  EXPECT_TRUE(status) << status.error();
  return record;
}

TEST(ManageUserDataTest, ReadsStaffAndFacilities) {
  // Tabs split the text into a leading number, the staff lists and the facilities. "0:121,-1"
  // gives facility 0 two slots, the second one empty; "3,0" is a facility's level and build end,
  // matched to the facility by position.
  const ManageUserData record = Record("2\t0:121,-1|1:-1|2:187,190\t3,0|2,0|1,0");
  EXPECT_EQ(record.GetCharaManIdList(0), (std::vector<int32_t>{121, -1}));
  EXPECT_EQ(record.GetCharaManIdList(1), (std::vector<int32_t>{-1}));
  EXPECT_EQ(record.GetCharaManIdList(2), (std::vector<int32_t>{187, 190}));
  EXPECT_EQ(record.GetCharaManageType(121), 0);
  EXPECT_EQ(record.GetCharaManageType(190), 2);
  // -1 marks an empty slot and occurs in two lists, yet it must not be found as a card. It gives
  // the same answer as the unknown card 555.
  EXPECT_EQ(record.GetCharaManageType(-1), -1);
  EXPECT_EQ(record.GetCharaManageType(555), -1);
  ASSERT_EQ(record._facilityList.size(), 3u);
  EXPECT_EQ(record.GetFacility(0)->GetLv(), 3);
  EXPECT_EQ(record.GetFacility(2)->GetLv(), 1);
  EXPECT_FALSE(record.GetFacility(1)->IsUnderBuild());
  EXPECT_TRUE(record.IsValid());
}

TEST(ManageUserDataTest, EmptyStaffAndVersionOne) {
  // The staff field may be empty, but its tab has to stay so that the facilities remain the third
  // field.
  const ManageUserData empty = Record("2\t\t1,0|1,0|0,0");
  for (int32_t type = 0; type < 3; ++type) EXPECT_TRUE(empty.GetCharaManIdList(type).empty());
  EXPECT_TRUE(empty._charaAssinedManageTypeDict.empty());
  EXPECT_FALSE(empty.GetFacility(2)->IsOpen());
  // A text starting with 1 may end after the staff. The facility list then stays empty and a
  // lookup gives null, so callers must check for it.
  const ManageUserData old = Record("1\t0:5");
  EXPECT_EQ(old.GetCharaManageType(5), 0);
  EXPECT_TRUE(old._facilityList.empty());
  EXPECT_EQ(old.GetFacility(0), nullptr);
}

TEST(ManageUserDataTest, RefusesBrokenTexts) {
  // In order: a leading number that is no number, a letter among the card ids, facility type 7, a
  // staff block without a colon, a missing facility field after a leading 2, four facilities, and
  // a facility without its second number.
  for (const char* text : {"x\t", "2\t0:1,a\t1,0", "2\t7:1\t1,0", "2\t0\t1,0", "2\t0:1",
                           "2\t\t1,0|1,0|1,0|1,0", "2\t\t1"}) {
    ManageUserData record;
    ReadStatus status;
    record.SetResponseStr(text, status);
    EXPECT_FALSE(status) << text;
  }
}

TEST(ManageUserDataTest, RemoveAndSetChara) {
  ManageUserData record = Record("2\t0:121,-1|1:-1|2:187,190\t3,0|2,0|1,0");
  EXPECT_FALSE(record.RemoveChara(999));
  EXPECT_TRUE(record.RemoveChara(121));
  // The slot is set to -1 and not erased, so the list keeps its length and later slots keep their
  // index.
  EXPECT_EQ(record.GetCharaManIdList(0), (std::vector<int32_t>{-1, -1}));
  EXPECT_EQ(record.GetCharaManageType(121), -1);
  // Into a taken slot: the card there becomes free.
  EXPECT_TRUE(record.SetChara(300, 2, 0));
  EXPECT_EQ(record.GetCharaManageType(187), -1);
  EXPECT_EQ(record.GetCharaManageType(300), 2);
  // Only slot 0 of facility 2 is overwritten; 190 stays in slot 1.
  EXPECT_EQ(record.GetCharaManIdList(2), (std::vector<int32_t>{300, 190}));
  // Out of range or an unknown facility changes nothing.
  EXPECT_FALSE(record.SetChara(301, 1, 1));
  // Facility 1 has one slot, so index 1 is just past its end and -1 just before its start.
  EXPECT_FALSE(record.SetChara(301, 1, -1));
  EXPECT_FALSE(record.SetChara(301, 5, 0));
  EXPECT_EQ(record.GetCharaManageType(301), -1);
}

TEST(ManageUserDataTest, ConstructionEndInvalidatesOnlyWhenRunningAtRead) {
  TimeManager::SetBaseTime("2026-03-01 12:00:00");
  const DateTime now = TimeManager::GetNowDateTime();
  // Writes a time as the whole seconds since the zero point of the record's own time conversion,
  // which is the form the facility field holds.
  const auto compact = [](DateTime time) {
    return std::to_string(
        static_cast<int64_t>((time - TimeManager::ConvToDatetimeFromSquadSec(0)).TotalSeconds()));
  };
  // Facility 0 finishes in 5 seconds, facility 1 finished 5 seconds ago, and facility 2 has no
  // build time.
  const ManageUserData record =
      Record("2\t\t1," + compact(now.AddSeconds(5)) + "|1," + compact(now.AddSeconds(-5)) + "|0,0");
  EXPECT_TRUE(record.GetFacility(0)->IsUnderBuildAtFirst());
  EXPECT_TRUE(record.GetFacility(0)->IsUnderBuild());
  EXPECT_FALSE(record.GetFacility(1)->IsUnderBuildAtFirst());
  EXPECT_TRUE(record.IsValid());
  // Ten seconds on is past facility 0's end at 5. The record is const and is not read again, so
  // the changed answers below come from the clock alone.
  TimeManager::SetBaseTime(now.AddSeconds(10));
  EXPECT_FALSE(record.GetFacility(0)->IsUnderBuild());
  EXPECT_FALSE(record.IsValid());
}

TEST(ManageLogTest, BlocksByFacility) {
  ManageLog log;
  ReadStatus status;
  // After the leading number and the valid-until time, '#' separates the facilities and '|' the
  // entries. Nothing stands before the '#', so block 0 is empty and both entries belong to
  // facility 1.
  log.SetResponseStr("1\t100\t#10,-1,0,50|11,3,20,60", status);
  ASSERT_TRUE(status) << status.error();
  EXPECT_TRUE(log.GetLogDataList(0).empty());
  ASSERT_EQ(log.GetLogDataList(1).size(), 2u);
  EXPECT_EQ(log.GetLogDataList(1)[1]._chara_id, 11);
  EXPECT_EQ(log.GetLogDataList(1)[1]._act_man_id, 3);
  EXPECT_EQ(log.GetLogDataList(1)[1]._get_exp, 20);
  // The entry text has just four numbers; the type comes from the position of its block.
  EXPECT_EQ(log.GetLogDataList(1)[1]._type, 1);
  EXPECT_EQ(log.GetLogDataList(1)[1]._createTime, TimeManager::ConvToDatetimeFromSquadSec(60));
  EXPECT_TRUE(log.GetLogDataList(2).empty());
  // Valid-until time 100 lies far in the past.
  EXPECT_FALSE(log.IsValid());
  ManageLog bad;
  ReadStatus refused;
  bad.SetResponseStr("1\t100\t10,-1,0", refused);
  EXPECT_FALSE(refused);
}

std::shared_ptr<Manage::ManageBuildDataM> Level(int32_t type, int32_t lv, int32_t staff) {
  auto row = std::make_shared<Manage::ManageBuildDataM>();
  row->_type = type;
  row->_lv = lv;
  row->_staff_num = staff;
  return row;
}

TEST(ManageTablesTest, StaffSlotsOpenAtTheFirstLevelWithRoom) {
  Manage2::ManageTables tables;
  tables.Build({Level(0, 1, 1), Level(0, 2, 1), Level(0, 3, 2), Level(0, 4, 3), Level(1, 1, 0)},
               {});
  // The answer is the first level whose staff number exceeds the slot index. With 1, 1, 2, 3 staff
  // at levels 1 to 4, slot 1 needs 2 staff and so opens at level 3.
  EXPECT_EQ(tables.GetFacilityStaffNum(0, 0), 1);
  EXPECT_EQ(tables.GetFacilityStaffNum(0, 1), 3);
  EXPECT_EQ(tables.GetFacilityStaffNum(0, 2), 4);
  EXPECT_EQ(tables.GetFacilityMaxStaffNum(0), 3);
  // Facility 1 has a row with no staff and facility 2 has no row at all; both give 0.
  EXPECT_EQ(tables.GetFacilityMaxStaffNum(1), 0);
  EXPECT_EQ(tables.GetFacilityMaxStaffNum(2), 0);
  // Slot 3 would need 4 staff, which no level offers, so 0 means that the slot never opens.
  EXPECT_EQ(tables.GetFacilityStaffNum(0, 3), 0);
  EXPECT_NE(tables.GetFaciltyData(0, 4), nullptr);
  EXPECT_EQ(tables.GetFaciltyData(0, 5), nullptr);
  EXPECT_EQ(tables.GetManageLogTypeData(0, -1), nullptr);
}

}  // namespace

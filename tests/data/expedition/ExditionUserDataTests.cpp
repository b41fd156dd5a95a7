/*
 * Checks how an expedition record is read from four TAB separated fields, how damaged texts are
 * refused, and how a member is removed.
 */
#include "data/expedition/ExditionUserData.h"

#include <gtest/gtest.h>

#include "foundation/time/TimeManager.h"
#include "foundation/record/Value.h"

namespace {

using GameLib::ExpeditionData::ExditionUserData;

TEST(ExditionUserDataTest, ReadsRecordTexts) {
  struct Case {
    const char* text;
    bool running;
    std::vector<int32_t> members;
    bool end_now;
  };
  // In the second field -1 means no expedition and no end time, while 0 is a real time and counts
  // as running. In the last field 1 sets the end-now flag; 2 does not.
  const Case cases[] = {
      {"3\t-1\t\t0", false, {}, false},
      {"3\t0\t11,12,13\t1", true, {11, 12, 13}, true},
      {"1\t3600\t7\t2", true, {7}, true},
  };
  for (const Case& c : cases) {
    ReadStatus status;
    ExditionUserData data(c.text, status);
    ASSERT_TRUE(status.ok()) << c.text << ": " << status.error();
    EXPECT_EQ(data.IsNowExpedition(), c.running) << c.text;
    EXPECT_EQ(data._endTime.has_value(), c.running) << c.text;
    EXPECT_EQ(data._memberList, c.members) << c.text;
    EXPECT_EQ(data._isEndNow, c.end_now) << c.text;
    EXPECT_FALSE(data._isNeedLoad);
    EXPECT_FALSE(data.IsNotificationEnd());
  }
  ReadStatus status;
  ExditionUserData at_epoch("3\t0\t\t0", status);
  EXPECT_EQ(at_epoch._endTime, TimeManager::ConvToDatetimeFromSquadSec(0));
  // An empty member field gives an empty list, not a member with id 0.
  EXPECT_FALSE(at_epoch.IsExpeditionMember(0));
}

TEST(ExditionUserDataTest, RefusesDamagedTexts) {
  for (const char* text : {"3\t0\t1", "x\t0\t\t0", "3\t0\t1,,2\t0", "3\t0\t1,2,\t0", "3\t0\t\ty"}) {
    ReadStatus status;
    ExditionUserData data(text, status);
    EXPECT_FALSE(status.ok()) << text;
    // Build reports the same damage by returning null, since it has no status to fill.
    EXPECT_EQ(ExditionUserData::Build(Value(std::string(text))), nullptr) << text;
  }
}

TEST(ExditionUserDataTest, RemovingAMemberKeepsTheOtherSlots) {
  ReadStatus status;
  ExditionUserData data("3\t100\t11,12,13\t0", status);
  // Removing an id that is not a member changes nothing, so no reload is asked for.
  data.RemoveExpeditionMenber(99);
  EXPECT_FALSE(data._isNeedLoad);
  data.RemoveExpeditionMenber(12);
  // The slot is set to -1 and not erased, so 13 keeps index 2.
  EXPECT_EQ(data._memberList, (std::vector<int32_t>{11, -1, 13}));
  EXPECT_TRUE(data._isNeedLoad);
  EXPECT_FALSE(data.IsExpeditionMember(12));
  EXPECT_TRUE(data.IsExpeditionMember(13));
}

}  // namespace

// The story records: a scenario's master row with its reward and conditions, the user's
// state, the condition texts, a category row with its release and sale times, a prologue.

#include <gtest/gtest.h>

#include <string>

#include "data/story/AdvCategoryData.h"
#include "data/story/AdvSelectRecords.h"
#include "data/story/ScenarioRecords.h"
#include "foundation/time/TimeManager.h"
#include "tests/story/StoryFixture.h"

namespace {

using storytest::Object;

using Adv::StdAdv::ConditionData;
using Adv::StdAdv::ScenarioInfo;

TEST(ScenarioRecords, ABoardEntryLeavesTheRewardAndOpensTheBoard) {
  struct Case {
    const char* reward;
    const char* kept;
    bool board;
  };
  // An entry that starts with 11 is taken out and sets the board flag. The others are written back
  // with a fourth number, 0 if it was absent: 2,5,3 becomes 2,5,3,0. Each kept entry has its own
  // pair of bars, which is why two neighbours show a double bar between them. A reward made only
  // of a board entry ends up empty.
  const Case cases[] = {
      {"|2,5,3|11,3001,1|", "|2,5,3,0|", true},
      {"|2,5,3,7|2,6,1|", "|2,5,3,7||2,6,1,0|", false},
      {"11,3001,1", "", true},
      {"", "", false},
  };
  for (const Case& c : cases) {
    ReadStatus status;
    const ScenarioInfo info(
        Object(std::string(R"({"adv_id":"30010001","reward":")") + c.reward + "\"}"), status);
    ASSERT_TRUE(status) << status.error();
    EXPECT_EQ(info._reward, c.kept) << c.reward;
    EXPECT_EQ(info.IsLMBRelease(), c.board) << c.reward;
  }
  ReadStatus bad;
  ScenarioInfo broken(Object(R"({"adv_id":"1","reward":"2,x,1"})"), bad);
  EXPECT_FALSE(bad) << "a reward that does not decode stops the record";
}

TEST(ScenarioRecords, DefaultsNullsAndConditions) {
  ReadStatus status;
  // Numbers may come as text, as type does here, or as plain numbers, as chara_id does. The nulls
  // and the absent keys are there to show each field's own default.
  const ScenarioInfo info(
      Object(R"({"adv_id":"30010002","type":"3","chara_id":3001,"head_title":null,)"
             R"("premise_adv_id":null,"best_adv_id":null,"condition0":"3,500","condition1":"",)"
             R"("condition2":null})"),
      status);
  ASSERT_TRUE(status) << status.error();
  EXPECT_EQ(info.Type(), Adv::StdAdv::TYPE::CHARA_BRANCH);
  EXPECT_EQ(info._head_title, "");
  EXPECT_EQ(info._premise_adv_id, "");
  EXPECT_EQ(info._best_adv_id, "-1") << "a null keeps the default";
  EXPECT_EQ(info._reward_skill, -1);
  EXPECT_EQ(info._pose, 0);
  // All three keys are present, so three conditions are made, although one is empty text and one
  // is null. It is a missing key that leaves the whole list empty, as the partial record below
  // shows.
  ASSERT_EQ(info._condition.size(), 3u);
  EXPECT_EQ(info._condition[0]._condition, 3);
  // The first piece is the condition's number and the rest are parameters, padded to three:
  // "3,500" gives 3 and {"500", "", ""}.
  EXPECT_EQ(info._condition[0]._param, (std::vector<std::string>{"500", "", ""}));
  EXPECT_EQ(info._condition[1]._condition, -1);
  EXPECT_TRUE(info._condition[1]._param.empty()) << "an empty list sets no parameters";

  ReadStatus two;
  const ScenarioInfo partial(Object(R"({"adv_id":"1","condition0":"1,3","condition1":"2,9"})"),
                             two);
  EXPECT_TRUE(partial._condition.empty()) << "conditions need all three keys";

  ReadStatus user_status;
  const Adv::StdAdv::ScenarioUserInfo user(
      Object(R"({"adv_id":"30010001","select_state":"5","read_flg":1})"), user_status);
  EXPECT_TRUE(user_status);
  EXPECT_EQ(user._select_state, 5);
  EXPECT_TRUE(user.IsRead());
}

TEST(ScenarioRecords, ConditionTexts) {
  struct Case {
    std::vector<std::string> pieces;
    const char* extra;
    const char* text;
  };
  // The first piece picks the sentence and the others fill it. Number 0 cuts its two dates down to
  // month and day, 4 and 13 take a name from the extra argument, and 24 has no sentence, so its
  // text is empty.
  const Case cases[] = {
      {{"3", "500"}, "", "Reach 500 total supporters"},
      {{"0", "2024-05-01 00:00:00", "2024-06-10 23:59:59"}, "", "Accessed on 05/01～06/10"},
      {{"4"}, "Aoi", "Aoi recruited"},
      {{"13", "2"}, "Ball", "Have 2 of Ball"},
      {{"22", "30"}, "", "Over 30Players signed"},
      {{"24", "1"}, "", ""},
      {{}, "", ""},
  };
  for (const Case& c : cases) {
    ReadStatus status;
    const ConditionData data(c.pieces, status);
    EXPECT_TRUE(status);
    EXPECT_EQ(Adv::StdAdv::GetConditionText(data, c.extra), c.text);
  }
  ReadStatus status;
  // Five pieces are one number and four parameters; only three are held, so "40" is lost.
  const ConditionData many({"6", "10", "20", "30", "40"}, status);
  EXPECT_EQ(many._param, (std::vector<std::string>{"10", "20", "30"}))
      << "extra pieces are dropped";
  EXPECT_EQ(Adv::StdAdv::GetConditionText(ConditionData(), ""), "");
  ReadStatus bad;
  ConditionData broken({"x"}, bad);
  EXPECT_FALSE(bad);
}

TEST(ScenarioRecords, ACategoryIsListedFromItsReleaseAndOnSaleFromItsSaleTime) {
  const DateTime now = TimeManager::String2DateTime("2024-05-01 12:00:00");
  // The clock is handed to the constructor because _isSell is settled there and then stays as it
  // is, whereas IsReleased compares with the time given at each call.
  const auto read = [&](const std::string& json) {
    ReadStatus status;
    Scenario2::AdvCategoryData row(Object(json), now, status);
    EXPECT_TRUE(status) << json << ": " << status.error();
    return row;
  };
  EXPECT_TRUE(
      read(R"({"release_time":"2024-05-01 12:00:00","category_main":1,"category_sub":1,"sort":1})")
          .IsReleased(now));
  EXPECT_FALSE(
      read(R"({"release_time":"20240501120001","category_main":1,"category_sub":1,"sort":1})")
          .IsReleased(now));
  // A missing release time is accepted by the reader but means not released.
  EXPECT_FALSE(read(R"({"category_main":1,"category_sub":1,"sort":1})").IsReleased(now));
  EXPECT_FALSE(read(R"({"category_main":1,"category_sub":1,"sort":1})")._isSell);
  EXPECT_TRUE(
      read(R"({"sell_time":"2024-05-01 12:00:00","category_main":1,"category_sub":1,"sort":1})")
          ._isSell);
  // Main category and sort are required. A time may be left out, but one that is present and
  // cannot be parsed, such as "soon", fails the row.
  for (const char* bad :
       {R"({"category_sub":1,"sort":1})", R"({"category_main":1,"category_sub":1})",
        R"({"category_main":1,"category_sub":1,"sort":1,"release_time":"soon"})"}) {
    ReadStatus status;
    Scenario2::AdvCategoryData row(Object(bad), now, status);
    EXPECT_FALSE(status) << bad;
  }
}

TEST(ScenarioRecords, APrologueReadsWithItsDefaults) {
  AdvPrologue prologue;
  ReadStatus status;
  prologue.SetData_fromMetaObj(Object(R"({"adv_flg":true,"event_id":"7"})"), status);
  EXPECT_TRUE(status);
  EXPECT_EQ(prologue.GetAdvId(), "");
  EXPECT_FALSE(prologue.IsEmpty()) << "an empty id is not the empty prologue";
  EXPECT_TRUE(prologue._adv_flg);
  EXPECT_EQ(prologue._event_id, 7);
  EXPECT_EQ(prologue._type, 0) << "no type reads as the tutorial";
  // The empty prologue is recognised by the id "-1", so a record that merely lacks its id, as
  // above, is not taken for it.
  prologue.SetData_fromMetaObj(Object(R"({"adv_id":"-1"})"), status);
  EXPECT_TRUE(prologue.IsEmpty());
}

}  // namespace

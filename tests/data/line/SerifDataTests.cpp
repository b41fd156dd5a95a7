/*
 * Feeds texts, master rows and dictionaries to `SerifData` and checks what is parsed out of them
 * and when a line is effective. Failure is reported through a `ReadStatus` passed in, so each
 * damaged input gets a new one. The period checks move the shared `TimeManager` clock, so the base
 * time has to be set before the row is built and moved on before it is asked again.
 */
#include "data/line/SerifData.h"

#include <gtest/gtest.h>

#include "foundation/time/TimeManager.h"

namespace {

using GameLib::SerifData;

TEST(SerifDataTest, ReadsVoiceTexts) {
  struct Case {
    const char* text;
    int32_t chara;
    int32_t type;
    int32_t id;
  };
  // A lone number is the voice id with type 1. With two parts the type follows from the id: 4999
  // gives 1, 5000 gives 2. Three parts state the type, and an empty middle part falls back to 1.
  // Four parts leave zeros without failing.
  const Case cases[] = {
      {"1203", 0, 1, 1203},   {"15/4999", 15, 1, 4999}, {"15/5000", 15, 2, 5000},
      {"15/3/77", 15, 3, 77}, {"15//77", 15, 1, 77},    {"1/2/3/4", 0, 0, 0},
  };
  for (const Case& c : cases) {
    ReadStatus status;
    SerifData::SerifVoiceData voice(c.text, status);
    ASSERT_TRUE(status.ok()) << c.text;
    EXPECT_EQ(voice._charaId, c.chara) << c.text;
    EXPECT_EQ(voice._voiceType, c.type) << c.text;
    EXPECT_EQ(voice._voiceId, c.id) << c.text;
  }
  ReadStatus status;
  SerifData::SerifVoiceData bad("15/x", status);
  EXPECT_FALSE(status.ok());
}

TEST(SerifDataTest, ReadsConditionTexts) {
  ReadStatus status;
  // The empty pieces after the last bars are skipped, so two conditions remain.
  auto conditions = SerifData::ParseConditions("3,10|5,2||", status);
  ASSERT_TRUE(status.ok());
  ASSERT_EQ(conditions.size(), 2u);
  EXPECT_EQ(conditions[1].at("id"), 5);
  EXPECT_EQ(conditions[1].at("param"), 2);
  EXPECT_TRUE(SerifData::ParseConditions("", status).empty());
  for (const char* bad : {"3", "3,x"}) {
    ReadStatus bad_status;
    SerifData::ParseConditions(bad, bad_status);
    EXPECT_FALSE(bad_status.ok()) << bad;
  }
  auto from_json = SerifData::create_val_data("[{\"id\":\"4\",\"param\":\"9\"}]", status);
  ASSERT_EQ(from_json.size(), 1u);
  EXPECT_EQ(from_json[0].at("param"), 9);
}

TEST(SerifDataTest, RowsAndPeriods) {
  TimeManager::SetBaseTime(TimeManager::String2DateTime("2024-05-01 12:00:00"));
  GameLib::SerifMasterRow row;
  row._place = "12";
  row._mouth_anim = 1;
  row._voice = "15/3/77";
  row._conditions = "3,10";
  GameLib::SerifDataList list;
  ReadStatus status;
  ASSERT_TRUE(list.Add(row, status));
  const SerifData& heroine = *list.GetList()[0];
  EXPECT_EQ(heroine._place, 12);
  EXPECT_TRUE(heroine._mouth_anim);
  ASSERT_TRUE(heroine._serifVoiceData);
  EXPECT_EQ(heroine._serifVoiceData->_voiceId, 77);
  EXPECT_TRUE(heroine.IsEffective());

  row._voice.clear();
  // The end time is inclusive: at 12:00:00 the line is still effective, one second later it is
  // not.
  row._end_time = TimeManager::GetNowDateTime();
  SerifData navi(row, status);
  EXPECT_FALSE(navi._serifVoiceData);
  EXPECT_TRUE(navi.IsEffective());
  TimeManager::SetBaseTime(TimeManager::String2DateTime("2024-05-01 12:00:01"));
  EXPECT_FALSE(navi.IsEffective());

  // A row that fails to read is not added, so the list keeps its single entry.
  row._place = "x";
  ReadStatus bad_status;
  EXPECT_FALSE(list.Add(row, bad_status));
  EXPECT_EQ(list.GetList().size(), 1u);
}

TEST(SerifDataTest, ReadsDictionaryForm) {
  ReadStatus status;
  SerifData line(Value(Dict{{"serif_id", 8},
                            {"place", 3},
                            {"mouth_anim", 1},
                            {"serif", "hello"},
                            {"voice", Value()},
                            {"end_time", "2024-05-01 12:00:00"},
                            {"conditions_str", "[{\"id\":\"1\",\"param\":\"2\"}]"}}),
                 status);
  ASSERT_TRUE(status.ok()) << status.error();
  EXPECT_EQ(line._serif_id, 8);
  EXPECT_EQ(line._serif, "hello");
  EXPECT_FALSE(line._name);
  EXPECT_FALSE(line._serifVoiceData);
  EXPECT_EQ(line._end_time, TimeManager::String2DateTime("2024-05-01 12:00:00"));
  EXPECT_EQ(line._conditions_ary.size(), 1u);
  // A value that is no dictionary leaves the end time at its open-ended default.
  SerifData plain(Value(std::string("x")), status);
  EXPECT_EQ(plain._end_time, DateTime::MaxValue());
}

}  // namespace

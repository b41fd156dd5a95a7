// The challenge masters: which stage rows are kept, their reward records, and the filing by
// tab, challenge and stage.

#include <gtest/gtest.h>

#include <string>

#include "foundation/record/Json.h"
#include "foundation/time/TimeManager.h"
#include "missions/challenge/ChallengeMasters.h"
#include "tests/support/JsonRecords.h"

namespace {

using Challenge::ChallengeCondiitonDataM;
using Challenge::ChallengeCondiitonDataMManager;

// Writes challenge stage rows as JSON text and checks the two steps that turn them into usable
// data. ReadTable makes records from a table for a given time and list of excluded ids, and
// createData files those records by tab, challenge and stage. The time is always the fixed kNow,
// so the real clock has no part in the results. A row outside its period is left out, while an
// unreadable one ends the reading.
constexpr auto& Table = testsupport::JsonObject;

// Gives only the row's object; callers add the key and the outer braces. The reward text is type,
// id and count, so the default means type 2, id 101, one piece. The wide type decides the tab.
std::string Row(int id, int order, const std::string& start, const std::string& end,
                const std::string& reward = "2,101,1", int wide = 0) {
  return R"({"challenge_id":)" + std::to_string(id) + R"(,"order_no":)" + std::to_string(order) +
         R"(,"condition_value":10,"obj_id":-1,"challenge_wide_type":)" + std::to_string(wide) +
         R"(,"reward":")" + reward + R"(","start_date":")" + start + R"(","end_date":")" + end +
         R"("})";
}

// The boundary cases are written around this second: an end at 10:00:00 is still kept, one at
// 09:59:59 is not.
const DateTime kNow = TimeManager::String2DateTime("2024-05-01 10:00:00");

TEST(ChallengeMasters, KeepsRowsInPeriodAndNotExcluded) {
  // Both limits of the period are inclusive, and dates are accepted with separators or as 14
  // digits. An empty start sets no limit, but an empty end drops the row.
  struct Case {
    const char* what;
    std::string start, end;
    std::vector<int32_t> excluded;
    bool kept;
  };
  const Case cases[] = {
      {"running", "2024-04-01 00:00:00", "2024-06-01 00:00:00", {}, true},
      {"ends exactly now", "2024-04-01 00:00:00", "2024-05-01 10:00:00", {}, true},
      {"starts exactly now", "20240501100000", "20240601000000", {}, true},
      {"ended", "2024-04-01 00:00:00", "2024-05-01 09:59:59", {}, false},
      {"not started", "2024-05-01 10:00:01", "2024-06-01 00:00:00", {}, false},
      {"empty end never runs", "", "", {}, false},
      {"empty start runs", "", "2024-06-01 00:00:00", {}, true},
      {"excluded", "2024-04-01 00:00:00", "2024-06-01 00:00:00", {5, 7}, false},
  };
  for (const Case& c : cases) {
    // The row has key "1" and challenge id 7, so the exclusion of 7 shows that the id is compared
    // and not the key.
    const auto rows = ChallengeCondiitonDataM::ReadTable(
        Table(R"({"1":)" + Row(7, 1, c.start, c.end) + "}"), kNow, c.excluded);
    EXPECT_EQ(rows.size(), c.kept ? 1u : 0u) << c.what;
  }
}

TEST(ChallengeMasters, RewardRecords) {
  struct Case {
    const char* reward;
    int32_t type, id, pose, costume;
    int64_t num;
  };
  // For type 3 the written id gives way to 4, so 123 is not kept. An eight-digit id of type 1 is
  // split: 30010102 becomes 3001, pose 1 and costume 2, while the short 3002 leaves both at 0. Of
  // several rewards joined by "|" only the first is read.
  const Case cases[] = {
      {"3,123,500", 3, 4, 0, 0, 500},       {"2,301,2", 2, 301, 0, 0, 2},
      {"1,30010102,1", 1, 3001, 1, 2, 1},   {"1,3002,1", 1, 3002, 0, 0, 1},
      {"2,101,3|3,4,900", 2, 101, 0, 0, 3},
  };
  for (const Case& c : cases) {
    const auto rows = ChallengeCondiitonDataM::ReadTable(
        Table(R"({"1":)" + Row(1, 1, "", "2099-01-01 00:00:00", c.reward) + "}"), kNow, {});
    ASSERT_EQ(rows.size(), 1u) << c.reward;
    const auto& record = rows[0]->_reward_obj_data;
    ASSERT_TRUE(record) << c.reward;
    EXPECT_EQ(record->_type, c.type) << c.reward;
    EXPECT_EQ(record->_id, c.id) << c.reward;
    EXPECT_EQ(record->_chara_pose, c.pose) << c.reward;
    EXPECT_EQ(record->_chara_costume, c.costume) << c.reward;
    EXPECT_EQ(record->_num, c.num) << c.reward;
  }
}

TEST(ChallengeMasters, ABadRowEndsTheTableWithTheRowsBefore) {
  std::string json = "{";
  for (int i = 1; i <= 12; ++i) {
    const bool bad = i == 10;
    json += (i > 1 ? "," : "") + std::string("\"") + std::to_string(i) +
            "\":" + Row(i, 1, "", "2099-01-01 00:00:00", bad ? "4,1,1" : "2,101,1");
  }
  json += "}";
  // Row 10 has the unreadable reward, so rows 11 and 12 are lost with it; merely passing over it
  // would leave 11. Nine also shows that the keys are not read in text order, where "10" would
  // follow "1" and leave a single row.
  EXPECT_EQ(ChallengeCondiitonDataM::ReadTable(Table(json), kNow, {}).size(), 9u);

  const auto dated = ChallengeCondiitonDataM::ReadTable(
      Table(R"({"1":)" + Row(1, 1, "", "2099-01-01 00:00:00") + R"(,"2":)" +
            Row(2, 1, "soon", "2099-01-01 00:00:00") + R"(,"3":)" +
            Row(3, 1, "", "2099-01-01 00:00:00") + "}"),
      kNow, {});
  EXPECT_EQ(dated.size(), 1u) << "an unreadable date ends the table";
}

TEST(ChallengeMasters, FilesByTabChallengeAndStage) {
  const std::string end = "2099-01-01 00:00:00";
  const auto rows = ChallengeCondiitonDataM::ReadTable(
      Table(R"({"a":)" + Row(30, 1, "", end, "2,1,1", 0) + R"(,"b":)" +
            Row(12, 2, "", end, "2,1,1", 0) + R"(,"c":)" + Row(12, 1, "", end, "2,1,1", 0) +
            R"(,"d":)" + Row(12, 1, "", end, "2,2,1", 0) + R"(,"e":)" +
            Row(40, 1, "", end, "2,1,1", 2) + R"(,"f":)" + Row(50, 1, "", end, "2,1,1", 3) +
            R"(,"g":)" + Row(20, 1, "", end, "2,1,1", 1) + "}"),
      kNow, {});
  ASSERT_EQ(rows.size(), 7u) << "wide type 3 passes the loader";
  const auto manager = ChallengeCondiitonDataMManager::createData(rows);
  ASSERT_EQ(manager->_data_m_list.size(), 7u);
  EXPECT_EQ(manager->_data_m_list.front()->_challenge_id, 12);
  EXPECT_EQ(manager->_data_m_list.back()->_challenge_id, 50);

  const auto& daily = manager->_daily_data_m_factory;
  ASSERT_EQ(daily._data_dic_by_order_no_dic.size(), 2u);
  EXPECT_EQ(daily._data_dic_by_order_no_dic[0].first, 12) << "ascending challenge ids";
  EXPECT_EQ(daily._data_dic_by_order_no_dic[1].first, 30);
  EXPECT_EQ(daily._data_m_list.size(), 4u) << "a repeated stage stays in the list";
  ASSERT_TRUE(daily.GetData(12, 1));
  // Rows "c" and "d" are both stage 1 of challenge 12, with reward ids 1 and 2. The lookup keeps
  // "c", the earlier one.
  EXPECT_EQ(daily.GetData(12, 1)->_reward_obj_data->_id, 1) << "the first row of a stage wins";
  EXPECT_FALSE(daily.GetData(12, 3));
  EXPECT_FALSE(daily.GetData(99, 1));
  // The tabs hold 4, 1 and 1 of the seven records, so one record is in the manager's full list but
  // in no tab.
  EXPECT_EQ(manager->_total_data_m_factory._data_m_list.size(), 1u);
  EXPECT_EQ(manager->_event_data_m_factory._data_m_list.size(), 1u);
}

}  // namespace

// The scout history reply: one row per drawn player in reply order, the limit of line 3, and
// an action that does not read left out without losing the others.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/time/TimeManager.h"
#include "scout/menu/log/ScoutLogResponse.h"
#include "tests/support/Harness.h"

namespace {

// The parts of a reply row that the cases compare. The time is not among them, so wrong times show
// up only in the second test.
struct Row {
  int32_t work_id;
  std::string scout_name;
  int64_t packed_id;
  int64_t rarity;
};

// Flattens the log into plain rows in list order, so one comparison covers count, order and
// content.
std::vector<Row> Rows(const ScoutLogResponse& log) {
  std::vector<Row> rows;
  for (const ScoutLogResponseRecordData& row : log.GetScoutLogResponseRecordDataList()) {
    rows.push_back({row.WorkId(), row.ScoutName(), row.ObjectData()._id, row.ObjectData()._num});
  }
  return rows;
}

// EXPECT_EQ on two vectors of Row needs this. A field added to Row must be added here too, or
// differences in it pass unnoticed.
bool operator==(const Row& a, const Row& b) {
  return a.work_id == b.work_id && a.scout_name == b.scout_name && a.packed_id == b.packed_id &&
         a.rarity == b.rarity;
}

TEST(ScoutLogData, RowsPerPlayerInReplyOrderAndTheLimit) {
  testsupport::Harness h;
  // The text has three lines: a leading 1, the actions and the limit. Tabs part the actions and
  // '\r' the four fields of one: id, name, players, time. Players are parted by '|', and
  // "1,3004,2" gives packed id 3004 and rarity 2. The bad actions fail in three ways, each adding
  // one error: an id of "x", a player of two numbers, and a time that does not read.
  struct Case {
    const char* name;
    std::string text;
    std::vector<Row> rows;
    int32_t limit;
    size_t errors;
  } const cases[] = {
      {"no actions", "1\n\n50", {}, 50, 0},
      {"one action, three players",
       "1\n7\rSpring Scout\r1,30010203,5|1,3002,3|1,30030101,4\r2025-05-01 10:00:00\n30",
       {{7, "Spring Scout", 30010203, 5},
        {7, "Spring Scout", 3002, 3},
        {7, "Spring Scout", 30030101, 4}},
       30,
       0},
      {"two actions, newest first; the '/' time form",
       "1\n9\rB\r1,3004,2\r2025/05/02 08:30:00\t8\rA\r1,3005,1\r20250501093000\n10",
       {{9, "B", 3004, 2}, {8, "A", 3005, 1}},
       10,
       0},
      {"a bad action is left out, the rest stands",
       "1\nx\rBad\r1,3004,2\r2025-05-01 10:00:00\t8\rA\r1,3005,1\r2025-05-01 10:00:00\t"
       "6\rC\r1,3006\r2025-05-01 10:00:00\t5\rD\r1,3007,1\rnot a time\n10",
       {{8, "A", 3005, 1}},
       10,
       3},
      {"no limit line", "1\n", {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The harness lives through all cases, so errors of the case before would be counted again
    // without this.
    h.ClearErrors();
    ScoutLogResponse log;
    log.Setup(c.text);
    EXPECT_EQ(Rows(log), c.rows);
    EXPECT_EQ(log.GetLimitNum(), c.limit);
    EXPECT_EQ(h.errors().size(), c.errors);
  }
}

// Goes through the manager and its reply dictionary, where the test above hands the text straight
// to the response.
TEST(ScoutLogData, RowsOfOneActionShareItsNameAndTime) {
  ScoutLogDataManager data;
  data.SetupResponseData(
      Dict{{"response_data", Value("1\n7\rSpring\r1,3001,5|1,3002,3\r2025-05-01 10:00:00\n30")}});
  const auto& rows = data.GetScoutLogResponse().GetScoutLogResponseRecordDataList();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].ScoutTime(), TimeManager::String2DateTime("2025-05-01 10:00:00"));
  EXPECT_EQ(rows[1].ScoutTime(), rows[0].ScoutTime());

  // The same manager is set up again with the two rows still in it, so the list must be emptied
  // even when there is no text to read.
  data.SetupResponseData(Dict{});
  EXPECT_TRUE(data.GetScoutLogResponse().GetScoutLogResponseRecordDataList().empty())
      << "a reply without the text leaves no rows of the last one";
}

}  // namespace

// The game record store: rows by user, type and month with their averages, the summary, the
// held items and skills, and the load's steps on the server road.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "net/request/HttpLoader.h"
#include "social_data/record/StdRecord.h"
#include "tests/social_data/SocialFixture.h"

namespace socialtest {
namespace {

using Data::StdRecord;

constexpr const char* kPath = "/web/gamerecord/get_data.php";

// The four counts are pasted into the JSON as given, so a caller chooses between a number (3) and
// a quoted one ("\"3\"") and can pass values beyond 32 bits.
std::string Row(int user, int type, int date, const std::string& game, const std::string& win,
                const std::string& point, const std::string& lost) {
  return "{\"user_id\":" + std::to_string(user) + ",\"type\":" + std::to_string(type) +
         ",\"date\":" + std::to_string(date) + ",\"game\":" + game + ",\"win\":" + win +
         ",\"lose\":0,\"draw\":0,\"point\":" + point + ",\"lost\":" + lost + "}";
}

// `rows` is the inside of the record_data braces, each entry with its key, while `items` and
// `skills` are whole objects. An empty `rows` gives an empty record_data.
std::string RecordAnswer(const std::string& rows, const std::string& items = "{}",
                         const std::string& skills = "{}") {
  return R"({"user_record_data":{"begin_time":"2024-01-02 03:04:05","now_friend":12,"next_exp":340},)"
         R"("record_data":{)" +
         rows + R"(},"pos_item_data":)" + items + R"(,"pos_skill_data":)" + skills + "}";
}

class RecordTest : public SocialTest {
 protected:
  // Creates the store on first use. Setting `store` to nullptr makes the next call build a fresh
  // one on a new object, which is how a test gets back to the unread state.
  StdRecord& Store() {
    if (!store) store = engine::CreateObject("game_record")->AddComponent<StdRecord>();
    return *store;
  }
  // Text that is not valid JSON fails the test here and returns false, so a false with no such
  // failure means the store itself refused the answer. The reason is then in `status`.
  bool Read(const std::string& json, ReadStatus& status) {
    const std::optional<Dict> response = Common::JsonData2DictionaryEx(json);
    EXPECT_TRUE(response) << json;
    return response && Store().ReadResponse(*response, status);
  }
  StdRecord* store = nullptr;
};

TEST_F(RecordTest, RowsByMonthCarryTheirAveragesAndTheLaterRowWins) {
  ReadStatus status;
  // Six rows: a plain one, one with quoted numbers under the total's date, one with no matches but
  // wins and points, two for the same month, and one whose counts do not fit in 32 bits.
  ASSERT_TRUE(Read(RecordAnswer(R"("0":)" + Row(7, 0, 202404, "3", "2", "5", "1") + R"(,"1":)" +
                                Row(7, 0, -1, "\"3\"", "\"0\"", "\"1\"", "\"0\"") + R"(,"2":)" +
                                Row(7, 1, 202404, "0", "4", "9", "9") + R"(,"3":)" +
                                Row(7, 0, 202405, "1", "1", "1", "1") + R"(,"4":)" +
                                Row(7, 0, 202405, "4", "1", "2", "6") + R"(,"5":)" +
                                Row(7, 0, 202406, "12345678901", "12345678900", "0", "0")),
                   status))
      << status.error();
  struct Case {
    int type;
    int date;
    int64_t game;
    float winning, point, lost;
  };
  // The winning average is a whole percentage and the others keep two decimals: 2 of 3 gives
  // 66.67, stored as 67, while 5 points in 3 matches give 1.67. With no matches nothing is
  // divided, so the 4 wins and 9 points of that row still average 0.
  const Case cases[] = {
      {StdRecord::TYPE_LEAGUE, 202404, 3, 67.0f, 1.67f, 0.33f},  // 2 of 3 won
      {StdRecord::TYPE_LEAGUE, StdRecord::DATE_TOTAL, 3, 0.0f, 0.33f, 0.0f},
      {StdRecord::TYPE_EXHIBITION, 202404, 0, 0.0f, 0.0f, 0.0f},  // no matches: all 0
      {StdRecord::TYPE_LEAGUE, 202405, 4, 25.0f, 0.5f, 1.5f},     // the later row of the month
      {StdRecord::TYPE_LEAGUE, 202406, 12345678901, 100.0f, 0.0f, 0.0f},
      {StdRecord::TYPE_LEAGUE, 202407, 0, 0.0f, 0.0f, 0.0f},  // no row: a zero row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.date));
    const StdRecord::RecordData row = Store().GetRecordData(7, c.type, c.date);
    // The key fields are checked for the absent month 202407 too: a zero row still carries the
    // user, type and date that were asked for.
    EXPECT_EQ(row._user_id, 7);
    EXPECT_EQ(row._type, c.type);
    EXPECT_EQ(row._date, c.date);
    EXPECT_EQ(row._game, c.game);
    EXPECT_FLOAT_EQ(row._winning_ave, c.winning);
    EXPECT_FLOAT_EQ(row._point_ave, c.point);
    EXPECT_FLOAT_EQ(row._lost_ave, c.lost);
  }
  // Six rows were read, but two share user, type and month, so 5 remain. The lookup of 202407
  // above has not added a sixth.
  EXPECT_EQ(Store().RecordCount(), 5u) << "asking for absent rows adds none";
  EXPECT_EQ(Store().GetRecordData(8, 0, 202404)._game, 0) << "another user has no rows";
  const StdRecord::UserRecordData summary = Store().GetUserRecordData();
  EXPECT_EQ(summary._begin_time, "2024-01-02 03:04:05");
  EXPECT_EQ(summary._now_friend, 12);
  EXPECT_EQ(summary._next_exp, 340);
}

TEST_F(RecordTest, ItemsAndSkillsInAnswerOrderAndAStopAtABadEntry) {
  ReadStatus status;
  ASSERT_TRUE(
      Read(RecordAnswer("",
                        R"({"9":{"item_id":5,"item_category":2,"item_name":"Ball",)"
                        R"("item_text":7,"max_num":99,"sort_no":1,"image_id":"0005",)"
                        R"("start_time":null,"end_time":"2024-12-31 23:59:59","item_num":3},)"
                        R"("1":{"item_id":6,"item_category":2,"item_name":"Cone",)"
                        R"("item_text":"","max_num":9,"sort_no":2,"image_id":6,)"
                        R"("start_time":null,"end_time":null,"item_num":0}})",
                        R"({"0":{"skill_id":501,"use_flg":1}})"),
           status))
      << status.error();
  // Entry "9" stands before "1" in the answer and must stay first, so the keys do not sort the
  // list. Numbers given for text fields become text (7 is "7"), and a null time is left unset.
  ASSERT_EQ(Store().GetItemRecordData().size(), 2u);
  EXPECT_EQ(Store().GetItemRecordData()[0]._item_id, 5);
  EXPECT_EQ(Store().GetItemRecordData()[0]._item_text, "7");
  EXPECT_FALSE(Store().GetItemRecordData()[0]._start_time);
  EXPECT_EQ(Store().GetItemRecordData()[1]._image_id, "6");
  ASSERT_EQ(Store().GetSkillRecordData().size(), 1u);
  EXPECT_EQ(Store().GetSkillRecordData()[0]._skill_use_flg, 1);
  EXPECT_EQ(Store().GetSkillRecordData()[0]._skill_data, nullptr) << "no skill master here";

  // The summary default before anything is read, and a bad row ending the reading there.
  store = nullptr;
  // -1 marks a count that has not been read, which keeps it apart from a real 0.
  EXPECT_EQ(Store().GetUserRecordData()._now_friend, -1);
  EXPECT_FALSE(Store().GetUserRecordData()._begin_time);
  ReadStatus bad;
  // Reading goes summary, rows, items. The word "many" stops it at the second row, so the good
  // third row and the item entry are not reached. What was read before stays: the summary and one
  // row.
  EXPECT_FALSE(Read(RecordAnswer(R"("0":)" + Row(7, 0, 202404, "3", "2", "5", "1") +
                                     R"(,"1":{"user_id":7,"type":0,"date":202405,"game":"many"})" +
                                     R"(,"2":)" + Row(7, 0, 202406, "1", "1", "1", "1"),
                                 R"({"0":{"item_id":5}})"),
                    bad));
  EXPECT_NE(bad.error().find("game"), std::string::npos) << bad.error();
  EXPECT_EQ(Store().RecordCount(), 1u);
  EXPECT_EQ(Store().GetUserRecordData()._now_friend, 12) << "read before the bad row";
  EXPECT_TRUE(Store().GetItemRecordData().empty());
}

TEST_F(RecordTest, LoadRunsTheCallbackTheFrameAfterTheAnswer) {
  // substr(1) drops the opening brace of the answer, so that res_code can be put in front as the
  // first field of the same object.
  server.Answer(kPath, std::string(R"({"res_code":0,)") +
                           RecordAnswer(R"("0":)" + Row(3, 1, -1, "2", "1", "3", "2")).substr(1));
  engine::SceneObject* manager = engine::CreateObject("GameRecordManager");
  auto* runner = manager->AddComponent<engine::Component>();
  StdRecord* record = manager->AddComponent<StdRecord>();
  int called = 0;
  int frames_at_answer = -1;
  auto loader = std::make_shared<HttpLoader>();
  record->LoadRecordData(runner, loader, [&] { ++called; });
  // Counts the checks at which the row is there but the callback has not run. The check that first
  // sees the row sets 0 and raises it to 1; if the callback has run by the next one, it stays 1. A
  // callback in the same frame would leave 0, and one a frame later would give 2.
  ASSERT_TRUE(StepUntil([&] {
    if (frames_at_answer < 0 && record->RecordCount() == 1) frames_at_answer = 0;
    if (frames_at_answer >= 0 && called == 0) ++frames_at_answer;
    return called > 0;
  }));
  EXPECT_EQ(called, 1);
  EXPECT_EQ(frames_at_answer, 1) << "the callback comes one frame after the reading";
  EXPECT_EQ(record->GetRecordData(3, 1, -1)._point_ave, 1.5f);
  EXPECT_EQ(server.Calls(kPath).size(), 1u);
}

TEST_F(RecordTest, AFailedLoadReadsNothingAndCallsNothing) {
  server.Answer(kPath, R"({"res_code":99})");
  engine::SceneObject* manager = engine::CreateObject("GameRecordManager");
  auto* runner = manager->AddComponent<engine::Component>();
  StdRecord* record = manager->AddComponent<StdRecord>();
  bool called = false;
  auto loader = std::make_shared<HttpLoader>();
  record->LoadRecordData(runner, loader, [&] { called = true; });
  // The request layer shows its error panel; the store reads nothing.
  ASSERT_TRUE(StepUntil([&] { return Panel() != nullptr; }));
  // Extra frames give a late callback the chance to show itself before the checks.
  h.Step(3);
  EXPECT_FALSE(called);
  EXPECT_EQ(record->RecordCount(), 0u);
  EXPECT_EQ(record->GetUserRecordData()._next_exp, -1);
}

// Read or not, an answer ends the load; the callback runs only on one that reads.
TEST_F(RecordTest, EveryLoadEnds) {
  // The second answer has a good res_code but a summary without its values, so it passes the
  // request layer and fails in the reading. That is the case in which the load must end without
  // its callback.
  const struct {
    std::string answer;
    bool called;
  } cases[] = {
      {std::string(R"({"res_code":0,)") +
           RecordAnswer(R"("0":)" + Row(3, 1, -1, "2", "1", "3", "2")).substr(1),
       true},
      {R"({"res_code":0,"user_record_data":{"begin_time":null},"record_data":{}})", false},
  };
  for (const auto& c : cases) {
    server.Answer(kPath, c.answer);
    engine::SceneObject* manager = engine::CreateObject("GameRecordManager");
    auto* runner = manager->AddComponent<engine::Component>();
    StdRecord* record = manager->AddComponent<StdRecord>();
    bool called = false;
    record->LoadRecordData(runner, std::make_shared<HttpLoader>(), [&] { called = true; });
    // The load must still be open right after the call; otherwise the wait below would pass
    // without testing anything.
    EXPECT_FALSE(record->IsLoadEnded());
    EXPECT_TRUE(StepUntil([&] { return record->IsLoadEnded(); })) << c.answer;
    // Checked as soon as the load reports its end, so on a good answer the callback has to have
    // run by then.
    EXPECT_EQ(called, c.called) << c.answer;
    // Both rounds use the same object name, so the first manager is destroyed and a frame is
    // stepped before the next one is made.
    engine::Destroy(manager);
    h.Step();
  }
}

}  // namespace
}  // namespace socialtest

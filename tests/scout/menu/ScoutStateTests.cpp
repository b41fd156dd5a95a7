// The user's scout state in both reply shapes, and a damaged state text losing only its bad
// records.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Log.h"
#include "foundation/time/TimeManager.h"
#include "scout/menu/data/GachaResponseData.h"

namespace {

// The error lines logged while it lives.
class ErrorLines {
 public:
  // The hook holds a pointer to this object, so it must be taken out before the object goes. Lines
  // arrive as views and are copied into strings, which keeps them readable after the log call
  // returns.
  ErrorLines()
      : _id(engine::AddLogHook([this](engine::LogLevel level, std::string_view line) {
          if (level == engine::LogLevel::Error) _lines.emplace_back(line);
        })) {}
  ~ErrorLines() { engine::RemoveLogHook(_id); }
  const std::vector<std::string>& errors() const { return _lines; }

 private:
  // Declared before _id because members are built in this order: the list must exist before the
  // hook that fills it is registered.
  std::vector<std::string> _lines;
  int _id;
};

using Gacha::GachaResponseData;

// Tabs part the text into blocks for normal, aokawa and box sets, in that order. Inside a block
// "\r" parts the records and "$" the fields, so "101$2$1" is set 101 with count 2 and open flag 1.
GachaResponseData FromText(std::string_view text) {
  return GachaResponseData(text, '\t', '\r', '$');
}

TEST(ScoutState, TextShape) {
  const GachaResponseData empty = FromText("");
  EXPECT_TRUE(empty._normal_scout_response_data_dic.empty());
  EXPECT_TRUE(empty._aokawa_response_data_dic.empty());
  EXPECT_TRUE(empty._box_response_data_dic.empty());

  // The doubled "\r" leaves an empty record, which is passed over, so the first block gives three
  // sets. The two tabs in a row leave the middle block empty.
  const GachaResponseData state = FromText(
      "101$2$1\r\r102$0$1$\r103$4$0$86400\t\t5001$30$12$1$2$3$5002$1$0\r5003$9$9$0$0$1$-1$1$1");
  ASSERT_EQ(state._normal_scout_response_data_dic.size(), 3u);
  const auto normal = state.GetNormalScoutDataBySetId(101);
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(normal->_count, 2);
  EXPECT_EQ(normal->_is_open, 1);
  EXPECT_FALSE(normal->_is_use_time_limit);
  // A record without a fourth field has no time limit, and its end time stays at the start of
  // 2000.
  EXPECT_EQ(normal->_end_time, *DateTime::FromParts(2000, 1, 1));
  EXPECT_FALSE(state.GetNormalScoutDataBySetId(102)->_is_use_time_limit) << "empty fourth field";
  const auto limited = state.GetNormalScoutDataBySetId(103);
  EXPECT_TRUE(limited->_is_use_time_limit);
  EXPECT_EQ(limited->_end_time, TimeManager::ConvToDatetimeFromSquadSec(86400));
  EXPECT_TRUE(state._aokawa_response_data_dic.empty());

  const auto box = state.GetBoxScoutDataBySetId(5001);
  ASSERT_NE(box, nullptr);
  // Fields are read by position: 5001$30$12$1$2$3$5002$1$0 gives total 30, left 12, reset flag 1,
  // reset number 2, step 3, next set 5002, open 1 and last step 0. The token has no field here and
  // stays empty.
  EXPECT_EQ(box->_total_num, 30);
  EXPECT_EQ(box->_left_num, 12);
  EXPECT_TRUE(box->_reset_flag);
  EXPECT_EQ(box->_reset_num, 2);
  EXPECT_EQ(box->_step, 3);
  EXPECT_EQ(box->_next_set_id, 5002);
  EXPECT_EQ(box->_is_open, 1);
  EXPECT_EQ(box->_is_last_step, 0);
  EXPECT_EQ(box->_box_token, "");
  EXPECT_FALSE(state.GetBoxScoutDataBySetId(5003)->_reset_flag) << "reset flag 0";
  // Set 5002 appears only as the next set of 5001, which does not create a record for it.
  EXPECT_EQ(state.GetBoxScoutDataBySetId(5002), nullptr);

  // The leading tab makes the normal block empty. Commas do not part fields, so "1,5,1" stays one
  // text.
  const GachaResponseData aokawa = FromText("\t301$1$1,5,1$1\t");
  const auto a = aokawa.GetAokawaScoutDataBySetId(301);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->_object_str, "1,5,1");
  EXPECT_EQ(a->_is_open, 1);
  EXPECT_EQ(a->_token, "");
}

TEST(ScoutState, DictionaryShape) {
  // Records are found by the set_id inside them; the outer keys "x" and "0" play no part. A count
  // sent as the text "3" is read as a number too.
  const Value state(Dict{
      {"normal_scout_ary", Dict{{"x", Dict{{"set_id", 101}, {"count", "3"}, {"is_open", 1}}}}},
      {"aokawa_scout_ary",
       Dict{{"0", Dict{{"set_id", 301}, {"object_str", "1,2,3"}, {"token", "T"}, {"is_open", 1}}}}},
      {"box_scout_ary", Dict{{"0", Dict{{"set_id", 5001},
                                        {"total_num", 30},
                                        {"left_num", 5},
                                        {"box_token", "B"},
                                        {"reset_flag", true},
                                        {"is_open", 1}}}}},
  });
  const GachaResponseData data(state);
  EXPECT_EQ(data.GetNormalScoutDataBySetId(101)->_count, 3);
  EXPECT_EQ(data.GetAokawaScoutDataBySetId(301)->_token, "T");
  const auto box = data.GetBoxScoutDataBySetId(5001);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->_box_token, "B");
  EXPECT_TRUE(box->_reset_flag);
  EXPECT_EQ(box->_step, 0) << "a dictionary without \"step\" reads 0";
  EXPECT_EQ(Gacha::BoxResponseData()._step, -1) << "built from nothing";

  // A null value gives empty tables, like an empty text.
  const GachaResponseData none{Value()};
  EXPECT_TRUE(none._box_response_data_dic.empty());
}

TEST(ScoutState, BadRecordsAreSkippedAndLogged) {
  // Must be alive before the parse below, since the errors are logged while the text is read.
  ErrorLines log;
  const GachaResponseData state =
      FromText("101$2$1\rx$1$1\r102$1\r101$9$9\t301$1\t5001$30$12$1$2$3$5002$1$0\r5002$1");
  ASSERT_EQ(state._normal_scout_response_data_dic.size(), 1u);
  EXPECT_EQ(state.GetNormalScoutDataBySetId(101)->_count, 2) << "the first of a repeated set stays";
  EXPECT_TRUE(state._aokawa_response_data_dic.empty());
  EXPECT_EQ(state._box_response_data_dic.size(), 1u);
  // One line for each bad record: the set id "x", the short 102$1, the repeated 101, the short
  // 301$1 and the short 5002$1. The good records around them are kept.
  EXPECT_EQ(log.errors().size(), 5u);

  const GachaResponseData shortText = FromText("101$2$1");
  EXPECT_EQ(shortText._normal_scout_response_data_dic.size(), 1u) << "fewer blocks still read";
}

}  // namespace

// The board header rows and the three per-user board records.
#include <gtest/gtest.h>

#include <string>

#include "board/data/LMBMasterDataHolder.h"
#include "board/data/LumenBoardData.h"
#include "board/data/LumenBoardUserData.h"
#include "data/board/LumenBoardListData.h"
#include "foundation/record/Json.h"
#include "foundation/time/TimeManager.h"
#include "tests/support/JsonRecords.h"

namespace {

using namespace LumenBoard;

constexpr auto& Object = testsupport::JsonObject;

// A complete header row; `extra` replaces or adds columns, `drop` removes one.
Dict HeaderRow(const std::string& extra = "", const std::string& drop = "") {
  // Numbers are given as strings, so the reader has to convert them. The end date lies in 2030,
  // which makes this a limited board unless `extra` moves it.
  Dict row =
      Object(R"({"chara_id":"12","board_number":"1","pose":"2","costume":"3","title":"Spring",)"
             R"("lecture":"About her","start_date":"2026-01-01 00:00:00",)"
             R"("end_date":"2030-12-31 23:59:59","end_draw_list_date":"2031-01-01 00:00:00",)"
             R"("special_item_id":"501","special_item_id_2":"24","bg_id":"7","board_type":"0",)"
             R"("point_id":"0","scenario_ids":"30010001,30010002","chara_ids":"120203,130101",)"
             R"("item_num":"3","node_num":"20"})");
  if (!extra.empty()) {
    for (const auto& [key, value] : Object(extra)) row.Set(key, value);
  }
  // Dropping comes last, so a column named in both `extra` and `drop` is missing from the row.
  if (!drop.empty()) row.Erase(drop);
  return row;
}

TEST(LMBMasterData, ReadsEveryColumnOfARow) {
  ReadStatus status;
  // A constructor has no result to return, so failure is told through `status`, which must be
  // checked before the fields are relied on.
  const LMBMasterData row(HeaderRow(), status);
  ASSERT_TRUE(status) << status.error();
  EXPECT_EQ(row._charaId, 12);
  EXPECT_EQ(row._boardNumber, 1);
  EXPECT_EQ(row._title, "Spring");
  EXPECT_EQ(row._lecture, "About her");
  EXPECT_EQ(row._specialItemId_2, 24);
  EXPECT_EQ(row._bgId, 7);
  EXPECT_EQ(row._scenarioIdList, (std::vector<std::string>{"30010001", "30010002"}));
  // Both lists are split at commas, but scenario ids stay strings while icon ids become integers.
  EXPECT_EQ(row._charaIconIds, (std::vector<int32_t>{120203, 130101}));
  EXPECT_EQ(row._specialItemNum, 3);
  EXPECT_EQ(row._nodeNum, 20);
  EXPECT_TRUE(row._isLimit);
}

// Each case changes one thing from the full row. The limit follows from the end date: one in 2030
// is limited, one at the very start of 2031 is not. A missing second item id falls back to the
// general item, a missing lecture stays without a value, and list columns that are present but
// empty give empty lists, not one empty entry.
TEST(LMBMasterData, OptionalColumnsAndTheLimitYear) {
  struct Case {
    std::string extra, drop;
    bool limit;
    int32_t item2;
    bool lecture;
    std::size_t scenarios, icons;
  };
  const Case cases[] = {
      {R"({"end_date":"2030-06-01 00:00:00"})", "", true, 24, true, 2, 2},
      {R"({"end_date":"2031-01-01 00:00:00"})", "", false, 24, true, 2, 2},
      {"", "special_item_id_2", true, LMBMasterData::GENERAL_SPECIAL_ITEM_ID, true, 2, 2},
      {"", "lecture", true, 24, false, 2, 2},
      {R"({"scenario_ids":"","chara_ids":""})", "", true, 24, true, 0, 0},
  };
  for (const Case& c : cases) {
    ReadStatus status;
    const LMBMasterData row(HeaderRow(c.extra, c.drop), status);
    ASSERT_TRUE(status) << c.extra << c.drop << ": " << status.error();
    EXPECT_EQ(row._isLimit, c.limit) << c.extra;
    EXPECT_EQ(row._specialItemId_2, c.item2) << c.drop;
    EXPECT_EQ(row._lecture.has_value(), c.lecture) << c.drop;
    EXPECT_EQ(row._scenarioIdList.size(), c.scenarios) << c.extra;
    EXPECT_EQ(row._charaIconIds.size(), c.icons) << c.extra;
  }
}

TEST(LMBMasterData, ARequiredColumnMissingOrNoIntegerFails) {
  // "scenario_ids" may be empty, as the test above shows, but it may not be absent.
  for (const char* drop : {"chara_id", "title", "end_date", "node_num", "scenario_ids"}) {
    ReadStatus status;
    LMBMasterData row(HeaderRow("", drop), status);
    EXPECT_FALSE(status) << drop;
  }
  ReadStatus status;
  LMBMasterData row(HeaderRow(R"({"bg_id":"seven"})"), status);
  EXPECT_FALSE(status);
  // Columns are read in turn and chara_id comes before bg_id, so a failed row is left partly
  // filled.
  EXPECT_EQ(row._charaId, 12) << "the fields before the bad one stay set";
}

// The last four digits of the id are added to 90000: 12345 leaves 2345 and gives 92345. For a
// negative id the remainder is negative too, so -3 gives 90000 - 3 = 89997.
TEST(LMBMasterData, EventBoardHeroine) {
  EXPECT_EQ(LMBMasterData::GetEventCharaId(12345), 92345);
  EXPECT_EQ(LMBMasterData::GetEventCharaId(5), 90005);
  EXPECT_EQ(LMBMasterData::GetEventCharaId(-3), 89997) << "the remainder keeps the sign";
}

TEST(LMBMasterDataHolder, StoresRowsByHeroineAndBoardAndStopsAtABadRow) {
  // The holder is a singleton, so rows left by another test are dropped before this one counts its
  // own.
  LMBMasterDataHolder::ReleaseInstance();
  Dict table;
  table.Set("1", Value(HeaderRow()));
  table.Set("2", Value(HeaderRow(R"({"board_number":"2"})")));
  table.Set("3", Value(HeaderRow(R"({"chara_id":"7"})")));
  table.Set("4", Value(HeaderRow(R"({"board_number":"2","title":"Later"})")));
  // Without "pose" this row fails and ends the reading. Rows 1 to 4 are kept by then; row 6,
  // though complete, is never reached.
  table.Set("5", Value(HeaderRow("", "pose")));
  table.Set("6", Value(HeaderRow(R"({"chara_id":"8"})")));
  auto* holder = LMBMasterDataHolder::GetInstance();
  holder->SetMasterData(table);
  ASSERT_NE(holder->GetMasterData(12, 2), nullptr);
  EXPECT_EQ(holder->GetMasterData(12, 2)->_title, "Later") << "a later row of the pair wins";
  EXPECT_EQ(holder->GetMasterData(8, 1), nullptr) << "rows after a bad one are not read";
  EXPECT_EQ(holder->GetMasterData(12, 9), nullptr);
  EXPECT_EQ(holder->GetMasterDataCharaDict(99), nullptr);
  const auto list = holder->GetMasterDataList();
  // Four good rows make three entries, since row 4 took the place of row 2 for heroine 12, board
  // 2. Heroine 12 comes before 7, so the list is not in ascending order of id.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->_boardNumber, 1);
  EXPECT_EQ(list[1]->_boardNumber, 2);
  EXPECT_EQ(list[2]->_charaId, 7);
  LMBMasterDataHolder::ReleaseInstance();
  // GetInstance is asked again because `holder` belongs to the instance just released; the new one
  // has read nothing.
  EXPECT_FALSE(LMBMasterDataHolder::GetInstance()->IsRead());
}

TEST(LumenBoardData, FlagRecords) {
  // A block is 32 hex digits, 128 flags, with the lowest flags in the last digit. A final 5 is
  // binary 0101, which sets flags 0 and 2.
  const std::string block0 = std::string(31, '0') + "5";
  // A leading 8 sets the top bit of its block. As block 3 starts at 3 * 128 = 384, that is flag
  // 384 + 127 = 511.
  const std::string block3 = "8" + std::string(31, '0');
  ReadStatus status;
  LumenBoardData data;
  // Tabs part the fields, "|" parts the blocks, and each block carries its own number before the
  // comma. Blocks 1 and 2 are simply left out.
  data.SetResponseStr("1\t0," + block0 + "|3," + block3 + "\t", status);
  ASSERT_TRUE(status) << status.error();
  EXPECT_TRUE(Flag::GetFlag(data._nodeUnlockFlagsDict, 0));
  EXPECT_FALSE(Flag::GetFlag(data._nodeUnlockFlagsDict, 1));
  EXPECT_TRUE(Flag::GetFlag(data._nodeUnlockFlagsDict, 2));
  EXPECT_TRUE(Flag::GetFlag(data._nodeUnlockFlagsDict, 511));
  EXPECT_TRUE(data._boardUnlockFlagsDict.empty());

  LumenBoardData empty;
  ReadStatus ok;
  // Both flag fields are present but empty, which is a valid record with no flags set.
  empty.SetResponseStr("1\t\t", ok);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(empty._nodeUnlockFlagsDict.empty());

  LumenBoardData shortRecord;
  ReadStatus fails;
  shortRecord.SetResponseStr("1\t0," + block0, fails);
  EXPECT_FALSE(fails) << "a record with two fields stops after the condition flags";
  // The flags read before the failure stay in the data, so a failed status does not mean an
  // untouched object.
  EXPECT_TRUE(Flag::GetFlag(shortRecord._nodeUnlockFlagsDict, 0));

  ReadStatus bad;
  LumenBoardData::AnalizeFlagsStr("0,xyz", bad);
  EXPECT_FALSE(bad);
}

TEST(LumenBoardData, EventBoardFlagLiesFarAboveTheHeroineFlags) {
  LumenBoardData data;
  const int32_t heroine = 92345;
  // Board plus ten times the heroine: 2 + 923450 = 923452, which is bit 60 of block 7214. Board 3
  // is the next bit of that same block and reads as clear, while heroine 1 gives flag 12 in block
  // 0, which was never stored.
  const int32_t flag = 2 + 10 * heroine;
  Flag::SetFlag(data._boardUnlockFlagsDict, flag, true);
  EXPECT_TRUE(data.IsUnlockEventBoard(heroine, 2));
  EXPECT_FALSE(data.IsUnlockEventBoard(heroine, 3));
  EXPECT_FALSE(data.IsUnlockEventBoard(1, 2)) << "a missing block reads as not set";
}

TEST(LumenBoardPointData, PointsAndARepeatedId) {
  ReadStatus status;
  LumenBoardPointData data;
  // Id 0 comes twice and the later amount replaces the first without being added to it. 9000000000
  // does not fit in 32 bits, so amounts must be kept in 64; negative ones are accepted too.
  data.SetResponseStr("1\t0,120|5001,-3|0,9000000000", status);
  ASSERT_TRUE(status) << status.error();
  EXPECT_EQ(data._pointDict->at(0), 9000000000);
  EXPECT_EQ(data._pointDict->at(5001), -3);
  ReadStatus bad;
  LumenBoardPointData broken;
  broken.SetResponseStr("1\t0", bad);
  EXPECT_FALSE(bad) << "a piece without its amount";
}

TEST(LumenBoardListData, RowsValidityAndRepeatedBoards) {
  TimeManager::SetBaseTime("2026-03-01 12:00:00");
  const DateTime now = TimeManager::GetNowDateTime();
  // The record gives its valid time as seconds from kst7203_base_epoch, not as Unix time, so the
  // current time is moved to that base before the offsets are added.
  const int64_t squad = TimeManager::convDateTimeToUnixTime(now) - TimeManager::kst7203_base_epoch;
  struct Case {
    int64_t valid_offset;
    bool valid;
  };
  // A record is still valid at the very second it names and no longer so a minute after.
  for (const Case c : {Case{0, true}, Case{3600, true}, Case{-60, false}}) {
    ReadStatus status;
    LumenBoardListData data;
    data.SetResponseStr(
        "1\t" + std::to_string(squad + c.valid_offset) + "\t12,1,1,2,5|12,2,0,0,1|12,1,0,3,6",
        status);
    ASSERT_TRUE(status) << status.error();
    EXPECT_EQ(data.IsValid(), c.valid) << c.valid_offset;
    const auto row = data.GetBoardUserData(12, 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->_newFlag, 0) << "the second row of a board replaces the first";
    EXPECT_EQ(row->_getItemNum, 3);
    EXPECT_EQ(row->_nodeReleaseNum, 6);
    EXPECT_EQ(data.GetBoardUserData(12, 3), nullptr);
  }
  // In turn: a row with too few numbers, a row with a piece that is no number, and a record
  // without its later fields.
  for (const char* text : {"1\t5\t12,1,1", "1\t5\t12,1,x,0,0", "1"}) {
    ReadStatus status;
    LumenBoardListData data;
    data.SetResponseStr(text, status);
    EXPECT_FALSE(status) << text;
  }
  ReadStatus status;
  LumenBoardListData data;
  data.SetResponseStr("1\t5\t", status);
  EXPECT_TRUE(status) << "empty rows end the record";
}

TEST(LumenBoardUserData, BoardRecord) {
  // A final 3 is binary 0011, so flags 0 and 1 of the block are set.
  const std::string block = std::string(31, '0') + "3";
  ReadStatus status;
  // Unlike the flag records above, these blocks carry no number: their place in the list is their
  // number. The second one therefore starts at flag 128, and its bit 1 is flag 129.
  auto data = LumenBoardUserData::Parse(
      "1\t" + block + "," + block + "\t4\t30010001,1|30010002,0\t5,10|7,3", status);
  ASSERT_TRUE(data) << status.error();
  EXPECT_EQ(data->_charaBoardNodeFlagDic.size(), 2u);
  EXPECT_TRUE(Flag::GetFlag(data->_charaBoardNodeFlagDic, 1));
  EXPECT_TRUE(Flag::GetFlag(data->_charaBoardNodeFlagDic, 129)) << "entry 1 is block 1";
  EXPECT_EQ(data->_userBoardData._itemNum, 4);
  EXPECT_TRUE(data->_userAdvData.at(30010001)._readFlg);
  EXPECT_FALSE(data->_userAdvData.at(30010002)._readFlg);
  EXPECT_EQ(data->_chargeDic->at(5), 10);
  EXPECT_EQ(data->_chargeDic->at(7), 3);

  ReadStatus empty_status;
  // The flags, scenarios and charges may be empty, but the item count has to be a number.
  auto empty = LumenBoardUserData::Parse("1\t\t0\t\t", empty_status);
  ASSERT_TRUE(empty) << empty_status.error();
  EXPECT_TRUE(empty->_charaBoardNodeFlagDic.empty());
  EXPECT_TRUE(empty->_userAdvData.empty());
  EXPECT_TRUE(empty->_chargeDic->empty());

  // In turn: the last field is missing, the item count is no number, and a charge has no amount.
  // Parse then returns null as well as a failed status, never a half-read record.
  for (const char* text : {"1\t\t0\t", "1\t\tx\t\t", "1\t\t0\t\t5"}) {
    ReadStatus bad;
    EXPECT_EQ(LumenBoardUserData::Parse(text, bad), nullptr) << text;
    EXPECT_FALSE(bad) << text;
  }
}

TEST(LMBoardHeaderData, OptionalFieldsTakeTheirDefaults) {
  ReadStatus status;
  const LMBoardHeaderData full(
      Object(R"({"chara_id":"3","board_number":"2","item_num":"4","node_num":"9",)"
             R"("node_now":"1","scenario_ids":"1,,2","chara_ids":"30101"})"),
      status);
  ASSERT_TRUE(status) << status.error();
  EXPECT_EQ(full._scenario_ids, (std::vector<std::string>{"1", "2"})) << "empty pieces dropped";
  EXPECT_EQ(full._node_now, 1);
  ReadStatus status2;
  const LMBoardHeaderData bare(Object(R"({"chara_id":"3","board_number":"2","scenario_ids":""})"),
                               status2);
  ASSERT_TRUE(status2) << status2.error();
  EXPECT_EQ(bare._item_num, 0);
  // -1 tells a missing count from a real 0, whereas item_num simply falls back to 0.
  EXPECT_EQ(bare._node_now, -1);
  // With chara_ids absent the list still holds one entry, so its size does not tell whether the
  // column was sent.
  EXPECT_EQ(bare._chara_ids.size(), 1u);
  ReadStatus status3;
  // This differs from the row above only in lacking scenario_ids, so that column is required even
  // though it may be empty.
  LMBoardHeaderData missing(Object(R"({"chara_id":"3","board_number":"2"})"), status3);
  EXPECT_FALSE(status3);
}

}  // namespace

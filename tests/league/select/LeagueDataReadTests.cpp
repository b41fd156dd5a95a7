// The league-data answer read into the visit's lists: which keys win when both forms come,
// the flags' defaults and unreadable values, and records that do not read.

#include <gtest/gtest.h>

#include <string>

#include "data/league/division/League2DivisionDataI.h"
#include "data/league/exhibition/Exhibition2DataM.h"
#include "data/league/masters/LeagueMasterTables.h"
#include "data/master/MasterTables.h"
#include "foundation/record/Json.h"
#include "league/select/League2SelectData.h"
#include "tests/support/JsonRecords.h"

namespace selecttest {
namespace {

using League2Select::League2SelectData;

constexpr auto& Answer = testsupport::JsonObject;

// Version, then league type, league, division and twelve counters, TABs escaped for JSON.
std::string DivisionText(int league, int division) {
  // The doubled backslash keeps a literal backslash and t in the string, because a raw TAB is not
  // legal inside a JSON string; the JSON reader turns it into the separator. DivisionText(3, 4)
  // gives sixteen fields: 1, 0, 3, 4 and then twelve zeros.
  std::string text = "1\\t0\\t" + std::to_string(league) + "\\t" + std::to_string(division);
  for (int i = 0; i < 12; ++i) text += "\\t0";
  return text;
}

TEST(LeagueDataRead, TheCompactDivisionRecordsReplaceTheDictionaryOnesPlayRecordsAdd) {
  // The raw literal is closed around DivisionText and reopened after it, so the compact record is
  // spliced in as an ordinary JSON string value.
  const Dict answer = Answer(R"({
    "league_division_data_i_ary": {"0": {"league_id": 1, "division_id": 1},
                                   "1": {"league_id": 1, "division_id": 2}},
    "league_division_data_i_ary_vStr": {"0": ")" +
                             DivisionText(3, 4) + R"("},
    "league_division_play_data_i_ary": {"0": {"league_man_id": "0000030401", "result": 1}},
    "league_division_play_data_i_ary_vStr": {"0": "1\t0000030402\t2\t0-1\t0"},
    "active_league_data_id_ary": {"a": 3, "b": "1"},
    "my_member_injury_man_id_ary": {"0": 55}})");
  League2SelectData data;
  ReadStatus status;
  data.tmp_SetupData(answer, status);
  ASSERT_TRUE(status) << status.error();
  // The dictionary form held two records, 1/1 and 1/2. One remaining record with 3/4 shows that
  // the compact list replaced them instead of being appended.
  ASSERT_EQ(data._division_data_i_list.size(), 1u);
  EXPECT_EQ(data._division_data_i_list[0]->_league_id, 3);
  EXPECT_EQ(data._division_data_i_list[0]->_division_id, 4);
  // Play records behave the other way: one from the dictionary and one from the compact text make
  // two.
  ASSERT_EQ(data._league_divison_play_data_i_list.size(), 2u);
  // No field of the compact record is a plain 3, so the league id has to come out of the digits of
  // its league_man_id, 0000030402.
  EXPECT_EQ(data._league_divison_play_data_i_list[1]->GetLeagueId(), 3);
  // The id lists take the entries' values, not their keys, in the order of the answer: 3 stays
  // ahead of 1, and the quoted "1" reads like a number.
  EXPECT_EQ(data._active_league_id_list, (std::vector<int32_t>{3, 1}));
  EXPECT_EQ(data._my_member_injury_man_id_list, (std::vector<int32_t>{55}));
}

TEST(LeagueDataRead, Flags) {
  struct Case {
    const char* json;
    bool demote;
    bool semi_auto;
    bool bonus_condition;
    bool first_win;
  };
  // An absent key and an unreadable one differ for the demote flag: missing gives true, while "x"
  // gives false. The last row shows that a number and a quoted number both read, and that "2"
  // counts as set just as 1 does.
  for (const Case& c : {
           Case{R"({})", true, false, false, false},
           Case{R"({"is_view_demote_point": "0"})", false, false, false, false},
           Case{R"({"is_view_demote_point": "x", "enable_semi_auto_select": "x"})", false, false,
                false, false},
           Case{R"({"is_view_demote_point": 1, "enable_semi_auto_select": "1",
                    "enable_2year_bonus_condition": "2", "game_first_win_flg": 1})",
                true, true, true, true},
       }) {
    League2SelectData data;
    data._enable_2year_bonus_condition = true;  // set before: an absent key clears it
    ReadStatus status;
    data.tmp_SetupData(Answer(c.json), status);
    // An unreadable flag is not an error: the row with "x" must leave the status good too.
    EXPECT_TRUE(status) << c.json;
    EXPECT_EQ(data._is_view_demote_point, c.demote) << c.json;
    EXPECT_EQ(data._enable_semi_auto_select, c.semi_auto) << c.json;
    EXPECT_EQ(data._enable_2year_bonus_condition, c.bonus_condition) << c.json;
    EXPECT_EQ(data._game_first_win_flg, c.first_win) << c.json;
  }
}

TEST(LeagueDataRead, ARecordThatDoesNotReadFailsTheStatusTheOthersStillRead) {
  League2SelectData data;
  ReadStatus status;
  // The compact record stops after two fields and its second is no number, so it cannot fill a
  // division record. The exhibition list beside it is well formed.
  data.tmp_SetupData(Answer(R"({"league_division_data_i_ary_vStr": {"0": "1\tbad"},
                                "active_exhibition_data_m_id_ary": {"0": 4001}})"),
                     status);
  EXPECT_FALSE(status);
  // The failure is reported through the status only; reading goes on, so a caller that ignores the
  // status would work with partly filled lists.
  EXPECT_EQ(data._active_exhibition_list, (std::vector<int32_t>{4001}));
}

TEST(LeagueDataRead, EachOpenExhibitionIsLinkedToItsRewardRowBothWays) {
  // The master tables are shared by the whole process, so the rows are set here and cleared at the
  // end of the test.
  ASSERT_TRUE(GameLib::LeagueMasterTables::SetExhibitionDataM(
      Answer(R"({"1": {"exhibition_id": 1}, "2": {"exhibition_id": 2},
                 "3": {"exhibition_id": 3}})")));
  // Exhibition 1 has two reward rows of different length, two join rewards in the first and one in
  // the second, so the size checked below tells which row was taken. Exhibition 2 has none.
  ASSERT_TRUE(GameLib::LeagueMasterTables::SetExhibitionRewardDataM(
      Answer(R"({"a": {"exhibition_id": 3, "reward_win": "3,0,100"},
                 "b": {"exhibition_id": 1, "reward_join": "3,0,50|5,0,1"},
                 "c": {"exhibition_id": 1, "reward_join": "3,0,1"}})")));
  League2SelectData data;
  // Only 1 and 2 are open. Exhibition 3 has a master row and a reward row but must not appear in
  // the linked list.
  data._active_exhibition_list = {1, 2};
  data.LinkMasters();
  ASSERT_EQ(data._exhibition_data_m_list.size(), 2u);
  const auto& reward = data._exhibition_data_m_list[0]->GetRewardData();
  ASSERT_NE(reward, nullptr) << "exhibition 1 shows its rewards";
  EXPECT_EQ(reward->_reward_join_list.size(), 2u) << "the first row of its id";
  EXPECT_EQ(reward->GetExhibitionDataM(), data._exhibition_data_m_list[0]);
  EXPECT_EQ(data._exhibition_data_m_list[1]->GetRewardData(), nullptr) << "no row, no rewards";
  GameLib::MasterTables::Instance().Clear();
}

}  // namespace
}  // namespace selecttest

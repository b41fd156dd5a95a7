// League, exhibition, team-battle and event-league lookups over the built master tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataM.h"
#include "data/league/exhibition/Event2LeagueCharaSpDataM.h"
#include "data/league/exhibition/Exhibition2DataM.h"
#include "data/league/masters/LeagueMasterTables.h"
#include "data/league/teambattle/TeamBtlCharaSpDataM.h"
#include "data/league/teambattle/TeamBtlDataM.h"
#include "foundation/time/TimeManager.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/data/chara/CharaMasterRows.h"

namespace {

using coretest::CoreTest;
using GameLib::GameMgr;
using GameLib::LeagueMasterTables;

// Wraps the rows in a table and hands it to one load step. ASSERT_TRUE leaves only this helper, so
// after a failed step the caller goes on with the next one and the test is still marked as failed.
void Build(ReadStatus (*step)(const Dict&), std::initializer_list<Dict> rows) {
  const ReadStatus status = step(charatest::Table(rows));
  ASSERT_TRUE(status.ok()) << status.error();
}

// Keeps the order of the rows, so the same helper can check both sorted lists and lists in file
// order.
template <class Rows>
std::vector<int32_t> Ids(const Rows& rows) {
  std::vector<int32_t> ids;
  for (const auto& row : rows) ids.push_back(row->_data_id);
  return ids;
}

// Loads a small set of rows for each test, since the test framework builds a new fixture object
// every time. The rows are chosen so that a lookup which ignores one of its keys returns a
// different id.
class LeagueLookups : public coretest::CoreTest {
 protected:
  LeagueLookups() {
    // Two rows share league 2, one with the id as text and one as a number, to show both that text
    // ids match and which duplicate is returned.
    Build(&LeagueMasterTables::SetLeagueDataM,
          {Dict{{"league_id", 1}, {"name", "first"}}, Dict{{"league_id", "2"}, {"name", "second"}},
           Dict{{"league_id", 2}, {"name", "second again"}}});
    // Only league 2 has divisions, and there is no division 2, so a lookup for league 1 must fail
    // even with a division number that exists.
    Build(&LeagueMasterTables::SetLeagueDivisionDataM,
          {Dict{{"league_id", 2}, {"division_id", 1}, {"name", "d1"}},
           Dict{{"league_id", 2}, {"division_id", 3}, {"name", "d3"}}});
    // Loaded before the team battles. The exhibition list is later expected in this order: 10,
    // then the row made for battle 6001.
    Build(&LeagueMasterTables::SetExhibitionDataM,
          {Dict{{"exhibition_id", 10}, {"name", "friendly"}}});
    // Build cannot be used here, because this step also takes the current game time as a second
    // argument.
    const ReadStatus battles =
        LeagueMasterTables::SetTeamBtlDataM(charatest::Table({Dict{{"exhibition_id", 6001},
                                                                   {"name", "battle"},
                                                                   {"image", "tb.png"},
                                                                   {"comment", "two sides"},
                                                                   {"start_time", "20300101000000"},
                                                                   {"use_act_list_str", "1,2"}}}),
                                            TimeManager::GetNowDateTime());
    // EXPECT rather than ASSERT, because a fatal assertion returns a value-like expression, which
    // a constructor does not allow.
    EXPECT_TRUE(battles.ok()) << battles.error();
    // Team-battle specials of exhibition 6001: heroine 3001 with her own outfit 0102 and the
    // every-outfit row; heroine 3002 only in outfit 0001; a row of the other side.
    Build(&LeagueMasterTables::SetTeamBtlCharaSpDataM, {Dict{{"data_id", 1},
                                                             {"exhibition_id", 6001},
                                                             {"team_id", 1},
                                                             {"chara_id", 3001},
                                                             {"pose_costume_id", "-1"},
                                                             {"sort_val", 5}},
                                                        Dict{{"data_id", 2},
                                                             {"exhibition_id", 6001},
                                                             {"team_id", 1},
                                                             {"chara_id", 3001},
                                                             {"pose_costume_id", "0102"},
                                                             {"sort_val", 2}},
                                                        Dict{{"data_id", 3},
                                                             {"exhibition_id", 6001},
                                                             {"team_id", 1},
                                                             {"chara_id", 3002},
                                                             {"pose_costume_id", "0001"},
                                                             {"sort_val", 9}},
                                                        Dict{{"data_id", 4},
                                                             {"exhibition_id", 6001},
                                                             {"team_id", 2},
                                                             {"chara_id", 3001},
                                                             {"pose_costume_id", "-1"},
                                                             {"sort_val", 1}}});
    // Rows 1 to 3 share event 7, type 0, league 2 and division 3; row 4 differs from row 1 in its
    // type, and its sort value 0 would put it first if the type were ignored. Row 2 is the only
    // one with effect 1. Row 3 holds most of its numbers as text, so it is found only if text is
    // converted.
    Build(&LeagueMasterTables::SetEvent2LeagueCharaSpDataM, {Dict{{"data_id", 1},
                                                                  {"event_id", 7},
                                                                  {"league_type", 0},
                                                                  {"league_id", 2},
                                                                  {"division_id", 3},
                                                                  {"chara_id", 3001},
                                                                  {"pose_costume_id", "-1"},
                                                                  {"effect_id", 3},
                                                                  {"sort_val", 8}},
                                                             Dict{{"data_id", 2},
                                                                  {"event_id", 7},
                                                                  {"league_type", 0},
                                                                  {"league_id", 2},
                                                                  {"division_id", 3},
                                                                  {"chara_id", 3001},
                                                                  {"pose_costume_id", "0102"},
                                                                  {"effect_id", 1},
                                                                  {"sort_val", 4}},
                                                             Dict{{"data_id", 3},
                                                                  {"event_id", 7},
                                                                  {"league_type", "0"},
                                                                  {"league_id", "2"},
                                                                  {"division_id", "3"},
                                                                  {"chara_id", 3002},
                                                                  {"pose_costume_id", "0001"},
                                                                  {"effect_id", "3"},
                                                                  {"sort_val", "1"}},
                                                             Dict{{"data_id", 4},
                                                                  {"event_id", 7},
                                                                  {"league_type", 1},
                                                                  {"league_id", 2},
                                                                  {"division_id", 3},
                                                                  {"chara_id", 3001},
                                                                  {"pose_costume_id", "-1"},
                                                                  {"effect_id", 3},
                                                                  {"sort_val", 0}}});
  }
};

TEST_F(LeagueLookups, FirstRowInFileOrderAndTeamBattlesAsExhibitions) {
  // Guards the next line, which reads through the returned row.
  ASSERT_TRUE(GameMgr::GetLeagueDataM(2));
  EXPECT_EQ(GameMgr::GetLeagueDataM(2)->_name, "second")
      << "a number text matches, and the first row wins";
  EXPECT_FALSE(GameMgr::GetLeagueDataM(3));
  EXPECT_EQ(GameMgr::GetLeagueDivisionDataM(2, 3)->_name, "d3");
  // Both keys must match: division 3 exists, but under league 2.
  EXPECT_FALSE(GameMgr::GetLeagueDivisionDataM(1, 3));
  EXPECT_FALSE(GameMgr::GetLeagueRewardData(2, 3)) << "no reward rows loaded";
  // A list that was never loaded comes back empty rather than null, so callers can loop over it
  // without a check.
  EXPECT_TRUE(GameMgr::GetLeagueRewardDataMList()->empty());

  std::vector<int32_t> exhibitions;
  for (const auto& row : *GameMgr::GetExhibitionDataMList()) {
    exhibitions.push_back(row->_exhibition_id);
  }
  EXPECT_EQ(exhibitions, (std::vector<int32_t>{10, 6001}));
  const auto battle = GameMgr::GetExhibitionDataM(6001);
  ASSERT_TRUE(battle) << "a team battle is found through the exhibition row made for it";
  EXPECT_EQ(battle->_name, "battle");
  EXPECT_EQ(battle->_image, "tb.png");
  EXPECT_EQ(battle->_comment, "two sides");
  // Compares the row pointers, so the exhibition row must lead to the very row that the direct
  // lookup returns, not to an equal copy.
  EXPECT_EQ(battle->GetTeamBtlDataM(), GameMgr::GetTeamBtlDataM(6001));
  ASSERT_TRUE(GameMgr::GetTeamBtlDataM(6001));
  // The link goes one way: each team battle here has an exhibition row, but the plain exhibition
  // 10 is no team battle.
  EXPECT_FALSE(GameMgr::GetTeamBtlDataM(10));

  // The tables themselves: every lookup hands out the one shared row.
  ASSERT_EQ(GameMgr::GetLeagueDataMList()->size(), 3u);
  EXPECT_EQ(GameMgr::GetLeagueDataMList()->front(), GameMgr::GetLeagueDataM(1));
}

TEST_F(LeagueLookups, TeamBattleSpecialsPreferTheCardsOwnOutfit) {
  // Side 1 has sort values 5, 2 and 9 for rows 1, 2 and 3, which gives 2, 1, 3. Row 4 has sort
  // value 1 and would lead the list if side 2 were let in.
  EXPECT_EQ(Ids(GameMgr::GetTeamBtlCharaSpDataMList(6001, 1)), (std::vector<int32_t>{2, 1, 3}))
      << "ascending sort value, one side only";
  struct Case {
    int32_t chara_id, pose, costume;
    int32_t want;  // data_id, 0 for none
  };
  // Pose and costume are matched as two digits each, so 1/2 is "0102" and finds row 2. 3001 in 0/0
  // has no row of its own and falls back to the "-1" row 1. 3002 has only "0001", so 0/1 finds row
  // 3 and 1/2 finds nothing. 3003 has no row at all.
  for (const Case& c : {Case{3001, 1, 2, 2}, Case{3001, 0, 0, 1}, Case{3002, 0, 1, 3},
                        Case{3002, 1, 2, 0}, Case{3003, 0, 0, 0}}) {
    // The heroine id, pose and costume are enough for this lookup; the other fields of the card
    // keep their defaults.
    StdChara::CharaDataEx card;
    card._chara_id = c.chara_id;
    card._pose = c.pose;
    card._costume = c.costume;
    const auto row = GameMgr::GetTeamBtlCharaSpDataM(6001, 1, card);
    // Zero can stand for no row because the ids loaded above start at 1.
    EXPECT_EQ(row ? row->_data_id : 0, c.want)
        << c.chara_id << " in " << c.pose << "/" << c.costume;
  }
  // This overload takes the id, pose and costume without a card. Side 2 has only the every-outfit
  // row, so outfit 1/2 ends at row 4.
  EXPECT_EQ(GameMgr::GetTeamBtlCharaSpDataM(6001, 2, 3001, 1, 2)->_data_id, 4);
}

TEST_F(LeagueLookups, EventLeagueSpecials) {
  // Sort values 8, 4 and 1 for rows 1, 2 and 3 turn the order around. This list does not filter by
  // effect, so row 2 is in it.
  EXPECT_EQ(Ids(GameMgr::GetEventLeagueCharaSpDataMList(7, 0, 2, 3)),
            (std::vector<int32_t>{3, 2, 1}));
  // Only event-point rows count for a card: heroine 3001's own-outfit row is a gold bonus.
  EXPECT_EQ(GameMgr::GetEventLeagueCharaSpDataM(7, 0, 2, 3, 3001, 1, 2)->_data_id, 1);
  // Found although its row was loaded with text ids and a text effect.
  EXPECT_EQ(GameMgr::GetEventLeagueCharaSpDataM(7, 0, 2, 3, 3002, 0, 1)->_data_id, 3);
  // Outfit 0002 matches neither the "0001" row nor an every-outfit row, since 3002 has none.
  EXPECT_FALSE(GameMgr::GetEventLeagueCharaSpDataM(7, 0, 2, 3, 3002, 0, 2));
  // Event 8 has no rows, so the every-outfit row of event 7 must not be used for it.
  EXPECT_FALSE(GameMgr::GetEventLeagueCharaSpDataM(8, 0, 2, 3, 3001, 1, 2));

  // The ten digits carry the keys: "00" is the type, "0002" leads to league 2 and "03" is the
  // division, while the closing "05" does not narrow the result. The last argument selects the
  // effect, so row 2 with effect 1 drops out.
  EXPECT_EQ(Ids(GameMgr::GetEventLeagueCharaSpDataMList_fromLeagueManId(7, "0000020305", 3)),
            (std::vector<int32_t>{1, 3}))
      << "file order, not sorted";
  // With "01" in front the type becomes 1, and only row 4 is left.
  EXPECT_EQ(Ids(GameMgr::GetEventLeagueCharaSpDataMList_fromLeagueManId(7, "0100020301", 3)),
            (std::vector<int32_t>{4}));
  // An id with the wrong length (0, 8 or 12 characters) or with a letter among its ten characters
  // gives an empty list, not a partly read key.
  for (const char* bad : {"", "00000203", "000002030512", "00x0020305"}) {
    EXPECT_TRUE(GameMgr::GetEventLeagueCharaSpDataMList_fromLeagueManId(7, bad, 3).empty()) << bad;
  }
  // Malformed ids are a deliberate part of this test, so errors collected up to here are dropped.
  h.ClearErrors();
}

// Uses the plain fixture, which loads no league rows. It also relies on the cleanup after earlier
// tests, since rows left in the static tables would be found here.
TEST_F(CoreTest, LookupsBeforeTheLoadFindNothing) {
  // Lists come back empty and single rows come back null, so only the single-row lookups need a
  // null check.
  EXPECT_TRUE(GameMgr::GetExhibitionDataMList()->empty());
  EXPECT_TRUE(GameMgr::GetUniformDataMList()->empty());
  EXPECT_FALSE(GameMgr::GetExhibitionDataM(1));
  EXPECT_TRUE(GameMgr::GetTeamBtlCharaSpDataMList(1, 1).empty());
}

}  // namespace

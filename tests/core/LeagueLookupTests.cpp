// League, exhibition, team-battle and event-league lookups over the published master rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/master/MasterTables.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/data/chara/CharaMasterRows.h"

namespace {

using coretest::CoreTest;
using GameLib::GameMgr;

void Publish(const char* name, std::initializer_list<Dict> rows) {
  GameLib::MasterTables::Instance().Publish(name,
                                            std::make_shared<const Dict>(charatest::Table(rows)));
}

std::vector<int32_t> Ids(const std::vector<Dict>& rows, const char* key = "data_id") {
  std::vector<int32_t> ids;
  for (const Dict& row : rows) ids.push_back(row[key].AsInt32(-99));
  return ids;
}

class LeagueLookups : public coretest::CoreTest {
 protected:
  LeagueLookups() {
    Publish("league2_data_m", {Dict{{"league_id", 1}, {"name", "first"}},
                               Dict{{"league_id", "2"}, {"name", "second"}},
                               Dict{{"league_id", 2}, {"name", "second again"}}});
    Publish("league2_division_data_m",
            {Dict{{"league_id", 2}, {"division_id", 1}, {"name", "d1"}},
             Dict{{"league_id", 2}, {"division_id", 3}, {"name", "d3"}}});
    Publish("exhibition_data_m", {Dict{{"exhibition_id", 10}, {"name", "friendly"}}});
    Publish("team_btl_data_m", {Dict{{"exhibition_id", 6001},
                                     {"name", "battle"},
                                     {"image", "tb.png"},
                                     {"comment", "two sides"},
                                     {"start_time", "20300101000000"}}});
    // Team-battle specials of exhibition 6001: heroine 3001 with her own outfit 0102 and the
    // every-outfit row; heroine 3002 only in outfit 0001; a row of the other side.
    Publish("team_btl_chara_sp_data_m", {Dict{{"data_id", 1},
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
    Publish("event2_league_chara_sp_data_m", {Dict{{"data_id", 1},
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
  ASSERT_TRUE(GameMgr::GetLeagueDataM(2));
  EXPECT_EQ((*GameMgr::GetLeagueDataM(2))["name"].AsText(), "second")
      << "a number text matches, and the first row wins";
  EXPECT_FALSE(GameMgr::GetLeagueDataM(3));
  EXPECT_EQ((*GameMgr::GetLeagueDivisionDataM(2, 3))["name"].AsText(), "d3");
  EXPECT_FALSE(GameMgr::GetLeagueDivisionDataM(1, 3));
  EXPECT_FALSE(GameMgr::GetLeagueRewardData(2, 3)) << "no reward rows loaded";
  EXPECT_TRUE(GameMgr::GetLeagueRewardDataMList().empty());

  const std::vector<Dict> exhibitions = GameMgr::GetExhibitionDataMList();
  EXPECT_EQ(Ids(exhibitions, "exhibition_id"), (std::vector<int32_t>{10, 6001}));
  const auto battle = GameMgr::GetExhibitionDataM(6001);
  ASSERT_TRUE(battle) << "a team battle is found through the exhibition row made for it";
  EXPECT_EQ((*battle)["name"].AsText(), "battle");
  EXPECT_EQ((*battle)["image"].AsText(), "tb.png");
  EXPECT_EQ((*battle)["comment"].AsText(), "two sides");
  EXPECT_TRUE(GameMgr::GetTeamBtlDataM(6001));
  EXPECT_FALSE(GameMgr::GetTeamBtlDataM(10));

  // Copies: a caller's change stays its own.
  std::vector<Dict> leagues = GameMgr::GetLeagueDataMList();
  ASSERT_EQ(leagues.size(), 3u);
  leagues[0].Set("name", "changed");
  EXPECT_EQ((*GameMgr::GetLeagueDataM(1))["name"].AsText(), "first");
}

TEST_F(LeagueLookups, TeamBattleSpecialsPreferTheCardsOwnOutfit) {
  EXPECT_EQ(Ids(GameMgr::GetTeamBtlCharaSpDataMList(6001, 1)), (std::vector<int32_t>{2, 1, 3}))
      << "ascending sort value, one side only";
  struct Case {
    int32_t chara_id, pose, costume;
    int32_t want;  // data_id, 0 for none
  };
  for (const Case& c : {Case{3001, 1, 2, 2}, Case{3001, 0, 0, 1}, Case{3002, 0, 1, 3},
                        Case{3002, 1, 2, 0}, Case{3003, 0, 0, 0}}) {
    StdChara::CharaDataEx card;
    card._chara_id = c.chara_id;
    card._pose = c.pose;
    card._costume = c.costume;
    const auto row = GameMgr::GetTeamBtlCharaSpDataM(6001, 1, card);
    EXPECT_EQ(row ? (*row)["data_id"].AsInt32() : 0, c.want)
        << c.chara_id << " in " << c.pose << "/" << c.costume;
  }
  EXPECT_EQ((*GameMgr::GetTeamBtlCharaSpDataM(6001, 2, 3001, 1, 2))["data_id"].AsInt32(), 4);
}

TEST_F(LeagueLookups, EventLeagueSpecials) {
  EXPECT_EQ(Ids(GameMgr::GetEventLeagueCharaSpDataMList(7, 0, 2, 3)),
            (std::vector<int32_t>{3, 2, 1}));
  // Only event-point rows count for a card: heroine 3001's own-outfit row is a gold bonus.
  EXPECT_EQ((*GameMgr::GetEventLeagueCharaSpDataM(7, 0, 2, 3, 3001, 1, 2))["data_id"].AsInt32(), 1);
  EXPECT_EQ((*GameMgr::GetEventLeagueCharaSpDataM(7, 0, 2, 3, 3002, 0, 1))["data_id"].AsInt32(), 3);
  EXPECT_FALSE(GameMgr::GetEventLeagueCharaSpDataM(7, 0, 2, 3, 3002, 0, 2));
  EXPECT_FALSE(GameMgr::GetEventLeagueCharaSpDataM(8, 0, 2, 3, 3001, 1, 2));

  EXPECT_EQ(Ids(GameMgr::GetEventLeagueCharaSpDataMList_fromLeagueManId(7, "0000020305", 3)),
            (std::vector<int32_t>{1, 3}))
      << "file order, not sorted";
  EXPECT_EQ(Ids(GameMgr::GetEventLeagueCharaSpDataMList_fromLeagueManId(7, "0100020301", 3)),
            (std::vector<int32_t>{4}));
  for (const char* bad : {"", "00000203", "000002030512", "00x0020305"}) {
    EXPECT_TRUE(GameMgr::GetEventLeagueCharaSpDataMList_fromLeagueManId(7, bad, 3).empty()) << bad;
  }
  h.ClearErrors();
}

TEST_F(CoreTest, LookupsBeforeTheLoadFindNothing) {
  EXPECT_TRUE(GameMgr::GetExhibitionDataMList().empty());
  EXPECT_TRUE(GameMgr::GetUniformDataMList().empty());
  EXPECT_FALSE(GameMgr::GetExhibitionDataM(1));
  EXPECT_TRUE(GameMgr::GetTeamBtlCharaSpDataMList(1, 1).empty());
}

}  // namespace

// Exhibition rows and their rewards, event special heroines, uniforms, and the master tables
// the load builds from the rows of each file.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "data/league/division/League2DataM.h"
#include "data/league/exhibition/Event2LeagueCharaSpDataM.h"
#include "data/league/exhibition/Exhibition2DataM.h"
#include "data/league/exhibition/UniformDataM.h"
#include "data/league/masters/LeagueMasterTables.h"
#include "data/league/teambattle/TeamBtlDataM.h"
#include "tests/data/league/LeagueTestSupport.h"

namespace {

using GameLib::LeagueMasterTables;
using leaguetest::LeagueTest;
using leaguetest::Read;
using leaguetest::SetNow;
using leaguetest::Table;

// The base fixture clears GameLib::MasterTables in its destructor. That matters for the tests
// below that publish tables, since each of them counts rows from a known start.
class Exhibitions : public LeagueTest {};

TEST_F(Exhibitions, RowsKeepTheirTimesAndReadTheirRates) {
  Exhibition2DataM row;
  ASSERT_TRUE(Read(row, &Exhibition2DataM::SetData_fromMetaObj,
                   Dict{{"exhibition_id", "6001"},
                        {"start_time", "20160101000000"},
                        {"stamina_rate_2p", "1.25"},
                        {"event_flg", 1}})
                  .ok());
  EXPECT_EQ(row._start_time, "20160101000000") << "not rewritten";
  // A rate whose key is absent reads as 0, not 1, so a caller that multiplies by it has to expect
  // that.
  EXPECT_EQ(row._stamina_rate_1p, 0.0f);
  EXPECT_EQ(row._stamina_rate_2p, 1.25f);
  EXPECT_TRUE(row.IsEvent());
  EXPECT_TRUE(row.IsTeamBtl());
  EXPECT_FALSE(row.IsSceneLinkUrl());
  // The id is changed directly on the record and the answer follows at once, so IsTeamBtl goes by
  // the current id. 6000 lies just below the first team battle id, 6001.
  row._exhibition_id = 6000;
  EXPECT_FALSE(row.IsTeamBtl());
  EXPECT_FALSE(
      Read(row, &Exhibition2DataM::SetData_fromMetaObj, Dict{{"stamina_rate_1p", "x"}}).ok());

  Exhibition2RewardDataM reward;
  ASSERT_TRUE(Read(reward, &Exhibition2RewardDataM::SetData_fromMetaObj,
                   Dict{{"exhibition_id", 3},
                        {"reward_win", "2,7,1|2,8,1"},
                        {"reward_join", "3,0,100"},
                        {"reward_semi_auto", "5,0,2"}})
                  .ok());
  // The joined list has an order of its own, whatever the order of the keys in the row: reward_win
  // is listed first above, yet the join node of type 3 leads, followed by the two win nodes of
  // type 2 and the semi-auto node of type 5.
  std::vector<int32_t> types;
  for (const RewardNode& node : reward._reward_all_list) types.push_back(node._type);
  EXPECT_EQ(types, (std::vector<int32_t>{3, 2, 2, 5})) << "join, win, ..., semi-auto";
}

TEST_F(Exhibitions, EventSpecialHeroines) {
  Event2LeagueCharaSpDataM row;
  ASSERT_TRUE(Read(row, &Event2LeagueCharaSpDataM::SetData_fromMetaObj,
                   Dict{{"event_id", 7},
                        {"chara_id", 3001},
                        {"pose_costume_id", "-1"},
                        {"effect_id", 3},
                        {"effect_val1", "3,10|4,20|5,30"}})
                  .ok());
  // effect_val1 holds rarity,bonus pairs, and the rate scales the bonus: 30 x 1.5 = 45 for rarity
  // 5. Rarity 6 has no pair but gets the 30 of rarity 5, while 2, below the lowest pair, and 9
  // both get 0. The fallback therefore does not reach every higher rarity.
  for (const auto& [rarity, rate, bonus] : std::vector<std::tuple<int32_t, float, int32_t>>{
           {5, 1.0f, 30}, {6, 1.0f, 30}, {2, 1.0f, 0}, {5, 1.5f, 45}, {9, 1.0f, 0}}) {
    EXPECT_EQ(row.GetBonusVal(rarity, rate), bonus) << rarity << " x " << rate;
  }
  EXPECT_TRUE(row.IsGeneralPoseCostumeId());
  // The -1 that marks the general case is not passed on as a pose or costume id; both getters give
  // 0 for it.
  EXPECT_EQ(row.GetPoseId(), 0);
  EXPECT_EQ(row.GetCostumeId(), 0);
  const auto card = std::make_shared<StdChara::CharaDataEx>();
  EXPECT_TRUE(row.IsCalcUserGet(card.get())) << "any card of the heroine counts for -1";
  EXPECT_FALSE(row.IsCalcUserGet(nullptr));
  EXPECT_EQ(row.GetEffectId(),
            static_cast<int32_t>(Event2LeagueCharaSpDataM::CHARA_SP_EFFECT_ID::EV_POINT));
  // Rarity 3 appears twice here. A repeated rarity fails the read instead of letting one of the
  // two bonuses win.
  EXPECT_FALSE(
      Read(row, &Event2LeagueCharaSpDataM::SetData_fromMetaObj, Dict{{"effect_val1", "3,10|3,11"}})
          .ok());
}

TEST_F(Exhibitions, UniformsOpenOnlyWhenLockedWithAPeriod) {
  // The game clock has to be set before IsOpenTime is asked, because the cases below are laid out
  // around this moment.
  SetNow("2024-05-01 12:00:00");
  struct Case {
    int32_t unlock_type;
    const char* start;  // null: absent
    const char* end;
    bool open;
  };
  // An unlock_type of 0 is closed even inside its period, and a missing start closes the uniform
  // too. Both ends of the period are inclusive: the fourth case starts and ends exactly at noon
  // and is open, while a start one second later is closed. The two ways of writing a time are both
  // accepted.
  for (const Case& c : {Case{0, "2024-05-01 00:00:00", "2024-05-02 00:00:00", false},
                        Case{1, nullptr, "2024-05-02 00:00:00", false},
                        Case{1, "2024-05-01 00:00:00", "2024-05-02 00:00:00", true},
                        Case{1, "20240501120000", "20240501120000", true},
                        Case{1, "2024-05-01 12:00:01", "2024-05-02 00:00:00", false}}) {
    Dict row{{"uniform_color_type_id", 4}, {"unlock_type", c.unlock_type}, {"end_time", c.end}};
    // The key is left out altogether for a null start, so this case covers an absent start_time
    // and not a null value.
    if (c.start) row.Set("start_time", c.start);
    UniformDataM uniform;
    ASSERT_TRUE(Read(uniform, &UniformDataM::SetData_fromMetaObj, row).ok());
    EXPECT_EQ(uniform.IsOpenTime(), c.open) << c.unlock_type << " " << (c.start ? c.start : "-");
    EXPECT_EQ(uniform.GetUniformColorType(), UNIFORM_COLOR_TYPE::TYPE_4);
  }
  UniformDataM uniform;
  EXPECT_FALSE(
      Read(uniform, &UniformDataM::SetData_fromMetaObj, Dict{{"start_time", "soon"}}).ok());
}

TEST_F(Exhibitions, TheLoadAppendsOneExhibitionPerTeamBattle) {
  // The exhibitions are loaded first because the team battle load adds its rows to the end of that
  // table. Two rows plus one team battle make three, and back() is the added one.
  ASSERT_TRUE(LeagueMasterTables::SetExhibitionDataM(
                  Table({Dict{{"exhibition_id", 10}}, Dict{{"exhibition_id", 4001}}}))
                  .ok());
  ASSERT_TRUE(LeagueMasterTables::SetTeamBtlDataM(Table({Dict{{"exhibition_id", 6001},
                                                              {"name", "battle"},
                                                              {"image", "tb.png"},
                                                              {"comment", "two sides"},
                                                              {"start_time", "20160101000000"},
                                                              {"entry_day", 1},
                                                              {"use_act_list_str", "3"}}}),
                                                  leaguetest::At("2016-01-01 12:00:00"))
                  .ok());
  const auto exhibitions = LeagueMasterTables::Get<Exhibition2DataM>();
  ASSERT_EQ(exhibitions->size(), 3u);
  const auto& made = exhibitions->back();
  EXPECT_EQ(made->_exhibition_id, 6001);
  EXPECT_EQ(made->_name, "battle");
  EXPECT_EQ(made->_image, "tb.png");
  EXPECT_EQ(made->_comment, "two sides");
  // The added row does not take over the battle's use_act_list_str: _use_act stays 0 although the
  // battle lists 3. It has no reward data either.
  EXPECT_EQ(made->_use_act, 0);
  EXPECT_EQ(made->GetRewardData(), nullptr);
  ASSERT_NE(made->GetTeamBtlDataM(), nullptr);
  // The phase depends on the time handed to SetTeamBtlDataM, noon on the start day with one entry
  // day, and not on the game clock, which this test leaves alone.
  EXPECT_EQ(made->GetTeamBtlDataM()->GetPhase(), TEAM_BTL_PHASE::ENTRY) << "set up at load time";
  EXPECT_EQ(exhibitions->front()->GetTeamBtlDataM(), nullptr);
}

// A load is all or nothing. Rows are read before anything is published, so one bad row leaves
// readers with the complete earlier table and not a mixture.
TEST_F(Exhibitions, ATableWithARowThatDoesNotReadKeepsThePublishedOne) {
  ASSERT_TRUE(LeagueMasterTables::SetLeagueDataM(Table({Dict{{"league_id", 1}}})).ok());
  // Row 0 of this table reads well and only row 1 is bad, which shows that the good row is not
  // published by itself. The error names the failing row by its key, as Table numbers rows from
  // "0".
  const ReadStatus failed = LeagueMasterTables::SetLeagueDataM(
      Table({Dict{{"league_id", 2}}, Dict{{"league_id", "two"}}}));
  EXPECT_FALSE(failed.ok());
  EXPECT_NE(failed.error().find("row 1"), std::string::npos) << failed.error();
  ASSERT_EQ(LeagueMasterTables::Get<League2DataM>()->size(), 1u);
  EXPECT_EQ(LeagueMasterTables::Get<League2DataM>()->front()->_league_id, 1);

  // The failed load must not leave half its work behind: neither the battle nor the exhibition row
  // made from it may appear. No exhibitions were loaded in this test, so Get gives an empty table
  // here, not null.
  EXPECT_FALSE(LeagueMasterTables::SetTeamBtlDataM(
                   Table({Dict{{"exhibition_id", 6001}, {"use_act_list_str", "x"}}}),
                   leaguetest::At("2016-01-01 00:00:00"))
                   .ok());
  EXPECT_TRUE(LeagueMasterTables::Get<Exhibition2DataM>()->empty())
      << "no team battles, no exhibition rows for them";
  EXPECT_EQ(LeagueMasterTables::FindTeamBtlDataM(6001), nullptr);
}

}  // namespace

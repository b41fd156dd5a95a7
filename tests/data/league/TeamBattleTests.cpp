// Team-battle master rows (phases on the game clock, schedule texts, costs), special heroines,
// the user and world records and the per-user block with its hourly validity.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "data/league/teambattle/TeamBtlCharaSpDataM.h"
#include "data/league/teambattle/TeamBtlData.h"
#include "data/league/teambattle/TeamBtlDataM.h"
#include "data/league/teambattle/TeamBtlRecords.h"
#include "data/user/UserDataManager.h"
#include "tests/data/league/LeagueTestSupport.h"

namespace {

using leaguetest::At;
using leaguetest::LeagueTest;
using leaguetest::Read;
using leaguetest::SetNow;

// Checks team battles from the master row to the user's block: phases and schedule texts, costs,
// heroine bonuses, the user and world records and the hourly validity. BattleRow makes a Dict for
// exhibition 6001 with 2 days of entry, 3 of battle and 1 of rewards, which a test may change
// before Battle reads it and calls Setup. Many answers follow the game clock, so SetNow comes
// before the getters that depend on it. The block joins user and world records, is first filled
// directly and then goes through the data cache.
TeamBtlDataM Battle(Dict row) {
  TeamBtlDataM battle;
  ReadStatus status;
  battle.SetData_fromMetaObj(row, status);
  // Lies before the start times used with this function, so the phase stored by Setup is NONE
  // until something recalculates it.
  battle.Setup(At("2015-12-31 00:00:00"), status);
  EXPECT_TRUE(status.ok()) << status.error();
  return battle;
}

// Gives ten costs, two more than a row keeps, and leaves out "score_open_time" and "is_rate_mode",
// so a row shows the defaults for these two unless a test sets them.
Dict BattleRow(const char* start) {
  return Dict{{"exhibition_id", 6001}, {"start_time", start},
              {"entry_day", 2},        {"btl_day", 3},
              {"reward_day", 1},       {"team1_name", "Red"},
              {"team2_name", "Blue"},  {"use_act_list_str", "1,2,3,4,5,6,7,8,9,10"}};
}

class TeamBattles : public LeagueTest {};

TEST_F(TeamBattles, PhasesFollowTheGameClockFromTheExactStart) {
  TeamBtlDataM battle = Battle(BattleRow("20160101000000"));
  EXPECT_EQ(battle.GetPhase(), TEAM_BTL_PHASE::NONE) << "set up before the start";
  struct Case {
    const char* now;
    TEAM_BTL_PHASE phase;
  };
  // Counted from 01-01, entry ends after 2 days on 01-03, the battle after 3 more on 01-06 and the
  // rewards after 1 more on 01-07. The last moment still belongs to the phase that ends: 01-03
  // 00:00:00 is ENTRY and one second later is BTL.
  for (const Case& c : {Case{"2015-12-31 23:59:59", TEAM_BTL_PHASE::NONE},
                        Case{"2016-01-01 00:00:00", TEAM_BTL_PHASE::ENTRY},
                        Case{"2016-01-03 00:00:00", TEAM_BTL_PHASE::ENTRY},
                        Case{"2016-01-03 00:00:01", TEAM_BTL_PHASE::BTL},
                        Case{"2016-01-06 00:00:00", TEAM_BTL_PHASE::BTL},
                        Case{"2016-01-06 00:00:01", TEAM_BTL_PHASE::REWARD},
                        Case{"2016-01-07 00:00:00", TEAM_BTL_PHASE::REWARD},
                        Case{"2016-01-07 00:00:01", TEAM_BTL_PHASE::NONE}}) {
    SetNow(c.now);
    EXPECT_EQ(battle.GetCalcPhase(At(c.now)), c.phase) << c.now;
    EXPECT_EQ(battle.IsViewBounsPtPhase(true),
              c.phase == TEAM_BTL_PHASE::ENTRY || c.phase == TEAM_BTL_PHASE::BTL)
        << c.now;
    // The calls above have worked out the phase for this time and stored it. GetPhase and IsPhase
    // with false read that stored value and do not look at the clock, so they have to come after.
    EXPECT_EQ(battle.GetPhase(), c.phase) << "stored when recalculated: " << c.now;
    EXPECT_TRUE(battle.IsPhase(c.phase, false)) << c.now;
  }
  // Turns the clock back into the entry days while the loop has left NONE stored. With false the
  // old NONE is compared; with true the phase is worked out first.
  SetNow("2016-01-02 00:00:00");
  EXPECT_FALSE(battle.IsPhase(TEAM_BTL_PHASE::ENTRY, false)) << "the stored phase is old";
  EXPECT_TRUE(battle.IsPhase(TEAM_BTL_PHASE::ENTRY, true));
  EXPECT_EQ(battle.GetCalcPhase_Update(), TEAM_BTL_PHASE::ENTRY);
}

TEST_F(TeamBattles, ScheduleTextsCountFromTheStartDay) {
  // A start at noon sets the real phases apart from the texts. Entry runs until noon of 01-03,
  // exactly 2 days after the start.
  TeamBtlDataM battle = Battle(BattleRow("20160101120000"));
  EXPECT_EQ(battle.GetCalcPhase(At("2016-01-03 12:00:00")), TEAM_BTL_PHASE::ENTRY);
  EXPECT_EQ(battle.GetCalcPhase(At("2016-01-03 12:00:01")), TEAM_BTL_PHASE::BTL);
  const char* format = "yyyy-MM-dd HH:mm:ss";
  // The text counts whole days from midnight of the start day: 01-01 plus 2 days less one second
  // is 01-02 23:59:59, although the phase itself lasts until noon of the next day.
  EXPECT_EQ(battle.GetEntryEndTimeStr(format), "2016-01-02 23:59:59");
  EXPECT_EQ(battle.GetBtlStartTimeStr(format), "2016-01-03 00:00:00");
  EXPECT_EQ(battle.GetStartTimeStr(format), "2016-01-01 12:00:00");
  // 2 and 3 days from the start day lead to 01-06 00:00:00. The short text shows 23:59 of that
  // same day, and the reward start keeps the noon of the start time.
  EXPECT_EQ(battle.GetEndTime(false), At("2016-01-06 00:00:00"));
  EXPECT_EQ(battle.GetEndTimeStr(true), "01/06 23:59");
  EXPECT_EQ(battle.GetRewardStartTimeStr(format), "2016-01-06 12:00:00");
  EXPECT_EQ(battle.GetTeamName(1), "Red");
  EXPECT_EQ(battle.GetTeamName(2), "Blue");
  EXPECT_EQ(battle.GetTeamName(0), "");
  EXPECT_EQ(battle.GetTeamSelectImageStr(), "team_btl/6001_team_select.png");

  EXPECT_TRUE(battle.IsScoreOpen()) << "no score-open time";
  Dict row = BattleRow("20160101120000");
  // Has to be set before Battle reads the row. The scores open at the very second given: closed at
  // 23:59:59 on 01-04, open at midnight.
  row.Set("score_open_time", "20160105000000");
  TeamBtlDataM scored = Battle(row);
  SetNow("2016-01-04 23:59:59");
  EXPECT_FALSE(scored.IsScoreOpen());
  SetNow("2016-01-05 00:00:00");
  EXPECT_TRUE(scored.IsScoreOpen());
  EXPECT_EQ(scored.GetScoreOpenTimeStr("MM/dd"), "01/05");
}

TEST_F(TeamBattles, CostsByRank) {
  const TeamBtlDataM battle = Battle(BattleRow("20160101000000"));
  // The rank is an index from 0 into the costs and is held between 0 and 7: -3 costs as much as
  // rank 0, and 12 as much as rank 7.
  EXPECT_EQ(battle.GetUseAct(-3), 1);
  EXPECT_EQ(battle.GetUseAct(0), 1);
  EXPECT_EQ(battle.GetUseAct(7), 8) << "ten costs keep the first eight";
  EXPECT_EQ(battle.GetUseAct(12), 8);
  EXPECT_TRUE(battle.IsRateMode()) << "no \"is_rate_mode\"";

  Dict short_row = BattleRow("20160101000000");
  short_row.Set("use_act_list_str", "4,5");
  short_row.Set("is_rate_mode", 0);
  const TeamBtlDataM few = Battle(short_row);
  EXPECT_EQ(few.GetUseAct(1), 5);
  // A short list is not stretched: rank 2 lies past the two costs sent and gives 0, not the last
  // cost.
  EXPECT_EQ(few.GetUseAct(2), 0);
  EXPECT_FALSE(few.IsRateMode());

  Dict no_costs = BattleRow("20160101000000");
  // A row without costs is still a good row, since Battle expects an ok status. The ranks then
  // cost 0, and the log names the exhibition.
  no_costs.Erase("use_act_list_str");
  EXPECT_EQ(Battle(no_costs).GetUseAct(3), 0);
  EXPECT_TRUE(LogMentions("TeamBtlDataM 6001: no action-point costs"));

  // An empty cost, a cost that is no number and an unreadable start time each fail the row. Battle
  // is not used here because it expects success, and the status is checked after both calls, so
  // either may report the fault.
  for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{
           {"use_act_list_str", "1,,3"}, {"use_act_list_str", "1,x"}, {"start_time", "soon"}}) {
    Dict bad = BattleRow("20160101000000");
    bad.Set(key, value);
    TeamBtlDataM battle_row;
    ReadStatus status;
    battle_row.SetData_fromMetaObj(bad, status);
    battle_row.Setup(At("2016-01-01 00:00:00"), status);
    EXPECT_FALSE(status.ok()) << value;
  }
}

TEST_F(TeamBattles, SpecialHeroineBonusesFallBackToLowerRarities) {
  TeamBtlCharaSpDataM row;
  // The bonuses are pairs of rarity and value, 3 with 10 and 5 with 30, and empty entries between
  // bars are skipped. The outfit "0203" splits into pose 2 and costume 3.
  ASSERT_TRUE(Read(row, &TeamBtlCharaSpDataM::SetData_fromMetaObj,
                   Dict{{"exhibition_id", 6001},
                        {"team_id", 2},
                        {"chara_id", 3001},
                        {"pose_costume_id", "0203"},
                        {"effect_val1", "|3,10||5,30|"}})
                  .ok());
  EXPECT_EQ(row.GetTeamId(), 2);
  EXPECT_EQ(row.GetPoseId(), 2);
  EXPECT_EQ(row.GetCostumeId(), 3);
  EXPECT_FALSE(row.IsGeneralPoseCostumeId());
  struct Case {
    int32_t rarity;
    float rate;
    int32_t bonus;
  };
  // Rarity 4 has no pair and takes the 10 of rarity 3, and 6 takes the 30 of rarity 5. Rarity 2
  // has nothing below it and gets 0, as does 7 despite the lower pairs. The rate is applied last
  // and the fraction dropped: 30 x 0.33 is 9.9 and gives 9.
  for (const Case& c : {Case{5, 1.0f, 30}, Case{6, 1.0f, 30}, Case{7, 1.0f, 0}, Case{4, 1.0f, 10},
                        Case{3, 1.5f, 15}, Case{2, 1.0f, 0}, Case{5, 0.33f, 9}}) {
    EXPECT_EQ(row.GetBonusVal(c.rarity, c.rate), c.bonus) << c.rarity << " x " << c.rate;
  }
  const auto card = std::make_shared<StdChara::CharaDataEx>();
  EXPECT_FALSE(row.IsCalcUserGet(nullptr));
  EXPECT_FALSE(row.IsCalcUserGet(card.get())) << "the card lacks outfit 0203";

  // A rarity given twice, a pair without a value and a value that is no number each fail the row.
  for (const char* bad : {"3,10|3,20", "3", "3,x"}) {
    TeamBtlCharaSpDataM damaged;
    EXPECT_FALSE(
        Read(damaged, &TeamBtlCharaSpDataM::SetData_fromMetaObj, Dict{{"effect_val1", bad}}).ok())
        << bad;
  }
}

TEST_F(TeamBattles, UserAndWorldRecords) {
  struct Case {
    std::string line;
    int32_t points, plain;
  };
  // The first field decides whether an eighth one counts: with 1 the 100 is ignored and the plain
  // points equal the 120, with 2 they are 100. If that field is missing or unreadable under 2, the
  // plain points fall back to 120 and the read still succeeds.
  for (const Case& c :
       {Case{"1\t6001\t2\t3\t120\t1\t2", 120, 120}, Case{"1\t6001\t2\t3\t120\t1\t2\t100", 120, 120},
        Case{"2\t6001\t2\t3\t120\t0\t2\t100", 120, 100},
        Case{"2\t6001\t2\t3\t120\t0\t2\tx", 120, 120},
        Case{"2\t6001\t2\t3\t120\t0\t2", 120, 120}}) {
    TeamBtlDataI record;
    ASSERT_TRUE(Read(record, &TeamBtlDataI::SetDataFromResponseStr, c.line).ok()) << c.line;
    EXPECT_EQ(record.GetTeamBtlPoint(), c.points) << c.line;
    EXPECT_EQ(record.GetTeamBtlPointPlain(), c.plain) << c.line;
    EXPECT_EQ(record.GetExhibitionId(), 6001);
    EXPECT_TRUE(record.IsEntry());
    EXPECT_EQ(record.GetUseActRank(), 3);
    EXPECT_EQ(record.GetWorldWorkIndex(), 2);
    EXPECT_EQ(record.GetUserId(), 0);
  }
  TeamBtlDataI from_dict;
  // No plain points are sent, so they follow the 50. Without a side the user has not entered.
  ASSERT_TRUE(Read(from_dict, &TeamBtlDataI::SetData_fromMetaObj,
                   Dict{{"team_btl_point", 50}, {"is_tweet", "true"}})
                  .ok());
  EXPECT_EQ(from_dict.GetTeamBtlPointPlain(), 50);
  EXPECT_TRUE(from_dict.IsTweet());
  EXPECT_FALSE(from_dict.IsEntry());
  // Six fields are one fewer than the shortest line accepted above.
  EXPECT_FALSE(
      Read(from_dict, &TeamBtlDataI::SetDataFromResponseStr, "1\t6001\t2\t3\t120\t1").ok());

  TeamBtlDataW world;
  // After the exhibition come pairs for side 1 and side 2: users, result points and rates. 1.5 and
  // 0.75 have exact binary forms, so the rate can be compared directly.
  ASSERT_TRUE(
      Read(world, &TeamBtlDataW::SetDataFromResponseStr, "1\t6001\t40\t38\t900\t900\t1.5\t0.75")
          .ok());
  EXPECT_EQ(world.GetWinnerTeamId(), 1) << "a tie goes to side 1";
  EXPECT_EQ(world.GetLoserTeamId(), 2);
  EXPECT_EQ(world.GetTeamUserNum(2), 38);
  EXPECT_EQ(world.GetTeamUserNum(3), 0);
  EXPECT_EQ(world.GetTeamPointRate(2), 0.75f);
  // For a side other than 1 and 2 the rate is 1, which changes nothing when multiplied, while
  // counts and points are 0.
  EXPECT_EQ(world.GetTeamPointRate(0), 1.0f);
  EXPECT_EQ(world.GetResultPoint(0), 0);
  ASSERT_TRUE(Read(world, &TeamBtlDataW::SetData_fromMetaObj,
                   Dict{{"team1_result_point", 5}, {"team2_result_point", "3000000000"}})
                  .ok());
  EXPECT_EQ(world.GetWinnerTeamId(), 2);
  EXPECT_EQ(world.GetResultPoint(2), 3000000000);
  EXPECT_FALSE(
      Read(world, &TeamBtlDataW::SetDataFromResponseStr, "1\t6001\t40\t38\t900\t900\t1.5").ok());
}

// Tests of the per-user block, alone and in the data cache. The builder and the cache are static,
// so the destructor takes both down and a block cached here does not reach another test.
class TeamBattleBlock : public LeagueTest {
 protected:
  ~TeamBattleBlock() override {
    GameLib::UserDataManager::SetBuilder(GameLib::UserDataManager::DataType::TEAM_BATTLE, nullptr);
    GameLib::UserDataManager::FreeInstance();
  }
  // Records are separated by "|" and their fields by tabs. Exhibition 6002 has a user record with
  // side 0 but no world record, which the null check on its world record needs.
  static const Dict& Wire() {
    static const Dict wire{{"i", "1\t6001\t1\t2\t10\t0\t1|1\t6002\t0\t0\t0\t0\t1"},
                           {"w", "1\t6001\t3\t4\t10\t20\t1\t1"}};
    return wire;
  }
};

TEST_F(TeamBattleBlock, ValidUntilTheNextFullHour) {
  SetNow("2024-05-01 10:59:00");
  TeamBtlData block;
  ASSERT_TRUE(Read(block, &TeamBtlData::SetResponseData, Wire()).ok());
  // The time of the read is cut to the full hour, so 10:59:00 is kept as 10:00:00. A block read
  // one minute before the hour is therefore good for that minute and not for sixty.
  EXPECT_EQ(block._setDataDate, At("2024-05-01 10:00:00"));
  EXPECT_EQ(block.GetTeamBtlDataIWithIndex(1)->GetExhibitionId(), 6002) << "arrival order";
  EXPECT_EQ(block.GetTeamBtlDataIWithIndex(2), nullptr);
  EXPECT_EQ(block.GetTeamBtlDataIWithIndex(-1), nullptr);
  EXPECT_EQ(block.GetTeamBtlDataW(6001)->GetTeamUserNum(1), 3);
  EXPECT_EQ(block.GetTeamBtlDataW(6002), nullptr);
  SetNow("2024-05-01 10:59:59");
  EXPECT_TRUE(block.IsValid());
  EXPECT_FALSE(block.IsExpires());
  SetNow("2024-05-01 11:00:00");
  EXPECT_FALSE(block.IsValid());

  // Goes back into the hour in which the block was good, so the false below comes from joining a
  // side and not from the clock.
  SetNow("2024-05-01 10:30:00");
  TeamBtlDataI joined;
  joined._exhibition_id = 6002;
  joined._select_team_id = 2;
  block.SetTeamBtlDataI(joined);
  EXPECT_FALSE(block.IsValid()) << "outdated right after a side was joined";
  EXPECT_EQ(block.GetTeamBtlDataI(6002)->GetSelectTeamId(), 2);
  EXPECT_EQ(block._userDataIndexList.size(), 2u) << "replaced, not added";
  // An exhibition not held yet is added at the end, at index 2 after 6001 and 6002.
  joined._exhibition_id = 6003;
  block.SetTeamBtlDataI(joined);
  EXPECT_EQ(block.GetTeamBtlDataIWithIndex(2)->GetExhibitionId(), 6003);
}

TEST_F(TeamBattleBlock, ADamagedBlockKeepsTheOneHeld) {
  SetNow("2024-05-01 10:00:00");
  TeamBtlData block;
  ASSERT_TRUE(Read(block, &TeamBtlData::SetResponseData, Wire()).ok());
  // In order: no "w", no "i", an empty record between two bars, exhibition 6001 twice, and a world
  // line cut short. A missing key is a fault, whereas an empty text is a list without records.
  const std::vector<Dict> bad = {
      Dict{{"i", ""}},
      Dict{{"w", ""}},
      Dict{{"i", "1\t6001\t1\t2\t10\t0\t1||1\t6002\t0\t0\t0\t0\t1"}, {"w", ""}},
      Dict{{"i", "1\t6001\t1\t2\t10\t0\t1|1\t6001\t0\t0\t0\t0\t1"}, {"w", ""}},
      Dict{{"i", ""}, {"w", "1\t6001\t3"}},
  };
  for (const Dict& wire : bad) {
    EXPECT_FALSE(Read(block, &TeamBtlData::SetResponseData, wire).ok());
    // Both lists are checked because a bad "i" may come with a good, empty "w". Taking over one
    // before the other has been read would lose the records held.
    EXPECT_NE(block.GetTeamBtlDataI(6001), nullptr);
    EXPECT_NE(block.GetTeamBtlDataW(6001), nullptr);
  }
  TeamBtlData empty;
  ASSERT_TRUE(Read(empty, &TeamBtlData::SetResponseData, Dict{{"i", ""}, {"w", ""}}).ok());
  EXPECT_EQ(empty.GetTeamBtlDataIWithIndex(0), nullptr);
  // Validity follows the time of the read and not the content, so a block without records is
  // valid.
  EXPECT_TRUE(empty.IsValid());

  // In the data cache: a damaged delivery keeps the block held; a missing one is an empty,
  // outdated block.
  using GameLib::UserDataManager;
  UserDataManager::SetBuilder(UserDataManager::DataType::TEAM_BATTLE, &TeamBtlData::Build);
  auto cache = UserDataManager::GetInstance();
  ASSERT_TRUE(cache->ApplyUdres(Value(Dict{{"5", Wire()}})));
  // The cache reports success although the block could not be read, so the fault shows only in
  // what it holds afterwards.
  ASSERT_TRUE(cache->ApplyUdres(Value(Dict{{"5", bad[0]}})));
  const auto held = cache->Get<TeamBtlData>(UserDataManager::DataType::TEAM_BATTLE);
  ASSERT_NE(held, nullptr);
  EXPECT_NE(held->GetTeamBtlDataI(6001), nullptr);
  // A text in place of the Dict counts as no delivery and not as a damaged one, so here the
  // records held are given up.
  ASSERT_TRUE(cache->ApplyUdres(Value(Dict{{"5", "not a record"}})));
  const auto none = cache->Get<TeamBtlData>(UserDataManager::DataType::TEAM_BATTLE);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->GetTeamBtlDataIWithIndex(0), nullptr);
  // The empty block read above is valid, but this one was never filled and counts as expired.
  EXPECT_TRUE(none->IsExpires());
}

}  // namespace

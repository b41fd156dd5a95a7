// League and division master rows, the user's division and played-match records in both
// forms, and the linking pass between them.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/league/division/DivisionMasterData.h"
#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataI.h"
#include "data/league/division/League2DivisionDataM.h"
#include "data/league/division/League2Linking.h"
#include "data/league/division/League2RewardDataM.h"
#include "data/league/masters/LeagueMasterTables.h"
#include "data/user/UserData.h"
#include "tests/data/league/LeagueTestSupport.h"

namespace {

using GameLib::LeagueMasterTables;
using leaguetest::LeagueTest;
using leaguetest::Read;
using leaguetest::Table;

// Adds nothing to LeagueTest; it only groups the tests that need no linked master rows.
class Divisions : public LeagueTest {};

TEST_F(Divisions, LeagueTimesAreRewrittenToTheStandardForm) {
  struct Case {
    Value time;  // null: the key is absent
    std::string expected;
    // True unless a case says otherwise, so only the refused times spell it out.
    bool read = true;  // false: the time fails the row and is kept as written
  };
  // Separators may be dashes, slashes or missing altogether, and a one-digit month or hour is
  // padded. Impossible times are refused: 29 February exists in 2016 but not in 2015, second 60
  // and year 0 do not exist. Empty text counts as no time and gives the default, like a missing
  // key.
  for (const Case& c :
       {Case{Value(), "0001-01-01 00:00:00"}, Case{Value("20160101000000"), "2016-01-01 00:00:00"},
        Case{Value("2016-03-04 05:06:07"), "2016-03-04 05:06:07"},
        Case{Value("2016/03/04 05:06:07"), "2016-03-04 05:06:07"},
        Case{Value("2016-3-04 5:06:07"), "2016-03-04 05:06:07"},
        Case{Value("2016-02-29 23:59:59"), "2016-02-29 23:59:59"},
        Case{Value("2015-02-29 23:59:59"), "2015-02-29 23:59:59", false},
        Case{Value("2016-03-04 05:06:60"), "2016-03-04 05:06:60", false},
        Case{Value("2016-03-04T05:06:07"), "2016-03-04T05:06:07", false},
        Case{Value("0000-01-01 00:00:00"), "0000-01-01 00:00:00", false},
        Case{Value(""), "0001-01-01 00:00:00"}}) {
    Dict row{{"league_id", "7"}, {"event_flg", 1}, {"scout_url", "s"}};
    // A null case leaves the key out of the row instead of storing a null.
    if (!c.time.IsNull()) row.Set("start_time", c.time);
    League2DataM league;
    EXPECT_EQ(Read(league, &League2DataM::SetData_fromMetaObj, row).ok(), c.read)
        << c.time.ToText();
    EXPECT_EQ(league._start_time, c.expected) << c.time.ToText();
    EXPECT_EQ(league._end_result_time, "0001-01-01 00:00:00");
    // Checked for the refused rows too: a bad time makes the read report failure, but the other
    // columns are still taken. The id arrives as text and becomes a number.
    EXPECT_EQ(league._league_id, 7);
    EXPECT_TRUE(league.IsEvent());
    EXPECT_TRUE(league.IsScoutLeague());
  }
  League2DataM league;
  // The other time columns are checked in the same way, and an id that is no number fails the row.
  EXPECT_FALSE(Read(league, &League2DataM::SetData_fromMetaObj, Dict{{"end_time", "soon"}}).ok());
  EXPECT_FALSE(Read(league, &League2DataM::SetData_fromMetaObj, Dict{{"league_id", "x"}}).ok());
}

TEST_F(Divisions, ADivisionRowAnswersFromTheLinkedRecordOnly) {
  League2DivisionDataM division;
  ASSERT_TRUE(Read(division, &League2DivisionDataM::SetData_fromMetaObj,
                   Dict{{"league_id", 2},
                        {"division_id", 3},
                        {"max_games", 5},
                        {"unlock_start_time", "20240102030400"},
                        {"unlock_type", 3},
                        {"unlock_val", 2}})
                  .ok());
  EXPECT_EQ(division.ToString(), "2-3");
  // One less than "max_games". The same 4 is the number of played matches from which IsLastGame
  // answers yes below.
  EXPECT_EQ(division.GetGameNum(), 4);
  // The compact time 20240102030400 is shortened for display: no year, no seconds, and no leading
  // zeros in month and day.
  EXPECT_EQ(division.GetUnlockStartTimeStr(), "1/2 03:04");
  EXPECT_EQ(division.GetUnlockType(), 3);
  EXPECT_EQ(division.GetUnlockVal(), 2);
  // Progress lives in the user's record, not in the master row. Without a linked record these
  // questions answer no, and IsPlaying does so even when pre-playing is to be counted.
  EXPECT_FALSE(division.IsLastGame());
  EXPECT_FALSE(division.IsDivisionClear());
  EXPECT_FALSE(division.IsPlaying(true));
  EXPECT_FALSE(division.IsEvent()) << "no parent league";

  auto record = std::make_shared<League2DivisionDataI>();
  division.SetDivisionDataI(record);
  // With 4 matches played out of 5 the next one is the last. A count beyond that stays true as
  // well, so the test is "at least" and not "equal".
  for (const auto& [played, last] :
       std::vector<std::pair<int32_t, bool>>{{0, false}, {3, false}, {4, true}, {5, true}}) {
    // Written to the record after linking. The division reads through the link on each question
    // and keeps no copy of the count.
    record->_now_division_cnt = played;
    EXPECT_EQ(division.IsLastGame(), last) << played;
  }
  record->_clear_flg = 1;
  EXPECT_TRUE(division.IsDivisionClear());
  // The argument says whether pre-playing counts as playing. No match is linked here, so that flag
  // alone makes the difference.
  record->SetPrePlaying(true);
  EXPECT_TRUE(division.IsPlaying(true));
  EXPECT_FALSE(division.IsPlaying(false)) << "pre-playing with no matches";

  // A copy for another user's division drops its link; the shared row keeps the record.
  const auto copy = division.Clone();
  // The clone starts with the same link, and clearing it must not touch the row it was made from,
  // which other screens share.
  copy->ClearILink();
  EXPECT_EQ(copy->GetDivisionDataI(), nullptr);
  EXPECT_EQ(division.GetDivisionDataI(), record);
  // A record that is gone is no longer reached.
  record.reset();
  // The division does not keep the record alive. Whoever reads the user data has to own it, and a
  // lost record acts like one that was never linked.
  EXPECT_EQ(division.GetDivisionDataI(), nullptr);
  EXPECT_FALSE(division.IsDivisionClear());
}

TEST_F(Divisions, DivisionRecordsInBothForms) {
  League2DivisionDataI record;
  // Sixteen tab-separated fields. The second to fourth are league type, league id and division id,
  // which ToString joins as "0-101-3"; the fifth is the match count.
  ASSERT_TRUE(Read(record, &League2DivisionDataI::SetData_fromString,
                   std::string_view("1\t0\t101\t3\t2\t6\t9\t2\t4\t30\t18\t8\t4\t1\t1\t1"))
                  .ok());
  // The text form does not supply the user; the current user's id is filled in.
  EXPECT_EQ(record._user_id, UserData::GetUserId());
  EXPECT_EQ(record.ToString(), "0-101-3");
  EXPECT_EQ(record._now_division_cnt, 2);
  EXPECT_EQ(record._now_win_point, 6);
  EXPECT_EQ(record._championship_num, 1);
  EXPECT_TRUE(record.IsClear());
  EXPECT_TRUE(record.IsUnlock());
  EXPECT_FALSE(record.IsExhibition());
  EXPECT_EQ(record.GetDivisionCnt(), 0) << "counts linked matches, not the server's count";
  record.AddDivisionPlayDataIList(std::make_shared<League2DivisionPlayDataI>());
  EXPECT_EQ(record.GetDivisionCnt(), 1);
  // One linked match is enough to count as playing, without the pre-playing flag.
  EXPECT_TRUE(record.IsPlaying(false));
  record.ClearDivisionPlayDataIList();
  EXPECT_EQ(record.GetDivisionCnt(), 0);
  // Clearing the list of matches also resets the server's count, which was 2. Code that still
  // needs that number has to read it first.
  EXPECT_EQ(record._now_division_cnt, 0);

  // Fifteen fields instead of sixteen, a field that is no number, and no text at all.
  for (std::string_view bad :
       {std::string_view("1\t0\t101\t3\t2\t6\t9\t2\t4\t30\t18\t8\t4\t1\t1"),
        std::string_view("1\t0\t101\t3\t2\t6\t9\t2\t4\t30\t18\t8\t4\t1\tx\t1"),
        std::string_view("")}) {
    League2DivisionDataI damaged;
    // A marker to detect partial writes. In the second text the league id 101 stands before the
    // bad field, so finding 55 afterwards shows that nothing is stored until the whole text has
    // been read.
    damaged._league_id = 55;
    EXPECT_FALSE(Read(damaged, &League2DivisionDataI::SetData_fromString, bad).ok()) << bad;
    EXPECT_EQ(damaged._league_id, 55) << "the record as it was";
  }

  League2DivisionDataI from_dict;
  ASSERT_TRUE(Read(from_dict, &League2DivisionDataI::SetData_fromMetaObj,
                   Dict{{"user_id", 9}, {"league_type", 1}, {"league_id", "4"}, {"unlock_flg", 1}})
                  .ok());
  // The dictionary form does name its user, and that id is used in place of the current user's.
  EXPECT_EQ(from_dict._user_id, 9);
  // League type 1 is an exhibition; the text record above had type 0 and was not.
  EXPECT_TRUE(from_dict.IsExhibition());
  EXPECT_TRUE(from_dict.IsUnlock());
  EXPECT_FALSE(from_dict.IsClear());
  EXPECT_FALSE(
      Read(from_dict, &League2DivisionDataI::SetData_fromMetaObj, Dict{{"total_win", "many"}})
          .ok());
}

TEST_F(Divisions, PlayedMatchesAndTheirResults) {
  // Results 0 and 1 are a loss and a win, 3 and 4 the same by penalty kicks. 2 sets none of the
  // four answers, and -1 means no result yet, so "not won" must not be taken for "lost".
  struct Case {
    int32_t result;
    bool win, lose, pk, none;
  };
  for (const Case& c : {Case{-1, false, false, false, true}, Case{0, false, true, false, false},
                        Case{1, true, false, false, false}, Case{2, false, false, false, false},
                        Case{3, false, true, true, false}, Case{4, true, false, true, false}}) {
    League2DivisionPlayDataI play;
    // The view points into a temporary string that lasts until this Read call has finished, which
    // is long enough for the fields to be taken from it.
    ASSERT_TRUE(Read(play, &League2DivisionPlayDataI::SetData_fromString,
                     std::string_view("1\t0001020305\t" + std::to_string(c.result) + "\t2-1\t3"))
                    .ok());
    EXPECT_EQ(play.IsWinResult(), c.win) << c.result;
    EXPECT_EQ(play.IsLoseResult(), c.lose) << c.result;
    EXPECT_EQ(play.IsPKResult(), c.pk) << c.result;
    EXPECT_EQ(play.IsNoneResult(), c.none) << c.result;
    // The ten-digit match id is cut into six, two and two digits: "0001020305" is league 102,
    // division 3, match 5.
    EXPECT_EQ(play.GetLeagueId(), 102);
    EXPECT_EQ(play.GetDivisionId(), 3);
    EXPECT_EQ(play.GetdivisionCnt(), 5);
    EXPECT_EQ(play._result_score_str, "2-1");
    EXPECT_EQ(play._win_point_get, 3);
  }
  League2DivisionPlayDataI play;
  EXPECT_TRUE(play.IsNoneResult()) << "made with no result";
  ASSERT_TRUE(Read(play, &League2DivisionPlayDataI::SetData_fromMetaObj,
                   Dict{{"league_man_id", "0000070102"}, {"win_point_get", 1}})
                  .ok());
  // The dictionary has no "result" key, and that leaves the match without a result instead of
  // failing.
  EXPECT_TRUE(play.IsNoneResult());
  EXPECT_EQ(play.GetLeagueId(), 7);
  // The match id is required in the dictionary form and has to be complete: eight digits cannot be
  // cut into league, division and match.
  for (const Dict& bad : {Dict{}, Dict{{"league_man_id", "00000701"}}, Dict{{"result", "win"}}}) {
    League2DivisionPlayDataI damaged;
    EXPECT_FALSE(Read(damaged, &League2DivisionPlayDataI::SetData_fromMetaObj, bad).ok());
  }
  // Four fields where the text form has five.
  EXPECT_FALSE(Read(play, &League2DivisionPlayDataI::SetData_fromString,
                    std::string_view("1\t0000070102\t1\t2-1"))
                   .ok());
}

TEST_F(Divisions, RewardRowsAndDivisionSummaries) {
  League2RewardDataM reward;
  // A reward column holds entries split by "|", each with three numbers split by commas, so
  // "2,7,1|2,8,2" gives two rewards. A column that does not read, like "bad", only leaves its list
  // empty; the row itself still succeeds.
  ASSERT_TRUE(Read(reward, &League2RewardDataM::SetData_fromMetaObj,
                   Dict{{"league_id", 1},
                        {"reward_join", "3,0,100"},
                        {"reward_semi_auto", "2,7,1|2,8,2"},
                        {"reward_win", "bad"}})
                  .ok());
  EXPECT_EQ(reward._reward_join_list.size(), 1u);
  EXPECT_EQ(reward._reward_semi_auto_list.size(), 2u);
  EXPECT_TRUE(reward._reward_win_list.empty());
  EXPECT_TRUE(reward._reward_manual_list.empty());

  League::DivisionMasterData summary;
  ASSERT_TRUE(Read(summary, &League::DivisionMasterData::SetDivisionMasterData,
                   Dict{{"league_id", 3},
                        {"now_games", Value()},
                        {"popup_promote_title", Value()},
                        {"popup_promote_detail", "up"}})
                  .ok());
  EXPECT_EQ(summary._league_id, 3);
  // Given as null, while the division id below is missing altogether. Both end at -1, and a null
  // title likewise becomes empty text.
  EXPECT_EQ(summary._now_games, -1);
  EXPECT_EQ(summary._division_id, -1);
  EXPECT_EQ(summary._popup_promote_title, "");
  EXPECT_EQ(summary._popup_promote_detail, "up");
  EXPECT_FALSE(
      Read(summary, &League::DivisionMasterData::SetDivisionMasterData, Dict{{"division_id", "4"}})
          .ok())
      << "numbers arrive as numbers";
}

// Loads a small master for the linking pass: leagues 1 and 2, four divisions and a single reward.
// User records and matches are made in the test and joined to these rows by league and division
// id.
class Linking : public LeagueTest {
 protected:
  Linking() {
    EXPECT_TRUE(
        LeagueMasterTables::SetLeagueDataM(Table({Dict{{"league_id", 1}}, Dict{{"league_id", 2}}}))
            .ok());
    // Neither grouped by league nor sorted, so the descending order expected below has to come
    // from the linking.
    EXPECT_TRUE(LeagueMasterTables::SetLeagueDivisionDataM(
                    Table({Dict{{"league_id", 2}, {"division_id", 1}},
                           Dict{{"league_id", 1}, {"division_id", 1}},
                           Dict{{"league_id", 1}, {"division_id", 3}},
                           Dict{{"league_id", 1}, {"division_id", 2}}}))
                    .ok());
    EXPECT_TRUE(LeagueMasterTables::SetLeagueRewardDataM(
                    Table({Dict{{"league_id", 1}, {"division_id", 3}, {"reward_join", "3,0,1"}}}))
                    .ok());
  }
  // League and division id are all that the linking needs to find the row of a record.
  static std::shared_ptr<League2DivisionDataI> Record(int32_t league, int32_t division) {
    auto record = std::make_shared<League2DivisionDataI>();
    record->_league_id = league;
    record->_division_id = division;
    return record;
  }
  // Goes through the reader instead of setting fields, so the league and division used for linking
  // come from cutting the ten-digit id.
  static std::shared_ptr<League2DivisionPlayDataI> Play(const char* id) {
    auto play = std::make_shared<League2DivisionPlayDataI>();
    EXPECT_TRUE(
        Read(*play, &League2DivisionPlayDataI::SetData_fromMetaObj, Dict{{"league_man_id", id}})
            .ok());
    return play;
  }
  // Returns the shared master row itself, not a copy, so links made by the linking pass show up on
  // it. Null when no row has both ids.
  static std::shared_ptr<League2DivisionDataM> Division(int32_t league, int32_t division) {
    for (const auto& row : *LeagueMasterTables::Get<League2DivisionDataM>()) {
      if (row->_league_id == league && row->_division_id == division) return row;
    }
    return nullptr;
  }
};

TEST_F(Linking, ActiveLeaguesListTheirDivisionsHighestFirstWithRecordsAndRewards) {
  const auto league1 = LeagueMasterTables::Get<League2DataM>()->at(0);
  const auto league2 = LeagueMasterTables::Get<League2DataM>()->at(1);
  const auto record13 = Record(1, 3);
  const auto record21 = Record(2, 1);
  // The test has to hold the records itself, because the master rows do not keep them alive.
  const std::vector<std::shared_ptr<League2DivisionDataI>> records = {record13, record21};
  const auto play = Play("0000010305");
  // League 9 is not in the master and has no record, so this match has nothing to be linked to.
  const auto stray = Play("0000090101");
  League2Linking::LinkUserRecords({1, 2}, records, {play, stray});

  std::vector<int32_t> order;
  for (const auto& division : league1->GetDivisionDataMList()) {
    order.push_back(division->_division_id);
    // The link runs both ways: the league lists the division and the division knows its league.
    // The records and the reward below are checked in both directions too.
    EXPECT_EQ(division->GetLeagueDataM(), league1);
  }
  EXPECT_EQ(order, (std::vector<int32_t>{3, 2, 1}));
  EXPECT_EQ(Division(1, 3)->GetDivisionDataI(), record13);
  EXPECT_EQ(record13->GetDivisionDataM(), Division(1, 3));
  ASSERT_NE(Division(1, 3)->GetLeagueRewardData(), nullptr);
  EXPECT_EQ(Division(1, 3)->GetLeagueRewardData()->GetLeagueDivisionDataM(), Division(1, 3));
  // Division 2 has neither a record nor a reward row. It is still listed, so callers have to
  // expect null from both.
  EXPECT_EQ(Division(1, 2)->GetDivisionDataI(), nullptr);
  EXPECT_EQ(Division(1, 2)->GetLeagueRewardData(), nullptr);
  // Match id 0000010305 names league 1, division 3, and so lands on that record; the stray one
  // stays unlinked and is no error.
  EXPECT_EQ(record13->GetDivisionCnt(), 1);
  EXPECT_EQ(play->GetDivisionUserData(), record13);
  EXPECT_EQ(stray->GetDivisionUserData(), nullptr);
  EXPECT_EQ(league2->GetDivisionDataMList().size(), 1u);

  // The next answer lists only league 2: league 1's rows keep no record of the last one.
  const auto record21_next = Record(2, 1);
  // The first record of division 1-3 is still held by this test, so a link left over from the
  // first call would show up below.
  League2Linking::LinkUserRecords({2}, {Record(1, 3), record21_next}, {});
  EXPECT_TRUE(league1->GetDivisionDataMList().empty());
  EXPECT_EQ(Division(1, 3)->GetDivisionDataI(), nullptr);
  EXPECT_EQ(Division(2, 1)->GetDivisionDataI(), record21_next);
  // An inactive league loses its list of divisions and their records, but a division can still
  // find its league, since that link comes from the master and not from the user's answer.
  EXPECT_EQ(Division(1, 3)->GetLeagueDataM(), league1) << "master links stay";

  League2Linking::DropUserRecordLinks();
  EXPECT_EQ(Division(2, 1)->GetDivisionDataI(), nullptr);
  // Only the way from the master row to the record is cut. The record itself can still reach its
  // division.
  EXPECT_EQ(record21_next->GetDivisionDataM(), Division(2, 1));
}

}  // namespace

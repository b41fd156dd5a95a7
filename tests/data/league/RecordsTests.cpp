// Score-attack records, the started-match record, owner summaries and match options.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/league/records/League2GameData.h"
#include "data/league/records/League2GameOpDataI.h"
#include "data/league/records/League2UserInfoData.h"
#include "data/league/records/ScoreAttackUserData.h"
#include "data/user/UserData.h"
#include "tests/data/league/LeagueTestSupport.h"

namespace {

using leaguetest::LeagueTest;
using leaguetest::Read;

// Feeds wire-form data to the league record types and checks what their getters and fields then
// answer. Dict rows go through SetData_fromMetaObj, tab-separated lines through SetData_fromString
// and "AJ[...]" texts through SetData_fromStr, and Read hands back the status that the checks
// test. The cases share no records, but they lean on the fixture for the log and on UserData for
// the own user id. Where a bad read follows a good one on the same object, the order matters,
// since the checks after it may look at what the good read left.
class Records : public LeagueTest {};

TEST_F(Records, ScoreAttackHolderFindsStagesAndTheTotal) {
  const auto holder = ScoreAttackUserDataICls::Create();
  // The record of stage -1 carries the total, so row "d" supplies the 4000000000. Points of this
  // size do not fit a signed 32-bit number, and a number may come as an integer or as a text.
  ASSERT_TRUE(Read(*holder, &ScoreAttackUserDataICls::SetData_fromMetaObj,
                   Dict{{"a", Dict{{"stage", 1}, {"now_point", 10}}},
                        {"b", Dict{{"stage", 2}, {"max_point", "3000000000"}, {"now_point", 20}}},
                        {"c", Dict{{"stage", 2}, {"now_point", 21}}},
                        {"d", Dict{{"stage", -1}, {"now_point", "4000000000"}}}})
                  .ok());
  ASSERT_NE(holder->GetScoreAttackUserDataI(2), nullptr);
  // Rows "b" and "c" both have stage 2; the lookup answers with "b", so 20 and not 21.
  EXPECT_EQ(holder->GetScoreAttackUserDataI(2)->GetNowPoint(), 20) << "the first of a stage";
  EXPECT_EQ(holder->GetScoreAttackUserDataI(2)->GetMaxPoint(), 3000000000);
  EXPECT_EQ(holder->GetTotalPoint(), 4000000000);
  EXPECT_EQ(holder->GetScoreAttackUserDataI(1)->GetTotalPoint(), 4000000000)
      << "a record answers with its holder's total";
  EXPECT_EQ(holder->GetScoreAttackUserDataI(3), nullptr);

  const auto no_total = ScoreAttackUserDataICls::Create();
  ASSERT_TRUE(Read(*no_total, &ScoreAttackUserDataICls::SetData_fromMetaObj,
                   Dict{{"a", Dict{{"stage", 1}}}})
                  .ok());
  // Without a row of stage -1 the total is 0, not an error.
  EXPECT_EQ(no_total->GetTotalPoint(), 0);
  EXPECT_EQ(ScoreAttackUserDataI().GetTotalPoint(), 0) << "a record of no holder";
  // Row "a" would read well alone, but "b" is no Dict and fails the read as a whole. The list
  // keeps the one record of the earlier read.
  EXPECT_FALSE(Read(*no_total, &ScoreAttackUserDataICls::SetData_fromMetaObj,
                    Dict{{"a", Dict{{"stage", 4}}}, {"b", "not a record"}})
                   .ok());
  EXPECT_EQ(no_total->_data_list.size(), 1u) << "nothing of a failed read is added";
}

TEST_F(Records, ScoreAttackCompactLines) {
  ScoreAttackUserDataI record;
  // Position decides the meaning: second the ranking id, third the stage, then the max and now
  // points, the best-record flag and, in eighth place, the create time. The line carries no user
  // id, so the record takes the one UserData answers.
  ASSERT_TRUE(Read(record, &ScoreAttackUserDataI::SetData_fromString,
                   "1\t8\t-1\t5000000000\t4999999999\t1\t2024-05-01 10:00:00\t2024-04-01 09:00:00")
                  .ok());
  EXPECT_EQ(record._ranking_id, 8);
  EXPECT_EQ(record.GetStage(), -1);
  EXPECT_EQ(record.GetMaxPoint(), 5000000000);
  EXPECT_EQ(record.GetNowPoint(), 4999999999);
  EXPECT_TRUE(record.IsBestRecord());
  EXPECT_EQ(record._create_time, "2024-04-01 09:00:00");
  EXPECT_EQ(record._user_id, UserData::GetUserId());
  // Seven fields are one too few. The line offers stage 2 and the record must still say -1, so
  // fields may not be stored while the line is still being checked.
  EXPECT_FALSE(Read(record, &ScoreAttackUserDataI::SetData_fromString, "1\t8\t2\t5\t4\t1\tt").ok());
  EXPECT_EQ(record.GetStage(), -1) << "the record as it was";
}

TEST_F(Records, StartedMatchRecord) {
  League2GameData game;
  // State 3 is the second half and play mode 2, sent here as a text, is the skip mode. An event id
  // sent as an empty Value reads as 0 instead of failing the record.
  ASSERT_TRUE(Read(game, &League2GameData::SetData_fromMetaObj,
                   Dict{{"state", 3},
                        {"play_mode", "2"},
                        {"league_man_id", "0001020305"},
                        {"select_formation_id", 4},
                        {"reward_win", "3,0,10"},
                        {"target_team_name", "Rivals"},
                        {"event_id", Value()}})
                  .ok());
  EXPECT_EQ(game._target_uniform_color_type, 6) << "no colour sent";
  EXPECT_TRUE(game.IsSecondHalf());
  EXPECT_TRUE(game.IsSkipGamePlayMode());
  EXPECT_EQ(game._select_formation_id, 4);
  EXPECT_EQ(game._reward_win, "3,0,10");
  EXPECT_EQ(game._event_id, 0);
  League2GameData other;
  // State 2 is not the second half, and without a play mode the match is not skipped. The colour
  // sent, 3, takes the place of the 6 that a missing key gives.
  ASSERT_TRUE(Read(other, &League2GameData::SetData_fromMetaObj,
                   Dict{{"state", 2}, {"target_uniform_color_type", 3}})
                  .ok());
  EXPECT_FALSE(other.IsSecondHalf());
  EXPECT_FALSE(other.IsSkipGamePlayMode());
  EXPECT_EQ(other._target_uniform_color_type, 3);
  EXPECT_FALSE(Read(other, &League2GameData::SetData_fromMetaObj, Dict{{"state", "half"}}).ok());
}

TEST_F(Records, OwnerSummaries) {
  League2UserInfoData owner;
  ASSERT_TRUE(Read(owner, &League2UserInfoData::SetData_fromMetaObj,
                   Dict{{"owner_user_id", 5},
                        {"owner_type", 1},
                        {"owner_lv", -1},
                        {"captain_chara_id", 3001},
                        {"owner_login_time", "today"}})
                  .ok());
  EXPECT_TRUE(owner.isNpc());
  EXPECT_FALSE(owner.IsEmpty());
  EXPECT_EQ(owner.GetOwnerLvStr(), "??");
  EXPECT_EQ(owner.GetOwnerLoginTimeStr(), "today");
  EXPECT_EQ(owner.GetEventPoint(3), 0);
  // Has to be checked before the next read, which does write to the log.
  EXPECT_TRUE(Logged().empty());

  League2UserInfoData empty;
  // The captain decides whether an owner is empty: without one the read still succeeds and the
  // level still shows, but the gap is logged with the owner's id.
  ASSERT_TRUE(Read(empty, &League2UserInfoData::SetData_fromMetaObj,
                   Dict{{"owner_user_id", 8}, {"owner_lv", 12}})
                  .ok());
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_EQ(empty.GetOwnerLvStr(), "12");
  EXPECT_TRUE(LogMentions("Error:_owner_user_id=8:chara_id:_captain_chara_id"));
}

TEST_F(Records, MatchOptions) {
  League2GameOpDataI options;
  // The fourth element is itself an "AJ[...]" text, hence the escaped quotes. 1.25 has an exact
  // binary form, so the rate can be compared with EXPECT_EQ.
  ASSERT_TRUE(Read(options, &League2GameOpDataI::SetData_fromStr,
                   R"(AJ[1,"0160010000",1,"AJ[1,\"1.25\"]"])")
                  .ok());
  EXPECT_EQ(options._league_man_id, "0160010000");
  EXPECT_EQ(options._user_id, UserData::GetUserId());
  // The cast gives null both for no node and for a node of another type, so the next line checks
  // the two at once.
  const auto* team =
      dynamic_cast<const League2GameOpDataI_NodeStartTeamBtl*>(options.GetOptionNode().get());
  ASSERT_NE(team, nullptr);
  EXPECT_EQ(team->GetTeamRate(), 1.25f);

  League2GameOpDataI none;
  // An option number of 0 with an empty text is a good read that leaves no node; a caller has to
  // test the pointer.
  ASSERT_TRUE(Read(none, &League2GameOpDataI::SetData_fromStr, R"(AJ[1,"0000010101",0,""])").ok());
  EXPECT_EQ(none.GetOptionNode(), nullptr);
  EXPECT_FALSE(Read(none, &League2GameOpDataI::SetData_fromStr, R"(AJ[1,"0000010101"])").ok());
  // A fault inside the nested text fails the outer read as well: "fast" is no number.
  EXPECT_FALSE(
      Read(none, &League2GameOpDataI::SetData_fromStr, R"(AJ[1,"0160010000",1,"AJ[1,\"fast\"]"])")
          .ok());
}

}  // namespace

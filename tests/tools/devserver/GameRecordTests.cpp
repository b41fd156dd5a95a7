// The stand-in's game record follows the account: each league or exhibition result it answers
// counts into its type's all-time row and the month's, the summary names the friends the friend
// list holds and the experience left to the next owner level, and the items and skills are the
// ones the account holds now.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/tools/devserver/StandInFixture.h"
#include "tools/devserver/routes/ChallengeRoutes.h"
#include "tools/devserver/routes/DeckRoutes.h"
#include "tools/devserver/routes/FriendRoutes.h"
#include "tools/devserver/routes/GameRecordRoutes.h"

namespace {

using devserver::GameRecord;
using devserver::LeagueMatch;
using sampletest::StandInTest;

// A record row as "games win-lose-draw for:against"; "none" when the answer holds none.
std::string RowText(const Dict& answer, int32_t type, int32_t date) {
  for (const auto& [key, value] : StandInTest::Block(answer, "record_data")) {
    const Dict& row = value.AsDict();
    if (StandInTest::Field(row, "type") != std::to_string(type) ||
        StandInTest::Field(row, "date") != std::to_string(date))
      continue;
    EXPECT_EQ(StandInTest::Field(row, "user_id"), "1001");
    return StandInTest::Field(row, "game") + " " + StandInTest::Field(row, "win") + "-" +
           StandInTest::Field(row, "lose") + "-" + StandInTest::Field(row, "draw") + " " +
           StandInTest::Field(row, "point") + ":" + StandInTest::Field(row, "lost");
  }
  return "none";
}

// Held item id to its count.
std::map<std::string, std::string> Items(const Dict& answer) {
  std::map<std::string, std::string> items;
  for (const auto& [key, value] : StandInTest::Block(answer, "pos_item_data"))
    items[StandInTest::Field(value.AsDict(), "item_id")] =
        StandInTest::Field(value.AsDict(), "item_num");
  return items;
}

Dict Start(int32_t league_type) {
  return league_type == 0
             ? Dict{{"play_mode", 1},
                    {"league_type", 0},
                    {"league_id", 1},
                    {"division_id", 2},
                    {"target_id", 9201}}
             : Dict{
                   {"play_mode", 1}, {"league_type", 1}, {"exhibition_id", 1}, {"target_id", 2001}};
}

TEST_F(StandInTest, EachResultCountsIntoTheMonthAndTheAllTimeRecord) {
  GameRecord& record = *stand_in->record;
  ASSERT_EQ(GameRecord::MonthKey(now), 202701);
  const Dict before = record.Data();
  EXPECT_EQ(RowText(before, GameRecord::LEAGUE, GameRecord::ALL_TIME), "12 7-3-2 21:11");
  EXPECT_EQ(RowText(before, GameRecord::LEAGUE, 202701), "none");

  League(LeagueMatch::START_PATH, Start(0));
  League(LeagueMatch::RESULT_PATH, Dict{{"score", "2-1"}, {"result", "1"}});
  // A result that does not read counts nothing.
  League(LeagueMatch::START_PATH, Start(0));
  League(LeagueMatch::RESULT_PATH, Dict{{"score", "two-one"}});
  League(LeagueMatch::CANCEL_PATH);
  // An exhibition lost on penalties is a loss of the exhibition rows.
  League(LeagueMatch::START_PATH, Start(1));
  League(LeagueMatch::RESULT_PATH,
         Dict{{"score", "0-0"}, {"pk_result", "|0,101,511,0||1,501,111,1|"}});
  Dict after = record.Data();
  EXPECT_EQ(RowText(after, GameRecord::LEAGUE, GameRecord::ALL_TIME), "13 8-3-2 23:12");
  EXPECT_EQ(RowText(after, GameRecord::LEAGUE, 202701), "1 1-0-0 2:1");
  EXPECT_EQ(RowText(after, GameRecord::EXHIBITION, GameRecord::ALL_TIME), "3 1-2-0 3:3");
  EXPECT_EQ(RowText(after, GameRecord::EXHIBITION, 202701), "1 0-1-0 0:0");
  EXPECT_EQ(RowText(after, GameRecord::LEAGUE, 202405), "3 2-1-0 5:1") << "a past month stays";

  // A draw in the next month starts that month's row.
  now += 20 * 24 * 3600;
  League(LeagueMatch::START_PATH, Start(0));
  League(LeagueMatch::RESULT_PATH, Dict{{"score", "1-1"}, {"result", "2"}});
  after = record.Data();
  EXPECT_EQ(RowText(after, GameRecord::LEAGUE, 202702), "1 0-0-1 1:1");
  EXPECT_EQ(RowText(after, GameRecord::LEAGUE, 202701), "1 1-0-0 2:1");
  EXPECT_EQ(RowText(after, GameRecord::LEAGUE, GameRecord::ALL_TIME), "14 8-3-3 24:13");
}

TEST_F(StandInTest, TheRecordsSummaryAndHoldingsAreTheAccounts) {
  GameRecord& record = *stand_in->record;
  Dict answer = record.Data();
  const Dict& summary = Block(answer, "user_record_data");
  EXPECT_EQ(Field(summary, "now_friend"), "8") << "the friend list's eight";
  EXPECT_EQ(Field(summary, "next_exp"), "460") << "1,040 of level 6's 1,500";
  EXPECT_EQ(Field(summary, "begin_time"), "2024-01-02 03:04:05");
  std::map<std::string, std::string> items = Items(answer);
  EXPECT_EQ(items.size(), 11u);
  EXPECT_EQ(items["201"], "5");
  const Dict* notes = nullptr;
  for (const auto& [key, value] : Block(answer, "pos_item_data")) {
    if (Field(value.AsDict(), "item_id") == "201") notes = &value.AsDict();
  }
  ASSERT_TRUE(notes);
  EXPECT_EQ(Field(*notes, "item_name"), "Rank Notes");
  EXPECT_EQ(Field(*notes, "item_category"), "9");
  EXPECT_EQ(Field(*notes, "image_id"), "201");
  // The learnt skills, each once, worn; the skill items held are of learnt skills too.
  std::map<std::string, std::string> skills;
  for (const auto& [key, value] : Block(answer, "pos_skill_data"))
    skills[Field(value.AsDict(), "skill_id")] = Field(value.AsDict(), "use_flg");
  EXPECT_EQ(skills, (std::map<std::string, std::string>{
                        {"5001", "1"}, {"5002", "1"}, {"5003", "1"}, {"5021", "1"}}));

  // A challenge's Rank Notes and a match's earnings show at once.
  stand_in->challenges->ReceiveAll();
  League(LeagueMatch::START_PATH, Start(0));
  League(LeagueMatch::RESULT_PATH, Dict{{"score", "3-0"}, {"result", "1"}});
  answer = record.Data();
  items = Items(answer);
  EXPECT_EQ(items["201"], "8");
  ASSERT_EQ(Account().OwnerLevelNow(), 5);
  EXPECT_GT(Account().OwnerExp(), 1040);
  EXPECT_EQ(Field(Block(answer, "user_record_data"), "next_exp"),
            std::to_string(1500 - Account().OwnerExp()))
      << "the match's owner experience";
}

// The friend scene names the limit the owner's level gives, as the result screens count it.
TEST_F(StandInTest, TheFriendDataNamesTheLimitOfTheOwnersLevel) {
  devserver::Friends& friends = *stand_in->friends;
  EXPECT_EQ(Field(friends.Data(), "friend_max"), "35") << "30 and the levels' 0, 1, 1, 1 and 2";
  ASSERT_TRUE(Account().Earn(0, 0, 460, ""));
  ASSERT_EQ(Account().OwnerLevelNow(), 6);
  EXPECT_EQ(Field(friends.Data(), "friend_max"), "36");
}

}  // namespace

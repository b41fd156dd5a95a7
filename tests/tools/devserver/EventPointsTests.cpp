// A match of the event league pays the event's points: its event rewards' point items, more for
// a win; the result carries them in the event entry the result scene shows, every threshold
// passed sends its reward to the present box once, and the account's new total is what the
// league select's event list, its reward progress, the next login and the event ranking read.
// A match of a league of no event earns none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/devserver/StandInFixture.h"
#include "tools/devserver/league/EventPoints.h"
#include "tools/devserver/routes/EventRankingRoutes.h"
#include "tools/devserver/routes/PresentRoutes.h"

namespace {

using devserver::EventPoints;
using devserver::LeagueMatch;
using sampletest::StandInTest;

// The Bronze Cup of the sample's event league (event 12), or division 2 of the sample league.
Dict Start(int32_t league_id, int32_t division_id) {
  return Dict{{"play_mode", 1},
              {"league_type", 0},
              {"league_id", league_id},
              {"division_id", division_id},
              {"target_id", 9201}};
}

Dict Report(const char* score) {
  return Dict{{"result", "0"}, {"score", score}, {"shoot_info", "|101,1,1|"}, {"fan", "|101,2|"}};
}

class EventLeagueTest : public StandInTest {
 protected:
  // Plays one match and answers the result scene's data.
  Dict Play(int32_t league_id, int32_t division_id, const char* score) {
    EXPECT_EQ(Field(League(LeagueMatch::START_PATH, Start(league_id, division_id)), "res_code"),
              "0");
    const Dict handed = League(LeagueMatch::RESULT_PATH, Report(score));
    EXPECT_EQ(Field(handed, "res_code"), "0") << Field(handed, "err_message");
    return League(LeagueMatch::RESULT_DATA_PATH);
  }
  int64_t Points() { return stand_in->event_points->Find(12)->points; }
  std::string Udres(const Dict& answer) { return Field(Block(answer, "udres"), "9"); }
  std::vector<std::string> PresentMessages() {
    std::vector<std::string> messages;
    const Dict box = stand_in->presents->Box();
    for (const auto& [key, present] : Block(box, "present_list"))
      messages.push_back(Field(present.AsDict(), "message"));
    return messages;
  }
};

TEST_F(EventLeagueTest, AWinInTheEventLeagueAddsItsPointsWhereTheEventIsShown) {
  const Dict shown = Play(2, 1, "2-1");
  const Dict& result = Block(shown, "league_result_data");
  EXPECT_EQ(Field(result, "reward_event_join"), "2,1201,100");
  EXPECT_EQ(Field(result, "reward_event_win"), "2,1201,200");
  EXPECT_EQ(Field(result, "reward_event_special"), "3,12,1,1,300,300,300,0")
      << "the event point entry the result scene's event window shows";
  EXPECT_EQ(Field(result, "reward_event_point"), "300");
  EXPECT_TRUE(Block(shown, "event_point_reward_data_ary").empty()) << "1,550 reaches no reward";
  EXPECT_EQ(Points(), 1550);
  EXPECT_EQ(Account().ItemCount("1201"), 0) << "points are no held item";
  EXPECT_EQ(Udres(shown), "0\t12,1550,342,1201,-1");

  const Dict select = League(LeagueMatch::LEAGUE_DATA_PATH);
  EXPECT_EQ(Udres(select), "0\t12,1550,342,1201,-1") << "the event top's points";
  EXPECT_EQ(Field(Block(select, "event_reward_data_i_ary"), "0"), "AJ[0,12,2]")
      << "still working towards the 2,000 points' reward";
  const Dict ranking = stand_in->event_ranking->Answer(Dict{{"event_id", 12}});
  EXPECT_EQ(Field(Block(ranking, "my_data"), "point"), "1550");
  EXPECT_EQ(Field(Block(ranking, "my_data"), "ranking_no"), "342");

  // A loss pays the join points only; a match of a league of no event none.
  Play(2, 1, "0-1");
  EXPECT_EQ(Points(), 1650);
  const Dict plain = Play(1, 2, "3-0");
  EXPECT_EQ(Field(Block(plain, "league_result_data"), "reward_event_join"), "");
  EXPECT_EQ(Field(Block(plain, "league_result_data"), "reward_event_special"), "");
  EXPECT_EQ(Points(), 1650);
}

TEST_F(EventLeagueTest, EachThresholdPassedSendsItsRewardOnce) {
  const size_t presents_before = PresentMessages().size();
  Play(2, 3, "1-0");  // The Gold Cup: 200 and 400.
  const Dict crossing = Play(2, 3, "1-0");
  EXPECT_EQ(Points(), 2450);
  const Dict& reached = Block(crossing, "event_point_reward_data_ary");
  ASSERT_EQ(reached.size(), 1u);
  EXPECT_EQ(Field(Block(reached, "0"), "reward_id"), "2");
  EXPECT_EQ(Field(Block(reached, "0"), "point"), "2000");
  EXPECT_EQ(Field(Block(reached, "0"), "item_data"), "2,201,3");
  std::vector<std::string> messages = PresentMessages();
  ASSERT_EQ(messages.size(), presents_before + 1);
  EXPECT_EQ(messages.front(), "Star Cup: reward for 2,000 points");
  EXPECT_EQ(Field(Block(League(LeagueMatch::LEAGUE_DATA_PATH), "event_reward_data_i_ary"), "0"),
            "AJ[0,12,3]")
      << "on to the 5,000 points' reward";

  const Dict after = Play(2, 3, "1-0");
  EXPECT_TRUE(Block(after, "event_point_reward_data_ary").empty()) << "reward 2 is not given again";
  EXPECT_EQ(PresentMessages().size(), presents_before + 1);

  // Points passing two thresholds at once reach both, in order; past the last none is left.
  const auto gain = stand_in->event_points->Add(12, 8000);
  ASSERT_TRUE(gain);
  ASSERT_EQ(gain->reached.size(), 2u) << "3,050 to 11,050";
  EXPECT_EQ(gain->reached[0].reward_id, 3);
  EXPECT_EQ(gain->reached[1].reward_id, 4);
  EXPECT_TRUE(stand_in->event_points->Add(12, 5000)->reached.empty());
  EXPECT_EQ(Field(stand_in->event_points->Progress(), "0"), "AJ[0,12,5]");
}

TEST(EventPointsRecords, TheEventListReadsAsTheClientReadsIt) {
  // Entries are '|'-separated in the list's second field; entries that do not read are left out.
  const auto entries = EventPoints::ReadList("0\t12,1250,342,1201,-1|13,x,5|14,900,7");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries.at(12).points, 1250);
  EXPECT_EQ(entries.at(12).point_item_id, 1201);
  EXPECT_EQ(entries.at(14).rank, 7);
  EXPECT_EQ(entries.at(14).point_item_id, -1);
  EXPECT_TRUE(EventPoints::ReadList("").empty());

  const struct {
    const char* rewards;
    int64_t points;
    const char* rest;
  } shares[] = {
      {"2,1201,100", 100, ""},
      {"2,1201,100|3,0,50|2,1201,20", 120, "3,0,50"},
      {"2,201,100", 0, "2,201,100"},
      {"", 0, ""},
  };
  for (const auto& share : shares) {
    const devserver::PointShare read = devserver::SharePointItems(share.rewards, 1201);
    EXPECT_EQ(read.points, share.points) << share.rewards;
    EXPECT_EQ(read.rest, share.rest) << share.rewards;
  }
}

}  // namespace

// The stand-in's reading of a reported match: the verdict follows the score and the kicks, the
// win points and earnings follow the verdict, the MVP the goals and fans; a report that does not
// read is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/record/Json.h"
#include "tools/devserver/league/MatchResult.h"

namespace {

using devserver::MatchVerdict;

// Feeds hand-written match reports and player lines to the devserver's match reading and compares
// verdicts, points, earnings and texts with worked values. A report goes through ReadMatchReport
// first, and what it yields goes to Verdict together with the result the client reported. The
// earnings and MVP tests skip the reading and build their rules and player lines directly. The
// tests share no state, so they can run in any order.
TEST(MatchResult, TheVerdictFollowsTheScoreAndTheShootOut) {
  struct Case {
    const char* score;
    const char* kicks;  // nullptr: no shoot-out field
    std::optional<int64_t> reported;
    MatchVerdict verdict;
    const char* shoot_out;
  };
  // In the kick text the first number of an entry is the side (0 own, 1 opponent) and the last is
  // 1 for a goal. In the third case side 0 scores 1 and 1, side 1 scores 1 and 0, which gives
  // "2-1".
  const Case cases[] = {
      {"2-1", nullptr, 0, MatchVerdict::WIN, ""},
      {"0-1", nullptr, 1, MatchVerdict::LOSE, ""},
      // Own kick scored twice, the opponent's once: won on penalties whatever the client said.
      {"1-1", "|0,101,511,1||1,501,111,1||0,102,511,1||1,502,111,0|", 3, MatchVerdict::PK_WIN,
       "2-1"},
      {"0-0", "|0,101,511,0||1,501,111,1|", std::nullopt, MatchVerdict::PK_LOSE, "0-1"},
      // Level kicks (or none): the client's own shoot-out verdict, else a draw.
      {"0-0", "", 4, MatchVerdict::PK_WIN, ""},
      {"2-2", nullptr, std::nullopt, MatchVerdict::DRAW, ""},
  };
  for (const Case& c : cases) {
    Dict fields{{"score", c.score}};
    // Leaves the field out altogether for nullptr, whereas "" is sent as an empty field; both have
    // to read and give no shoot-out pair.
    if (c.kicks) fields.Set("pk_result", c.kicks);
    std::string error;
    const auto report = devserver::ReadMatchReport(fields, &error);
    // Has to be an ASSERT: the lines below dereference the report, which is empty after a refusal.
    ASSERT_TRUE(report) << c.score << ": " << error;
    EXPECT_EQ(devserver::Verdict(*report, c.reported), c.verdict) << c.score;
    const std::string shoot_out = report->shoot_out
                                      ? std::to_string(report->shoot_out->first) + "-" +
                                            std::to_string(report->shoot_out->second)
                                      : "";
    EXPECT_EQ(shoot_out, c.shoot_out) << c.score;
  }
}

// The last three reports carry a readable score, so their refusal can only come from the list
// field: a goal entry with a word in it, a field_flg entry of one number, a kick of three numbers
// instead of four.
TEST(MatchResult, AReportThatDoesNotReadIsRefused) {
  const Dict bad[] = {
      Dict{},
      Dict{{"score", "2"}},
      Dict{{"score", "a-1"}},
      Dict{{"score", "-1-0"}},
      Dict{{"score", "1-0"}, {"shoot_info", "|101,x,1|"}},
      Dict{{"score", "1-0"}, {"field_flg", "|101|"}},
      Dict{{"score", "1-1"}, {"pk_result", "|0,101,511|"}},
  };
  for (const Dict& fields : bad) {
    // Declared inside the loop so that a message left by an earlier report cannot satisfy the
    // check for a later one.
    std::string error;
    EXPECT_FALSE(devserver::ReadMatchReport(fields, &error)) << Json::Write(Value(fields));
    EXPECT_FALSE(error.empty());
  }
  // A number sent as a number reads as its text does.
  std::string error;
  const auto report = devserver::ReadMatchReport(Dict{{"score", "3-0"},
                                                      {"shoot_info", "|101,4,2||102,1,1|"},
                                                      {"fan", "|101,9|"},
                                                      {"field_flg", "|101,3||103,0|"}},
                                                 &error);
  ASSERT_TRUE(report) << error;
  EXPECT_EQ(report->goals.at(101), 2);
  EXPECT_EQ(report->fans.at(101), 9);
  // A zero entry is kept, not dropped: at() would throw if 103 were missing from the map.
  EXPECT_EQ(report->halves.at(103), 0);
}

TEST(MatchResult, PointsAndEarningsFollowTheVerdictAndTheDaysFirstWin) {
  const Dict division{{"point_win", 3},
                      {"point_draw", 1},
                      {"point_lose", 0},
                      {"reward_g_base", "200"},
                      {"reward_fan_base", 20},
                      {"reward_owner_exp_base", 40},
                      {"reward_chara_exp_base", 60}};
  // The base rewards mix text ("200") and numbers (20); both forms have to read.
  const auto rules = devserver::RulesOf(&division, nullptr);
  struct Case {
    MatchVerdict verdict;
    bool first_win;
    int32_t points;
    std::vector<int64_t> gold;
    int64_t owner_exp;
  };
  // A penalty win earns the gold of a win but only the one point of a draw. A loss halves gold
  // (200 to 100) and owner experience (40 to 20) yet leaves the third gold part at 20; the day's
  // first win doubles all of them.
  const Case cases[] = {
      {MatchVerdict::WIN, false, 3, {200, 0, 20}, 40},
      {MatchVerdict::WIN, true, 3, {400, 0, 40}, 80},
      {MatchVerdict::PK_WIN, false, 1, {200, 0, 20}, 40},
      {MatchVerdict::PK_LOSE, false, 0, {100, 0, 20}, 20},
      {MatchVerdict::LOSE, false, 0, {100, 0, 20}, 20},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(devserver::WinPoints(rules, c.verdict), c.points);
    const auto earnings = devserver::EarningsOf(rules, c.verdict, c.first_win, 2);
    EXPECT_EQ(earnings.gold, c.gold) << static_cast<int>(c.verdict) << c.first_win;
    EXPECT_EQ(earnings.owner_exp, c.owner_exp);
    EXPECT_EQ(devserver::PartsText(earnings.gold), devserver::PartsText(c.gold));
  }
}

TEST(MatchResult, TheMvpScoredMostThenWonTheFansRentalsAside) {
  using devserver::PlayerLine;
  const auto line = [](int32_t man, int32_t goals, int32_t fans, bool rental = false) {
    PlayerLine p;
    p.man_id = man;
    p.goals = goals;
    p.fans = fans;
    p.is_rental = rental;
    return p;
  };
  // The result is an index into the list, not a man_id: 601 has the most goals but is a rental, so
  // 102 at index 1 wins with two.
  EXPECT_EQ(devserver::PickMvp({line(101, 1, 5), line(102, 2, 1), line(601, 3, 9, true)}), 1u);
  EXPECT_EQ(devserver::PickMvp({line(101, 1, 5), line(102, 1, 6)}), 1u);
  EXPECT_EQ(devserver::PickMvp({line(101, 0, 0), line(102, 0, 0)}), 0u) << "the first in order";
  EXPECT_FALSE(devserver::PickMvp({line(601, 3, 9, true)}));

  // Fields not set here keep their PlayerLine defaults, and the expected text relies on them: the
  // rental's fifth value, max_lv, is 1 without being assigned.
  std::vector<PlayerLine> players{line(101, 2, 5), line(601, 0, 1, true)};
  players[0].owner_id = 1001;
  players[0].chara_id = 3001;
  players[0].max_lv = 50;
  players[0].is_mvp = true;
  players[0].before_exp = 5000;
  players[0].after_exp = 5120;
  players[1].owner_id = 2001;
  players[1].chara_id = 3002;
  EXPECT_EQ(
      devserver::CharaInfoText(players),
      R"({"n":{"0":"1001-101,3001,0,0,50,0,1,0,5000,5120,2","1":"2001-601,3002,0,0,1,1,0,0,0,0,0"}})");
  // The unary plus turns the captureless lambda into a plain function pointer.
  EXPECT_EQ(devserver::PlayerList(
                players, +[](const PlayerLine& p) -> int64_t { return p.goals; }),
            "101,2")
      << "rentals and zeros left out";
}

}  // namespace

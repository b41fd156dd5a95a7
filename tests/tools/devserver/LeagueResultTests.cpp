// The stand-in's league results follow the match the client reports and the account it is
// played by: the start spends the division's action points and announces the opponent the
// matching answer named; the result pays the division's earnings (twice for the day's first
// win) and rewards into the account, grows the players who played with the MVP's double share,
// fills the rental points and counts the match in the division's series; the result scene's
// answer and the league select's records show the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "engine/io/Log.h"
#include "foundation/common/CommonJson.h"
#include "tests/tools/devserver/StandInFixture.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/routes/PresentRoutes.h"

namespace {

using devserver::LeagueMatch;
using sampletest::StandInTest;

// The sample deck's starters (the rental player of user 2001 in the last place) and bench.
constexpr int32_t kStarters[] = {101, 102, 103, 105, 108, 111, 106, 109, 112, 115};
constexpr int32_t kRental = 601;
constexpr int32_t kBench[] = {104, 110, 107};

// A start request's deck: the own cards, the rental player in the last starter place unless
// `rental` is off, the bench, and the four bench places left empty.
std::string DeckJson(bool rental = true) {
  std::string nodes;
  const auto add = [&nodes](int32_t man, int32_t owner, int32_t kind) {
    nodes += std::string(nodes.empty() ? "" : ",") + R"({"deck_index":0,"user_id":1001,)" +
             R"("chara_man_id":)" + std::to_string(man) + R"(,"owner_user_id":)" +
             std::to_string(owner) + R"(,"owner_id_type":)" + std::to_string(kind) + "}";
  };
  for (int32_t man : kStarters) add(man, 1001, 0);
  if (rental)
    add(kRental, 2001, 1);
  else
    add(114, 1001, 0);
  for (int32_t man : kBench) add(man, 1001, 0);
  for (int i = 0; i < 4; ++i) add(-1, 1001, 0);
  return R"({"deck_id":1,"node_list":[)" + nodes + "]}";
}

// The start request of division 2 of the sample league against the matching answer's opponent,
// the deck holding the sample rental player.
Dict DivisionStart() {
  return Dict{{"play_mode", 1},
              {"league_type", 0},
              {"league_id", 1},
              {"division_id", 2},
              {"target_id", 9201},
              {"captain_man_id", 101},
              {"deck_data_json", DeckJson()}};
}

// The starters and the rental player on the pitch for both halves, card 101 scoring twice.
Dict Report(const char* score, int32_t result) {
  std::string halves;
  for (int32_t man : kStarters) halves += "|" + std::to_string(man) + ",3|";
  halves += "|" + std::to_string(kRental) + ",3|";
  return Dict{{"result", std::to_string(result)},
              {"score", score},
              {"shoot_info", "|101,3,2||102,1,0|"},
              {"fan", "|101,8||102,3|"},
              {"field_flg", halves}};
}

// The first `count` fields of a card record.
std::string Head(const std::string& record, size_t count) {
  std::vector<std::string> fields = devserver::Split(record, ',');
  fields.resize(std::min(fields.size(), count));
  return devserver::Join(fields, ',');
}

std::vector<std::string> Nodes(const Dict& result) {
  const auto info = CommonJson::JsonData2DictionaryEx(StandInTest::Field(
      StandInTest::Block(result, "league_result_data"), "result_chara_info_str"));
  std::vector<std::string> nodes;
  for (const auto& [key, node] : info ? StandInTest::Block(*info, "n") : Dict())
    nodes.push_back(node.ToText());
  return nodes;
}

TEST_F(StandInTest, ALeagueResultPaysTheDivisionsEarningsIntoTheAccount) {
  const Dict start = League(LeagueMatch::START_PATH, DivisionStart());
  EXPECT_EQ(Field(start, "res_code"), "0");
  EXPECT_EQ(Account().ActionPoints(), 96) << "division 2 costs 3";
  EXPECT_EQ(Field(Block(start, "league_game_data"), "league_man_id"), "0000010202")
      << "the series' second game";
  EXPECT_EQ(Field(Block(start, "league_game_data"), "target_team_name"), "Rival Town");
  // The user's side is the deck's: its starters and bench in their places, each card as the
  // account holds it (101: rarity 5, level 30, her condition back to 65 by the clock, shoot 790
  // of her heroine's 320, the growth of rarities 2 to 5, 300 trained, the summer kit's 5, 5
  // ex-status and 20 from the board), the captain flagged, the rental the lender's offer.
  const Dict& side = Block(start, devserver::kOwnCards);
  ASSERT_EQ(side.size(), 14u) << "eleven starters and the bench's three";
  EXPECT_EQ(Head(Field(Block(side, "0"), "n"), 15),
            "1001,101,3001,1,5,30,5000,1,2,65,790,352,450,550,910");
  EXPECT_EQ(Head(Field(Block(side, "1"), "n"), 4), "1001,102,3002,0") << "not the captain";
  EXPECT_EQ(Head(Field(Block(side, "10"), "n"), 2), "2001,601");
  EXPECT_EQ(Head(Field(Block(side, "11"), "n"), 2), "1001,104");

  // The report's numbers come as texts: read without a complaint.
  std::vector<std::string> errors;
  const int hook = engine::AddLogHook([&errors](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  const Dict handed = League(LeagueMatch::RESULT_PATH, Report("2-1", 1));
  engine::RemoveLogHook(hook);
  EXPECT_TRUE(errors.empty()) << errors.front();
  ASSERT_EQ(Field(handed, "res_code"), "0") << Field(handed, "err_message");
  const Dict& game = Block(handed, "league_game_result_data");
  EXPECT_EQ(Field(game, "score"), "2-1");
  EXPECT_EQ(Field(game, "chara_mvp"), "101,1");
  EXPECT_EQ(Field(game, "chara_level_up"), "101,1|102,1|103,1|108,1|111,1|106,1")
      << "5,000 and 240 or 120 reach level 31 (5,100); 108, 111 and 106 their next";
  EXPECT_EQ(Field(game, "owner_level_up"), "0");
  EXPECT_EQ(Field(Block(Block(handed, "friend_data"), "0"), "user_name"), "Mika")
      << "the lender rented";
  EXPECT_TRUE(Block(handed, "user_chara").Contains("1")) << "card 101 grew";

  const Dict shown = League(LeagueMatch::RESULT_DATA_PATH);
  const Dict& result = Block(shown, "league_result_data");
  EXPECT_EQ(Field(result, "result"), "1");
  EXPECT_EQ(Field(result, "score"), "2-1");
  EXPECT_EQ(Field(result, "target_name"), "Rival Town");
  EXPECT_EQ(Field(result, "target_lv"), "18");
  EXPECT_EQ(Field(result, "day_first_win_flg"), "1");
  // Sales 200 twice, 10 a goal twice; the join (200) and win (400) rewards' gold.
  EXPECT_EQ(Field(result, "reward_gold"), "400,0,40");
  EXPECT_EQ(Field(result, "user_gold_str"), "12500,13540");
  EXPECT_EQ(Account().Gold(), 13540);
  EXPECT_EQ(Account().Hearts(), 1551) << "the win reward's heart";
  EXPECT_EQ(Account().OwnerExp(), 1120);
  const auto etc = CommonJson::JsonData2DictionaryEx(Field(result, "result_etc_data_json_str"));
  ASSERT_TRUE(etc);
  EXPECT_EQ(Field(*etc, "before_lv"), "5");
  EXPECT_EQ(Field(*etc, "after_lv"), "5");
  EXPECT_EQ(Field(*etc, "after_exp"), "1120");
  EXPECT_EQ(Field(Block(shown, "my_user_info_data"), "owner_lv"), "5");
  EXPECT_EQ(Field(Block(shown, "target_user_info_data"), "owner_name"), "Coach Rival");
  EXPECT_EQ(Field(Block(shown, "rental_owner_data"), "owner_name"), "Mika");

  const std::vector<std::string> nodes = Nodes(shown);
  ASSERT_EQ(nodes.size(), 11u) << "ten own players and the rental";
  EXPECT_EQ(nodes[0], "1001-101,3001,1,2,50,0,1,0,5000,5240,2") << "the MVP's double share";
  EXPECT_EQ(nodes[3], "1001-105,3005,0,0,20,0,0,0,1190,1310,0");
  EXPECT_EQ(nodes[10], "2001-601,3002,0,0,70,1,0,0,5000,5120,0");
  const auto card = Cards().Card(101, now);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->exp, 5240);
  EXPECT_EQ(card->level, 31);

  // Ten rental points fill the first reward (50) from 40: its cake is given.
  const Dict& points = Block(shown, "rental_point_data");
  EXPECT_EQ(Field(points, "before_rental_point"), "40");
  EXPECT_EQ(Field(points, "after_rental_point"), "50");
  EXPECT_EQ(Account().ItemCount("13"), 10);
  EXPECT_EQ(Account().ItemCount("101"), 4);

  const Dict& division = Block(shown, "division_data_i");
  EXPECT_EQ(Field(division, "now_win_point"), "6");
  EXPECT_EQ(Field(division, "now_division_cnt"), "2");
  const Dict select = League(LeagueMatch::LEAGUE_DATA_PATH);
  EXPECT_EQ(Field(select, "game_first_win_flg"), "0") << "the day's first win is taken";
  EXPECT_EQ(Block(select, "league_division_play_data_i_ary").size(), 2u);

  // The next win the same day pays the plain earnings; the next series game follows.
  const Dict again = League(LeagueMatch::START_PATH, DivisionStart());
  EXPECT_EQ(Field(Block(again, "league_game_data"), "league_man_id"), "0000010203");
  EXPECT_EQ(Head(Field(Block(Block(again, devserver::kOwnCards), "0"), "n"), 8),
            "1001,101,3001,1,5,31,5240,1")
      << "the next match plays the grown card";
  League(LeagueMatch::RESULT_PATH, Report("1-0", 1));
  EXPECT_EQ(
      Field(Block(League(LeagueMatch::RESULT_DATA_PATH), "league_result_data"), "reward_gold"),
      "200,0,10");
}

TEST_F(StandInTest, AnExhibitionLostOnPenaltiesLeavesTheLeagueAsItWas) {
  const Dict start =
      League(LeagueMatch::START_PATH,
             Dict{{"play_mode", 1}, {"league_type", 1}, {"exhibition_id", 1}, {"target_id", 2001}});
  EXPECT_EQ(Field(Block(start, "league_game_data"), "league_man_id"), "0100010101");
  EXPECT_EQ(Account().ActionPoints(), 97);
  // A start that sends no deck plays the kept deck 1.
  const Dict& side = Block(start, devserver::kOwnCards);
  ASSERT_EQ(side.size(), 14u);
  EXPECT_EQ(Head(Field(Block(side, "0"), "n"), 4), "1001,101,3001,1") << "its captain";
  EXPECT_EQ(Head(Field(Block(side, "10"), "n"), 2), "1001,114") << "its keeper";
  EXPECT_EQ(Head(Field(Block(side, "13"), "n"), 2), "1001,107");
  Dict report = Report("0-0", 1);
  report.Set("pk_result", "|0,101,511,0||1,501,111,1||0,102,511,1||1,502,111,1|");
  League(LeagueMatch::RESULT_PATH, report);

  const Dict shown = League(LeagueMatch::RESULT_DATA_PATH);
  const Dict& result = Block(shown, "league_result_data");
  EXPECT_EQ(Field(result, "result"), "3") << "lost on penalties";
  EXPECT_EQ(Field(result, "pk_score"), "1-2");
  EXPECT_EQ(Field(result, "reward_win"), "");
  EXPECT_EQ(Field(result, "day_first_win_flg"), "0");
  EXPECT_EQ(Field(result, "target_name"), "Rival Town");
  EXPECT_EQ(Field(Block(shown, "target_user_info_data"), "owner_name"), "Rival Owner");
  EXPECT_EQ(Field(Block(shown, "division_data_i"), "league_type"), "1");
  EXPECT_FALSE(shown.Contains("rental_owner_data")) << "no rental player";
  // Half of the exhibition's 150, and its join reward of 100.
  EXPECT_EQ(Account().Gold(), 12500 + 75 + 100);
  const Dict select = League(LeagueMatch::LEAGUE_DATA_PATH);
  EXPECT_EQ(Block(select, "league_division_play_data_i_ary").size(), 1u);
  EXPECT_EQ(Field(select, "game_first_win_flg"), "1");
}

TEST_F(StandInTest, WhatCannotBePlayedOrReadIsRefusedAndChangesNothing) {
  EXPECT_EQ(Field(League(LeagueMatch::RESULT_DATA_PATH), "res_code"),
            std::to_string(LeagueMatch::NO_MATCH_CODE))
      << "no match has ended";
  // A deck the account cannot field: an empty starter place, a card it does not hold.
  for (const auto& [what, from, to] :
       {std::tuple{"an empty starter", R"("chara_man_id":105,)", R"("chara_man_id":-1,)"},
        std::tuple{"a card not held", R"("chara_man_id":105,)", R"("chara_man_id":999,)"}}) {
    Dict start = DivisionStart();
    std::string deck = DeckJson();
    deck.replace(deck.find(from), std::string_view(from).size(), to);
    start.Set("deck_data_json", deck);
    EXPECT_EQ(Field(League(LeagueMatch::START_PATH, start), "res_code"),
              std::to_string(LeagueMatch::BAD_LINEUP_CODE))
        << what;
    EXPECT_EQ(Account().ActionPoints(), 99) << what << " costs nothing";
  }
  ASSERT_TRUE(Account().SpendActionPoints(97));
  EXPECT_EQ(Field(League(LeagueMatch::START_PATH, DivisionStart()), "res_code"),
            std::to_string(LeagueMatch::SHORT_ACT_CODE));
  EXPECT_EQ(Account().ActionPoints(), 2);
  // The points come back one every five minutes.
  now += 300;
  EXPECT_EQ(Account().ActionPoints(), 3);
  EXPECT_EQ(Field(League(LeagueMatch::START_PATH, DivisionStart()), "res_code"), "0");

  EXPECT_EQ(Field(League(LeagueMatch::RESULT_PATH, Dict{{"score", "two-one"}}), "res_code"),
            std::to_string(LeagueMatch::BAD_RESULT_CODE));
  EXPECT_EQ(Account().Gold(), 12500);
  EXPECT_EQ(Field(League(LeagueMatch::CONTINUE_PATH), "res_code"), "0") << "the match goes on";
  // A match skipped with a ticket is decided by the teams: the user's is the stronger. Without
  // a ticket the skip is refused.
  now += 900;
  Dict skip = DivisionStart();
  skip.Set("play_mode", LeagueMatch::SKIP_PLAY_MODE);
  ASSERT_TRUE(Account().SpendItem("6", 3)) << "the sample's three tickets";
  EXPECT_EQ(Field(League(LeagueMatch::START_PATH, skip), "res_code"),
            std::to_string(LeagueMatch::SHORT_TICKET_CODE));
  ASSERT_TRUE(Account().Give("2,6,1"));
  League(LeagueMatch::START_PATH, skip);
  EXPECT_EQ(Account().ItemCount(LeagueMatch::SKIP_TICKET_ITEM), 0);
  League(LeagueMatch::RESULT_PATH);
  EXPECT_EQ(Field(Block(League(LeagueMatch::RESULT_DATA_PATH), "league_result_data"), "score"),
            "1-0");
}

TEST_F(StandInTest, AChampionshipsHeroineWaitsInThePresentBox) {
  // Division 2's series: one win of five played; four more reach its promotion points.
  const size_t presents_before = Block(stand_in->presents->Box(), "present_list").size();
  Dict handed;
  for (int game = 2; game <= 5; ++game) {
    ASSERT_EQ(Field(League(LeagueMatch::START_PATH, DivisionStart()), "res_code"), "0");
    handed = League(LeagueMatch::RESULT_PATH, Report("1-0", 1));
    ASSERT_EQ(Field(handed, "res_code"), "0")
        << "game " << game << ": " << Field(handed, "err_message");
  }
  EXPECT_EQ(Field(Block(handed, "league_game_result_data"), "reward_championship"),
            "1,30010102,1,3|5,0,20");
  const Dict box = stand_in->presents->Box();
  ASSERT_EQ(Block(box, "present_list").size(), presents_before + 1);
  const Dict& newest = Block(Block(box, "present_list"), "0");
  EXPECT_EQ(Field(newest, "object_id"), "30010102");
  EXPECT_EQ(Field(newest, "message"), LeagueMatch::MATCH_REWARD_MESSAGE);
}

}  // namespace

// The stand-in's draws, exchanges and treatments change the one account: a scout takes its
// price and gives its heroines (new cards or rank points), a medal exchange takes the medals and
// gives the goods, a treatment heals for hearts or action points; what the account cannot pay or
// the masters do not offer is refused and changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "foundation/common/CommonJson.h"
#include "tests/tools/devserver/StandInFixture.h"
#include "tools/devserver/FieldText.h"
#include "tools/devserver/routes/BingoRoutes.h"
#include "tools/devserver/routes/ChallengeRoutes.h"
#include "tools/devserver/routes/ClubRoutes.h"
#include "tools/devserver/routes/ConditionRoutes.h"
#include "tools/devserver/routes/DeckRoutes.h"
#include "tools/devserver/routes/ExchangeRoutes.h"
#include "tools/devserver/routes/PresentRoutes.h"
#include "tools/devserver/routes/ScoutRoutes.h"
#include "tools/devserver/routes/TrainingRoutes.h"
#include "tools/devserver/routes/TreatmentRoutes.h"
#include "tools/devserver/routes/VoteRoutes.h"

namespace {

using devserver::ScoutDraws;
using sampletest::StandInTest;

// The heroine entries of a draw's result: "<heroine>:<card>:<new>" each.
std::string Drawn(const Dict& answer) {
  const auto entries = Common::ConvertJsonDataToList(
      StandInTest::Field(StandInTest::Block(answer, "scout_result_data"), "get_data_str"));
  std::string drawn;
  for (const Dict& entry : entries.value_or(std::vector<Dict>{})) {
    if (!drawn.empty()) drawn += " ";
    drawn += StandInTest::Field(entry, "id") + ":" + StandInTest::Field(entry, "man_id") + ":" +
             StandInTest::Field(entry, "new");
  }
  return drawn;
}

TEST_F(StandInTest, AScoutTakesItsPriceAndGivesItsHeroines) {
  ScoutDraws& scouts = *stand_in->scouts;
  // The Star Scout's single draw: 300 hearts; the first heroine drawn is Aoi, whom the account
  // holds, so her card takes rank points.
  Dict answer = scouts.Scout(Dict{{"scout_id", 1011}, {"try_num", 1}, {"is_free", 0}});
  ASSERT_EQ(Field(answer, "res_code"), "0") << Field(answer, "err_message");
  EXPECT_EQ(Account().Hearts(), 1250);
  EXPECT_EQ(Field(Block(answer, "virtual_currancy_data"), "free"), "950");
  EXPECT_EQ(Drawn(answer), "3001:101:0");
  EXPECT_EQ(Cards().Card(101, now)->rarity, 5) << "4,850 and 100 of 5,000";
  EXPECT_EQ(Block(answer, "draw_chara_data").size(), ScoutDraws::PRODUCTION_ENTRIES);
  EXPECT_EQ(Field(Block(Block(answer, "draw_chara_data"), "0"), "is_get"), "1");

  // The daily discount once a day, at 150; the next heroine is new to the account.
  answer = scouts.Scout(Dict{{"scout_id", 1011}, {"try_num", 1}, {"is_discount", 1}});
  EXPECT_EQ(Account().Hearts(), 1100);
  EXPECT_EQ(Drawn(answer), "3008:104:1");
  EXPECT_TRUE(Block(answer, "chara_data").Contains("4"));
  EXPECT_EQ(Cards().Card(104, now)->chara_id, 3008);
  EXPECT_EQ(Field(scouts.Scout(Dict{{"scout_id", 1011}, {"is_discount", 1}}), "res_code"),
            std::to_string(ScoutDraws::NO_SCOUT_CODE));
  now += 24 * 3600;
  EXPECT_EQ(Field(scouts.Scout(Dict{{"scout_id", 1011}, {"is_discount", 1}}), "res_code"), "0");
  EXPECT_EQ(Account().Hearts(), 950);
  // The scout list counts the set's draws and names the day's discount used.
  std::string error;
  const auto canned = devserver::ReadCannedAnswer(folder / "world", ScoutDraws::LIST_ANSWER,
                                                  passwords.response, &error);
  ASSERT_TRUE(canned) << error;
  const std::vector<std::string> lines =
      devserver::Split(Field(scouts.ScoutList(*canned), "response_str"), '\n');
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_TRUE(lines[1].starts_with("101$6$1\r")) << lines[1] << ": three draws more";
  EXPECT_TRUE(lines[6].starts_with("1\r1\r2027-01-16 ")) << lines[6];

  // Too few hearts for ten, no rental points for the friend scout, an unknown scout.
  for (const Dict& fields :
       {Dict{{"scout_id", 1012}, {"try_num", 1}}, Dict{{"scout_id", 4101}, {"try_num", 1}},
        Dict{{"scout_id", 9}, {"try_num", 1}}}) {
    EXPECT_NE(Field(scouts.Scout(fields), "res_code"), "0") << Json::Write(Value(fields));
    EXPECT_EQ(Account().Hearts(), 950);
  }
  // The gold box at 500; a box draw names its set.
  answer = scouts.BoxScout(Dict{{"scout_id", 12001}, {"try_num", 1}, {"item_id", 1}});
  EXPECT_EQ(Field(answer, "res_code"), "0");
  EXPECT_EQ(Account().Hearts(), 450);
  EXPECT_EQ(Field(Block(answer, "scout_result_data"), "scout_id"), "12001");

  // The kept cards go into the next login.
  Dict login;
  Cards().PatchLogin(login);
  EXPECT_EQ(Block(login, "chara_data").size(), 6u) << "three, and three drawn new";
}

TEST_F(StandInTest, TheScoutLogListsEveryDrawNewestFirstWithinWhatItKeeps) {
  ScoutDraws& scouts = *stand_in->scouts;
  std::string error;
  auto canned = devserver::ReadCannedAnswer(folder / "world", ScoutDraws::LOG_ANSWER,
                                            passwords.response, &error);
  ASSERT_TRUE(canned) << error;
  const auto actions = [&](const Dict& log) {
    const auto lines = devserver::Split(Field(scouts.ScoutLog(log), "response_data"), '\n');
    EXPECT_EQ(lines.size(), 3u);
    return lines.size() == 3 ? devserver::Split(lines[1], '\t') : std::vector<std::string>{};
  };
  EXPECT_EQ(actions(*canned).size(), 3u) << "the canned history";
  ASSERT_EQ(Field(scouts.Scout(Dict{{"scout_id", 1011}, {"try_num", 1}}), "res_code"), "0");
  now += 60;
  ASSERT_EQ(
      Field(scouts.BoxScout(Dict{{"scout_id", 12001}, {"try_num", 1}, {"item_id", 1}}), "res_code"),
      "0");
  // A draw refused for its price is not logged.
  EXPECT_NE(Field(scouts.Scout(Dict{{"scout_id", 1012}, {"try_num", 1}}), "res_code"), "0");
  std::vector<std::string> listed = actions(*canned);
  ASSERT_EQ(listed.size(), 5u);
  EXPECT_TRUE(listed[0].starts_with("12001\r")) << listed[0];
  EXPECT_TRUE(listed[0].ends_with("\r2027-01-15 08:01:00")) << listed[0];
  EXPECT_EQ(devserver::Split(listed[1], '\r'),
            (std::vector<std::string>{"1011", "Star Scout", "1,3001,5", "2027-01-15 08:00:00"}));
  EXPECT_TRUE(listed[2].starts_with("1203\rKickoff Scout\r")) << "then the canned history";
  // No more than the log keeps.
  canned->Set("response_data", "1\n1203\rKickoff Scout\r1,3003,3\r2025-05-01 09:40:12\n2");
  listed = actions(*canned);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_TRUE(listed[1].starts_with("1011\r"));
}

TEST_F(StandInTest, AConditionRecoveryFillsTheConditionForAHeartAMinuteLeft) {
  devserver::ConditionRecovery& recovery = *stand_in->condition;
  EXPECT_EQ(Field(recovery.Data(), "account_item_num"), "1550") << "the hearts held";
  // A match spends the players' condition; the clock gives a point back a minute.
  League(devserver::LeagueMatch::START_PATH,
         Dict{{"play_mode", 1}, {"league_type", 1}, {"exhibition_id", 1}, {"target_id", 2001}});
  League(devserver::LeagueMatch::RESULT_PATH, Dict{{"score", "1-0"}, {"result", "1"}});
  now += 90;
  const int32_t condition = Cards().Card(101, now)->condition;
  ASSERT_LT(condition, devserver::CharaStore::CONDITION_CLOCK_TOP - 1);
  // The next point is 30 seconds away, the rest a minute each: a heart a started minute.
  const int64_t hearts = devserver::CharaStore::CONDITION_CLOCK_TOP - condition;
  const int64_t held = Account().Hearts();
  EXPECT_EQ(Cards().SecondsToFullCondition(101, now), 30 + 60 * (hearts - 1));
  const Dict answer = recovery.Recover(Dict{{"man_id", 101}, {"use_item_num", hearts}});
  ASSERT_EQ(Field(answer, "res_code"), "0") << Field(answer, "err_message");
  EXPECT_EQ(Account().Hearts(), held - hearts);
  EXPECT_EQ(Field(answer, "account_item_num"), std::to_string(held - hearts));
  EXPECT_TRUE(Block(answer, "cara_data_list").Contains("1"));
  EXPECT_EQ(Cards().Card(101, now)->condition, devserver::CharaStore::CONDITION_CLOCK_TOP);
  // Full: nothing more to pay. An unknown card, or too few hearts, change nothing.
  EXPECT_EQ(Field(recovery.Recover(Dict{{"man_id", 101}}), "res_code"), "0");
  EXPECT_EQ(Account().Hearts(), held - hearts);
  EXPECT_EQ(Field(recovery.Recover(Dict{{"man_id", 999}}), "res_code"),
            std::to_string(devserver::ConditionRecovery::NO_CARD_CODE));
  ASSERT_TRUE(Account().SpendHearts(Account().Hearts()));
  const int32_t tired = Cards().Card(102, now)->condition;
  ASSERT_LT(tired, devserver::CharaStore::CONDITION_CLOCK_TOP);
  EXPECT_EQ(Field(recovery.Recover(Dict{{"man_id", 102}}), "res_code"),
            std::to_string(devserver::ConditionRecovery::SHORT_CODE));
  EXPECT_EQ(Cards().Card(102, now)->condition, tired);
}

TEST_F(StandInTest, AMedalExchangeTakesTheMedalsAndSendsTheGoodsToThePresentBox) {
  devserver::MedalExchange& exchange = *stand_in->exchange;
  devserver::PresentBox& box = *stand_in->presents;
  EXPECT_EQ(Field(exchange.Open(), "exchange_data"), "1\t2001\n3\n2\t3002")
      << "the canned count of goods 3; Beni waits in the box";
  // Goods 3: three Cheer Cakes for five medals, five times at most (two made).
  for (int i = 0; i < 3; ++i) {
    const Dict answer = exchange.Exchange(Dict{{"period_id", 2001}, {"exchange_item_id", 3}});
    ASSERT_EQ(Field(answer, "res_code"), "0") << Field(answer, "err_message");
  }
  EXPECT_EQ(Account().ItemCount("50001"), 105);
  EXPECT_EQ(Account().ItemCount("101"), 3) << "the cakes wait in the box";
  const Dict presents = box.Box();
  EXPECT_EQ(Block(presents, "present_list").size(), 11u);
  const Dict& newest = Block(Block(presents, "present_list"), "0");
  EXPECT_EQ(Field(newest, "man_id"), "1011");
  EXPECT_EQ(Field(newest, "object_num"), "3");
  EXPECT_EQ(Field(newest, "message"), devserver::MedalExchange::PRESENT_MESSAGE);
  box.Receive(Dict{{"present_ids", "1009,1010,1011"}, {"present_type", 0}});
  EXPECT_EQ(Account().ItemCount("101"), 12);
  EXPECT_EQ(Field(exchange.Open(), "exchange_data"), "1\t2001\n3\n5\t3002");
  EXPECT_EQ(
      Field(exchange.Exchange(Dict{{"period_id", 2001}, {"exchange_item_id", 3}}), "res_code"),
      std::to_string(devserver::MedalExchange::NO_GOODS_CODE))
      << "sold out";
  // A heroine's goods wait in the box as her look; locked goods are refused.
  EXPECT_EQ(
      Field(exchange.Exchange(Dict{{"period_id", 2001}, {"exchange_item_id", 1}}), "res_code"),
      "0");
  EXPECT_EQ(Field(exchange.Open(), "exchange_data"), "1\t2001\n1\n1\r2001\n3\n5\t30020000,3002");
  EXPECT_EQ(Account().ItemCount("50001"), 75);
  EXPECT_NE(
      Field(exchange.Exchange(Dict{{"period_id", 2001}, {"exchange_item_id", 2}}), "res_code"),
      "0");
  EXPECT_EQ(Account().ItemCount("50001"), 75);
}

TEST_F(StandInTest, ATreatmentHealsForHeartsOrActionPoints) {
  devserver::Treatment& treatment = *stand_in->treatment;
  // The canned injuries' fixed dates give way to the stand-in's clock: the first ends two hours
  // after the first answer, the other as far after it as the canned dates lie apart.
  const std::string friends = Field(treatment.Data(), "injury_friend_response");
  EXPECT_NE(friends.find("2027-01-15 11:30:00,10,5,Rival Owner"), std::string::npos) << friends;
  EXPECT_NE(friends.find("2027-01-15 10:00:00,4,2,Harbor Kickers"), std::string::npos) << friends;
  EXPECT_EQ(Field(treatment.Treat(Dict{{"user_id", 1001}, {"man_id", 102}}), "is_update"), "0")
      << "not injured";
  // Two hard matches: Beni's condition falls below the border, the next match injures her.
  Cards().PlayMatch({{102, 0, 0}}, 40, true, now, nullptr);
  const auto injured = Cards().PlayMatch({{102, 0, 0}}, 40, true, now, nullptr);
  ASSERT_EQ(injured.size(), 1u);
  EXPECT_TRUE(injured[0].is_injured);
  EXPECT_EQ(Cards().InjuredCards(now), std::vector<int32_t>{102});
  EXPECT_EQ(
      Block(League(devserver::LeagueMatch::LEAGUE_DATA_PATH), "my_member_injury_man_id_ary").size(),
      1u);
  // Two hours left: two hearts.
  now += 60;
  Dict healed = treatment.Treat(Dict{{"user_id", 1001}, {"man_id", 102}});
  EXPECT_EQ(Field(healed, "is_update"), "1");
  EXPECT_EQ(Field(healed, "injury"), "0");
  EXPECT_TRUE(Block(healed, "user_chara").Contains("2"));
  EXPECT_EQ(Account().Hearts(), 1548);
  EXPECT_TRUE(Cards().InjuredCards(now).empty());

  // A friend's player: an hour counts at most, two action points, thirty rental points.
  healed = treatment.Treat(Dict{{"user_id", 2001}, {"man_id", 511}});
  EXPECT_EQ(Field(healed, "is_update"), "1");
  EXPECT_EQ(Account().ActionPoints(), 97);
  EXPECT_EQ(Account().ItemCount("13"), 30);
  EXPECT_EQ(Field(healed, "injury_friend_response").find("2001,511"), std::string::npos);
  EXPECT_EQ(Field(treatment.Data(), "injury_friend_response"),
            Field(healed, "injury_friend_response"));
  EXPECT_EQ(Field(treatment.Treat(Dict{{"user_id", 2001}, {"man_id", 511}}), "is_update"), "0");
}

TEST_F(StandInTest, AClubConstructionRunsOnTheStandInsClock) {
  devserver::Club& club = *stand_in->club;
  const int64_t compact = devserver::ToCompact(now);
  const auto facilities = [](const Dict& answer) {
    const auto fields = devserver::Split(Field(Block(answer, "udres"), "14"), '\t');
    return fields.size() > 2 ? fields[2] : std::string("<no facilities>");
  };
  // The canned construction (level 2 to 3) ends its build time, three hours, after the first
  // answer, not on its fixed date.
  const std::string building = "|2," + std::to_string(compact + 10800) + "|";
  EXPECT_EQ(facilities(club.Data()), "3,0" + building + "1,0");
  // A level-up of a facility being built, a time saving of one that is not, a facility the
  // club lacks: refused; a level-up the gold does not pay (level 4: 20,000): too short.
  EXPECT_EQ(Field(club.Extend(Dict{{"type", 1}, {"isExpand", 1}}), "res_code"), "5");
  EXPECT_EQ(Field(club.Extend(Dict{{"type", 0}, {"isExpand", 0}}), "res_code"), "5");
  EXPECT_EQ(Field(club.Extend(Dict{{"type", 3}, {"isExpand", 1}}), "res_code"), "5");
  EXPECT_EQ(Field(club.Extend(Dict{{"type", 0}, {"isExpand", 1}}), "res_code"), "4");
  EXPECT_EQ(Account().Gold(), 12500);
  // A level-up to level 2: 1,200 gold and two hours.
  Dict answer = club.Extend(Dict{{"type", 2}, {"isExpand", 1}});
  EXPECT_EQ(facilities(answer), "3,0" + building + "1," + std::to_string(compact + 7200));
  EXPECT_EQ(Account().Gold(), 11300);
  // Time saving: the next level's 30 hearts end the construction at once.
  answer = club.Extend(Dict{{"type", 1}, {"isExpand", 0}});
  EXPECT_EQ(Account().Hearts(), 1520);
  EXPECT_EQ(facilities(answer), "3,0|3,0|1," + std::to_string(compact + 7200));
  // Two hours on, the level-up has raised the level.
  now += 7200;
  EXPECT_EQ(facilities(club.Data()), "3,0|3,0|2,0");
}

// Every "clear_state" below `record`, in order.
std::string ClearStates(const Dict& record) {
  std::string states;
  for (const auto& [key, value] : record) {
    if (value.IsDict()) states += ClearStates(value.AsDict());
    if (key == "clear_state") states += value.ToText();
  }
  return states;
}

TEST_F(StandInTest, WhatABingoCardClearedIsNewsOnceAndPaidOnce) {
  devserver::Bingo& bingo = *stand_in->bingo;
  const int64_t gold = Account().Gold();
  const std::vector<std::string> items{"101", "201", "301"};
  std::vector<int64_t> held;
  for (const auto& item : items) held.push_back(Account().ItemCount(item));
  const Dict answer = bingo.Data();
  const std::string first = ClearStates(answer);
  ASSERT_NE(first.find('1'), std::string::npos) << "the sample card has news";
  // The sample's news: period 1's first card, cells 1104 (item 201), 1105 (item 301), 1106 (300
  // gold) and line 2 (item 101); its third card, cells 1305 (item 301), 1308 (1,000 gold), lines
  // 3 and 5 (500 gold each) and 4 (item 201), and its completion, the ninth cell (5 of item
  // 201); period 2's first card, cell 2101 (100 gold). The answer carries the new balance.
  const std::vector<int64_t> paid{1, 7, 2};
  EXPECT_EQ(Account().Gold(), gold + 2400);
  EXPECT_EQ(Field(answer, "res_update_item"), "1");
  EXPECT_TRUE(answer.Contains("user_data2"));
  for (size_t i = 0; i < items.size(); ++i)
    EXPECT_EQ(Account().ItemCount(items[i]), held[i] + paid[i]) << items[i];
  std::string later = first;
  std::replace(later.begin(), later.end(), '1', '2');
  EXPECT_EQ(ClearStates(bingo.Data()), later);
  EXPECT_EQ(ClearStates(bingo.Data()), later);
  EXPECT_EQ(Account().Gold(), gold + 2400) << "paid once";
  for (size_t i = 0; i < items.size(); ++i)
    EXPECT_EQ(Account().ItemCount(items[i]), held[i] + paid[i]) << items[i];
}

TEST_F(StandInTest, ATrainingRaisesTheCardWithinItsCapsAndUsesItsMenus) {
  devserver::Training& training = *stand_in->training;
  // Beni (rarity 4): shoot 280 + 90 of growth (rarities 2 to 4) + 300 of training, well below her
  // rarity's cap of 1800, as the client previews it. Two shooting drills add 24; a passing square
  // adds pass and technic, a practice match a game to her 3 league and 6 exhibition games.
  Dict answer =
      training.Train(Dict{{"man_id", 102}, {"training", "501,502,504,505"}, {"token_flg", 0}});
  ASSERT_EQ(Field(answer, "res_code"), "0") << Field(answer, "err_message");
  EXPECT_EQ(Field(answer, "training_result"), "0\t1\t0\t-1\t670,290,390,490\t24,0,10,4\t9\t1");
  EXPECT_TRUE(Block(answer, "user_chara").Contains("2"));
  EXPECT_EQ(Field(training.Data(), "training_data"), "0\t20\t503,2,100200|506,4,100500");
  // The sure success costs 300 hearts.
  answer = training.Train(Dict{{"man_id", 102}, {"training", "503"}, {"token_flg", 1}});
  EXPECT_EQ(Field(answer, "training_result"), "0\t1\t1\t-1\t694,290,400,494\t0,10,0,0\t10\t0");
  EXPECT_EQ(Account().Hearts(), 1250);
  // Used menus, a menu named twice, an unknown card: refused, nothing used.
  for (const auto& [man_id, menus] : std::vector<std::pair<int, std::string>>{
           {102, "501"}, {102, "506,506"}, {999, "506"}, {102, ""}}) {
    EXPECT_EQ(Field(training.Train(Dict{{"man_id", man_id}, {"training", menus}}), "res_code"), "2")
        << man_id << " " << menus;
  }
  EXPECT_EQ(Field(training.Data(), "training_data"), "0\t20\t506,4,100500");
}

TEST_F(StandInTest, AReachedChallengeStagePaysItsRewardOnce) {
  devserver::Challenges& challenges = *stand_in->challenges;
  // Challenge 101 counts 4 of its first stage's 3: 500 gold.
  EXPECT_EQ(Field(challenges.Receive(Dict{{"challenge_id", 101}}), "res_code"), "0");
  EXPECT_EQ(Account().Gold(), 13000);
  EXPECT_EQ(Field(challenges.Receive(Dict{{"challenge_id", 101}}), "res_code"),
            std::to_string(devserver::Challenges::NOT_REACHED_CODE))
      << "4 of the second stage's 5";
  EXPECT_EQ(Field(challenges.Receive(Dict{{"challenge_id", 203}}), "res_code"),
            std::to_string(devserver::Challenges::NOT_REACHED_CODE))
      << "out of its period";
  EXPECT_EQ(Account().Gold(), 13000);
  // The rest reached: challenge 301 (23 of 20), three Rank Notes.
  const Dict all = challenges.ReceiveAll();
  EXPECT_EQ(Block(all, "update_ids").size(), 1u);
  EXPECT_EQ(Field(Block(all, "update_ids"), "0"), "301");
  const Dict& reward = Block(Block(Block(all, "reward_data"), "0"), "0");
  EXPECT_EQ(Field(reward, "id"), "201");
  EXPECT_EQ(Field(reward, "num"), "3");
  EXPECT_EQ(Account().ItemCount("201"), 8);
  const Dict list = challenges.List();
  const Dict& records = Block(list, "user_challenge_data");
  EXPECT_EQ(Field(Block(records, "101"), "now_stage"), "2");
  EXPECT_EQ(Field(Block(records, "301"), "now_stage"), "2");
}

TEST_F(StandInTest, AReceivedPresentLeavesTheBoxAndPaysItsObject) {
  devserver::PresentBox& box = *stand_in->presents;
  EXPECT_EQ(Block(box.Box(), "present_list").size(), 8u);
  // 5,000 gold and three Cheer Cakes of the general tab; an id of the other tab stays.
  const Dict answer = box.Receive(Dict{{"present_ids", "1001,1002,1007"}, {"present_type", 0}});
  EXPECT_EQ(Block(answer, "receive_man_id").size(), 2u);
  EXPECT_EQ(Field(Block(answer, "over_man_id"), "0"), "1007");
  EXPECT_EQ(Account().Gold(), 17500);
  EXPECT_EQ(Account().ItemCount("101"), 6);
  // Beni of the scout bonus: her card takes rank points.
  const Dict heroine = box.Receive(Dict{{"present_ids", "1004"}, {"present_type", 0}});
  EXPECT_TRUE(Block(heroine, "user_chara").Contains("2"));
  EXPECT_EQ(Cards().Card(102, now)->rarity, 5);
  EXPECT_EQ(Block(box.Box(), "present_list").size(), 5u);
  EXPECT_TRUE(
      Block(box.Receive(Dict{{"present_ids", "1001"}, {"present_type", 0}}), "receive_man_id")
          .empty())
      << "received once";
  EXPECT_EQ(Account().Gold(), 17500);
}

TEST_F(StandInTest, VoteTicketsCostFanPointsAndCastTheirVotesWithinTheDaysLimit) {
  devserver::RankingVote& vote = *stand_in->vote;
  Dict data = vote.Data();
  const Dict& user = Block(data, "user_vote_data");
  EXPECT_EQ(Field(user, "fan_point"), "120") << "the account's fan points";
  EXPECT_EQ(Field(user, "today_vote_num"), "0") << "a vote of an earlier day";
  EXPECT_EQ(Field(Block(Block(user, "ticket_data"), "0"), "1"), "4");
  // A ticket is 100 fan points: two are more than 120 pay for.
  EXPECT_EQ(Field(vote.BuyTickets(Dict{{"ticket_data", "|1,2|"}}), "res_code"),
            std::to_string(devserver::RankingVote::SHORT_CODE));
  Dict bought = vote.BuyTickets(Dict{{"ticket_data", "|1,1|"}});
  ASSERT_EQ(Field(bought, "res_code"), "0") << Field(bought, "err_message");
  EXPECT_EQ(Field(bought, "fan_point"), "20");
  EXPECT_EQ(Account().FanPoints(), 20);
  EXPECT_EQ(Field(Block(Block(bought, "user_ticket_data"), "0"), "1"), "5");

  // Two tickets for Beni: three votes each; she moves to the heroines voted for.
  Dict cast = vote.Vote(Dict{{"vote_chara_data_list", "|3002,1,2|"}});
  ASSERT_EQ(Field(cast, "is_success"), "True");
  EXPECT_EQ(Field(Block(Block(cast, "vote_chara_data"), "0"), "vote_num"), "6");
  EXPECT_EQ(Field(Block(cast, "user_base_data"), "today_vote_num"), "2");
  EXPECT_EQ(Field(Block(cast, "user_base_data"), "last_vote_time"), "2027-01-15 08:00:00");
  data = vote.Data();
  EXPECT_EQ(Block(Block(data, "disp_chara_data"), "user_vote_chara").size(), 2u);
  EXPECT_EQ(Field(Block(Block(Block(data, "user_vote_data"), "ticket_data"), "0"), "1"), "3");
  // More tickets than held, a heroine not standing, a list that does not read: refused.
  for (const char* list : {"|3001,1,4|", "|3999,1,1|", "|3001,one,1|"}) {
    EXPECT_EQ(Field(vote.Vote(Dict{{"vote_chara_data_list", list}}), "is_success"), "False")
        << list;
  }
  // The day allows ten: eight more after the two; the next day starts again.
  for (int i = 0; i < 8; ++i) Account().Earn(0, 100, 0, "");
  ASSERT_EQ(Field(vote.BuyTickets(Dict{{"ticket_data", "|1,6|"}}), "res_code"), "0");
  EXPECT_EQ(Field(vote.Vote(Dict{{"vote_chara_data_list", "|3001,1,9|"}}), "is_success"), "False");
  EXPECT_EQ(Field(vote.Vote(Dict{{"vote_chara_data_list", "|3001,1,8|"}}), "is_success"), "True");
  now += 24 * 3600;
  EXPECT_EQ(Field(Block(vote.Data(), "user_vote_data"), "today_vote_num"), "0");
}

}  // namespace

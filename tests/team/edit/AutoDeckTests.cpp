// The auto edit's line-up builder on sample card sets: the sort keys of each rule, the fills
// in sorted order, by position group and by recommendation, and short candidate lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "team/edit/auto/AutoDeck.h"
#include "tests/team/edit/EditFixture.h"

namespace {

using edittest::CardSpec;
using Team::AutoDeck;
using Team::AutoDeckParam;

std::vector<AutoDeckParam> Params(const std::vector<CardSpec>& specs) {
  std::vector<AutoDeckParam> params;
  for (const CardSpec& spec : specs) params.emplace_back(*edittest::MakeCard(spec));
  return params;
}

std::vector<int32_t> SortedIds(int32_t edit_id, const std::vector<CardSpec>& specs) {
  auto params = Params(specs);
  AutoDeck::SortCandidates(edit_id, params);
  std::vector<int32_t> ids;
  for (const auto& p : params) ids.push_back(p.MAN_ID);
  return ids;
}

TEST(AutoDeckSortTest, EachRuleSortsByItsKeysInOrder) {
  struct Case {
    const char* what;
    int32_t edit_id;
    std::vector<CardSpec> cards;
    std::vector<int32_t> order;
  };
  const std::vector<Case> cases = {
      {"shoot, then rarity, level, heroine id",
       3,
       {{.man_id = 1, .shoot = 850, .rarity = 9},
        {.man_id = 2, .shoot = 900, .lv = 5, .rarity = 3, .chara_id = 20},
        {.man_id = 3, .shoot = 900, .lv = 5, .rarity = 3, .chara_id = 10},
        {.man_id = 4, .shoot = 900, .lv = 9, .rarity = 3},
        {.man_id = 5, .shoot = 900, .rarity = 4}},
       {5, 4, 3, 2, 1}},
      {"favour first, then the parameter sum",
       2,
       {{.man_id = 1, .shoot = 990, .favorite = 0},
        {.man_id = 2, .shoot = 10, .favorite = 2},
        {.man_id = 3, .shoot = 20, .favorite = 2},
        {.man_id = 4, .shoot = 5, .favorite = 1}},
       {3, 2, 4, 1}},
      {"level alone first, parameters play no part",
       7,
       {{.man_id = 1, .shoot = 999, .lv = 3},
        {.man_id = 2, .lv = 7, .rarity = 1},
        {.man_id = 3, .lv = 7, .rarity = 2},
        {.man_id = 4, .lv = 7, .rarity = 2, .chara_id = 1}},
       {4, 3, 2, 1}},
      {"recommend's general order: the sum",
       1,
       {{.man_id = 1, .shoot = 100, .pass = 100}, {.man_id = 2, .technic = 300}},
       {2, 1}},
      {"rarity, then level",
       8,
       {{.man_id = 1, .lv = 50, .rarity = 1},
        {.man_id = 2, .lv = 2, .rarity = 5},
        {.man_id = 3, .lv = 3, .rarity = 5}},
       {3, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SortedIds(c.edit_id, c.cards), c.order);
  }
}

// Cards 1..n whose value of one parameter falls with the id (card 1 best).
std::vector<AutoDeckParam> Ladder(int32_t count, int32_t parameter) {
  std::vector<CardSpec> specs;
  for (int32_t id = 1; id <= count; ++id) {
    CardSpec spec{.man_id = id};
    const int32_t value = 1000 - id;
    if (parameter == 0) spec.shoot = value;
    if (parameter == 1) spec.dribble = value;
    if (parameter == 3) spec.technic = value;
    specs.push_back(spec);
  }
  return Params(specs);
}

TEST(AutoDeckFillTest, GroupRulesFillTheirLinesInTheirOrder) {
  const auto formation = edittest::MakeFormation(1, edittest::k442);
  // Dribble on 4-4-2: the four midfield slots (2-5) take the four best, the defence (6-9)
  // the next four, the forwards (0-1) the next two, the keeper the 11th, the bench 12-14.
  auto dribblers = Ladder(16, 1);
  AutoDeck::SortCandidates(4, dribblers);
  EXPECT_EQ(AutoDeck::MakeLineup(4, dribblers, formation.get(), {}),
            (AutoDeck::Lineup{9, 10, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14}));
  // Technic: defence first, then midfield, forwards, keeper.
  auto technicians = Ladder(14, 3);
  AutoDeck::SortCandidates(6, technicians);
  EXPECT_EQ(AutoDeck::MakeLineup(6, technicians, formation.get(), {}),
            (AutoDeck::Lineup{9, 10, 5, 6, 7, 8, 1, 2, 3, 4, 11, 12, 13, 14}));
  // Shoot fills in sorted order, whatever the formation.
  auto shooters = Ladder(14, 0);
  AutoDeck::SortCandidates(3, shooters);
  EXPECT_EQ(AutoDeck::MakeLineup(3, shooters, formation.get(), {}),
            (AutoDeck::Lineup{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

TEST(AutoDeckFillTest, FewerCandidatesFillWhatTheyCanAndNoCardTwice) {
  const auto formation = edittest::MakeFormation(1, edittest::k442);
  for (int32_t edit_id = 1; edit_id <= 8; ++edit_id) {
    SCOPED_TRACE(edit_id);
    auto cards = Ladder(5, 1);
    AutoDeck::SortCandidates(edit_id, cards);
    // The recommend rankings may name the same cards several times.
    const AutoDeck::Rankings rankings(10, std::vector<int32_t>{1, 2, 3});
    const AutoDeck::Lineup line = AutoDeck::MakeLineup(edit_id, cards, formation.get(), rankings);
    std::multiset<int32_t> placed(line.begin(), line.end());
    EXPECT_EQ(placed.count(-1), 9u);
    for (int32_t id = 1; id <= 5; ++id) EXPECT_EQ(placed.count(id), 1u) << id;
  }
}

TEST(AutoDeckFillTest, RecommendFillsTheKeeperFirstThenTheCentres) {
  const auto formation = edittest::MakeFormation(1, edittest::k343);
  // Card 1 heads the keeper and the centre-forward rankings: the keeper slot takes it and
  // the centre forward the next of its ranking. Positions without a ranking, the empty
  // bench rankings and cards in no ranking fall back on the general (sum) order.
  AutoDeck::Rankings rankings(10);
  rankings[9] = {1, 2};
  rankings[1] = {1, 3, 4};
  rankings[4] = {5, 6};  // CMF slots 4 and 5
  rankings[7] = {6, 7};  // CDF slot 8 takes 7 (6 is placed), the CDF bench place nothing
  std::vector<CardSpec> specs;
  for (int32_t id = 1; id <= 20; ++id) specs.push_back({.man_id = id, .shoot = 2000 - id});
  auto cards = Params(specs);
  AutoDeck::SortCandidates(1, cards);
  const AutoDeck::Lineup line = AutoDeck::MakeLineup(1, cards, formation.get(), rankings);
  // slots: 0 RFW, 1 CFW, 2 LFW, 3 RMF, 4-5 CMF, 6 LMF, 7 RDF, 8 CDF, 9 LDF, 10 GK; bench:
  // the CFW ranking's next (4), CMF's and CDF's (none left). Then every empty entry in
  // entry order takes the best unplaced card of the general order: 2, 8, 9, ...
  EXPECT_EQ(line, (AutoDeck::Lineup{2, 3, 8, 9, 5, 6, 10, 11, 7, 12, 1, 4, 13, 14}));
}

}  // namespace

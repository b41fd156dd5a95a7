// The sort by keys read once per card gives the order the comparisons on the cards give, for
// every keyed sort type in chains of one to three steps, and leaves lists it cannot key to the
// comparisons (which report what fails).

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "data/chara/CharaMasterData.h"
#include "sortfilter/process/SortFilterProcess.h"
#include "sortfilter/sort/SortProcessUtility.h"
#include "tests/sortfilter/SortFilterTestCards.h"

namespace {

using namespace sortfiltertest;
using SortFilter::SortFilterProcess;
using SortFilter::SortFilterTargetOne;
using SortProcessUtility::GetSortFuncByProcessType;
using SortProcessUtility::GetSortKeyByProcessType;

// Readings that tie, share their first eight bytes, end inside them, or hold bytes above 0x7F
// (UTF-8 order is unsigned byte order).
const std::vector<std::string> kReadings = {
    "a", "ab", "abcdefgh", "abcdefghX", "abcdefghY", "abcdefg", "あいう", "あいうえお", "Z", ""};

std::vector<Card> MixedCards(int count) {
  std::mt19937 random(11);
  std::vector<Card> cards;
  for (int i = 0; i < count; ++i) {
    // Player and NPC heroines, each id several times (equal sort ids keep their order).
    const int32_t chara_id = random() % 4 == 0 ? 1 + static_cast<int32_t>(random() % 5)
                                               : 3001 + static_cast<int32_t>(random() % 40);
    Card card = MakeCard(chara_id, kReadings[random() % kReadings.size()]);
    card->_rarity = 1 + static_cast<int32_t>(random() % 3);
    card->_exp = static_cast<int32_t>(random() % 4);
    card->_favorite = static_cast<int32_t>(random() % 2);
    card->_league_game = static_cast<int32_t>(random() % 3);
    card->_exhibition_game = static_cast<int32_t>(random() % 3);
    cards.push_back(card);
  }
  return cards;
}

std::vector<SortFilterTargetOne> Targets(const std::vector<SortFilterObject>& objects) {
  std::vector<SortFilterTargetOne> targets;
  for (const auto& object : objects) targets.push_back({object, {}, {}});
  return targets;
}

// The chain sorted twice: with the sort types' key readers and with the comparisons alone.
std::pair<std::vector<SortFilterObject>, std::vector<SortFilterObject>> BothWays(
    const std::vector<int32_t>& chain, const std::vector<SortFilterObject>& objects) {
  SortFilterProcess keyed;
  SortFilterProcess compared;
  for (const int32_t type : chain) {
    keyed.AddSort({type, GetSortFuncByProcessType(type), GetSortKeyByProcessType(type)});
    compared.AddSort({type, GetSortFuncByProcessType(type)});
  }
  const auto targets = Targets(objects);
  return {keyed.Execution(targets), compared.Execution(targets)};
}

TEST(KeyedSort, EveryKeyedChainGivesTheComparisonsOrder) {
  const std::vector<Card> cards = MixedCards(700);
  const std::vector<std::vector<int32_t>> chains = {
      {5},    {6},        {101},         {102},         {103},         {104},    {7},
      {8},    {117},      {118},         {104, 102, 5}, {103, 101, 6}, {5, 104}, {102, 8},
      {6, 5}, {118, 104}, {7, 101, 103}, {105},         {104, 105, 5},
  };
  for (const auto& chain : chains) {
    SCOPED_TRACE(::testing::PrintToString(chain));
    const auto [keyed, compared] = BothWays(chain, Objects(cards));
    ASSERT_EQ(keyed.size(), compared.size());
    for (size_t i = 0; i < keyed.size(); ++i) ASSERT_TRUE(keyed[i] == compared[i]) << "at " << i;
  }
}

TEST(KeyedSort, CardsAndLevelsAndNamesHaveKeysOtherKindsDoNot) {
  for (const int32_t type : {5, 6, 7, 8, 101, 102, 103, 104, 107, 117, 118, 205, 206})
    EXPECT_NE(GetSortKeyByProcessType(type).read, nullptr) << type;
  EXPECT_FALSE(GetSortKeyByProcessType(5).descending);
  EXPECT_TRUE(GetSortKeyByProcessType(6).descending);
  // Comparisons that read more than one field or a lookup, and unknown types.
  for (const int32_t type : {1, 3, 9, 11, 105, 301, 6001, 4242})
    EXPECT_EQ(GetSortKeyByProcessType(type).read, nullptr) << type;
}

TEST(KeyedSort, ListsTheKeysCannotReadGoToTheComparisons) {
  std::vector<Card> cards = MixedCards(60);
  cards[17]->_charaDataM = nullptr;  // no reading: the name comparison fails on it
  std::vector<SortFilterObject> objects = Objects(cards);
  objects.insert(objects.begin() + 5,
                 SortFilterObject(std::make_shared<GameLib::CharaMasterData>()));
  objects.insert(objects.begin() + 9, SortFilterObject());
  for (const std::vector<int32_t>& chain : {std::vector<int32_t>{5}, {104, 5}, {101}}) {
    SCOPED_TRACE(::testing::PrintToString(chain));
    const auto [keyed, compared] = BothWays(chain, objects);
    ASSERT_EQ(keyed.size(), objects.size());
    for (size_t i = 0; i < keyed.size(); ++i) ASSERT_TRUE(keyed[i] == compared[i]) << "at " << i;
  }
}

}  // namespace

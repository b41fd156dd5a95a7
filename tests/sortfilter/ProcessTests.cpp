// Filtering by group bits and name text, and the chained sort that always ends and keeps
// every object.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "sortfilter/process/SortFilterProcess.h"
#include "sortfilter/process/StableMergeSort.h"
#include "tests/sortfilter/SortFilterTestCards.h"

namespace {

using namespace sortfiltertest;
using SortFilter::SortFilterProcess;
using SortFilter::SortFilterTargetOne;

// Joins card i with bits[i] and names[i]. An empty vector means no bits or no names for the whole
// list; a filled one must have an entry for every card, because it is indexed by the card's
// position.
std::vector<SortFilterTargetOne> Targets(const std::vector<Card>& cards,
                                         const std::vector<std::map<int32_t, int32_t>>& bits,
                                         const std::vector<std::string>& names = {}) {
  std::vector<SortFilterTargetOne> targets;
  for (size_t i = 0; i < cards.size(); ++i)
    targets.push_back({cards[i], bits.empty() ? std::map<int32_t, int32_t>() : bits[i],
                       names.empty() ? std::string() : names[i]});
  return targets;
}

TEST(SortFilterProcess, EmptyChainKeepsTargetOrderAndEveryObject) {
  SortFilterProcess process;
  // An empty target list is valid input and gives an empty result.
  EXPECT_TRUE(process.Execution({}).empty());
  const std::vector<Card> cards = {MakeCard(3003), MakeCard(3001), MakeCard(3002)};
  EXPECT_EQ(CharaIds(process.Execution(Targets(cards, {}))),
            (std::vector<int32_t>{3003, 3001, 3002}));
  // With no sort step added, the main sort type reads as 5.
  EXPECT_EQ(process.GetMainSortType(), 5);
}

TEST(SortFilterProcess, ConditionsOrWithinAGroupAndAndAcrossGroups) {
  // Group 102 (rarity): card bits; group 105 (dormitory).
  const std::vector<Card> cards = {MakeCard(3001), MakeCard(3002), MakeCard(3003), MakeCard(3004)};
  // One map per card, in card order. Rarity n is stored as bit n - 1, so 3001 has rarity 3, 3002
  // rarity 5 and 3003 rarity 2, while 3004 has no rarity bit at all.
  const auto targets = Targets(cards, {{{102, 1 << 2}, {105, 1}},
                                       {{102, 1 << 4}, {105, 2}},
                                       {{102, 1 << 1}, {105, 1}},
                                       {{102, 0}, {105, 1}}});
  SortFilterProcess process;
  process.AddFilter(102, 3);  // rarity 3: bit 2
  process.AddFilter(102, 5);  // rarity 5: bit 4
  // The two conditions merge into one mask, 0b10100, and a card passes when it shares a bit with
  // it. 3003 and 3004 share none.
  EXPECT_EQ(CharaIds(process.Execution(targets)), (std::vector<int32_t>{3001, 3002}));
  // Index 1 is bit 0. 3002 carries the value 2 in this group and drops out; 3003 has the right bit
  // here but still fails the rarity group.
  process.AddFilter(105, 1);
  EXPECT_EQ(CharaIds(process.Execution(targets)), (std::vector<int32_t>{3001}));
  // Cleared groups let everything pass; a group no target carries has no effect.
  process.ClearFilterList();
  process.AddFilter(9999, 1);
  // All four cards pass again, even 3004 with its empty rarity value, so the earlier masks are
  // gone.
  EXPECT_EQ(process.Execution(targets).size(), 4u);
}

TEST(SortFilterProcess, IndexZeroMapsToBit31) {
  SortFilterProcess process;
  // Index n maps to bit n - 1, so 0 asks for bit -1, which modulo 32 is bit 31. That is the sign
  // bit, hence the cast to unsigned before comparing.
  process.AddFilter(7, 0);
  EXPECT_EQ(static_cast<uint32_t>(process.FilterGroups().at(7)._filterBit), 1u << 31);
}

TEST(SortFilterProcess, NameTextIsFoldedSubstring) {
  const std::vector<Card> cards = {MakeCard(3001), MakeCard(3002), MakeCard(3003)};
  // Both the name and the search text are folded to upper case before the substring search: "bcd"
  // is found as "BCD" in "ABCDE", and "Zé" as "ZÉ" in "XYZÉ". The card with the empty name matches
  // neither text.
  const auto targets = Targets(cards, {}, {"ABCDE", "", "xyzÉ"});
  SortFilterProcess process;
  process.SetNameFilterStr("bcd");
  EXPECT_EQ(CharaIds(process.Execution(targets)), (std::vector<int32_t>{3001}));
  process.SetNameFilterStr("Zé");
  EXPECT_EQ(CharaIds(process.Execution(targets)), (std::vector<int32_t>{3003}));
  EXPECT_EQ(SortFilter::FoldUpper("ａｂc"), "ＡＢC");
}

// Unicode's simple upper-case mapping, one character for one: no expansions, no
// normalisation (hiragana and katakana, half- and full-width stay apart), stray bytes kept.
TEST(SortFilterProcess, NameFoldingIsTheSimpleUpperCaseMapping) {
  const std::pair<const char*, const char*> cases[] = {
      {"łódź", "ŁÓDŹ"},    // Latin Extended-A
      {"ÿ", "Ÿ"},          // a Latin-1 letter whose capital lies outside Latin-1
      {"ǆ", "Ǆ"},          // a digraph
      {"ёжик", "ЁЖИК"},    // Cyrillic beyond the basic block
      {"άές", "ΆΈΣ"},      // accented Greek and the final sigma
      {"ａｂc", "ＡＢC"},  // full-width Latin
      {"かカｶ", "かカｶ"},  // kana untouched
  };
  for (const auto& [text, folded] : cases) EXPECT_EQ(SortFilter::FoldUpper(text), folded) << text;
  // The string is built from single characters because in a literal the escape \xff would swallow
  // the following b as another hex digit.
  EXPECT_EQ(SortFilter::FoldUpper(std::string{'a', '\xff', 'b'}), (std::string{'A', '\xff', 'B'}))
      << "a stray byte stays as it is";

  const std::vector<Card> cards = {MakeCard(3001), MakeCard(3002)};
  const auto targets = Targets(cards, {}, {"Łucja", "Lucja"});
  SortFilterProcess process;
  // The text folds to "ŁU", which is in "ŁUCJA" but not in "LUCJA": the stroke is kept, not
  // reduced to a plain L.
  process.SetNameFilterStr("łu");
  EXPECT_EQ(CharaIds(process.Execution(targets)), (std::vector<int32_t>{3001}));
}

// Ascending by experience. The cast result is used without a check, so this and the rarity
// comparison below may only be given heroine cards.
int32_t ByExp(const SortFilterObject& a, const SortFilterObject& b) {
  return SortProcessUtility::CompareValue(a.TryGet<StdChara::CharaDataEx>()->_exp,
                                          b.TryGet<StdChara::CharaDataEx>()->_exp);
}
int32_t ByRarity(const SortFilterObject& a, const SortFilterObject& b) {
  return SortProcessUtility::CompareValue(a.TryGet<StdChara::CharaDataEx>()->_rarity,
                                          b.TryGet<StdChara::CharaDataEx>()->_rarity);
}
// Fails on every pair, with one of the error types that the list comparators themselves raise.
int32_t Throwing(const SortFilterObject&, const SortFilterObject&) {
  throw SortProcessUtility::MissingValueError("broken");
}

TEST(SortFilterProcess, SecondStepDecidesWhereTheFirstTies) {
  std::vector<Card> cards = {MakeCard(3001), MakeCard(3002), MakeCard(3003)};
  // Experience ties 3001 and 3002 at 5 and puts 3003 first with 1. Rarity then orders the tied
  // pair, 1 before 3. Were rarity the first key, 3003 with its 9 would come last.
  cards[0]->_exp = 5, cards[0]->_rarity = 3;
  cards[1]->_exp = 5, cards[1]->_rarity = 1;
  cards[2]->_exp = 1, cards[2]->_rarity = 9;
  SortFilterProcess process;
  process.AddSort({101, &ByExp});
  process.AddSort({103, &ByRarity});
  EXPECT_EQ(CharaIds(process.Execution(Targets(cards, {}))),
            (std::vector<int32_t>{3003, 3002, 3001}));
  // The main type is that of the step added first, not last.
  EXPECT_EQ(process.GetMainSortType(), 101);
}

TEST(SortFilterProcess, FailingOrMissingComparisonStillEndsWithEveryObject) {
  std::vector<Card> cards;
  for (int i = 0; i < 200; ++i) cards.push_back(MakeCard(3001 + i));
  // The cast is needed because the elements of a braced list in a range loop must share one type;
  // a bare nullptr would have its own.
  for (SortProcessUtility::SortFunc broken :
       {&Throwing, static_cast<SortProcessUtility::SortFunc>(nullptr)}) {
    SortFilterProcess process;
    process.AddSort({4242, broken});
    const auto result = process.Execution(Targets(cards, {}));
    ASSERT_EQ(result.size(), cards.size());
    // The ids 3001 to 3200 are all different. With the size already checked, finding no equal
    // neighbours after sorting means that no card was doubled, and so none was lost in exchange.
    auto ids = CharaIds(result);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
  }
}

TEST(StableMergeSort, InconsistentComparisonKeepsEveryElementAndTiesStayInOrder) {
  // A fixed seed keeps the shuffle and the noisy answers the same on every run with a given
  // standard library.
  std::mt19937 random(7);
  std::vector<int> values(1000);
  for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<int>(i);
  auto shuffled = values;
  std::shuffle(shuffled.begin(), shuffled.end(), random);
  auto noisy = shuffled;
  // The answer is -1, 0 or 1 at random, so it can contradict itself between calls. No order can be
  // expected, and the check is that sorting the result afterwards gives back exactly 0 to 999.
  SortFilter::StableMergeSort(noisy, [&](int, int) { return static_cast<int>(random() % 3) - 1; });
  std::sort(noisy.begin(), noisy.end());
  EXPECT_EQ(noisy, values);
  // Stable: equal keys (value / 10) keep their input order.
  auto keyed = shuffled;
  SortFilter::StableMergeSort(keyed, [](int a, int b) { return a / 10 - b / 10; });
  for (size_t i = 1; i < keyed.size(); ++i) {
    ASSERT_LE(keyed[i - 1] / 10, keyed[i] / 10);
    if (keyed[i - 1] / 10 == keyed[i] / 10) {
      // Every value occurs once, so its position in the shuffled input is unique and shows whether
      // two values with the same tens kept their order.
      const auto pos = [&](int v) { return std::find(shuffled.begin(), shuffled.end(), v); };
      EXPECT_LT(pos(keyed[i - 1]), pos(keyed[i]));
    }
  }
}

// The sort merges block by block, yet makes the merges a pass over the whole list per width
// makes: the same order as that, whatever the comparison answers, at every length around the
// block's (4 KB elements make blocks of 16).
TEST(StableMergeSort, BlocksMergeAsWholePassesDo) {
  // The int and the 4092 bytes make 4096 in all, the element size for which a block holds 16
  // elements.
  struct Big {
    int value = 0;
    char room[4092] = {};
  };
  // The answer depends on which element comes first, so the result matches only if both sorts
  // compare the same pairs in the same argument order.
  const auto answer = [](const Big& a, const Big& b) {
    // Deterministic, and no order at all: a hash of the pair.
    const unsigned h =
        static_cast<unsigned>(a.value) * 2654435761u ^ static_cast<unsigned>(b.value);
    return static_cast<int>(h % 3) - 1;
  };
  // The reference: a plain bottom-up merge sort, where runs of 1, 2, 4 and so on are merged over
  // the whole list.
  const auto whole_passes = [&](std::vector<Big> items) {
    std::vector<Big> to(items.size());
    for (size_t width = 1; width < items.size(); width *= 2) {
      for (size_t left = 0; left < items.size(); left += 2 * width) {
        // Both ends are clamped to the list. With 17 items and width 16 the second run is the
        // single item 16; where no second run is left, mid equals right and the first is copied as
        // it is.
        const size_t mid = std::min(left + width, items.size());
        const size_t right = std::min(left + 2 * width, items.size());
        size_t i = left, j = mid, k = left;
        // The left item is taken unless the answer is above 0, so ties stay in input order.
        while (i < mid && j < right)
          to[k++] = answer(items[i], items[j]) > 0 ? items[j++] : items[i++];
        while (i < mid) to[k++] = items[i++];
        while (j < right) to[k++] = items[j++];
      }
      // The merged pass becomes the input of the next one, and the old input is reused as its
      // output buffer.
      std::swap(items, to);
    }
    return items;
  };
  for (const size_t n : {0u, 1u, 2u, 15u, 16u, 17u, 31u, 32u, 33u, 48u, 64u, 100u, 257u}) {
    std::vector<Big> items(n);
    // 1009 is prime and doesn't divide 7919, so up to 257 items get different values and one
    // misplaced element is enough to fail the check.
    for (size_t i = 0; i < n; ++i) items[i].value = static_cast<int>((i * 7919) % 1009);
    // Computed before the real sort, which changes items in place.
    const std::vector<Big> expected = whole_passes(items);
    SortFilter::StableMergeSort(items, answer);
    ASSERT_EQ(items.size(), n);
    for (size_t i = 0; i < n; ++i) ASSERT_EQ(items[i].value, expected[i].value) << n << " at " << i;
  }
}

}  // namespace

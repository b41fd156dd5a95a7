// Sorting and filtering 5,000 player cards the way a card list does: targets built with
// their rarity bits, one rarity filter, a three-key sort chain (rarity, level, name); and
// 50,000 beside 5,000 in the same run, against the n log n line drawn from 5,000.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaDataM.h"
#include "sortfilter/SortFilterController.h"

namespace {

constexpr int kCards = 5000;

SortFilter::ObjectList MakeCards(int count = kCards) {
  std::mt19937 random(42);
  SortFilter::ObjectList cards;
  for (int i = 0; i < count; ++i) {
    auto card = std::make_shared<StdChara::CharaDataEx>();
    card->_chara_id = 3001 + static_cast<int32_t>(random() % 400);
    card->_rarity = 2 + static_cast<int32_t>(random() % 6);
    card->_exp = static_cast<int32_t>(random() % 50);
    auto master = std::make_shared<CharaDataM>();
    master->_ruby = std::string(1, static_cast<char>('a' + random() % 26)) +
                    std::string(1, static_cast<char>('a' + random() % 26));
    card->_charaDataM = master;
    cards.push_back(card);
  }
  return cards;
}

void SetUpPlace(SortFilter::SortFilterController& controller) {
  SortFilter::FilterDataM rarity;
  rarity._placeId = 1;
  rarity._groupId = 102;
  rarity._processId = 101;
  controller.DataManager().SortRows().SetRows(1, {});
  controller.DataManager().FilterRows().SetRows(1, {rarity});
  controller.AddPlaceSetup(1);
  controller.SetupProcess(1);
}

// Filter: every rarity but one (about 5/6 of the cards pass), then the three-key sort.
void SetUpList(SortFilter::SortFilterController& controller, const SortFilter::ObjectList& cards) {
  SetUpPlace(controller);
  controller.SetObjList(cards);
  controller.SetSort(104);  // rarity, descending
  controller.AddSort(102);  // level, descending
  controller.AddSort(5);    // name reading
  for (int32_t type : {102, 103, 104, 105, 106}) controller.AddFilter(type);
}

void BM_SortFilter5000Cards(benchmark::State& state) {
  const SortFilter::ObjectList cards = MakeCards();
  SortFilter::SortFilterController controller;
  SetUpList(controller, cards);
  size_t shown = 0;
  for (auto _ : state) {
    const auto list = controller.ExeSortFilter();
    shown = list.size();
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["cards"] = kCards;
  state.counters["shown"] = static_cast<double>(shown);
  state.SetItemsProcessed(state.iterations() * kCards);
}
BENCHMARK(BM_SortFilter5000Cards)->Unit(benchmark::kMillisecond);

// 5,000 and 50,000 cards one after the other in each round. The reported time is the large
// list's; "growth" is its time over the small one's, "nlogn_growth" what n log n gives for ten
// times the cards, and "ratio" the one over the other, wanted at most 1.5.
void BM_SortFilterGrowth(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  constexpr int kLarge = 10 * kCards;
  const SortFilter::ObjectList small_cards = MakeCards(kCards);
  const SortFilter::ObjectList large_cards = MakeCards(kLarge);
  SortFilter::SortFilterController small;
  SortFilter::SortFilterController large;
  SetUpList(small, small_cards);
  SetUpList(large, large_cards);
  double small_seconds = 0;
  double large_seconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    benchmark::DoNotOptimize(small.ExeSortFilter().data());
    const auto middle = Clock::now();
    benchmark::DoNotOptimize(large.ExeSortFilter().data());
    const auto end = Clock::now();
    small_seconds += std::chrono::duration<double>(middle - start).count();
    const double seconds = std::chrono::duration<double>(end - middle).count();
    large_seconds += seconds;
    state.SetIterationTime(seconds);
  }
  if (small_seconds <= 0) return;
  const double growth = large_seconds / small_seconds;
  const double line = (kLarge * std::log2(double{kLarge})) / (kCards * std::log2(double{kCards}));
  const double ratio = growth / line;
  state.counters["growth"] = growth;
  state.counters["nlogn_growth"] = line;
  state.counters["ratio"] = ratio;
  state.counters["wanted"] = 1.5;
  state.SetLabel(ratio <= 1.5 ? "within the line" : "ABOVE THE WANTED LINE");
}
BENCHMARK(BM_SortFilterGrowth)->UseManualTime()->Unit(benchmark::kMillisecond);

// Building the targets (bits per card) as SetObjList does on every list change.
void BM_BuildTargets5000Cards(benchmark::State& state) {
  const SortFilter::ObjectList cards = MakeCards();
  SortFilter::SortFilterController controller;
  SetUpPlace(controller);
  for (auto _ : state) controller.SetObjList(cards);
  state.SetItemsProcessed(state.iterations() * kCards);
}
BENCHMARK(BM_BuildTargets5000Cards)->Unit(benchmark::kMillisecond);

}  // namespace

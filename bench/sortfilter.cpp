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

// The caches each list is timed in: after the other list ran (as a player's lists follow
// each other), right after a run of itself (all of the small list's cards in the caches),
// after every cache was flushed, or after runs of its own alone (a list sorted again and
// again: its cards, the branches and the allocator all set for it).
enum class CacheState { kAfterTheOther = 0, kWarm = 1, kCold = 2, kWarmAlone = 3 };
constexpr int kRunsAlone = 8;

// Pushes everything out of the caches: writes and reads a buffer larger than any of them.
void FlushCaches() {
  static std::vector<unsigned char> sweep(std::size_t{64} << 20);
  unsigned sum = 0;
  for (std::size_t i = 0; i < sweep.size(); i += 64) {
    sweep[i] = static_cast<unsigned char>(sweep[i] + 1);
    sum += sweep[i];
  }
  benchmark::DoNotOptimize(sum);
}

// Brings a list into the state asked for, then times one sort and filter of it.
double TimedRun(SortFilter::SortFilterController& controller, CacheState cache) {
  using Clock = std::chrono::steady_clock;
  const int warm_runs =
      cache == CacheState::kWarm ? 1 : (cache == CacheState::kWarmAlone ? kRunsAlone : 0);
  for (int run = 0; run < warm_runs; ++run)
    benchmark::DoNotOptimize(controller.ExeSortFilter().data());
  if (cache == CacheState::kCold) FlushCaches();
  const auto start = Clock::now();
  benchmark::DoNotOptimize(controller.ExeSortFilter().data());
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// 5,000 and 50,000 cards one after the other in each round, in each cache state (`cache`).
// The reported time is the large list's; "growth" is its time over the small one's,
// "nlogn_growth" what n log n gives for ten times the cards, and "ratio" the one over the
// other, wanted at most 1.5.
void BM_SortFilterGrowth(benchmark::State& state) {
  const auto cache = static_cast<CacheState>(state.range(0));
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
    small_seconds += TimedRun(small, cache);
    const double seconds = TimedRun(large, cache);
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
BENCHMARK(BM_SortFilterGrowth)
    ->ArgName("cache")
    ->Arg(static_cast<int>(CacheState::kAfterTheOther))
    ->Arg(static_cast<int>(CacheState::kWarm))
    ->Arg(static_cast<int>(CacheState::kCold))
    ->Arg(static_cast<int>(CacheState::kWarmAlone))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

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

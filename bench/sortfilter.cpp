// Sorting and filtering 5,000 player cards the way a card list does: targets built with
// their rarity bits, one rarity filter, a three-key sort chain (rarity, level, name).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaDataM.h"
#include "sortfilter/SortFilterController.h"

namespace {

constexpr int kCards = 5000;

SortFilter::ObjectList MakeCards() {
  std::mt19937 random(42);
  SortFilter::ObjectList cards;
  for (int i = 0; i < kCards; ++i) {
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
void BM_SortFilter5000Cards(benchmark::State& state) {
  const SortFilter::ObjectList cards = MakeCards();
  SortFilter::SortFilterController controller;
  SetUpPlace(controller);
  controller.SetObjList(cards);
  controller.SetSort(104);  // rarity, descending
  controller.AddSort(102);  // level, descending
  controller.AddSort(5);    // name reading
  for (int32_t type : {102, 103, 104, 105, 106}) controller.AddFilter(type);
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

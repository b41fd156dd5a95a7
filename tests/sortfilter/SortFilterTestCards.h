#pragma once

// Player cards and object lists for the sort and filter tests.

#include <memory>
#include <string>
#include <vector>

#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaDataM.h"
#include "sortfilter/sort/SortFilterObject.h"

namespace sortfiltertest {

using Card = std::shared_ptr<StdChara::CharaDataEx>;
using SortProcessUtility::SortFilterObject;

// Heroine ids from 3001 up are PLAYER heroines (sort id + 100000), 1..100 NPCs (+ 400000).
inline Card MakeCard(int32_t chara_id, std::string ruby = "a") {
  auto card = std::make_shared<StdChara::CharaDataEx>();
  card->_chara_id = chara_id;
  card->_man_id = chara_id * 10;
  auto master = std::make_shared<CharaDataM>();
  master->_ruby = std::move(ruby);
  card->_charaDataM = master;
  return card;
}

inline std::vector<SortFilterObject> Objects(const std::vector<Card>& cards) {
  return {cards.begin(), cards.end()};
}

inline std::vector<int32_t> CharaIds(const std::vector<SortFilterObject>& objects) {
  std::vector<int32_t> ids;
  for (const auto& o : objects) ids.push_back(o.TryGet<StdChara::CharaDataEx>()->_chara_id);
  return ids;
}

}  // namespace sortfiltertest

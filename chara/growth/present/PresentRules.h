#pragma once

// The present tab's rules: which growth items a card is offered, with which count, whether one
// can be given, the kind of preview and result, and the gold of top-rarity steps.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "data/item/ItemData.h"
#include "net/codec/ReadStatus.h"

class Dict;
namespace StdChara {
class CharaDataEx;
}

namespace Chara::Present {

// Shared by the confirm and the result dialog; the result has no RARITY_FRAGMENT.
enum class Kind : int32_t {
  NONE = -1,
  RANK_UP = 0,
  EXP_UP = 1,
  FAVOR_UP = 2,
  TYPE_CHANGE = 3,
  RARITY_FRAGMENT = 4,
  SN_RANK_UP = 5,
  STATUS_UP = 6,
};
Kind KindOf(int32_t category);

// The items of the card's type that it may be given, in sort order: no type-change items, only
// `category` unless it is -1, only those the user or the heroine holds.
ItemManager::ItemRows ListItems(const StdChara::CharaDataEx& card, int32_t category);

struct Held {
  int32_t count = 0;
  bool chara_item = false;  // the heroine's own count
};
// The user's count, else (none held) the heroine's.
Held HeldCount(int32_t item_id, const StdChara::CharaDataEx& card);

inline constexpr int32_t kStatusItem = 304;
inline constexpr int32_t kRarityFragment = 14;
// Whether the item can go to the card now.
bool CanGive(const ItemManager::ItemData& item, const StdChara::CharaDataEx& card, int32_t held,
             bool rarity_fragment);

// Gold of one top-rarity step by the rarity it starts from ("db/snova_cost_data_m.dat").
class SNovaCost {
 public:
  // A later row of the same rarity replaces the earlier; a failing row keeps what was read.
  ReadStatus SetData(const Dict& rows);
  ReadStatus ReadData();
  // 0 for rarity 6 or below and for a rarity the master lacks.
  int64_t Get(int32_t rarity) const;
  // The steps from `rarity` for `count` steps.
  int64_t Sum(int32_t rarity, int32_t count) const;

 private:
  std::map<int32_t, int64_t> _cost;
};

}  // namespace Chara::Present

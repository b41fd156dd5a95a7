#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/item/TimedCounts.h"
#include "foundation/record/Value.h"
#include "foundation/singleton/Singleton.h"

// Counts of the items held per heroine, by chara id, item id and time key (the clock's text,
// or "0" without a time). The count under the latest time key is the current one.
class CharaItemHolder : public Singleton<CharaItemHolder> {
 public:
  struct HeroineItems {
    // Item ids in the order first stored.
    std::vector<std::pair<std::string, TimedCounts>> items;
  };

  void InitMetaData(const Value&) {}
  void SetItemNum(int32_t chara_id, std::string_view item_id, int32_t count,
                  std::optional<std::string_view> time);
  static std::string dateToDictKey(std::optional<std::string_view> time) {
    return TimedCounts::dateToDictKey(time);
  }
  // 0 when the heroine or the item is not held.
  int32_t GetItemNum(int32_t chara_id, std::string_view item_id) const;
  // None when the heroine or the item is not held.
  std::optional<std::string> GetItemLastAddTime(int32_t chara_id, std::string_view item_id) const;
  // Ids of the heroine's items with a current count above 0, in the order first stored; an
  // id that is not a decimal number is left out (logged).
  std::vector<int32_t> GetItemId(int32_t chara_id) const;

  std::vector<std::pair<int32_t, HeroineItems>> _holdDict;

 private:
  const TimedCounts* Find(int32_t chara_id, std::string_view item_id) const;
};

#pragma once

// The user's item counts as the server's answers send them, by item id and time key. The
// premium hearts are not held here: items 1 (total), 2 (paid) and 3 (free) read the game
// manager's currency table through the source the app installs (core sits above this folder).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/item/TimedCounts.h"
#include "foundation/record/Value.h"
#include "foundation/singleton/Singleton.h"

class UserItemHolder : public Singleton<UserItemHolder> {
 public:
  struct Currency {
    int64_t free = 0;
    int64_t pay = 0;
  };
  // Empty: both parts 0.
  static void SetCurrencySource(std::function<Currency()> source);

  void InitMetaData(const Value&) {}
  // Replaces the count under the time's key ("0" without a time).
  void SetItemNum(std::string_view item_id, int32_t count, std::optional<std::string_view> time);
  // The count under the item's latest time key; 0 for an item never set. Ids 1, 2 and 3 read
  // the currency (the total, the paid and the free part) and never this table.
  int32_t GetItemNum(std::string_view item_id) const;
  // The latest time key; none for 1, 2, 3 and for an item never set.
  std::optional<std::string> GetItemLastAddTime(std::string_view item_id) const;
  // Ids whose current count is above 0, in the order first stored.
  std::vector<int32_t> GetItemId() const;

  // Item ids (decimal text) in the order first stored.
  std::vector<std::pair<std::string, TimedCounts>> _holdDict;

 private:
  const TimedCounts* Find(std::string_view item_id) const;
};

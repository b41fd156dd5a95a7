#pragma once

// Counts of one item by time key: the clock's "yyyy-MM-dd HH:mm:ss" text of when the count
// was sent, or "0" for a count sent without a time. The count under the latest time is the
// current one; "0" and any text the clock cannot read count as the earliest moment.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TimedCounts {
 public:
  using Entry = std::pair<std::string, int32_t>;

  // None and the empty text give the key "0"; any other text is the key itself.
  static std::string dateToDictKey(std::optional<std::string_view> time);

  // Replaces the count of that key, or adds the key after the others.
  void Set(std::string key, int32_t count);
  // The entry of the latest time; among equal times the first stored. None when empty.
  const Entry* Latest() const;
  int32_t LatestCount() const;

  // Keys in the order first stored.
  std::vector<Entry> counts;
};

/*
 * Keeps the counts in a flat list searched from the front, so storing order survives and settles
 * ties. Latest compares parsed times rather than storing order, so an older count that arrives
 * late does not displace a newer one.
 */
#include "data/item/TimedCounts.h"

#include <algorithm>

#include "foundation/time/TimeManager.h"

namespace {

DateTime KeyTime(const std::string& key) {
  return TimeManager::TryString2DateTime(key).value_or(DateTime::MinValue());
}

}  // namespace

std::string TimedCounts::dateToDictKey(std::optional<std::string_view> time) {
  return time && !time->empty() ? std::string(*time) : std::string("0");
}

void TimedCounts::Set(std::string key, int32_t count) {
  auto entry =
      std::find_if(counts.begin(), counts.end(), [&](const Entry& e) { return e.first == key; });
  if (entry == counts.end()) {
    counts.emplace_back(std::move(key), count);
  } else {
    entry->second = count;
  }
}

const TimedCounts::Entry* TimedCounts::Latest() const {
  const Entry* latest = nullptr;
  DateTime latest_time = DateTime::MinValue();
  for (const Entry& entry : counts) {
    const DateTime time = KeyTime(entry.first);
    // The null test lets the first entry be taken even when its key reads as the minimum time, as
    // "0" does; the strict comparison then keeps the earlier stored of equal times.
    if (!latest || time > latest_time) {
      latest = &entry;
      latest_time = time;
    }
  }
  return latest;
}

int32_t TimedCounts::LatestCount() const {
  const Entry* latest = Latest();
  return latest ? latest->second : 0;
}

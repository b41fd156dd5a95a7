#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "data/event/EventCharaData.h"

namespace GameLib {

// A list of event ids or special types to keep; none keeps every one.
using IdFilter = std::optional<std::vector<int32_t>>;

// Values of a heroine's event rows by event id, then by special type, in the order first met.
using SpecialValues = tsl::ordered_map<int32_t, tsl::ordered_map<int32_t, int32_t>>;

// The steps the heroine master row and the player card share for their event bonuses.
namespace EventSpecialValues {

// The event-point bonus, percent above 100, is capped here.
inline constexpr int32_t MAX_EVENT_POINT_BONUS = 999;

// Whether the filter keeps that id.
bool Keeps(const IdFilter& filter, int32_t id);

// The values of the rows that pass both filters and `counts` (every row when it is empty),
// each the row's value for the rarity. An event whose types all drop out keeps an empty entry.
SpecialValues Collect(const EventCharaRows& rows, const IdFilter& event_ids, const IdFilter& types,
                      int32_t rarity,
                      const std::function<bool(const EventCharaData&)>& counts = {});

// The special type of the event-point bonus (constant CHARA_SPECIAL_TYPE_EVENT_PT).
int32_t EventPointType();

// The first event, in order, that the player has joined, that is active now and whose values
// hold the event-point type: its id and that value. None when no event qualifies.
struct EventPointValue {
  int32_t event_id = 0;
  int32_t value = 0;
};
std::optional<EventPointValue> FirstJoinedEventPointValue(const SpecialValues& values);

// The bonus percentage above 100 of a value; 0 up to 100.
inline int32_t AboveBase(int32_t value) {
  return value >= 101 ? value - 100 : 0;
}

}  // namespace EventSpecialValues

}  // namespace GameLib

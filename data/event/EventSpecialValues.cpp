/*
 * Reduces a heroine's event rows to one number per event and special type, then finds the
 * event-point value that applies to the player. Collect keeps the order of the rows, and
 * FirstJoinedEventPointValue relies on that order to choose between events.
 */
#include "data/event/EventSpecialValues.h"

#include <algorithm>

#include "data/Def.h"
#include "data/chara/CharaConst.h"
#include "data/event/EventDataMgr.h"
#include "foundation/time/TimeManager.h"

namespace GameLib::EventSpecialValues {

// An absent filter keeps every id, but a filter holding an empty list keeps none.
bool Keeps(const IdFilter& filter, int32_t id) {
  return !filter || std::find(filter->begin(), filter->end(), id) != filter->end();
}

SpecialValues Collect(const EventCharaRows& rows, const IdFilter& event_ids, const IdFilter& types,
                      int32_t rarity, const std::function<bool(const EventCharaData&)>& counts) {
  SpecialValues values;
  for (const auto& [event_id, by_type] : rows) {
    if (!Keeps(event_ids, event_id)) continue;
    auto& event_values = values[event_id];
    for (const auto& [type, row] : by_type) {
      if (!Keeps(types, type)) continue;
      // Calling an empty std::function would throw, so it is tested first.
      if (counts && !counts(row)) continue;
      event_values[type] = row.GetParam(rarity);
    }
  }
  return values;
}

int32_t EventPointType() {
  return StdChara::ConstInt(Def::CHARA_SPECIAL_TYPE_EVENT_PT);
}

std::optional<EventPointValue> FirstJoinedEventPointValue(const SpecialValues& values) {
  const int32_t type = EventPointType();
  const DateTime now = TimeManager::GetNowDateTime();
  const auto events = EventDataMgr::GetInstance();
  for (const auto& [event_id, by_type] : values) {
    const EventDataMgr::Entry entry = events->GetEventData(event_id);
    // IsActiveEvent excludes the end time that the rows' IsPeriod includes, so at that exact
    // moment an event can be in `values` and still be passed over.
    if (!entry || !entry->IsActiveEvent(now)) continue;
    const auto it = by_type.find(type);
    if (it == by_type.end()) continue;
    return EventPointValue{event_id, it->second};
  }
  return std::nullopt;
}

}  // namespace GameLib::EventSpecialValues

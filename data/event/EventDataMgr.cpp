/*
 * Keeps the player's event entries, each tied to its event master row, and answers which of them
 * are active on the game clock. The text reader and the dictionary reader both build a fresh list
 * and pass it with its status to ReplaceWhenRead, so a list is swapped in whole or not at all.
 * Replace also stamps the set date and drops the cached near time, which GetEventNearTime works
 * out again on demand. League ids reach an event through lookups kept in a static outside the
 * instance.
 */
#include "data/event/EventDataMgr.h"

#include <string>
#include <utility>

#include "data/master/MasterRowRead.h"
#include "engine/io/Log.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/ResStrParser.h"

namespace GameLib {

namespace {

// Both start empty. An empty std::function tests false, which GetEventData_fromLeagueId takes as
// "no event".
struct LeagueLookups {
  EventDataMgr::LeagueRowLookup exhibition_row;
  EventDataMgr::LeagueRowLookup league_row;
};
LeagueLookups& InstalledLookups() {
  static LeagueLookups lookups;
  return lookups;
}

// The master row of an entry, or null (logged): the entry copies the row's id and type.
EventMasterDataHolder::Row MasterRowOf(int32_t event_id) {
  EventMasterDataHolder::Row row = EventMasterDataHolder::GetInstance()->GetData(event_id);
  if (!row) {
    engine::LogError("EventDataMgr: event " + std::to_string(event_id) +
                     " has no master row; entry left out");
  }
  return row;
}

// `master` must not be null. Id and type are copied before the move empties the pointer, and the
// entry keeps this row even after the master publishes a new list.
std::shared_ptr<EventDataMgr::OneEventData> NewEntry(EventMasterDataHolder::Row master) {
  auto entry = std::make_shared<EventDataMgr::OneEventData>();
  entry->_eventId = master->_eventId;
  entry->_eventType = master->_eventType;
  entry->_masterData = std::move(master);
  return entry;
}

// One "|" piece of the event-data text, or none (status failed).
std::optional<std::vector<int32_t>> ReadEntryNumbers(std::string_view piece, ReadStatus& status) {
  ResStrParser numbers;
  numbers.SetSeparator(',');
  numbers.ImportString(piece);
  std::vector<int32_t> values;
  // The status is tested once after the loop, so a returned vector holds exactly five values and
  // the caller may index 0 to 4. Numbers after the fifth are not looked at.
  for (int i = 0; i < 5; ++i) values.push_back(numbers.GetValInc<int32_t>());
  if (!numbers.status()) {
    status.Fail("entry \"" + std::string(piece) + "\": " + numbers.status().error());
    return std::nullopt;
  }
  return values;
}

}  // namespace

bool EventDataMgr::OneEventData::IsActiveEvent(DateTime t) const {
  return _masterData->_startDate <= t && t < _masterData->_endDate;
}

void EventDataMgr::SetLeagueRowLookups(LeagueRowLookup exhibition_row, LeagueRowLookup league_row) {
  InstalledLookups() = {std::move(exhibition_row), std::move(league_row)};
}

// The near time depends on both the set date and the list, so every replacement has to invalidate
// it.
void EventDataMgr::Replace(std::vector<Entry> list) {
  _setDate = TimeManager::GetNowDateTime();
  _list = std::move(list);
  _isValidNearDate = false;
}

// After a failure `list` may be partly filled; it is dropped here and _list, _setDate and the
// cached near time stay as they were.
bool EventDataMgr::ReplaceWhenRead(const ReadStatus& status, std::vector<Entry> list,
                                   std::string_view form) {
  if (!status) {
    engine::LogError("EventDataMgr: event " + std::string(form) +
                     " unreadable, list kept: " + status.error());
    return false;
  }
  Replace(std::move(list));
  return true;
}

bool EventDataMgr::SetData2(std::string_view text) {
  ResStrParser fields;
  fields.ImportString(text);
  ReadStatus status;
  if (fields.Count() < 2) status.Fail("no entries field (no TAB)");
  std::vector<Entry> list;
  const std::string entries = fields.GetVal<std::string>(1);
  // An empty field skips the loop with the status still good, so the old list is replaced by an
  // empty one.
  if (status && !entries.empty()) {
    ResStrParser pieces;
    pieces.SetSeparator('|');
    pieces.ImportString(entries);
    for (int i = 0; i < pieces.Count(); ++i) {
      const auto numbers = ReadEntryNumbers(pieces.GetVal<std::string>(i), status);
      // ReadEntryNumbers has already failed `status`, so the entries built so far are discarded as
      // well.
      if (!numbers) break;
      EventMasterDataHolder::Row master = MasterRowOf((*numbers)[0]);
      // A missing master row does not fail the read; the other entries still replace the list.
      if (!master) continue;
      // "12,300,5,77,9" becomes event 12 with 300 points, rank 5, point item 77 and board heroine
      // 9.
      auto entry = NewEntry(std::move(master));
      entry->_event_point = (*numbers)[1];
      entry->_rank = (*numbers)[2];
      entry->_event_pt_item_id = (*numbers)[3];
      entry->_event_lumenboard_chara_id = (*numbers)[4];
      list.push_back(std::move(entry));
    }
  }
  return ReplaceWhenRead(status, std::move(list), "data");
}

bool EventDataMgr::SetData(const Dict& events) {
  namespace Read = MasterRowRead;
  ReadStatus status;
  std::vector<Entry> list;
  for (const auto& [key, value] : events) {
    const Dict& event = value.AsDict();
    const int32_t event_id = Read::ParsedInt(event, "event_id", std::nullopt, status);
    // Tested before the master lookup, so an unreadable id is not also logged as a missing master
    // row. A failure in the fields further down is caught here on the next pass or, for the last
    // event, by ReplaceWhenRead.
    if (!status) break;
    EventMasterDataHolder::Row master = MasterRowOf(event_id);
    if (!master) continue;
    auto entry = NewEntry(std::move(master));
    // Without "data_m" both ids keep their default of -1, and without "data_i" points and rank
    // stay 0.
    if (const Value* data_m = event.Find("data_m")) {
      entry->_event_pt_item_id = Read::ParsedInt(data_m->AsDict(), "event_pt_item_id", -1, status);
      entry->_event_lumenboard_chara_id =
          Read::ParsedInt(data_m->AsDict(), "event_lumenboard_chara_id", -1, status);
    }
    if (const Value* data_i = event.Find("data_i")) {
      entry->_event_point = Read::ParsedInt(data_i->AsDict(), "event_point", std::nullopt, status);
      entry->_rank = Read::ParsedInt(data_i->AsDict(), "rank", std::nullopt, status);
    }
    list.push_back(std::move(entry));
  }
  return ReplaceWhenRead(status, std::move(list), "dictionary");
}

// Going through Replace moves the set date to now as well, and the next GetEventNearTime gives
// NoNearTime.
void EventDataMgr::Clear() {
  Replace({});
}

// Finds the first entry with that id whatever its dates; null when the player has none.
EventDataMgr::Entry EventDataMgr::GetEventData(int32_t event_id) const {
  for (const Entry& entry : _list) {
    if (entry->_masterData->_eventId == event_id) return entry;
  }
  return nullptr;
}

EventDataMgr::Entry EventDataMgr::GetActiveEventData(int32_t event_id) const {
  const DateTime now = TimeManager::GetNowDateTime();
  for (const Entry& entry : _list) {
    if (entry->_eventId == event_id && entry->IsActiveEvent(now)) return entry;
  }
  return nullptr;
}

std::vector<EventDataMgr::Entry> EventDataMgr::GetEventActiveList() const {
  const DateTime now = TimeManager::GetNowDateTime();
  std::vector<Entry> active;
  for (const Entry& entry : _list) {
    if (entry->IsActiveEvent(now)) active.push_back(entry);
  }
  return active;
}

std::vector<int32_t> EventDataMgr::GetEventActiveIds() const {
  std::vector<int32_t> ids;
  for (const Entry& entry : GetEventActiveList()) ids.push_back(entry->_eventId);
  return ids;
}

// With the check off, the first score-attack entry is returned even if it is over or not yet
// begun; with it on, inactive ones are passed over.
EventDataMgr::Entry EventDataMgr::GetActiveEventDataOne_formEventTypeScoreAttack(
    bool is_active_check) const {
  const DateTime now = TimeManager::GetNowDateTime();
  for (const Entry& entry : _list) {
    if (!entry->IsScoreAttackEvent()) continue;
    if (!is_active_check || entry->IsActiveEvent(now)) return entry;
  }
  return nullptr;
}

bool EventDataMgr::IsScoreAttackEvent(int32_t event_id) const {
  for (const Entry& entry : _list) {
    if (entry->_masterData->_eventId == event_id && entry->IsScoreAttackEvent()) return true;
  }
  return false;
}

EventDataMgr::Entry EventDataMgr::GetEventData_fromLeagueId(int32_t league_type,
                                                            int32_t league_id) const {
  const LeagueLookups& lookups = InstalledLookups();
  // Every type other than LEAGUE_TYPE_EXHIBTION goes to the league lookup.
  const LeagueRowLookup& lookup =
      league_type == LEAGUE_TYPE_EXHIBTION ? lookups.exhibition_row : lookups.league_row;
  if (!lookup) return nullptr;
  const std::optional<LeagueEventRow> row = lookup(league_id);
  // The chain ends in null when no lookup is installed, the row is missing, its flag is not
  // positive or its id is -1, and also when the player has no entry for the event. Whether the
  // event is active is not tested.
  if (!row || !row->IsEvent() || row->event_id == -1) return nullptr;
  return GetEventData(row->event_id);
}

// Measured from the set date, not from now: a list set on day 1 with starts on days 1, 5 and 9
// gives day 5, and still does on day 7 if the list has not changed.
DateTime EventDataMgr::GetEventNearTime() {
  if (_isValidNearDate) return _nearDate;
  std::optional<DateTime> nearest;
  for (const Entry& entry : _list) {
    const DateTime start = entry->_masterData->_startDate;
    if (start > _setDate && (!nearest || start < *nearest)) nearest = start;
  }
  // The fallback is cached too, so a list without a later start is not scanned on every call.
  _nearDate = nearest.value_or(EventMasterDataHolder::NoNearTime());
  _isValidNearDate = true;
  return _nearDate;
}

}  // namespace GameLib

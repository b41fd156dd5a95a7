/*
 * Parses the event master into a list of const rows and publishes it together with its set date
 * under a mutex. Parsing happens outside the lock, which is held just long enough to swap the pair
 * or, in Snapshot, to copy it. The lookups all start from such a snapshot.
 */
#include "data/event/EventMasterDataHolder.h"

#include "data/master/MasterRowRead.h"
#include "data/master/MasterTableRead.h"
#include "foundation/time/TimeManager.h"

namespace GameLib {

namespace Read = MasterRowRead;

EventMasterDataHolder::EventMasterData::EventMasterData(const Dict& row, ReadStatus& status) {
  // For these reads std::nullopt as the default makes a key required. An empty string_view is a
  // real default, so a row may lack its teaser fields and banner texts but not its open and result
  // fields.
  constexpr std::optional<std::string_view> kEmpty = std::string_view();
  _eventId = Read::ParsedInt(row, "event_id", std::nullopt, status);
  _eventType = Read::ParsedInt(row, "event_type", std::nullopt, status);
  _name = Read::Text(row, "name", std::nullopt, status);
  _transition_teaser = Read::Text(row, "transition_teaser", kEmpty, status);
  _transition_open = Read::Text(row, "transition_open", std::nullopt, status);
  _transition_result = Read::Text(row, "transition_result", std::nullopt, status);
  _banner_teaser = Read::Text(row, "banner_teaser", kEmpty, status);
  _banner_open = Read::Text(row, "banner_open", std::nullopt, status);
  _banner_result = Read::Text(row, "banner_result", std::nullopt, status);
  _banner_view_sort = Read::ParsedInt(row, "banner_view_sort", std::nullopt, status);
  _invervalWeek = Read::ParsedInt(row, "interval_week", std::nullopt, status);
  _intervalDate = Read::ParsedInt(row, "interval_date", std::nullopt, status);
  _start_teaser_time = Read::Date(row, "start_teaser_time", std::nullopt, status);
  _startDate = Read::Date(row, "start_time", std::nullopt, status);
  _endDate = Read::Date(row, "end_time", std::nullopt, status);
  _end_result_time = Read::Date(row, "end_result_time", std::nullopt, status);
  _banner_open_user_lv = Read::ParsedInt(row, "banner_open_user_lv", 0, status);
  _banner_text_teaser = Read::Text(row, "banner_text_teaser", kEmpty, status);
  _banner_text_open = Read::Text(row, "banner_text_open", kEmpty, status);
  _banner_text_result = Read::Text(row, "banner_text_result", kEmpty, status);
}

ReadStatus EventMasterDataHolder::SetData(const Dict& rows) {
  return SetData(rows, TimeManager::GetNowDateTime());
}

ReadStatus EventMasterDataHolder::SetData(const Dict& rows, DateTime set_date) {
  auto list = std::make_shared<RowList>();
  list->reserve(rows.size());
  const ReadStatus status = ForEachMasterRow(rows, [&](const Dict& row, ReadStatus& row_status) {
    // The row is appended before its status is known, which is fine because a list with a failed
    // row is never published.
    list->push_back(std::make_shared<const EventMasterData>(row, row_status));
  });
  if (!status) return status;
  // Date and list change under one lock; otherwise a reader could pair the new date with the old
  // rows and GetEventNearTime would count the wrong starts as upcoming.
  std::lock_guard lock(_mutex);
  _published.set_date = set_date;
  _published.list = std::move(list);
  return status;
}

// Copies a date and a shared pointer, not the rows, so the cost does not grow with the table.
EventMasterDataHolder::Published EventMasterDataHolder::Snapshot() const {
  std::lock_guard lock(_mutex);
  return _published;
}

EventMasterDataHolder::Row EventMasterDataHolder::GetData(int32_t event_id) const {
  for (const Row& row : *Snapshot().list) {
    if (row->_eventId == event_id) return row;
  }
  return nullptr;
}

std::shared_ptr<const EventMasterDataHolder::RowList> EventMasterDataHolder::GetDataList() const {
  return Snapshot().list;
}

DateTime EventMasterDataHolder::GetSetDate() const {
  return Snapshot().set_date;
}

// EventDataMgr falls back to this same value, so one comparison recognises "none" from either
// class.
DateTime EventMasterDataHolder::NoNearTime() {
  return *DateTime::FromParts(2999, 1, 1);
}

DateTime EventMasterDataHolder::GetEventNearTime() const {
  // The named copy keeps the list alive for the whole loop and takes date and rows from the same
  // publication.
  const Published published = Snapshot();
  std::optional<DateTime> nearest;
  for (const Row& row : *published.list) {
    // A start equal to the set date does not count: set on day 10, starts on days 10, 12 and 20
    // give day 12.
    if (row->_startDate > published.set_date && (!nearest || row->_startDate < *nearest)) {
      nearest = row->_startDate;
    }
  }
  return nearest.value_or(NoNearTime());
}

}  // namespace GameLib

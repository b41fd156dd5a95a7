#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/time/DateTime.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace GameLib {

// The event master "db/event_data_m.dat": what each time-limited event is and when its
// teaser, open, result and end phases fall. The master load sets the rows on its own thread
// while screens may already hold an earlier list, so the rows are published whole: a reader
// keeps the list (and the rows) it was given. The master load takes the instance on the main
// thread before its thread starts (GetInstance itself is not synchronised).
class EventMasterDataHolder : public Singleton<EventMasterDataHolder> {
 public:
  static constexpr int32_t EVENT_TYPE_LEAGUE = 1;
  static constexpr int32_t EVENT_TYPE_EXHIBITION = 2;
  static constexpr int32_t EVENT_TYPE_SCORE_ATTACK = 3;
  static constexpr int32_t EVENT_TYPE_SCORE_ATTACK2 = 4;
  static constexpr int32_t EVENT_TYPE_SCORE_ATTACK3 = 5;
  static constexpr int32_t EVENT_TYPE_SCORE_TEAMBTL = 127;

  // One event. Phases: teaser [_start_teaser_time, _startDate), open [_startDate, _endDate],
  // result (_endDate, _end_result_time], end after _end_result_time.
  class EventMasterData {
   public:
    EventMasterData() = default;
    // Fails `status` on a missing required key or a value that does not parse.
    EventMasterData(const Dict& row, ReadStatus& status);

    bool IsOpen(DateTime t) const { return _startDate <= t && t <= _endDate; }
    bool IsInPeriod(DateTime t) const { return _start_teaser_time <= t && t <= _end_result_time; }
    bool IsTeaser(DateTime t) const { return _start_teaser_time <= t && t < _startDate; }
    bool IsResult(DateTime t) const { return _endDate < t && t <= _end_result_time; }
    bool IsAfterTeaser(DateTime t) const { return _start_teaser_time <= t; }
    bool IsEnd(DateTime t) const { return _end_result_time < t; }
    // The master row never counts as active; the player's entry decides (EventDataMgr).
    bool IsActiveEvent(DateTime /*t*/) const { return false; }

    bool IsScoreAttackEvent() const { return IsScoreAttackType(_eventType); }
    bool IsLuneEvent() const {
      return _eventType == EVENT_TYPE_SCORE_ATTACK || _eventType == EVENT_TYPE_SCORE_ATTACK2;
    }
    bool IsArcheEvent() const { return _eventType == EVENT_TYPE_SCORE_ATTACK3; }
    bool IsTeamBtl() const { return _eventType == EVENT_TYPE_SCORE_TEAMBTL; }

    int32_t _eventId = 0;
    int32_t _eventType = 0;
    std::string _name;
    std::string _transition_teaser;
    std::string _transition_open;
    std::string _transition_result;
    std::string _banner_teaser;
    std::string _banner_open;
    std::string _banner_result;
    int32_t _banner_view_sort = 0;
    int32_t _invervalWeek = 0;
    int32_t _intervalDate = 0;
    DateTime _start_teaser_time;
    DateTime _startDate;
    DateTime _endDate;
    DateTime _end_result_time;
    int32_t _banner_open_user_lv = 0;
    std::string _banner_text_teaser;
    std::string _banner_text_open;
    std::string _banner_text_result;
  };
  using Row = std::shared_ptr<const EventMasterData>;
  using RowList = std::vector<Row>;

  // Types 3, 4 and 5.
  static bool IsScoreAttackType(int32_t event_type) {
    return event_type >= EVENT_TYPE_SCORE_ATTACK && event_type <= EVENT_TYPE_SCORE_ATTACK3;
  }

  // Replaces the rows with one per value of `rows` in key order, set at `set_date` (the clock's
  // now for the one-argument form). A row that fails leaves the rows as they were and
  // returns the failure. Safe from the master-load thread.
  ReadStatus SetData(const Dict& rows);
  ReadStatus SetData(const Dict& rows, DateTime set_date);

  // The first row with that id, or null.
  Row GetData(int32_t event_id) const;
  std::shared_ptr<const RowList> GetDataList() const;
  DateTime GetSetDate() const;
  // The earliest start after the set date; "2999-01-01 00:00:00" when none.
  DateTime GetEventNearTime() const;

  // The time that stands for "no next event".
  static DateTime NoNearTime();

 private:
  struct Published {
    DateTime set_date;
    std::shared_ptr<const RowList> list = std::make_shared<RowList>();
  };
  Published Snapshot() const;

  mutable std::mutex _mutex;
  Published _published;
};

}  // namespace GameLib

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/event/EventMasterDataHolder.h"
#include "foundation/time/DateTime.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace GameLib {

// The events the player takes part in (the per-user data set EVENT_DATA, type 9), each
// linked to its master row. "Now" is always the game clock's current time. Main thread only.
class EventDataMgr : public Singleton<EventDataMgr> {
 public:
  // LEAGUE_TYPE.EXHIBTION of the league data: its ids name exhibition master rows.
  static constexpr int32_t LEAGUE_TYPE_EXHIBTION = 1;

  // The player's state in one event.
  class OneEventData {
   public:
    // Active from the start included to the end excluded (unlike the master's IsOpen).
    bool IsActiveEvent(DateTime t) const;
    int32_t GetEventPoint() const { return _event_point; }
    int32_t GetEventPtItemId() const { return _event_pt_item_id; }
    int32_t GetRank() const { return _rank; }
    bool IsScoreAttackEvent() const { return _masterData->IsScoreAttackEvent(); }
    bool IsLuneEvent() const { return _masterData->IsLuneEvent(); }
    bool IsArcheEvent() const { return _masterData->IsArcheEvent(); }
    bool IsEventType_TeamEditCharaSpPoint() const { return true; }

    int32_t _eventId = 0;
    int32_t _eventType = 0;
    int32_t _event_point = 0;
    int32_t _rank = 0;
    int32_t _event_pt_item_id = -1;
    int32_t _event_lumenboard_chara_id = -1;
    // Never null: an entry without a master row is not listed.
    EventMasterDataHolder::Row _masterData;
  };
  using Entry = std::shared_ptr<const OneEventData>;

  // The event columns of a league or exhibition master row (league data, a higher layer).
  struct LeagueEventRow {
    int32_t event_flg = 0;
    int32_t event_id = -1;
    bool IsEvent() const { return event_flg > 0; }
  };
  // The row of a league (or exhibition) id; none when the master has no such row.
  using LeagueRowLookup = std::function<std::optional<LeagueEventRow>(int32_t id)>;
  // Installed by the league data; kept across resets. Until then no league is an event.
  static void SetLeagueRowLookups(LeagueRowLookup exhibition_row, LeagueRowLookup league_row);

  // The EVENT_DATA text: TAB-separated fields, the second holding entries joined by "|", each
  // five decimal numbers joined by ",": event id, points, rank, point item id, board heroine.
  // An empty second field means no entries. A malformed text (logged, false) leaves the list
  // as it was; an entry whose event has no master row is left out (logged).
  bool SetData2(std::string_view text);
  // The dictionary form: per value "event_id", "data_m" (optional "event_pt_item_id",
  // "event_lumenboard_chara_id") and "data_i" ("event_point" and "rank", both required there).
  bool SetData(const Dict& events);
  // Empties the list (the server dropped EVENT_DATA).
  void Clear();

  Entry GetEventData(int32_t event_id) const;
  Entry GetActiveEventData(int32_t event_id) const;
  std::vector<Entry> GetEventActiveList() const;
  std::vector<int32_t> GetEventActiveIds() const;
  Entry GetActiveEventDataOne_formEventTypeScoreAttack(bool is_active_check) const;
  bool IsScoreAttackEvent(int32_t event_id) const;
  // The entry of the event a league (or, for LEAGUE_TYPE_EXHIBTION, an exhibition) belongs to.
  Entry GetEventData_fromLeagueId(int32_t league_type, int32_t league_id) const;
  // The earliest start after the set date among the entries; kept until the list changes.
  DateTime GetEventNearTime();

  const std::vector<Entry>& GetList() const { return _list; }
  DateTime GetSetDate() const { return _setDate; }

 private:
  void Replace(std::vector<Entry> list);
  // Replaces the list when `status` is fine; else logs and keeps it.
  bool ReplaceWhenRead(const ReadStatus& status, std::vector<Entry> list, std::string_view form);

  DateTime _setDate;
  DateTime _nearDate;
  bool _isValidNearDate = false;
  std::vector<Entry> _list;
};

}  // namespace GameLib

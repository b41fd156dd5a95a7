#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "foundation/singleton/Singleton.h"
#include "foundation/record/Value.h"
#include "net/codec/ReadStatus.h"

namespace GameLib {

// One event-heroine row of "db/chara_special_data_m.dat": for a heroine in one pose and
// costume, a percentage per event and special type (100 is no bonus), raised by rarity.
class EventCharaData {
 public:
  EventCharaData() = default;
  // Integers are the decimal parse of the value's text, -1 when absent; "chara_id" is a packed
  // heroine id. "param_rarity" pairs "rarity,addition" joined by "|"; a piece that is not
  // exactly two numbers is ignored, a rarity given twice fails `status`.
  EventCharaData(const Dict& row, ReadStatus& status);

  // The row's event is open now in the event master.
  bool IsPeriod() const;
  // The value for that rarity, the part above 100 scaled by the adjustment.
  int32_t GetParam(int32_t rarity) const;

  int32_t _chara_id = -1;
  int32_t _pose = -1;
  int32_t _costume = -1;
  int32_t _event_id = -1;
  int32_t _type = -1;
  int32_t _param = -1;
  // Percentage applied to the part of the value above 100; 50 for a row of another costume
  // taken with the possession check.
  float _param_adj_value = 100.0f;
  std::map<int32_t, int32_t> _param_rarity;
};

// Rows of one heroine by event id, then by special type, in the order the events and types
// were first met. The rows are copies carrying the adjustment of the call that made them.
using EventCharaRows = tsl::ordered_map<int32_t, tsl::ordered_map<int32_t, EventCharaData>>;

// The event-heroine rows grouped by heroine. The master load adds them on its own thread; the
// rows themselves never change afterwards, so lookups from any thread and repeated lookups
// see the same master values. The master load takes the instance on the main thread before
// its thread starts (GetInstance itself is not synchronised).
class EventCharaDataMgr : public Singleton<EventCharaDataMgr> {
 public:
  // Adds one row per value (a value that is not a dictionary reads as an empty row); never
  // clears. A row that fails adds nothing of this call and returns the failure.
  ReadStatus SetEventCharaData(const Dict& rows);

  // The heroine's rows of events open now: without the possession check only those of exactly
  // that pose and costume; with it every row, one of another pose or costume adjusted to 50.
  // A later row of the same event and type replaces an earlier one.
  EventCharaRows GetEventCharaDataAry(int32_t chara_id, int32_t pose, int32_t costume,
                                      bool possession_check_flg) const;

 private:
  using Row = std::shared_ptr<const EventCharaData>;
  std::vector<Row> RowsOf(int32_t chara_id) const;

  mutable std::mutex _mutex;
  std::unordered_map<int32_t, std::vector<Row>> _eventCharaDataDict;
};

}  // namespace GameLib

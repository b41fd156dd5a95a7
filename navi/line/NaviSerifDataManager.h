#pragma once

// The navigator's line master in force: read on first demand, kept while no row waiting for
// its start time has started (the next update time), read again after a release.

#include "data/line/SerifData.h"
#include "foundation/time/DateTime.h"

class NaviSerifDataManager {
 public:
  // Reads the master again when the next update time has come: rows ended by now are left
  // out, rows started by now are kept, and the earliest start still to come becomes the next
  // update time.
  void Init();
  // The lines in force (the same list every time); read first when empty.
  GameLib::SerifDataList& GetSerifDataList();
  // Empties the list and clears the next update time, so the next request reads the master.
  void Release();
  // No row waiting for its start has started yet.
  bool IsValid() const;

  DateTime _nextUpdateTime = DateTime::MinValue();
  GameLib::SerifDataList _serifDataList;
};

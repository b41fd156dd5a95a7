/*
 * Holds the navigator's rows that have started and not ended, along with the earliest start still
 * ahead. Init does nothing until that time comes, and Release sets it back to the minimum so that
 * the next request reads again.
 */
#include "navi/line/NaviSerifDataManager.h"

#include "navi/line/SerifRows.h"
#include "engine/io/Log.h"
#include "foundation/time/TimeManager.h"

void NaviSerifDataManager::Init() {
  const DateTime now = TimeManager::GetNowDateTime();
  if (_nextUpdateTime > now) return;
  _serifDataList.Clear();
  // Stays at the maximum when no row is waiting, so only a Release brings another reading, even if
  // the list came out empty.
  _nextUpdateTime = DateTime::MaxValue();
  for (const NaviSerifDataM& row : NaviSerifDataM::LoadGetDataMList_fromFile()) {
    if (row.EndTime() <= now) continue;
    if (row.StartTime() <= now) {
      ReadStatus status;
      if (!_serifDataList.Add(row, status))
        engine::LogError(std::string(NaviSerifDataM::FILE_PATH) + ": line " +
                         std::to_string(row._serif_id) + ": " + status.error());
    } else if (row.StartTime() < _nextUpdateTime) {
      _nextUpdateTime = row.StartTime();
    }
  }
}

GameLib::SerifDataList& NaviSerifDataManager::GetSerifDataList() {
  if (_serifDataList.GetList().empty()) Init();
  return _serifDataList;
}

void NaviSerifDataManager::Release() {
  _serifDataList.Clear();
  _nextUpdateTime = DateTime::MinValue();
}

bool NaviSerifDataManager::IsValid() const {
  return _nextUpdateTime > TimeManager::GetNowDateTime();
}

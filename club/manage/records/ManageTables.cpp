/*
 * Indexes the master rows for the club scene and derives when each staff slot opens. Build must
 * run before the getters can find anything; it files the level rows first, because the slot tables
 * are worked out from them. The getters only search, and the pointers they return belong to the
 * tables.
 */
#include "club/manage/records/ManageTables.h"

#include <string>

#include "club/manage/records/StdManage.h"
#include "engine/io/Log.h"

namespace Manage2 {

void ManageTables::Build(const LevelRows& levels, const LogRows& logs) {
  using Manage::StdManage;
  // Clearing first lets Build run again, but it also drops the old rows, so pointers from earlier
  // getter calls must not be kept across it.
  _facilityDataDic.clear();
  _manageLogDataDic.clear();
  _facilityStaffOpenLv.clear();
  _facilityStaffMaxNum.clear();
  for (int32_t type = StdManage::COMPANY; type <= StdManage::CLUBHOUSE; ++type) {
    _facilityDataDic[type];
    _manageLogDataDic[type];
  }
  // A later row with the same facility and level replaces the earlier one.
  for (const auto& row : levels)
    if (row) _facilityDataDic[row->_type][row->_lv] = row;
  for (int32_t type = StdManage::COMPANY; type <= StdManage::CLUBHOUSE; ++type) {
    const auto& rows = _facilityDataDic[type];
    int32_t slots = 0;
    // Without gaps, n rows have exactly the levels 1 to n. With levels 1, 2 and 4 the size is 3,
    // level 3 is not found, and level 4 opens no slots.
    for (int32_t lv = 1; lv <= static_cast<int32_t>(rows.size()); ++lv) {
      const auto row = rows.find(lv);
      if (row == rows.end()) {
        // The levels must run without gaps; what follows a gap cannot be placed.
        engine::LogError("ManageTables: facility " + std::to_string(type) + " has no level " +
                         std::to_string(lv));
        break;
      }
      // With staff numbers 1, 1, 3 for levels 1 to 3, slot 0 opens at level 1, slots 1 and 2 at
      // level 3, and the maximum is 3.
      for (; slots < row->second->_staff_num; ++slots) _facilityStaffOpenLv[type][slots] = lv;
      slots = row->second->_staff_num;
    }
    _facilityStaffMaxNum[type] = slots;
  }
  for (const auto& row : logs)
    if (row) _manageLogDataDic[row->_type][row->_man_id] = row;
}

const Manage::ManageBuildDataM* ManageTables::GetFaciltyData(int32_t type, int32_t lv) const {
  const auto rows = _facilityDataDic.find(type);
  if (rows == _facilityDataDic.end()) return nullptr;
  const auto row = rows->second.find(lv);
  return row == rows->second.end() ? nullptr : row->second.get();
}

int32_t ManageTables::GetFacilityStaffNum(int32_t type, int32_t staffIndex) const {
  const auto slots = _facilityStaffOpenLv.find(type);
  if (slots != _facilityStaffOpenLv.end()) {
    if (const auto lv = slots->second.find(staffIndex); lv != slots->second.end())
      return lv->second;
  }
  engine::LogError("ManageTables: facility " + std::to_string(type) + " has no staff slot " +
                   std::to_string(staffIndex));
  // Levels are counted from 1, so 0 cannot be mistaken for an opening level.
  return 0;
}

int32_t ManageTables::GetFacilityMaxStaffNum(int32_t type) const {
  const auto it = _facilityStaffMaxNum.find(type);
  return it == _facilityStaffMaxNum.end() ? 0 : it->second;
}

const Manage::ManageBuildLogTypeDataM* ManageTables::GetManageLogTypeData(int32_t type,
                                                                          int32_t man_id) const {
  if (man_id < 0) return nullptr;
  const auto rows = _manageLogDataDic.find(type);
  if (rows == _manageLogDataDic.end()) return nullptr;
  const auto row = rows->second.find(man_id);
  return row == rows->second.end() ? nullptr : row->second.get();
}

}  // namespace Manage2

#pragma once

// The club scene's lookup tables over its two masters: level rows by facility and level, log
// actions by facility and id, and the level at which each staff slot opens.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "club/manage/records/ManageMasters.h"

namespace Manage2 {

class ManageTables {
 public:
  using LevelRows = std::vector<std::shared_ptr<Manage::ManageBuildDataM>>;
  using LogRows = std::vector<std::shared_ptr<Manage::ManageBuildLogTypeDataM>>;

  void Build(const LevelRows& levels, const LogRows& logs);

  // Null when the master has no such row; for level + 1 that means the top level.
  const Manage::ManageBuildDataM* GetFaciltyData(int32_t type, int32_t lv) const;
  // The level at which slot `staffIndex` opens; 0 (logged) for a slot the facility lacks.
  int32_t GetFacilityStaffNum(int32_t type, int32_t staffIndex) const;
  int32_t GetFacilityMaxStaffNum(int32_t type) const;
  // Null for the two staff actions (ids below 0) and for an id the master lacks.
  const Manage::ManageBuildLogTypeDataM* GetManageLogTypeData(int32_t type, int32_t man_id) const;

 private:
  std::map<int32_t, std::map<int32_t, std::shared_ptr<Manage::ManageBuildDataM>>> _facilityDataDic;
  std::map<int32_t, std::map<int32_t, std::shared_ptr<Manage::ManageBuildLogTypeDataM>>>
      _manageLogDataDic;
  std::map<int32_t, std::map<int32_t, int32_t>> _facilityStaffOpenLv;
  std::map<int32_t, int32_t> _facilityStaffMaxNum;
};

}  // namespace Manage2

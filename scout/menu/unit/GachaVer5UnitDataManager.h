#pragma once

// The unit data of each set shown on the scout screen, made on its first selection and kept
// until the screen ends, so a second selection shows the same prices.

#include <cstdint>
#include <map>
#include <memory>

#include "scout/menu/unit/GachaVer5UnitData.h"

class GachaVer5UnitDataFactory {
 public:
  // The kind of the set's type, worked out; none for the fountain and unknown types.
  std::shared_ptr<GachaVer5UnitData> CreateGachaUnitData(std::shared_ptr<GachaVer5Data> gacha_data,
                                                         const GachaVer5DataManager* manager) const;
};

class GachaVer5UnitDataManager {
 public:
  std::shared_ptr<GachaVer5UnitData> GetUnitDataByGachaData(int32_t set_id) const;
  // None when the set id is already stored or the set has no kind; else the new unit data with
  // the set's view row.
  std::shared_ptr<GachaVer5UnitData> CreateUnitData(std::shared_ptr<GachaVer5Data> gacha_data,
                                                    const GachaVer5DataManager& manager);

 private:
  GachaVer5UnitDataFactory _gachaVer5UnitDataFactory;
  std::map<int32_t, std::shared_ptr<GachaVer5UnitData>> _gachaVer5UnitDataDic;
};

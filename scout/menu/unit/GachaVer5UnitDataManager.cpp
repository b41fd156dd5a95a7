/*
 * Makes the unit object that fits a set's type and keeps it under the set id. The factory picks
 * the class and runs Init on it; the manager then attaches the view row and stores the result.
 * Looking a unit up and creating it are separate calls, and a lookup creates nothing.
 */
#include "scout/menu/unit/GachaVer5UnitDataManager.h"

#include "scout/menu/data/GachaVer5DataManager.h"
#include "scout/menu/unit/GachaVer5UnitDataBox.h"
#include "scout/menu/unit/GachaVer5UnitDataScout.h"

std::shared_ptr<GachaVer5UnitData> GachaVer5UnitDataFactory::CreateGachaUnitData(
    std::shared_ptr<GachaVer5Data> gacha_data, const GachaVer5DataManager* manager) const {
  if (!gacha_data) return nullptr;
  std::shared_ptr<GachaVer5UnitData> unit;
  switch (gacha_data->GetGachaType()) {
    case GachaVer5Data::GachaType::Sora:
      unit = std::make_shared<GachaVer5UnitData_Sora>();
      break;
    case GachaVer5Data::GachaType::Normal:
      unit = std::make_shared<GachaVer5UnitData_Normal>();
      break;
    case GachaVer5Data::GachaType::Aokawa:
      unit = std::make_shared<GachaVer5UnitData_Aokawa>();
      break;
    case GachaVer5Data::GachaType::LumenTown:
      unit = std::make_shared<GachaVer5UnitData_LumenTown>();
      break;
    case GachaVer5Data::GachaType::GoldBox:
      unit = std::make_shared<GachaVer5UnitData_GoldBox>();
      break;
    case GachaVer5Data::GachaType::Kickoff:
      unit = std::make_shared<GachaVer5UnitData_Kickoff>();
      break;
    default:
      return nullptr;
  }
  unit->Init(std::move(gacha_data), manager);
  return unit;
}

std::shared_ptr<GachaVer5UnitData> GachaVer5UnitDataManager::GetUnitDataByGachaData(
    int32_t set_id) const {
  const auto it = _gachaVer5UnitDataDic.find(set_id);
  // Uses find because an inserted empty entry would make CreateUnitData take the id as already
  // stored.
  return it == _gachaVer5UnitDataDic.end() ? nullptr : it->second;
}

std::shared_ptr<GachaVer5UnitData> GachaVer5UnitDataManager::CreateUnitData(
    std::shared_ptr<GachaVer5Data> gacha_data, const GachaVer5DataManager& manager) {
  if (!gacha_data) return nullptr;
  // Read before the pointer is moved into the factory call, after which gacha_data is empty.
  const int32_t set_id = gacha_data->GetSetId();
  if (_gachaVer5UnitDataDic.contains(set_id)) return nullptr;
  auto unit = _gachaVer5UnitDataFactory.CreateGachaUnitData(std::move(gacha_data), &manager);
  // A failed creation stores nothing, so a later call with the same id tries again.
  if (!unit) return nullptr;
  unit->SetScoutViewDataM(manager.GetScoutViewDataMBySetId(set_id));
  // The map and the caller share one object, so a change made through either is seen by both.
  _gachaVer5UnitDataDic.emplace(set_id, unit);
  return unit;
}

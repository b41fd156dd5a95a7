#pragma once

// The ability page's model: the masters, the offers built for one costume of a card and the
// equip request with its listeners.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chara/growth/ability/AbilityMasters.h"
#include "data/ability/AbilityData.h"
#include "engine/time/Routine.h"

namespace StdChara {
class AppearanceUserData;
class CharaDataEx;
}  // namespace StdChara

namespace Chara::Appearance::Ability {

// The masters, read once, and the offers of the costume last set up.
struct DataManager {
  // Reads both masters from the install.
  void Init() {
    _abilityDataMManager.Init();
    _abilityConditionDataMManager.Init();
  }

  AbilityDataMManager _abilityDataMManager;
  AbilityConditionDataMManager _abilityConditionDataMManager;
  std::shared_ptr<AbilityData> _equipAbilityData;
  std::vector<std::shared_ptr<ActiveSkillAbilityData>> _activeSkillAbilityDataList;
  std::vector<std::shared_ptr<ParamUpSkillAbilityData>> _paramUpSkillAbilityDataList;
};

class DataController {
 public:
  void Init() {
    _dataManager = std::make_unique<DataManager>();
    _dataManager->Init();
  }
  // Rebuilds the offers for `costume` of `card` and picks the one shown as equipped.
  void Setup(const StdChara::CharaDataEx& card, const StdChara::AppearanceUserData& costume);

  DataManager& GetDataManager() { return *_dataManager; }

 private:
  std::vector<std::shared_ptr<ActiveSkillAbilityData>> BuildActive(
      const StdChara::CharaDataEx& card, const StdChara::AppearanceUserData& costume) const;
  std::vector<std::shared_ptr<ParamUpSkillAbilityData>> BuildParamUp(
      const StdChara::CharaDataEx& card, const StdChara::AppearanceUserData& costume) const;
  AbilityData::ConditionDic ConditionsOf(const AbilityDataM& row) const;

  std::unique_ptr<DataManager> _dataManager;
};

// "web/chara/exe_equip_ability.php". The routine runs on the central manager's system object so
// it outlives the page. The close actions run last-added first once the answer is in; the after
// actions run in order, only when the request succeeded.
class WebEquip {
 public:
  using CloseAction = std::function<void()>;
  using AfterAction =
      std::function<void(const StdChara::CharaDataEx& card,
                         const StdChara::AppearanceUserData& costume, const AbilityData& ability)>;
  static constexpr const char* EXE_URL = "web/chara/exe_equip_ability.php";

  void Init(std::string asset_key) { _assetKey = std::move(asset_key); }
  void AddCloseDialogAction(CloseAction action) {
    _closeDialogActionList.push_back(std::move(action));
  }
  void AddAfterAction(AfterAction action) { _afterActionList.push_back(std::move(action)); }
  void Execute(std::shared_ptr<const StdChara::CharaDataEx> card,
               std::shared_ptr<const StdChara::AppearanceUserData> costume,
               std::shared_ptr<const AbilityData> ability);

 private:
  engine::Routine Routine(std::shared_ptr<const StdChara::CharaDataEx> card,
                          std::shared_ptr<const StdChara::AppearanceUserData> costume,
                          std::shared_ptr<const AbilityData> ability);

  std::string _assetKey;
  std::vector<CloseAction> _closeDialogActionList;
  std::vector<AfterAction> _afterActionList;
};

}  // namespace Chara::Appearance::Ability

#pragma once

// The costume ability page: the costume's equipped ability and the active-skill and
// parameter-up offers on two tabs (locked while their conditions are unmet). A row opens the
// equip dialog, which leads to the confirmation and the request; the request closes both, the
// page rebuilds from the card the answer left, then the result dialog opens.
//
// Template "Prefabs/Chara/Ability/AbilityTop". TopPage fields: "_textCostume", "_textFavor",
// "_equipped" (an AbilityRecord), "_tabActiveSkill", "_tabParamUpSkill" (each with the children
// "btn" and "obj_selected"), "_scrollControlList" (the list on its own camera: 8 pooled rows
// rebound as it scrolls), "_objDontHaveCostume", "_btnHelp",
// "_btnSortFilter", "_btnIncludeNotHaveCostume" (its check mark "_check"), "_equipDialog",
// "_confirm", "_resultDialog". AbilityRecord: "_imageSkillIcon", "_textName", "_textDetail",
// "_btnEquip", "_btnCantEquip", "_objLock" with "_textLock".
//
// Each tab remembers its own sort and filter at the hub's places AbilityActive and
// AbilityParamUp; both go back to their defaults whenever the page opens afresh.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chara/growth/ability/AbilityDialogs.h"
#include "chara/growth/ability/AbilityModel.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"

class ButtonAction;
class NaviChara;
class ScrollControlList;
namespace SortFilter {
class SortFilterController;
}

namespace Chara::Appearance::Ability {

class AbilityRecord : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Chara/Ability/AbilityRecord";
  // Without `open` the row offers no button (the equipped one). Both buttons open the equip
  // dialog: the equip button when the ability can be equipped, the greyed one otherwise.
  void Setup(const AbilityData& ability, const StdChara::CharaDataEx& card,
             std::function<void()> open);
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::TextLabel> _textName, _textDetail, _textLock;
  engine::ObjRef<engine::SpriteRenderer> _imageSkillIcon;
  engine::ObjRef<ButtonAction> _btnEquip, _btnCantEquip;
  engine::ObjRef<engine::SceneObject> _objLock;
};

// The model side the page reads: the card id, the costume and the offers.
struct PageModel {
  int32_t man_id = 0;
  std::string appearance;
  // The hub's navigator: she stands beside the page in the chosen costume.
  engine::ObjRef<NaviChara> navi;
  DataController data;
  WebEquip web;
};

class TopPage : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Chara/Ability/AbilityTop";
  enum class TabType { ActiveSkill = 0, ParamUpSkill = 1 };
  static constexpr int32_t kDefaultSortActive = 7001, kDefaultSortParamUp = 8001;

  // `present_favor` leaves for the present tab's favour items. Without a sort and filter
  // controller the lists keep the offers' own order.
  void Init(std::shared_ptr<PageModel> model, SortFilter::SortFilterController* sort_filter,
            std::function<void()> present_favor);
  // Rebuilds the offers from the card the central manager holds now; an equip dialog left open
  // for the present tab is filled again, any other is closed.
  void Setup();
  void SetupByTabChange(TabType tab);
  // The current tab's entries go through the sort and filter, then fill the list.
  void SetupRecord();
  void OpenHelpDialog() { _help.Open(); }
  void Open() { gameObject()->SetActive(true); }
  void Close() { gameObject()->SetActive(false); }
  TabType GetTabType() const { return _tabType; }
  EquipDialog* GetEquipDialog() const { return _equipDialog.get(); }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  struct Tab {
    engine::ObjRef<ButtonAction> _btn;
    engine::ObjRef<engine::SceneObject> _objSelected;
    void Find(const engine::ObjRef<engine::SceneObject>& tab);
    void SetSelected(bool selected) const;
  };
  void SetupTabs();
  void SetupView(const std::vector<std::shared_ptr<const AbilityData>>& entries);
  void MakeRecords();
  void BindRecord(AbilityRecord& row, std::shared_ptr<const AbilityData> entry);
  void OpenEquipDialog(std::shared_ptr<const AbilityData> ability);
  void Confirm(std::shared_ptr<const AbilityData> ability);
  std::shared_ptr<const StdChara::CharaDataEx> Card() const;

  std::weak_ptr<PageModel> _model;
  SortFilter::SortFilterController* _sortFilterController = nullptr;
  TabType _tabType = TabType::ActiveSkill;
  // Keep the current tab at the next set-up (the rebuild after an equip).
  bool _isHoldTabType = false;
  bool _isIncludeNotHaveCostume = false;
  int32_t _sortProcessTypeActiveTab = kDefaultSortActive;
  int32_t _sortProcessTypeParamUpTab = kDefaultSortParamUp;
  std::string _filterActiveTab, _filterParamUpTab;
  // Close the equip dialog at the next set-up (cleared while the user gives trust items).
  bool _doClose = true;
  std::shared_ptr<const AbilityData> _choice;
  static constexpr int kRecordNum = 8;
  std::vector<engine::ObjRef<AbilityRecord>> _rows;
  engine::ObjRef<engine::TextLabel> _textCostume, _textFavor;
  engine::ObjRef<AbilityRecord> _equipped;
  engine::ObjRef<engine::SceneObject> _objTabActiveSkill, _objTabParamUpSkill;
  Tab _tabActiveSkill, _tabParamUpSkill;
  engine::ObjRef<ButtonAction> _btnHelp, _btnSortFilter, _btnIncludeNotHaveCostume;
  engine::ObjRef<ScrollControlList> _scrollControlList;
  engine::ObjRef<engine::SceneObject> _objDontHaveCostume, _objIncludeNotHaveCostumeCheck;
  engine::ObjRef<EquipDialog> _equipDialog;
  engine::ObjRef<EquipConfirmDialog> _confirm;
  engine::ObjRef<EquipResultDialog> _resultDialog;
  Growth::HelpDialogOpener _help{HELP_TEMPLATE};
};

void LinkAbilityComponents();

}  // namespace Chara::Appearance::Ability

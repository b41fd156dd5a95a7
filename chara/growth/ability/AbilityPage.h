#pragma once

// The costume ability page: the costume's equipped ability and the active-skill and
// parameter-up offers on two tabs (locked while their conditions are unmet). A row opens the
// equip dialog, which leads to the confirmation and the request; the request closes both, the
// page rebuilds from the card the answer left, then the result dialog opens.
//
// Template "Prefabs/Chara/Ability/AbilityTop". TopPage fields: "_textCostume", "_textFavor",
// "_equipped" (an AbilityRecord), "_btnTabActive", "_btnTabParamUp", "_list" (the rows'
// parent), "_objEmpty", "_btnHelp", "_equipDialog", "_confirm", "_resultDialog".
// AbilityRecord: "_textName", "_textNeed", "_textCondition", "_btnEquip", "_btnCantEquip",
// "_objLock".

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chara/growth/ability/AbilityDialogs.h"
#include "chara/growth/ability/AbilityModel.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"

class ButtonAction;
namespace engine {
class TextLabel;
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
  engine::ObjRef<engine::TextLabel> _textName, _textNeed, _textCondition;
  engine::ObjRef<ButtonAction> _btnEquip, _btnCantEquip;
  engine::ObjRef<engine::SceneObject> _objLock;
};

// The model side the page reads: the card id, the costume and the offers.
struct PageModel {
  int32_t man_id = 0;
  std::string appearance;
  DataController data;
  WebEquip web;
};

class TopPage : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Chara/Ability/AbilityTop";
  // `present_favor` leaves for the present tab's favour items.
  void Init(std::shared_ptr<PageModel> model, std::function<void()> present_favor);
  // Rebuilds the offers from the card the central manager holds now; an equip dialog left open
  // for the present tab is filled again, any other is closed.
  void Setup();
  void OpenHelpDialog() { _help.Open(); }
  void Open() { gameObject()->SetActive(true); }
  void Close() { gameObject()->SetActive(false); }
  bool IsParamUpTab() const { return _paramUpTab; }
  EquipDialog* GetEquipDialog() const { return _equipDialog.get(); }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  void ShowList();
  void OpenEquipDialog(std::shared_ptr<const AbilityData> ability);
  void Confirm(std::shared_ptr<const AbilityData> ability);
  std::shared_ptr<const StdChara::CharaDataEx> Card() const;

  std::weak_ptr<PageModel> _model;
  bool _paramUpTab = false;
  // Close the equip dialog at the next set-up (cleared while the user gives trust items).
  bool _doClose = true;
  std::shared_ptr<const AbilityData> _choice;
  std::vector<engine::ObjRef<AbilityRecord>> _rows;
  engine::ObjRef<engine::TextLabel> _textCostume, _textFavor;
  engine::ObjRef<AbilityRecord> _equipped;
  engine::ObjRef<ButtonAction> _btnTabActive, _btnTabParamUp, _btnHelp;
  engine::ObjRef<engine::SceneObject> _list, _objEmpty;
  engine::ObjRef<EquipDialog> _equipDialog;
  engine::ObjRef<EquipConfirmDialog> _confirm;
  engine::ObjRef<EquipResultDialog> _resultDialog;
  Growth::HelpDialogOpener _help{HELP_TEMPLATE};
};

void LinkAbilityComponents();

}  // namespace Chara::Appearance::Ability

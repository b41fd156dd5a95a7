#pragma once

// The costume ability page: the costume's equipped ability, the active-skill and parameter-up
// offers on two tabs (locked while their conditions are unmet, greyed while the trust does not
// pay for them), and the equip confirmation. The equip request closes the confirmation, then
// the page rebuilds from the card the answer left.
//
// Template "Prefabs/Chara/Ability/AbilityTop". TopPage fields: "_textCostume", "_textFavor",
// "_equipped" (an AbilityRecord), "_btnTabActive", "_btnTabParamUp", "_list" (the rows'
// parent), "_objEmpty", "_confirm". AbilityRecord: "_textName", "_textNeed", "_textCondition",
// "_btnEquip", "_objLock". EquipConfirmDialog: "_textName", "_textFavor", "_textFavorAfter",
// "_btnOk", "_btnClose".

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
  // Without `equip` the row offers no button (the equipped one).
  void Setup(const AbilityData& ability, const StdChara::CharaDataEx& card,
             std::function<void()> equip);
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::TextLabel> _textName, _textNeed, _textCondition;
  engine::ObjRef<ButtonAction> _btnEquip;
  engine::ObjRef<engine::SceneObject> _objLock;
};

class EquipConfirmDialog : public engine::Component {
 public:
  void Init(std::function<void()> decide);
  void Setup(const AbilityData& ability, const StdChara::CharaDataEx& card);
  void Open() { gameObject()->SetActive(true); }
  void Close() { gameObject()->SetActive(false); }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  std::function<void()> _decide;
  engine::ObjRef<engine::TextLabel> _textName, _textFavor, _textFavorAfter;
  engine::ObjRef<ButtonAction> _btnOk, _btnClose;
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
  void Init(std::shared_ptr<PageModel> model);
  // Rebuilds the offers from the card the central manager holds now.
  void Setup();
  void Open() { gameObject()->SetActive(true); }
  void Close() { gameObject()->SetActive(false); }
  bool IsParamUpTab() const { return _paramUpTab; }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  void ShowList();
  void Confirm(std::shared_ptr<const AbilityData> ability);

  std::weak_ptr<PageModel> _model;
  bool _paramUpTab = false;
  std::shared_ptr<const AbilityData> _choice;
  std::vector<engine::ObjRef<AbilityRecord>> _rows;
  engine::ObjRef<engine::TextLabel> _textCostume, _textFavor;
  engine::ObjRef<AbilityRecord> _equipped;
  engine::ObjRef<ButtonAction> _btnTabActive, _btnTabParamUp;
  engine::ObjRef<engine::SceneObject> _list, _objEmpty;
  engine::ObjRef<EquipConfirmDialog> _confirm;
};

void LinkAbilityComponents();

}  // namespace Chara::Appearance::Ability

#pragma once

// The costume ability page's dialogs: the equip dialog (trust used, needed and left, the
// play-record conditions and what falls short), the equip confirmation, the result with the
// heroine in the costume and the new skill, and the help.
//
// EquipDialog fields: "_textSkillName", "_textUseFavor", "_textNeedFavor", "_textNowFavor",
// "_objToAfterArrow", "_textAfterFavor", "_objCondition", "_textConditionName",
// "_textNeedConditionVal", "_textNowConditionVal", "_textNotSatisfyCondition",
// "_btnPresentFavor", "_btnEquip", "_objCantEquip", "_btnClose". EquipConfirmDialog:
// "_textFavor", "_textFavorAfter", "_textSkillNameBefore", "_textSkillDetailBefore",
// "_textSkillNameAfter", "_textSkillDetailAfter", "_btnOk", "_btnClose". EquipResultDialog:
// "_charaBase", "_textSkillName", "_textSkillDetail", "_btnConfirm", "_btnClose".

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chara/growth/GrowthDialog.h"
#include "chara/growth/ResultPortrait.h"
#include "data/ability/AbilityData.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"

class ButtonAction;
namespace StdChara {
class AppearanceUserData;
}

namespace Chara::Appearance::Ability {

// What the equip dialog shows of one ability for one card.
struct EquipCheck {
  struct Condition {
    std::string name;
    int32_t need = 0;
    int32_t now = 0;
    bool IsMet() const { return now >= need; }
  };
  bool favor_ok = false;
  bool conditions_met = false;
  // Only parameter-up abilities show their play-record conditions.
  bool show_conditions = false;
  std::vector<Condition> conditions;
  // " Trust", the unmet condition names, joined by " & ", then " insufficient".
  std::string shortfall;
  bool CanEquip() const { return favor_ok && conditions_met; }
};
EquipCheck CheckEquip(const AbilityData& ability, const StdChara::CharaDataEx& card);

// The skill's text, with the stamina cost of an active skill after `separator`.
std::string SkillDetail(int32_t skill_id, const std::string& separator);
std::string SkillName(int32_t skill_id);

class EquipDialog : public Growth::GrowthDialog {
 public:
  using AbilityAction = std::function<void(std::shared_ptr<const AbilityData> ability)>;
  void Init(AbilityAction equip, std::function<void()> present_favor);
  void SetAbility(std::shared_ptr<const AbilityData> ability) { _abilityData = std::move(ability); }
  // Fills the dialog for the held ability and the card as it stands.
  void Setup(const StdChara::CharaDataEx& card);
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  // One line a condition: the template's line, then copies of it below.
  struct ConditionLine {
    engine::ObjRef<engine::SceneObject> _obj;
    engine::ObjRef<engine::TextLabel> _title, _need, _now;
  };
  void ShowConditions(const std::vector<EquipCheck::Condition>& conditions);

  std::shared_ptr<const AbilityData> _abilityData;
  std::vector<ConditionLine> _conditionLines;
  AbilityAction _actionEquip;
  std::function<void()> _actionPresentFavor;
  engine::ObjRef<engine::TextLabel> _textSkillName, _textUseFavor, _textNeedFavor, _textNowFavor,
      _textAfterFavor, _textConditionName, _textNeedConditionVal, _textNowConditionVal,
      _textNotSatisfyCondition;
  engine::ObjRef<engine::SceneObject> _objToAfterArrow, _objCondition, _objCantEquip;
  engine::ObjRef<ButtonAction> _btnPresentFavor, _btnEquip, _btnClose;
};

// The costume's skill before and the ability's after, and the trust the equip leaves.
class EquipConfirmDialog : public Growth::GrowthDialog {
 public:
  void Init(std::function<void()> decide);
  void Setup(const AbilityData& ability, const StdChara::CharaDataEx& card,
             const StdChara::AppearanceUserData& costume);
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  std::function<void()> _decide;
  engine::ObjRef<engine::TextLabel> _textFavor, _textFavorAfter, _textSkillNameBefore,
      _textSkillDetailBefore, _textSkillNameAfter, _textSkillDetailAfter;
  engine::ObjRef<engine::SpriteRenderer> _imageSkillIconBefore, _imageSkillIconAfter;
  engine::ObjRef<ButtonAction> _btnOk, _btnClose;
};

class EquipResultDialog : public Growth::PortraitResultDialog {
 public:
  void Init();
  // The granted skill, and the costume the portrait shows at the opening.
  void Setup(const AbilityData& ability, const StdChara::AppearanceUserData& costume);
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::TextLabel> _textSkillName, _textSkillDetail;
  engine::ObjRef<engine::SpriteRenderer> _imageSkillIcon;
  engine::ObjRef<ButtonAction> _btnConfirm, _btnClose;
};

// Made on first use at the scene's top level so it opens without the page (from the costume
// tab as well).
inline constexpr const char* HELP_TEMPLATE = "Prefabs/Chara/Appearance/Ability/helpDialog";
using HelpDialog = Growth::HelpDialog;

void LinkAbilityDialogComponents();

}  // namespace Chara::Appearance::Ability

/*
 * Decides whether a card can equip an ability and fills the dialogs that lead through it.
 * CheckEquip gathers the verdict, the condition figures and the shortfall text into one
 * EquipCheck, which EquipDialog::Setup turns into labels and visibility. Taps on the equip and OK
 * buttons only run the actions given to Init, so the steps between the dialogs belong to the
 * owner. Each Setup writes a snapshot of the card or costume passed in and has to be called again
 * when that changes. Skill names and details come from the same two helpers in every dialog.
 */
#include "chara/growth/ability/AbilityDialogs.h"

#include <map>
#include <string>

#include "chara/growth/GrowthViewParts.h"
#include "chara/growth/ability/AbilityMasters.h"
#include "chara/growth/ability/SkillIcons.h"
#include "core/game/GameMgr.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/skill/SkillData.h"
#include "data/skill/SkillDataActive.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/CommonText.h"
#include "ui/control/ButtonAction.h"

namespace Chara::Appearance::Ability {

namespace {

using Chara::Growth::OnTap;
using Chara::Growth::SetText;

constexpr engine::Color kYellow{1.0f, 1.0f, 0.0f};

constexpr int32_t kActiveCategory = 0;
constexpr float kConditionStepY = 0.38f;
constexpr int32_t kParamUpCategory = 3;

// White marks a requirement that is met, yellow one that is not.
void Paint(const engine::ObjRef<engine::TextLabel>& label, bool ok) {
  if (label) label->SetColor(ok ? engine::Color::White() : kYellow);
}

// The separator goes in only from the second piece on: " Trust" followed by "Games" becomes "
// Trust & Games".
void Join(std::string& text, const std::string& piece) {
  text += (text.empty() ? "" : " & ") + piece;
}

}  // namespace

std::string SkillName(int32_t skill_id) {
  const auto skill = GameLib::GameMgr::GetSkillData(skill_id);
  // An unknown skill still gets a visible label, such as "Skill 12" for id 12.
  return skill ? skill->_skill_name : "Skill " + std::to_string(skill_id);
}

std::string SkillDetail(int32_t skill_id, const std::string& separator) {
  const auto skill = GameLib::GameMgr::GetSkillData(skill_id);
  if (!skill) return "";
  // Only an active skill has a stamina cost to add; any other kind returns its plain text and the
  // separator goes unused.
  const auto* active = dynamic_cast<const SkillDataActive*>(skill.get());
  if (!active) return skill->_skill_text;
  return skill->_skill_text + separator +
         "(cost: " + std::to_string(active->GetSkillStaminaCost()) + ")";
}

EquipCheck CheckEquip(const AbilityData& ability, const StdChara::CharaDataEx& card) {
  EquipCheck check;
  check.favor_ok = ability.IsSatisfyFavor(card);
  if (!check.favor_ok) Join(check.shortfall, " Trust");
  // An ability without a master row gets -1, which matches neither category below and so counts as
  // having its conditions met.
  const int32_t category = ability._abilityDataM ? ability._abilityDataM->SkillCategory : -1;
  if (category == kActiveCategory) {
    // For an active skill the answer was already stored in the ability; here it is only copied, so
    // it is as fresh as that ability object.
    check.conditions_met = ability._isSatisfyCondition;
  } else if (category == kParamUpCategory) {
    std::map<int32_t, int32_t> now;
    // Recomputed from the card on every call, and `now` receives the measured figures that the
    // lines below show.
    check.conditions_met =
        AbilityConditionUtility::CalcSatisfyParamUpSkill(*ability._abilityDataM, card, now);
    check.show_conditions = true;
    for (const auto& condition : ability._abilityDataM->ConditionList) {
      // A condition without a definition row keeps an empty name but still gets its line with the
      // figures.
      const auto row = ability._abilityConditionDataMDic.find(condition._id);
      EquipCheck::Condition shown;
      shown.name = row != ability._abilityConditionDataMDic.end() && row->second ? row->second->Name
                                                                                 : std::string();
      shown.need = condition._value;
      // An id that the calculation did not measure has no entry in `now` and reads as 0.
      shown.now = now[condition._id];
      if (!shown.IsMet()) Join(check.shortfall, shown.name);
      check.conditions.push_back(std::move(shown));
    }
  } else {
    check.conditions_met = true;
  }
  // Appended whatever the outcome, so the text has a meaning only when CanEquip() is false; Setup
  // shows it only then.
  check.shortfall += " insufficient";
  return check;
}

// --- EquipDialog ---

void EquipDialog::Init(AbilityAction equip, std::function<void()> present_favor) {
  _actionEquip = std::move(equip);
  _actionPresentFavor = std::move(present_favor);
  engine::ObjRef<EquipDialog> self(this);
  OnTap(_btnEquip, [self] {
    // The ability is read at the tap, so the button acts on the one last given to SetAbility
    // without another Init.
    if (self && self->_actionEquip && self->_abilityData) self->_actionEquip(self->_abilityData);
  });
  OnTap(_btnPresentFavor, [self] {
    if (self && self->_actionPresentFavor) self->_actionPresentFavor();
  });
  OnTap(_btnClose, [self] {
    if (self) self->Close();
  });
}

void EquipDialog::Setup(const StdChara::CharaDataEx& card) {
  // SetAbility has to come first; without an ability the dialog keeps its earlier contents.
  if (!_abilityData) return;
  const AbilityData& ability = *_abilityData;
  const EquipCheck check = CheckEquip(ability, card);
  SetText(_textSkillName, SkillName(ability.GetSkillId()));
  const int64_t favor = card.favor();
  const int64_t need = ability.GetNeedFavorNum();
  SetText(_textNowFavor, CommonText::GetValueCommaStr(favor));
  // With 1500 trust and a use of 1000 this writes 500. When the use exceeds the trust the result
  // is negative, but the label is then hidden along with the arrow, as the equip is refused.
  SetText(_textAfterFavor, CommonText::GetValueCommaStr(favor - need));
  SetText(_textUseFavor, "(Use: " + CommonText::GetValueCommaStr(need) + ")");
  // The trust required is more than the trust spent: NeedFavorNumBase is added to the requirement
  // here but not taken off in the remaining amount above.
  SetText(_textNeedFavor, CommonText::GetValueCommaStr(need + Define::NeedFavorNumBase));
  Paint(_textNeedFavor, check.favor_ok);
  // The flag follows trust alone; unmet conditions act through `can` below, which hides the whole
  // button.
  if (_btnEquip) _btnEquip->_invalid_flg = !check.favor_ok;
  if (check.show_conditions) {
    engine::SetShown(_objCondition, true);
    ShowConditions(check.conditions);
  } else if (ability._abilityDataM && ability._abilityDataM->SkillCategory == kActiveCategory) {
    engine::SetShown(_objCondition, false);
  }
  const bool can = check.CanEquip();
  SetText(_textNotSatisfyCondition, can ? std::string() : check.shortfall);
  engine::SetShown(_textNotSatisfyCondition, !can);
  engine::SetShown(_objCantEquip, !can);
  engine::SetShown(_btnEquip, can);
  engine::SetShown(_textAfterFavor, can);
  engine::SetShown(_objToAfterArrow, can);
}

void EquipDialog::ShowConditions(const std::vector<EquipCheck::Condition>& conditions) {
  if (!_objCondition) return;
  // The template's own line becomes entry 0 on first use, so the loops below treat it like the
  // copies.
  if (_conditionLines.empty())
    _conditionLines.push_back(
        {_objCondition, _textConditionName, _textNeedConditionVal, _textNowConditionVal});
  engine::SceneObject* base = _objCondition.get();
  // Lines are only ever added and are kept for later calls. Three conditions make two copies; a
  // following call with one condition hides both again and creates nothing.
  while (_conditionLines.size() < conditions.size()) {
    engine::SceneObject* copy = engine::Instantiate(base, base->parent());
    // If a copy cannot be made, the conditions without a line are left out, since the loop below
    // runs over the lines and not over the conditions.
    if (!copy) break;
    const size_t index = _conditionLines.size();
    copy->SetName("condition" + std::to_string(index));
    const engine::Vec3 at = base->localPosition();
    // Offsets are measured from the template line, not the previous copy: copy 1 sits 0.38 below
    // it and copy 2 sits 0.76 below.
    copy->SetLocalPosition({at.x, at.y - kConditionStepY * static_cast<float>(index), at.z});
    const auto label = [copy](const char* name) {
      engine::SceneObject* obj = copy->Find(name);
      // A child that is missing gives an empty reference, which SetText and Paint skip.
      return engine::ObjRef<engine::TextLabel>(obj ? obj->GetComponent<engine::TextLabel>()
                                                   : nullptr);
    };
    _conditionLines.push_back({copy, label("title"), label("_dyText_need"), label("_dyText_now")});
  }
  for (size_t i = 0; i < _conditionLines.size(); ++i) {
    const ConditionLine& line = _conditionLines[i];
    // The first line stays for a row without conditions, as the template has it.
    if (i > 0) engine::SetShown(line._obj, i < conditions.size());
    if (i >= conditions.size()) continue;
    const EquipCheck::Condition& condition = conditions[i];
    SetText(line._title, "Req. " + condition.name);
    SetText(line._need, CommonText::GetValueCommaStr(condition.need));
    SetText(line._now, CommonText::GetValueCommaStr(condition.now));
    Paint(line._now, condition.IsMet());
  }
}

void EquipDialog::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _textSkillName, _textUseFavor, _textNeedFavor, _textNowFavor,
                   _objToAfterArrow, _textAfterFavor, _objCondition, _textConditionName,
                   _textNeedConditionVal, _textNowConditionVal, _textNotSatisfyCondition,
                   _btnPresentFavor, _btnEquip, _objCantEquip, _btnClose);
}

// --- EquipConfirmDialog ---

void EquipConfirmDialog::Init(std::function<void()> decide) {
  _decide = std::move(decide);
  engine::ObjRef<EquipConfirmDialog> self(this);
  OnTap(_btnOk, [self] {
    // OK runs the action and does not close the dialog, so closing it is up to that action.
    if (self && self->_decide) self->_decide();
  });
  OnTap(_btnClose, [self] {
    if (self) self->Close();
  });
}

void EquipConfirmDialog::Setup(const AbilityData& ability, const StdChara::CharaDataEx& card,
                               const StdChara::AppearanceUserData& costume) {
  // Fills one half of the comparison, so both skills are looked up and written alike. An id
  // without a skill, such as a costume with nothing equipped, shows "N/A" and an empty detail.
  const auto side = [](int32_t skill_id, const engine::ObjRef<engine::SpriteRenderer>& icon,
                       const engine::ObjRef<engine::TextLabel>& name,
                       const engine::ObjRef<engine::TextLabel>& detail) {
    const auto skill = GameLib::GameMgr::GetSkillData(skill_id);
    ShowSkillIcon(icon.get(), skill.get());
    SetText(name, skill ? SkillName(skill_id) : std::string("N/A"));
    SetText(detail, skill ? SkillDetail(skill_id, "") : std::string());
  };
  side(costume._sub_skill_id, _imageSkillIconBefore, _textSkillNameBefore, _textSkillDetailBefore);
  side(ability.GetSkillId(), _imageSkillIconAfter, _textSkillNameAfter, _textSkillDetailAfter);
  SetText(_textFavor, CommonText::GetValueCommaStr(card.favor()));
  // Widened to 64 bits before the subtraction, so the difference cannot overflow a 32-bit integer.
  SetText(_textFavorAfter,
          CommonText::GetValueCommaStr(int64_t{card.favor()} - ability.GetNeedFavorNum()));
}

void EquipConfirmDialog::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _textFavor, _textFavorAfter, _textSkillNameBefore,
                   _textSkillDetailBefore, _textSkillNameAfter, _textSkillDetailAfter,
                   _imageSkillIconBefore, _imageSkillIconAfter, _btnOk, _btnClose);
}

// --- EquipResultDialog ---

void EquipResultDialog::Init() {
  engine::ObjRef<EquipResultDialog> self(this);
  // Iterates over pointers to the two members, so both buttons get the same closing action.
  for (const auto* button : {&_btnConfirm, &_btnClose})
    OnTap(*button, [self] {
      if (self) self->Close();
    });
}

void EquipResultDialog::Setup(const AbilityData& ability,
                              const StdChara::AppearanceUserData& costume) {
  SetText(_textSkillName, SkillName(ability.GetSkillId()));
  SetText(_textSkillDetail, SkillDetail(ability.GetSkillId(), "\n"));
  ShowSkillPicture(_imageSkillIcon.get(), GameLib::GameMgr::GetSkillData(ability.GetSkillId()).get());
  // Has to happen before Open, because OnOpen draws the portrait from the costume last taken.
  _portrait.Take(costume);
}

void EquipResultDialog::ReadProperties(const engine::PropertyReader& reader) {
  // The base class binds "_charaBase"; without this call the portrait would stay unbound and never
  // be drawn.
  PortraitResultDialog::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _textSkillName, _textSkillDetail, _imageSkillIcon, _btnConfirm,
                   _btnClose);
}

PITCH_REGISTER_COMPONENT(EquipDialog)
PITCH_REGISTER_COMPONENT(EquipConfirmDialog)
PITCH_REGISTER_COMPONENT(EquipResultDialog)

void LinkAbilityDialogComponents() {
  PITCH_LINK_COMPONENT(EquipDialog);
  PITCH_LINK_COMPONENT(EquipConfirmDialog);
  PITCH_LINK_COMPONENT(EquipResultDialog);
}

}  // namespace Chara::Appearance::Ability

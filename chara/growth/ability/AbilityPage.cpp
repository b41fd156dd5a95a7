#include "chara/growth/ability/AbilityPage.h"

#include <string>

#include "chara/growth/GrowthViewParts.h"
#include "core/game/GameMgr.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/skill/SkillData.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/CommonText.h"
#include "ui/control/ButtonAction.h"

namespace Chara::Appearance::Ability {

namespace {

using Chara::Growth::OnTap;
using Chara::Growth::SetText;
using Chara::Growth::Show;

constexpr float kRowStepY = 0.78f;

std::string SkillName(int32_t skill_id) {
  const auto skill = GameLib::GameMgr::GetSkillData(skill_id);
  return skill ? skill->_skill_name : "Skill " + std::to_string(skill_id);
}

// What stands between the card and the ability: the lending costume, or the play records.
std::string ConditionText(const AbilityData& ability, const StdChara::CharaDataEx& card) {
  if (const auto* active = dynamic_cast<const ActiveSkillAbilityData*>(&ability)) {
    const auto& lender = active->GetCharaAppearanceDataM();
    const std::string name = lender ? lender->_name : "";
    return ability._isSatisfyCondition ? "From " + name : "Req. " + name;
  }
  if (!ability._abilityDataM) return "";
  std::map<int32_t, int32_t> now;
  AbilityConditionUtility::CalcSatisfyParamUpSkill(*ability._abilityDataM, card, now);
  std::string text;
  for (const auto& condition : ability._abilityDataM->ConditionList) {
    const auto row = ability._abilityConditionDataMDic.find(condition._id);
    if (row == ability._abilityConditionDataMDic.end()) continue;
    text += (text.empty() ? "Req. " : ", ") + row->second->Name + " " +
            std::to_string(now[condition._id]) + "/" + std::to_string(condition._value);
  }
  return text;
}

}  // namespace

// --- AbilityRecord ---

void AbilityRecord::Setup(const AbilityData& ability, const StdChara::CharaDataEx& card,
                          std::function<void()> equip) {
  SetText(_textName, SkillName(ability.GetSkillId()));
  SetText(_textNeed, "Trust " + CommonText::GetValueCommaStr(ability.GetNeedFavorNum()));
  SetText(_textCondition, ConditionText(ability, card));
  if (_objLock) _objLock->SetActive(!ability._isSatisfyCondition);
  if (!_btnEquip) return;
  _btnEquip->gameObject()->SetActive(static_cast<bool>(equip) && ability._isSatisfyCondition);
  _btnEquip->_invalid_flg = !ability.IsSatisfyFavor(card);
  _btnEquip->SetActionFunction(std::move(equip));
}

void AbilityRecord::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("_textName", _textName);
  reader.Bind("_textNeed", _textNeed);
  reader.Bind("_textCondition", _textCondition);
  reader.Bind("_btnEquip", _btnEquip);
  reader.Bind("_objLock", _objLock);
}

// --- EquipConfirmDialog ---

void EquipConfirmDialog::Init(std::function<void()> decide) {
  _decide = std::move(decide);
  engine::ObjRef<EquipConfirmDialog> self(this);
  OnTap(_btnOk, [self] {
    if (self && self->_decide) self->_decide();
  });
  OnTap(_btnClose, [self] {
    if (self) self->Close();
  });
}

void EquipConfirmDialog::Setup(const AbilityData& ability, const StdChara::CharaDataEx& card) {
  SetText(_textName, SkillName(ability.GetSkillId()));
  SetText(_textFavor, CommonText::GetValueCommaStr(card.favor()));
  SetText(_textFavorAfter,
          CommonText::GetValueCommaStr(int64_t{card.favor()} - ability.GetNeedFavorNum()));
}

void EquipConfirmDialog::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("_textName", _textName);
  reader.Bind("_textFavor", _textFavor);
  reader.Bind("_textFavorAfter", _textFavorAfter);
  reader.Bind("_btnOk", _btnOk);
  reader.Bind("_btnClose", _btnClose);
}

// --- TopPage ---

void TopPage::Init(std::shared_ptr<PageModel> model) {
  _model = model;
  engine::ObjRef<TopPage> self(this);
  OnTap(_btnTabActive, [self] {
    if (!self) return;
    self->_paramUpTab = false;
    self->ShowList();
  });
  OnTap(_btnTabParamUp, [self] {
    if (!self) return;
    self->_paramUpTab = true;
    self->ShowList();
  });
  std::weak_ptr<PageModel> weak = model;
  if (_confirm) {
    _confirm->Init([self, weak] {
      const auto m = weak.lock();
      if (!self || !m || !self->_choice) return;
      const auto card = GameLib::GameMgr::GetInstance()->GetCharaData(m->man_id);
      if (!card) return;
      const auto costume = card->_appearance_data.find(m->appearance);
      if (costume == card->_appearance_data.end()) return;
      m->web.Execute(card, costume->second, self->_choice);
    });
    _confirm->Close();
  }
  model->web.AddCloseDialogAction([self] {
    if (self && self->_confirm) self->_confirm->Close();
  });
  model->web.AddAfterAction([self](auto&, auto&, auto&) {
    if (self) self->Setup();
  });
}

void TopPage::Setup() {
  const auto model = _model.lock();
  const auto card = model ? GameLib::GameMgr::GetInstance()->GetCharaData(model->man_id) : nullptr;
  if (!card) return;
  const auto costume = card->_appearance_data.find(model->appearance);
  if (costume == card->_appearance_data.end()) {
    engine::LogWarning("ability page: the card has no costume " + model->appearance);
    return;
  }
  model->data.Setup(*card, *costume->second);
  const auto& master = costume->second->_dataM;
  SetText(_textCostume, master ? master->_name : model->appearance);
  SetText(_textFavor, "Trust " + CommonText::GetValueCommaStr(card->favor()));
  const auto& equipped = model->data.GetDataManager()._equipAbilityData;
  if (_equipped) {
    _equipped->gameObject()->SetActive(equipped != nullptr);
    if (equipped) _equipped->Setup(*equipped, *card, nullptr);
  }
  ShowList();
}

void TopPage::ShowList() {
  for (const auto& row : _rows)
    if (row) engine::Destroy(row->gameObject());
  _rows.clear();
  const auto model = _model.lock();
  const auto card = model ? GameLib::GameMgr::GetInstance()->GetCharaData(model->man_id) : nullptr;
  if (!card || !_list) return;
  std::vector<std::shared_ptr<const AbilityData>> offers;
  const DataManager& data = model->data.GetDataManager();
  if (_paramUpTab)
    offers.assign(data._paramUpSkillAbilityDataList.begin(),
                  data._paramUpSkillAbilityDataList.end());
  else
    offers.assign(data._activeSkillAbilityDataList.begin(), data._activeSkillAbilityDataList.end());
  if (_objEmpty) _objEmpty->SetActive(offers.empty());
  engine::ObjRef<TopPage> self(this);
  for (const auto& offer : offers) {
    engine::SceneObject* obj = engine::Instantiate(AbilityRecord::TEMPLATE, _list.get());
    auto* row = obj ? obj->GetComponent<AbilityRecord>() : nullptr;
    if (!row) {
      engine::LogError(std::string("ability page: no row template ") + AbilityRecord::TEMPLATE);
      return;
    }
    obj->SetName("row" + std::to_string(_rows.size()));
    obj->SetLocalPosition({0.0f, -kRowStepY * static_cast<float>(_rows.size()), 0.0f});
    row->Setup(*offer, *card, [self, offer] {
      if (self) self->Confirm(offer);
    });
    _rows.emplace_back(row);
  }
}

void TopPage::Confirm(std::shared_ptr<const AbilityData> ability) {
  const auto model = _model.lock();
  const auto card = model ? GameLib::GameMgr::GetInstance()->GetCharaData(model->man_id) : nullptr;
  if (!card || !_confirm) return;
  _choice = std::move(ability);
  _confirm->Setup(*_choice, *card);
  _confirm->Open();
}

void TopPage::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("_textCostume", _textCostume);
  reader.Bind("_textFavor", _textFavor);
  reader.Bind("_equipped", _equipped);
  reader.Bind("_btnTabActive", _btnTabActive);
  reader.Bind("_btnTabParamUp", _btnTabParamUp);
  reader.Bind("_list", _list);
  reader.Bind("_objEmpty", _objEmpty);
  reader.Bind("_confirm", _confirm);
}

PITCH_REGISTER_COMPONENT(AbilityRecord)
PITCH_REGISTER_COMPONENT(EquipConfirmDialog)
PITCH_REGISTER_COMPONENT_AS(TopPage, AbilityTopPage)

void LinkAbilityComponents() {
  PITCH_LINK_COMPONENT(AbilityRecord);
  PITCH_LINK_COMPONENT(EquipConfirmDialog);
  PITCH_LINK_COMPONENT(AbilityTopPage);
}

}  // namespace Chara::Appearance::Ability

/*
 * Draws one costume as a list row and passes its button presses to the owning tab, or to the
 * tutorial's callback. Init stores the parent and the costume, finds the child parts once, draws
 * through UpdateData and then binds the equip, transfer and present buttons. UpdateData can be
 * called again on its own to redraw; it draws the costume it is given and does not replace the
 * stored one, which the handlers read when pressed. The handlers hold an object reference to the
 * row and test it before use.
 */
#include "chara/growth/costume/CharaAppearanceUnit.h"

#include <algorithm>

#include "chara/detail/ViewParts.h"
#include "chara/detail/hub/CharaMenu.h"
#include "chara/growth/costume/CharaAppearance.h"
#include "chara/growth/favor/ConfirmCharaFavor.h"
#include "chara/growth/favor/FavorRules.h"
#include "core/game/GameMgr.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaAppearanceDataM.h"
#include "data/item/ItemData.h"
#include "data/skill/SkillData.h"
#include "data/skill/SkillDataActive.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "team/widget/SkillRarityEmblem.h"
#include "ui/control/ButtonAction.h"

namespace Chara {

namespace {

using Parts::Text;

engine::SceneObject* Child(engine::SceneObject* root, const char* path) {
  return root ? root->Find(path) : nullptr;
}
// A missing root, child or component gives null alike, so a template may leave a part out and its
// reference just stays empty.
template <class T>
T* Part(engine::SceneObject* root, const char* path) {
  engine::SceneObject* obj = Child(root, path);
  return obj ? obj->GetComponent<T>() : nullptr;
}
// The skill's emblem (a tap opens its detail) and name, and its stamina cost for an active skill
// (hidden otherwise).
void ShowSkill(const std::shared_ptr<SkillData>& skill, const engine::ObjRef<SkillRarityEmblem>& emblem,
               const engine::ObjRef<engine::TextLabel>& name,
               const engine::ObjRef<engine::TextLabel>& cost) {
  if (emblem) {
    emblem->gameObject()->SetActive(true);
    emblem->SetType(skill, true, SkillRarityEmblem::ICON_TYPE::SMALL);
  }
  // The skill must not be null here; both calls in UpdateData test it first.
  Text(name, skill->_skill_name);
  engine::SetShown(name, true);
  const auto* active = dynamic_cast<const SkillDataActive*>(skill.get());
  engine::SetShown(cost, active != nullptr);
  if (active) Text(cost, active->GetCostStr());
}

}  // namespace

void CharaAppearanceUnit::FindElements() {
  // Init and UpdateData both call this, and whichever comes first does the search. The flag is set
  // before the lookups, so a part the template lacks is not searched for again.
  if (_found) return;
  _found = true;
  engine::SceneObject* root = gameObject();
  _text_name = Part<engine::TextLabel>(root, "TextCostumeName");
  _obj_lock = Child(root, "lock");
  for (size_t i = 0; i < _param.size(); ++i)
    _param[i] = Part<engine::TextLabel>(root, ("Param/p" + std::to_string(i)).c_str());
  _text_favor = Part<engine::TextLabel>(root, "favor/text");
  _bar_favor = Child(root, "favor/bar/fill");
  _obj_skill = Child(root, "Skill");
  _text_skill_name = Part<engine::TextLabel>(root, "Skill/skill_name");
  _text_skill_cost = Part<engine::TextLabel>(root, "Skill/skill_cost");
  _skill_rarity_emblem = Part<SkillRarityEmblem>(root, "Skill/skill_rarity_emblem");
  _sub_skill_rarity_emblem = Part<SkillRarityEmblem>(root, "Skill_sub/skill_rarity_emblem");
  _button_detail = Part<ButtonAction>(root, "btn_detail");
  _obj_seal = Child(root, "seal");
  _button_equip = Part<ButtonAction>(root, "costume_btn");
  _button_used = Part<ButtonAction>(root, "costume_using1");
  _button_transfer = Part<ButtonAction>(root, "btn_use_love");
  _button_present = Part<ButtonAction>(root, "btn_use_present");
  _btnSubSkill = Part<ButtonAction>(root, "sub_skill_btn");
  _btnSubSkillHelp = Part<ButtonAction>(root, "sub_skill_help_btn");
  _obj_sub_skill = Child(root, "Skill_sub");
  _textCanEquipSubSkill = Child(root, "Skill_sub/canEquip");
  _textCantEquipSubSkill = Child(root, "Skill_sub/cantEquip");
  _objLockSubSkill = Child(root, "Skill_sub/lock");
  _text_sub_skill_name = Part<engine::TextLabel>(root, "Skill_sub/skill_name");
  _text_sub_skill_cost = Part<engine::TextLabel>(root, "Skill_sub/skill_cost");
  // These handlers capture only the row and look up its parent and costume on the press. Binding
  // them once is therefore enough, even if Init later gives the row another costume.
  engine::ObjRef<CharaAppearanceUnit> self(this);
  if (_btnSubSkill)
    _btnSubSkill->SetActionFunction([self] {
      if (self && self->_parent && self->_appearanceData)
        self->_parent->OpenAbilityPage(*self->_appearanceData);
    });
  if (_btnSubSkillHelp)
    _btnSubSkillHelp->SetActionFunction([self] {
      if (self && self->_parent) self->_parent->OpenAbilityHelpDialog();
    });
  if (_button_detail)
    _button_detail->SetActionFunction([self] {
      if (self && self->_parent && self->_appearanceData)
        self->_parent->OpenDetail(*self->_appearanceData);
    });
}

void CharaAppearanceUnit::Init(TutorialEquip tutorial,
                               std::shared_ptr<StdChara::AppearanceUserData> costume, bool worn,
                               const StdChara::CharaDataEx& card, CharaAppearance* parent,
                               bool tutorial_flg) {
  // Has to be set before UpdateData runs, which decides from it whether the detail and transfer
  // buttons show.
  _parent = parent;
  _appearanceData = std::move(costume);
  FindElements();
  if (!_appearanceData) return;
  UpdateData(*_appearanceData, worn, card);
  engine::ObjRef<CharaAppearanceUnit> self(this);
  Parts::Bind(_button_equip, [self, tutorial, tutorial_flg] {
    if (!self || !self->_appearanceData) return;
    // In the tutorial the press goes to the callback alone: no equip request follows and the
    // button is not marked invalid.
    if (tutorial_flg) {
      if (tutorial) tutorial(*self->_appearanceData);
      return;
    }
    // Marked before the request goes out; UpdateData clears the mark when it next draws the
    // costume as unlocked and not worn.
    self->_button_equip->_invalid_flg = true;
    if (self->_parent) self->_parent->ExeAppearanceEquip(*self->_appearanceData);
  });
  const bool is_default = _appearanceData->Appearance() == Favor::kDefaultCostume;
  // The default costume has no favour transfer and offers the present button instead, which asks
  // for the present menu with the favour item category as its parameter. A row without a parent
  // has no transfer either, and gets the present button only for the default costume.
  if (!_parent || is_default) {
    engine::SetShown(_button_transfer, false);
    engine::SetShown(_button_present, is_default);
    if (is_default && _button_present) {
      _button_present->SetDecisionState(ButtonAction::State::DECISION);
      _button_present->SetActionFunction([self] {
        if (self && self->_changeTabAction)
          self->_changeTabAction(
              CharaMenu::PRESENT,
              std::to_string(static_cast<int32_t>(ItemManager::CATEGORY::CHARA_FAVOR)));
      });
    }
    return;
  }
  engine::SetShown(_button_present, false);
  if (_button_transfer) {
    _button_transfer->SetDecisionState(ButtonAction::State::DECISION);
    _button_transfer->SetActionFunction([self] {
      if (self && self->_parent && self->_appearanceData)
        self->_parent->OpenTransfer(*self->_appearanceData);
    });
    _button_transfer->_invalid_flg = _appearanceData->_lock == 1;
  }
}

void CharaAppearanceUnit::UpdateData(const StdChara::AppearanceUserData& costume, bool worn,
                                     const StdChara::CharaDataEx& card) {
  FindElements();
  // The master row may be missing: the name then falls back to the costume's Appearance() value,
  // the bonuses to "-" and the favour to zero of zero.
  const CharaAppearanceDataM* row = costume._dataM.get();
  Text(_text_name, row ? row->_name : costume.Appearance());
  // The order is that of the texts "p0" to "p4", and there must be as many entries as _param has,
  // since the loop below indexes both.
  const int32_t bonuses[] = {row ? row->_shoot : 0, row ? row->_dribble : 0, row ? row->_pass : 0,
                             row ? row->_technic : 0, row ? row->_stamina : 0};
  for (size_t i = 0; i < _param.size(); ++i)
    Text(_param[i], bonuses[i] >= 1 ? "+" + std::to_string(bonuses[i]) : "-");
  const int32_t max = row ? row->MaxFavor() : 0;
  // The shown favour is capped: 1200 stored against a maximum of 1000 shows as 1000 of 1000 and
  // fills the bar to 1.0, while 250 gives a scale of 0.25. A maximum of 0 leaves the bar empty and
  // avoids the division.
  const int32_t now = std::min(costume._favor, max);
  Text(_text_favor, Common::GetValueCommaStr(now) + "/" + Common::GetValueCommaStr(max));
  if (_bar_favor) {
    const float rate = max > 0 ? static_cast<float>(now) / static_cast<float>(max) : 0.0f;
    _bar_favor->SetLocalScale({rate, 1.0f, 1.0f});
  }
  const auto skill = GameLib::GameMgr::GetSkillData(costume._skill_id);
  engine::SetShown(_obj_skill, skill != nullptr);
  if (skill) ShowSkill(skill, _skill_rarity_emblem, _text_skill_name, _text_skill_cost);
  // The tutorial's lone row has no detail.
  engine::SetShown(_button_detail, _parent != nullptr);
  // Only the value 1 counts as locked. A locked row shows neither the equip nor the worn button;
  // an unlocked one shows exactly one of them, depending on worn.
  const bool locked = costume._lock == 1;
  engine::SetShown(_obj_lock, locked);
  engine::SetShown(_button_equip, !locked && !worn);
  engine::SetShown(_button_used, !locked && worn);
  if (!locked && !worn && _button_equip) _button_equip->_invalid_flg = false;
  if (_obj_seal && skill) _obj_seal->SetActive(!SkillData::IsUse(*skill, card));
  // The same two cases that Init hides the button for are left out here, so a later redraw does
  // not bring it back. Elsewhere it shows until the favour reaches the maximum, and a locked
  // costume keeps it visible but marked invalid.
  if (_parent && costume.Appearance() != Favor::kDefaultCostume && _button_transfer) {
    engine::SetShown(_button_transfer, costume._favor < max);
    _button_transfer->_invalid_flg = locked;
  }
  // Outside this mode the whole sub skill part is hidden, and the return keeps the lines below
  // from showing it again.
  if (!Common::IS_VER6_MODE) {
    engine::SetShown(_obj_sub_skill, false);
    engine::SetShown(_btnSubSkill, false);
    engine::SetShown(_btnSubSkillHelp, false);
    return;
  }
  engine::SetShown(_obj_sub_skill, true);
  // Only this rarity can hold a sub skill. Such a card gets the ability button; any other gets the
  // lock and the help button.
  const bool nova = card._rarity == static_cast<int32_t>(StdChara::RARITY::S_NOVA);
  engine::SetShown(_objLockSubSkill, !nova);
  engine::SetShown(_btnSubSkill, nova);
  engine::SetShown(_btnSubSkillHelp, !nova);
  engine::SetShown(_textCantEquipSubSkill, false);
  // A card of another rarity gives null here even if the costume has a sub skill id, so the row
  // ends in one of three states: the lock, the "canEquip" text, or the sub skill itself.
  const auto sub = nova ? GameLib::GameMgr::GetSkillData(costume._sub_skill_id) : nullptr;
  engine::SetShown(_textCanEquipSubSkill, nova && !sub);
  if (sub) {
    ShowSkill(sub, _sub_skill_rarity_emblem, _text_sub_skill_name, _text_sub_skill_cost);
  } else {
    // ShowSkill turns these three on again, so a row can change between having and lacking a sub
    // skill.
    engine::SetShown(_sub_skill_rarity_emblem, false);
    engine::SetShown(_text_sub_skill_name, false);
    engine::SetShown(_text_sub_skill_cost, false);
  }
}

PITCH_REGISTER_COMPONENT(CharaAppearanceUnit)

}  // namespace Chara

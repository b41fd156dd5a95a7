/*
 * Shows one held skill item and reports presses through the callbacks it was given. Init looks up
 * the skill behind the item, wires the buttons, and then calls SetMode and SetParam to draw the
 * row. Rows are pooled and bound again to other items, so SetParam hides the parts that don't fit
 * the new item as well as showing those that do.
 */
#include "chara/detail/skill/CharaSkillEquipUnit.h"

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/item/ItemData.h"
#include "data/item/UserItemHolder.h"
#include "data/skill/SkillData.h"
#include "data/skill/SkillDataActive.h"
#include "data/skill/SkillDataPassive.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/TextLabel.h"

namespace Chara {

namespace {

constexpr int32_t kParamRows = 4;  // shoot, dribble, pass, technic

}  // namespace

void CharaSkillEquipUnit::Init(int32_t man_id, Item item, EquipCallback equip, SellCallback sell) {
  _man_id = man_id;
  _item_data = std::move(item);
  if (!_item_data) return;
  // The item's _effect holds the id of its skill, and the sell callback receives that same id. The
  // lookup may find nothing; SetParam allows for that.
  _skill_data = GameLib::GameMgr::GetSkillData(_item_data->_effect);
  if (_spriteIcon)
    _spriteIcon->SetSprite(GameLib::GameAssetMgr::GetInstance()->Load2_item(_item_data->_image_id));
  if (!_button.empty() && _button[0]) {
    _button[0]->SetDecisionState(ButtonAction::State::NONE);
    // The handler keeps its own copy of the item, so a press passes on the item bound here. Only
    // the first button gets an action; the second just marks a learned skill.
    _button[0]->SetActionFunction([equip, item = _item_data] {
      if (equip) equip(item);
    });
  }
  if (_button_buy) {
    _button_buy->SetDecisionState(ButtonAction::State::NONE);
    _button_buy->SetActionFunction([sell, skill_id = _item_data->_effect] {
      if (sell) sell(skill_id);
    });
    // An item with a _g_ball of 0 or less leaves the sell button flagged invalid.
    _button_buy->_invalid_flg = _item_data->_g_ball < 1;
  }
  SetMode(CharaSkill::MODE::EQUIP);
  SetParam();
}

void CharaSkillEquipUnit::SetMode(CharaSkill::MODE mode) {
  engine::SetShown(_obj_equip, mode == CharaSkill::MODE::EQUIP);
  engine::SetShown(_obj_buy, mode != CharaSkill::MODE::EQUIP);
}

// Needs the item, skill and card id that Init stores.
void CharaSkillEquipUnit::SetParam() {
  if (!_item_data) return;
  const int32_t held =
      UserItemHolder::GetInstance()->GetItemNum(std::to_string(_item_data->_item_id));
  const SkillData* skill = _skill_data.get();
  // Without skill data the item's own name stands in. Three copies give the name followed by "×3".
  if (_text_skill_name)
    _text_skill_name->SetText((skill ? skill->_skill_name : _item_data->_item_name) + " \u00D7" +
                              std::to_string(held));
  if (_text_skill_text) _text_skill_text->SetText(skill ? skill->_skill_text : std::string());
  const SkillDataActive* active = skill && skill->IsActive() ? skill->ActiveData() : nullptr;
  engine::SetShown(_text_skill_cost, active != nullptr);
  if (active && _text_skill_cost) _text_skill_cost->SetText(active->GetCostStr());
  const SkillDataPassive* passive = skill && skill->IsPassive() ? skill->PassiveData() : nullptr;
  engine::SetShown(_obj_param_back, passive != nullptr);
  for (int32_t i = 0; i < kParamRows && i < static_cast<int32_t>(_text_skill_param.size()); ++i) {
    const auto& label = _text_skill_param[static_cast<size_t>(i)];
    const int32_t bonus = passive ? passive->GetParam(i) : 0;
    // Zero and negative bonuses hide the label, which also clears a number left by the row's
    // previous item.
    engine::SetShown(label, bonus > 0);
    if (bonus > 0 && label) label->SetText("+" + std::to_string(bonus));
  }
  const auto card = GameLib::GameMgr::IsCreated()
                        ? GameLib::GameMgr::GetInstance()->GetCharaData(_man_id)
                        : nullptr;
  const bool learned = skill && card && card->IsEquipSkill(*skill);
  // A learned skill selects index 1, otherwise index 0, and the rest are hidden. With no card or
  // no skill data the row counts as not learned and shows the equip button.
  for (size_t i = 0; i < _button.size(); ++i)
    engine::SetShown(_button[i], i == (learned ? 1u : 0u));
}

void CharaSkillEquipUnit::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _text_skill_name, _text_skill_text, _text_skill_cost, _text_skill_param,
                   _button, _button_buy, _obj_equip, _obj_buy, _obj_param_back, _spriteIcon);
}

PITCH_REGISTER_COMPONENT(CharaSkillEquipUnit)

}  // namespace Chara

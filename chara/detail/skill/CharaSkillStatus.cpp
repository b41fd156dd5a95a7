/*
 * Fills the skill frames of one card. Init stores the two tap actions and Setup the card id.
 * UpdateData then looks the card up afresh and hands each frame its skill and actions, so it has
 * to run after both and again whenever the card changes.
 */
#include "chara/detail/skill/CharaSkillStatus.h"

#include "chara/detail/skill/CharaSkillFrameUnit.h"
#include "core/game/GameMgr.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace Chara {

void CharaSkillStatus::Init(EquipAction equip, DetailAction detail) {
  _equipAction = std::move(equip);
  _detailAction = std::move(detail);
}

void CharaSkillStatus::Setup(int32_t man_id) {
  _man_id = man_id;
}

void CharaSkillStatus::UpdateData() {
  const auto card = GameLib::GameMgr::IsCreated()
                        ? GameLib::GameMgr::GetInstance()->GetCharaData(_man_id)
                        : nullptr;
  if (!card) {
    engine::LogError("CharaSkillStatus: no card " + std::to_string(_man_id));
    return;
  }
  // Each frame gets its own copy of the action and skill. Both are tested at the tap, so a frame
  // without a skill, or a view given no detail action, ignores it.
  const auto detail = [action = _detailAction](std::shared_ptr<SkillData> skill) {
    return CharaSkillFrameUnit::Action([action, skill] {
      if (action && skill) action(skill);
    });
  };
  const auto& now = card->_now_appearance_user_data;
  if (_active_skill_frame) {
    auto skill = now ? GameLib::GameMgr::GetSkillData(now->_skill_id) : nullptr;
    _active_skill_frame->SetParam(skill, card.get(), detail(skill), {});
  }
  if (_sub_skill_frame) {
    auto skill = now ? GameLib::GameMgr::GetSkillData(now->_sub_skill_id) : nullptr;
    _sub_skill_frame->SetParam(skill, card.get(), detail(skill), {});
  }
  // Frames past the end of the learned list get a null record and no equip action: with five
  // frames and three records, frames 3 and 4 do.
  for (size_t i = 0; i < _skill_frame.size(); ++i) {
    if (!_skill_frame[i]) continue;
    const StdChara::CharaSkillData* record =
        i < card->_lern_skill.size() ? &card->_lern_skill[i] : nullptr;
    CharaSkillFrameUnit::Action equip;
    // Only the id is copied, since the record pointer is valid only as long as the card's list.
    if (record)
      equip = [action = _equipAction, id = record->_man_id] {
        if (action) action(id);
      };
    _skill_frame[i]->SetSkillPanelParam(record, card.get(),
                                        detail(record ? record->_skillData : nullptr),
                                        std::move(equip));
  }
  if (_nova_skill_frame)
    _nova_skill_frame->SetParam(card->_nova_skill, card.get(), detail(card->_nova_skill), {});
}

void CharaSkillStatus::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _active_skill_frame, _sub_skill_frame, _skill_frame, _nova_skill_frame);
}

PITCH_REGISTER_COMPONENT(CharaSkillStatus)

}  // namespace Chara

#include "chara/detail/skill/CharaSkillStatus.h"

#include "chara/detail/skill/CharaSkillFrameUnit.h"
#include "core/game/GameMgr.h"
#include "data/chara/AppearanceUserData.h"
#include "data/chara/CharaDataEx.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace Chara {

void CharaSkillStatus::Init(EquipAction equip) {
  _equipAction = std::move(equip);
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
  const auto& now = card->_now_appearance_user_data;
  if (_active_skill_frame)
    _active_skill_frame->SetParam(now ? GameLib::GameMgr::GetSkillData(now->_skill_id) : nullptr,
                                  card.get(), {});
  if (_sub_skill_frame)
    _sub_skill_frame->SetParam(now ? GameLib::GameMgr::GetSkillData(now->_sub_skill_id) : nullptr,
                               card.get(), {});
  for (size_t i = 0; i < _skill_frame.size(); ++i) {
    if (!_skill_frame[i]) continue;
    const StdChara::CharaSkillData* record =
        i < card->_lern_skill.size() ? &card->_lern_skill[i] : nullptr;
    CharaSkillFrameUnit::Action equip;
    if (record)
      equip = [action = _equipAction, id = record->_man_id] {
        if (action) action(id);
      };
    _skill_frame[i]->SetSkillPanelParam(record, card.get(), std::move(equip));
  }
  if (_nova_skill_frame) _nova_skill_frame->SetParam(card->_nova_skill, card.get(), {});
}

void CharaSkillStatus::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("_active_skill_frame", _active_skill_frame);
  reader.Bind("_sub_skill_frame", _sub_skill_frame);
  reader.BindList("_skill_frame", _skill_frame);
  reader.Bind("_nova_skill_frame", _nova_skill_frame);
}

PITCH_REGISTER_COMPONENT(CharaSkillStatus)

}  // namespace Chara

/*
 * Shows a slot's present skill beside the one an item would give, then sends the swap. Open fills
 * both sides and binds the equip button to the ids of that opening. The press goes through
 * ExeSkillEquip, which checks the card again, to the coroutine that sends the request, closes the
 * dialog and calls the after-equip action. Init has to come first, as it supplies that action and
 * the routine for pending changes.
 */
#include "chara/detail/skill/ConfirmCharaSkillEquip.h"

#include "chara/detail/ViewParts.h"
#include "chara/detail/status/SkillRowParts.h"
#include "chara/detail/training/TrainingWeb.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/item/ItemData.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/TextLabel.h"
#include "net/request/HttpLoader.h"
#include "team/widget/SkillRarityEmblem.h"

namespace Chara {

namespace {

constexpr const char* kKey = "exe_chara_skill_equip";

}  // namespace

void ConfirmCharaSkillEquip::Init(Action after_equip, UpdateRoutine update_routine) {
  _afterEquipAction = std::move(after_equip);
  _charaUpdateCoroutine = std::move(update_routine);
  Off();
}

void ConfirmCharaSkillEquip::Open(int32_t man_id, int32_t record_id,
                                  const std::shared_ptr<const ItemManager::ItemData>& item) {
  const auto card = GameLib::GameMgr::IsCreated()
                        ? GameLib::GameMgr::GetInstance()->GetCharaData(man_id)
                        : nullptr;
  if (!card || !item) {
    engine::LogError("ConfirmCharaSkillEquip: no card " + std::to_string(man_id) + " or item");
    return;
  }
  // Points into the card's own list, so it is used only inside this call. The button below gets
  // ids instead.
  const StdChara::CharaSkillData* record = nullptr;
  for (const auto& r : card->_lern_skill)
    if (r._man_id == record_id) record = &r;
  // A slot counts as empty in three cases: no record has the id, its skill id is -1, or its skill
  // data is absent. The record is read further down only when none of them holds.
  const bool empty = !record || record->_skill_id == -1 || !record->_skillData;
  engine::SetShown(_obj_none_before, empty);
  engine::SetShown(_obj_set_before, !empty);
  engine::SetShown(_obj_skill_update, !empty);
  if (!empty)
    SkillRowParts{_skill_rarity_emblem_before.get(), _text_skill_name_before.get(),
                  _text_skill_cost_before.get(), nullptr}
        .Show(record->_skillData, nullptr);
  // The item's _effect is used as the id of the skill it gives.
  SkillRowParts{_skill_rarity_emblem_after.get(), _text_skill_name_after.get(),
                _text_skill_cost_after.get(), nullptr}
      .Show(GameLib::GameMgr::GetSkillData(item->_effect), nullptr);
  engine::SetShown(_obj_limit_over_after, false);
  if (_button_equip_after) {
    engine::ObjRef<ConfirmCharaSkillEquip> self(this);
    _button_equip_after->SetDecisionState(ButtonAction::State::NONE);
    // The ids are copied, so the press depends neither on the item nor on the record still being
    // there.
    _button_equip_after->SetActionFunction([self, man_id, record_id, item_id = item->_item_id] {
      if (self) self->ExeSkillEquip(man_id, record_id, item_id);
    });
  }
  On();
}

void ConfirmCharaSkillEquip::ExeSkillEquip(int32_t man_id, int32_t record_id, int32_t item_id) {
  // Drops a second press while a request is under way, so one swap is not sent twice.
  if (_isLoading) return;
  const auto card = GameLib::GameMgr::IsCreated()
                        ? GameLib::GameMgr::GetInstance()->GetCharaData(man_id)
                        : nullptr;
  // Checked before the indicator starts, because only the coroutine takes the indicator down
  // again.
  if (!card) return;
  Training::StartIndicator();
  StartRoutine(ExeSkillEquipCoroutine(card->_chara_id, record_id, item_id));
}

engine::Routine ConfirmCharaSkillEquip::ExeSkillEquipCoroutine(int32_t chara_id, int32_t record_id,
                                                               int32_t item_id) {
  std::weak_ptr<bool> alive = _alive;
  Training::EnableBackKey(false);
  // Set before the pending changes are awaited, so that presses during that wait are dropped as
  // well.
  _isLoading = true;
  if (_charaUpdateCoroutine) co_await _charaUpdateCoroutine();
  Dict form;
  form.Set("chara_id", chara_id);
  // The slot's record id travels under this name, while the card is named by its chara_id and not
  // by its man_id.
  form.Set("skill_man_id", record_id);
  form.Set("item_id", item_id);
  auto loader = Training::Send(kKey, EXE_URL, &form);
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  // Tests whether the flag still exists, not its value: the dialog holds the only owning pointer,
  // so the flag goes away with it.
  if (!alive.lock()) co_return;
  // A failure has shown the request layer's panel; the tab shows the card as it is held.
  Off();
  if (_afterEquipAction) _afterEquipAction();
  Training::EndIndicator();
  _isLoading = false;
  Training::EnableBackKey(true);
}

void ConfirmCharaSkillEquip::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _obj_none_before, _obj_set_before, _obj_skill_update,
                   _obj_limit_over_after, _skill_rarity_emblem_before, _skill_rarity_emblem_after,
                   _text_skill_name_before, _text_skill_cost_before, _text_skill_name_after,
                   _text_skill_cost_after, _button_equip_after);
}

PITCH_REGISTER_COMPONENT(ConfirmCharaSkillEquip)

}  // namespace Chara

#pragma once

// The equip confirmation: the slot's skill now (or "none") beside the item's skill, and the
// request "web/chara/exe_chara_skill_equip.php" that swaps them. The list's pending changes go
// out first; the dialog closes after the answer whatever it was.
//
// Template fields (child paths): "_obj_none_before", "_obj_set_before",
// "_skill_rarity_emblem_before", "_text_skill_name_before", "_text_skill_cost_before",
// "_skill_rarity_emblem_after", "_text_skill_name_after", "_text_skill_cost_after",
// "_obj_skill_update", "_obj_limit_over_after", "_button_equip_after".

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "ui/control/ButtonAction.h"
#include "ui/window/ConfirmBase.h"

class SkillRarityEmblem;
namespace ItemManager {
class ItemData;
}

namespace Chara {

class ConfirmCharaSkillEquip : public ConfirmBase {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Confirm/DialogCharaSkillEquip";
  static constexpr const char* EXE_URL = "web/chara/exe_chara_skill_equip.php";
  using Action = std::function<void()>;
  using UpdateRoutine = std::function<engine::Routine()>;

  void Init(Action after_equip, UpdateRoutine update_routine);
  void Open(int32_t man_id, int32_t record_id,
            const std::shared_ptr<const ItemManager::ItemData>& item);
  void ExeSkillEquip(int32_t man_id, int32_t record_id, int32_t item_id);
  bool IsLoading() const { return _isLoading; }

  void ReadProperties(const engine::PropertyReader& reader) override;
  ~ConfirmCharaSkillEquip() override { *_alive = false; }

 private:
  engine::Routine ExeSkillEquipCoroutine(int32_t chara_id, int32_t record_id, int32_t item_id);

  engine::ObjRef<engine::SceneObject> _obj_none_before, _obj_set_before, _obj_skill_update,
      _obj_limit_over_after;
  engine::ObjRef<SkillRarityEmblem> _skill_rarity_emblem_before, _skill_rarity_emblem_after;
  engine::ObjRef<engine::TextLabel> _text_skill_name_before, _text_skill_cost_before,
      _text_skill_name_after, _text_skill_cost_after;
  engine::ObjRef<ButtonAction> _button_equip_after;
  bool _isLoading = false;
  Action _afterEquipAction;
  UpdateRoutine _charaUpdateCoroutine;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Chara

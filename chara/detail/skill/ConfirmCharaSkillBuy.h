#pragma once

// The skill sale: how many items of one skill to turn into gold (the item's gold value each),
// then "web/chara/exe_chara_skill_buy.php". A refusal ("error" not 0) closes the dialog and
// shows the server's message; a success plays a short effect. The items are reloaded either way.
//
// Template fields (child paths): "_obj_select_num", "_obj_select_skill" (holding
// "_dytext_item" and "_dytext_item_num"), "_button_select_num", "_plus_minus",
// "_obj_buy_confirm", "_obj_buy_skill" (lines, each with "_dytext_item", "_dytext_gold" and
// optionally "skill_rarity_emblem"), "_text_buy_total_price", "_button_buy", "_obj_effect",
// "_spriteSkillIcon". The stepper (CharaSkillPlusMuinus): "_plus_minus".

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chara/detail/training/SaleConfirm.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/PlusMinusCounter.h"

class SkillData;
namespace ItemManager {
class ItemData;
}

class CharaSkillPlusMuinus : public PlusMinusCounter {};

namespace Chara {

class ConfirmCharaSkillBuy : public SaleConfirm {
 public:
  static constexpr const char* EXE_URL = "web/chara/exe_chara_skill_buy.php";
  using ErrorAction = std::function<void(const std::string&)>;

  void Init(std::function<void()> after_sale);
  void SetErrorAction(ErrorAction action) { _errorAction = std::move(action); }
  void Open(std::shared_ptr<SkillData> skill);
  // False (nothing changes) when nothing is held.
  bool UpdateNum(int32_t count);
  void ExeConfirm();

  int32_t GetBuyNum() const { return _buy_num; }
  int32_t GetMaxNum() const { return _max_num; }
  CharaSkillPlusMuinus* Counter() const { return _plus_minus.get(); }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  bool CanSell() const override { return _item_data != nullptr; }
  engine::Routine ExeBuyCoroutine() override;

  engine::ObjRef<engine::SceneObject> _obj_select_num, _obj_select_skill, _obj_buy_confirm;
  std::vector<engine::ObjRef<engine::SceneObject>> _obj_buy_skill;
  engine::ObjRef<ButtonAction> _button_select_num;
  engine::ObjRef<CharaSkillPlusMuinus> _plus_minus;
  engine::ObjRef<engine::TextLabel> _text_buy_total_price;
  engine::ObjRef<engine::SpriteRenderer> _spriteSkillIcon;
  std::shared_ptr<SkillData> _skill_data;
  std::shared_ptr<const ItemManager::ItemData> _item_data;
  int32_t _max_num = 0;
  int32_t _buy_num = 0;
  std::function<void()> _afterSaleAction;
  ErrorAction _errorAction;
};

}  // namespace Chara

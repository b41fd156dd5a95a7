#pragma once

// A row of the equip window: one held skill item with its skill's name and count, text, cost
// or parameter bonuses, and the button of the window's mode (equip, or sell for gold). A skill
// the card has learned already shows the second, "equipped" button instead of the first.
//
// Template fields (child paths, each optional): "_text_skill_name", "_text_skill_text",
// "_text_skill_cost", "_text_skill_param" (four), "_button" (two), "_button_buy",
// "_obj_equip", "_obj_buy", "_spriteIcon", "_obj_param_back".

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "chara/detail/skill/CharaSkill.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"

class SkillData;
namespace ItemManager {
class ItemData;
}

namespace Chara {

class CharaSkillEquipUnit : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Chara/CharaSkillEquipUnit";
  using Item = std::shared_ptr<const ItemManager::ItemData>;
  using EquipCallback = std::function<void(const Item&)>;
  using SellCallback = std::function<void(int32_t skill_id)>;

  void Init(int32_t man_id, Item item, EquipCallback equip, SellCallback sell);
  void SetMode(CharaSkill::MODE mode);
  void SetParam();

  const Item& GetItem() const { return _item_data; }
  ButtonAction* EquipButton(size_t i) const {
    return i < _button.size() ? _button[i].get() : nullptr;
  }
  ButtonAction* SellButton() const { return _button_buy.get(); }
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::TextLabel> _text_skill_name, _text_skill_text, _text_skill_cost;
  std::vector<engine::ObjRef<engine::TextLabel>> _text_skill_param;
  std::vector<engine::ObjRef<ButtonAction>> _button;
  engine::ObjRef<ButtonAction> _button_buy;
  engine::ObjRef<engine::SceneObject> _obj_equip, _obj_buy, _obj_param_back;
  engine::ObjRef<engine::SpriteRenderer> _spriteIcon;
  int32_t _man_id = -1;
  Item _item_data;
  std::shared_ptr<SkillData> _skill_data;
};

}  // namespace Chara

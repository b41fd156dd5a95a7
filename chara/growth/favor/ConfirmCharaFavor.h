#pragma once

// The favour dialog of one costume: move the default costume's favour past its own maximum onto
// the costume, or give it favour items; both send "web/chara/exe_chara_favor.php" and end in a
// result view, then a scenario-unlock view when the answer reports one.
//
// Template fields (child paths): "_obj_base", "_obj_favor_to_favor", "_text_favor_appearance",
// "_button_favor_convert", "_obj_favor_convert", "_button_favor_to_item_select",
// "_favor_plus_minus", "_obj_select_item", "_button_select_to_favor", "_obj_item_list" (the
// rows' parent), "_obj_use_item", "_obj_use_icon", "_text_use_appearance",
// "_text_use_item_name", "_button_use_to_item_select", "_button_use_to_favor",
// "_charaCostumePointPlusMinus", "_obj_result", "_text_result_appearance",
// "_text_result_favor", "_callback_result", "_obj_scenario", "_text_scenario",
// "_callback_scenario" (each view's animation reports its end there).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/record/Value.h"
#include "ui/window/ConfirmBase.h"

class AnimationCallback;
class ButtonAction;
class ObjectIcon;

namespace Chara {

class CharaCostumePointPlusMinus;
class CharaFavorItemUnit;
class CharaFavorPlusMinus;

class ConfirmCharaFavor : public ConfirmBase {
 public:
  enum class STATE : int32_t {
    FAVOR_TO_FAVOR = 0,
    SELECT_ITEM = 1,
    USE_ITEM = 2,
    RESULT = 3,
    SCENARIO = 4
  };
  static constexpr const char* TEMPLATE = "Prefabs/Chara/CharaDetail/DialogCharaFavor";
  static constexpr const char* EXE_URL = "web/chara/exe_chara_favor.php";

  void Init(int32_t man_id, DelegateFunc close);
  void Open(const std::string& appearance);
  void Change(STATE state);
  void ExeTransfer(int32_t points);
  void ExeUseItem(int32_t item_id, int32_t count);
  void UpdateFavorToFavor();
  void set_use_item_id(int32_t id) { _use_item_id = id; }
  int32_t use_item_id() const { return _use_item_id; }
  STATE GetState() const { return _state; }
  bool IsOpenScenario() const { return _is_open_scenario; }
  CharaFavorPlusMinus* FavorPanel() const { return _favor_plus_minus.get(); }
  CharaCostumePointPlusMinus* ItemPanel() const { return _charaCostumePointPlusMinus.get(); }
  // The rows of the item list, by item id.
  const std::map<int32_t, engine::ObjRef<CharaFavorItemUnit>>& ItemRows() const {
    return _select_item_unit;
  }

  void ReadProperties(const engine::PropertyReader& reader) override;
  ~ConfirmCharaFavor() override { *_alive = false; }

 private:
  engine::Routine ChangeCoroutine(STATE state);
  engine::Routine ExeCoroutine(Dict form);
  engine::Routine BuildItemList();
  // The ends of the result and scenario views' animations.
  void OnResultEnd();
  void OnScenarioEnd();
  std::string CostumeName() const;

  int32_t _man_id = -1;
  std::string _to_appearance;
  bool _is_favor_item_use = true;
  int32_t _use_item_id = -1;
  bool _is_open_scenario = false;
  bool _item_list_made = false;
  STATE _state = STATE::FAVOR_TO_FAVOR;
  engine::ObjRef<ObjectIcon> _use_icon;
  std::map<int32_t, engine::ObjRef<CharaFavorItemUnit>> _select_item_unit;
  std::vector<int32_t> _item_order;
  engine::ObjRef<engine::SceneObject> _obj_base, _obj_favor_to_favor, _obj_favor_convert,
      _obj_select_item, _obj_item_list, _obj_use_item, _obj_use_icon, _obj_result, _obj_scenario;
  engine::ObjRef<engine::TextLabel> _text_favor_appearance, _text_use_appearance,
      _text_use_item_name, _text_result_appearance, _text_result_favor, _text_scenario;
  engine::ObjRef<ButtonAction> _button_favor_convert, _button_favor_to_item_select,
      _button_select_to_favor, _button_use_to_item_select, _button_use_to_favor;
  engine::ObjRef<CharaFavorPlusMinus> _favor_plus_minus;
  engine::ObjRef<CharaCostumePointPlusMinus> _charaCostumePointPlusMinus;
  engine::ObjRef<AnimationCallback> _callback_result, _callback_scenario;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Chara

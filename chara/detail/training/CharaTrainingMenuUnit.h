#pragma once

// One row of the training tab: the menu's icon, name, text, sale price and gains, with the
// training-mode choose buttons and marks or the sale-mode choose buttons. The heroine tutorial
// drives a lone row of its own through the same calls.
//
// Template fields (child paths): "_obj_icon", "_text_menu_name", "_text_menu_text",
// "_text_buy_price", "_obj_param" / "_obj_param_zero" / "_text_param_up" (four each),
// "_obj_training", "_button_training_off", "_button_training_on", "_obj_training_max",
// "_obj_training_none", "_obj_buy", "_button_buy_off", "_button_buy_on"; the game-count gain
// is "status/status_4/add" (text "_dytext_add") and "status/status_4/not_add".

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "data/training/TrainingUserData.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;
class ObjectIcon;

namespace Chara {

class CharaTrainingMenuUnit : public engine::Component {
 public:
  enum class BUTTON_STATE : int32_t { NONE = -1, OFF = 0, ON = 1, MAX = 2 };
  using Container = GameLib::TrainingData::TrainingMenuContainer;
  // (menu, training mode, chosen)
  using OnSelectItemCallback =
      std::function<void(const std::shared_ptr<Container>& menu, bool use, bool chosen)>;
  static constexpr const char* TEMPLATE = "Prefabs/Chara/CharaTrainingMenuUnit";

  void Init();
  void SetTrainingMenu(std::shared_ptr<Container> menu, int32_t mode,
                       OnSelectItemCallback callback);
  void UpdateData(int32_t mode);
  void SetTraining(BUTTON_STATE state);
  void SetBuy(bool chosen);
  // Whether the menu can still train the card of StdChara::_man_id.
  bool IsTraining() const;
  BUTTON_STATE GetTraining() const { return _training_state; }
  bool GetBuy() const { return _buy_flg; }
  const std::shared_ptr<Container>& GetMenuData() const { return _menu_data; }

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  void Press(BUTTON_STATE state, bool use, bool chosen);

  std::shared_ptr<Container> _menu_data;
  BUTTON_STATE _training_state = BUTTON_STATE::OFF;
  bool _buy_flg = false;
  OnSelectItemCallback _callback;
  engine::ObjRef<ObjectIcon> _icon;
  engine::ObjRef<engine::SceneObject> _obj_icon;
  engine::ObjRef<engine::TextLabel> _text_menu_name, _text_menu_text, _text_buy_price;
  std::array<engine::ObjRef<engine::SceneObject>, 4> _obj_param, _obj_param_zero;
  std::array<engine::ObjRef<engine::TextLabel>, 4> _text_param_up;
  engine::ObjRef<engine::SceneObject> _objParam_GameNum, _objParamZero_GameNum;
  engine::ObjRef<engine::TextLabel> _textParamUp_GameNum;
  engine::ObjRef<engine::SceneObject> _obj_training, _obj_training_max, _obj_training_none;
  engine::ObjRef<ButtonAction> _button_training_off, _button_training_on;
  engine::ObjRef<engine::SceneObject> _obj_buy;
  engine::ObjRef<ButtonAction> _button_buy_off, _button_buy_on;
};

}  // namespace Chara

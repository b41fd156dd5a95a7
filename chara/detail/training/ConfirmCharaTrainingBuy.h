#pragma once

// The training menu sale: the chosen menus with their prices and the total in gold, sold with
// "web/chara/exe_chara_training_buy.php"; the sold menus leave the user's training state, the
// tab rebuilds its list and a short effect closes the dialog.
//
// Template fields (child paths): "scrollList" (the window's ScrollControlList, on its own camera
// with a bar; one row an entry), "_text_total_price",
// "_button_buy", "_obj_effect". A row (CharaTrainingMenuSaleUnit): "_obj_icon",
// "_text_menu_name", "_text_buy_price".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chara/detail/training/SaleConfirm.h"
#include "chara/detail/training/TrainingRules.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"

class ObjectIcon;

namespace Chara {

class CharaTraining;

class CharaTrainingMenuSaleUnit : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Chara/CharaTrainingMenuSaleUnit";
  void Init(const GameLib::TrainingData::TrainingMenuContainer& menu);
  // The icon on the list's layer, sorting layer "middle", order 40.
  void SetIconLayer(const std::string& layer);
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::SceneObject> _obj_icon;
  engine::ObjRef<ObjectIcon> _icon;
  engine::ObjRef<engine::TextLabel> _text_menu_name, _text_buy_price;
};

class ConfirmCharaTrainingBuy : public SaleConfirm {
 public:
  static constexpr const char* EXE_URL = "web/chara/exe_chara_training_buy.php";

  void Init(CharaTraining* tab);
  void Open(const Training::MenuList& menus);
  const std::vector<int32_t>& GetBuyMenuList() const { return _buy_menu_list; }
  const std::vector<engine::ObjRef<CharaTrainingMenuSaleUnit>>& GetRows() const {
    return _create_list;
  }

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::Routine ExeBuyCoroutine() override;

  CharaTraining* _parent = nullptr;
  std::vector<int32_t> _buy_menu_list;
  std::vector<engine::ObjRef<CharaTrainingMenuSaleUnit>> _create_list;
  engine::ObjRef<engine::TextLabel> _text_total_price;
};

}  // namespace Chara

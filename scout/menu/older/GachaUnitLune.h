#pragma once

// The fountain's panel of the older scout scene: one button group by the players per multi
// draw, the step-up button before the last step, the reset button and the resets left at it,
// and a cover over both while they may not be used.

#include <string>

#include "scout/menu/older/GachaUnit.h"

namespace Gacha {

class GachaUnitLune : public GachaUnit {
 public:
  void Init(std::shared_ptr<GachaData> gacha_data, GachaManager* parent) override;
  void UpdateAfterBoxReset(std::shared_ptr<GachaData> gacha_data) override;

 private:
  void FindObjects();
  void Build();

  engine::ObjRef<TextUnit> _multi_num;
  engine::ObjRef<ButtonAction> _btn_box_step_up;
  engine::ObjRef<TextUnit> _text_reset_num;
  engine::ObjRef<engine::SceneObject> _reset_btn_over_ray;
  engine::ObjRef<engine::SceneObject> _button_parent_obj;
  engine::ObjRef<engine::SceneObject> _disable;
  std::string _reset_num_text_base;
};

}  // namespace Gacha

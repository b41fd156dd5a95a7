// A footer button of the care and social screens that leaves for the home scene.
#pragma once

// Button type 0 and any other both go to "ownerroom": the scene table has no "menu".
// Template properties beside the button's: "_move_speed", "_button_type".

#include <cstdint>

#include "ui/control/ButtonAction.h"

class HomeFooterButton : public ButtonAction {
 public:
  static constexpr const char* HOME_SCENE = "ownerroom";

  void Action() override;
  void SetMoveSpeed(float speed) { _move_speed = speed; }
  float GetMoveSpeed() const { return _move_speed; }
  void SetButtonType(int32_t type) { _button_type = type; }
  int32_t GetButtonType() const { return _button_type; }
  void ReadProperties(const engine::PropertyReader& reader) override;

  float _move_speed = 0.0f;
  int32_t _button_type = 0;

 protected:
  // What the screen drops before it goes.
  virtual void BeforeLeave() {}
};

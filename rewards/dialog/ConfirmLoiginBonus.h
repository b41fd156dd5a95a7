#pragma once

// The day-change dialog: once the next login-bonus time has passed, scenes show it on their
// start; however it is closed (its go button, the close button, the back key) the scene
// switches to the login bonus.
//
// Template "Prefabs/Common/DialogDayOver"; property (besides the window's) "buttonGoto".

#include "engine/scene/ObjRef.h"
#include "ui/window/ConfirmBase.h"

class ButtonAction;

class ConfirmLoiginBonus : public ConfirmBase {
 public:
  static constexpr const char* kTemplate = "Prefabs/Common/DialogDayOver";
  static constexpr const char* kLoginBonusScene = "login_bonus_v5";

  // The stored next login-bonus time lies strictly before the game clock.
  static bool IsShowLoginBonusNotification();
  // When due: a new dialog, opened. False when it is not due or does not instantiate
  // (logged).
  static bool ShowLoginBonusNotification();

  void Awake() override;
  void OffSub() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<ButtonAction> _button_goto;

 private:
  bool _pressed = false;
};

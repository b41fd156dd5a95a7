/*
 * Compares the stored next login-bonus time with the game clock and, once that time has passed,
 * opens a dialog whose closing loads the login bonus scene.
 */
#include "rewards/dialog/ConfirmLoiginBonus.h"

#include "data/user/UserData.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/time/TimeManager.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"
#include "ui/window/MadeWindow.h"

bool ConfirmLoiginBonus::IsShowLoginBonusNotification() {
  return UserData::GetNextLoginBonusDate() < TimeManager::GetNowDateTime();
}

bool ConfirmLoiginBonus::ShowLoginBonusNotification() {
  if (!IsShowLoginBonusNotification()) return false;
  auto* dialog = MakeWindow<ConfirmLoiginBonus>(kTemplate, "ConfirmLoiginBonus", "dialog");
  if (!dialog) return false;
  dialog->gameObject()->SetActive(false);
  dialog->On();
  return true;
}

void ConfirmLoiginBonus::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  reader.Bind("buttonGoto", _button_goto);
}

void ConfirmLoiginBonus::Awake() {
  ConfirmBase::Awake();
  ButtonAction* go = _button_goto.get();
  if (!go) return;
  engine::ObjRef<ConfirmLoiginBonus> self(this);
  // The first press sets _pressed, so pressing again while the dialog closes does not call Off
  // twice. The button leaves the scene change to OffSub.
  go->SetActionFunction([self] {
    ConfirmLoiginBonus* dialog = self.get();
    if (!dialog || dialog->_pressed) return;
    dialog->_pressed = true;
    dialog->Off();
  });
}

// The scene is loaded here and not in the button's action, so that the other ways of closing lead
// there too.
void ConfirmLoiginBonus::OffSub() {
  FadeManager::GetInstance()->LoadLevel(kLoginBonusScene, FadeManager::FADE_SPEED_DEF,
                                        -FadeManager::FADE_SPEED_DEF, false);
}

PITCH_REGISTER_COMPONENT(ConfirmLoiginBonus)

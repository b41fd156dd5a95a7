#include "rewards/dialog/ConfirmLoiginBonus.h"

#include <string>

#include "data/UserData.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/time/TimeManager.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

namespace {
constexpr float kFade = 0.2f;
}  // namespace

bool ConfirmLoiginBonus::IsShowLoginBonusNotification() {
  return UserData::GetNextLoginBonusDate() < TimeManager::GetNowDateTime();
}

bool ConfirmLoiginBonus::ShowLoginBonusNotification() {
  if (!IsShowLoginBonusNotification()) return false;
  engine::SceneObject* obj = engine::Instantiate(kTemplate, nullptr);
  ConfirmLoiginBonus* dialog = obj ? obj->GetComponent<ConfirmLoiginBonus>() : nullptr;
  if (!dialog) {
    engine::LogError(std::string("ConfirmLoiginBonus: \"") + kTemplate + "\" gives no dialog");
    if (obj) engine::Destroy(obj);
    return false;
  }
  obj->SetActive(false);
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
  go->SetActionFunction([self] {
    ConfirmLoiginBonus* dialog = self.get();
    if (!dialog || dialog->_pressed) return;
    dialog->_pressed = true;
    dialog->Off();
  });
}

void ConfirmLoiginBonus::OffSub() {
  FadeManager::GetInstance()->LoadLevel(kLoginBonusScene, kFade, -kFade, false);
}

PITCH_REGISTER_COMPONENT(ConfirmLoiginBonus)

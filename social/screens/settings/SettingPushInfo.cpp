/*
 * Places the consent window, wires its two buttons and closes it through the back button's own
 * path. Init registers a close action; Choose stores the answer and then invokes that same kind of
 * action, so a button press and the back key both end in Close.
 */
#include "social/screens/settings/SettingPushInfo.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "net/device/PushNotificationManager.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"

namespace {

// The lambda holds a reference that is tested on call, so an action that outlives the window does
// nothing.
BackButtonAction CloseAction(SettingPushInfo* window) {
  engine::ObjRef<SettingPushInfo> self(window);
  return {window, "Close", [self] {
            if (self) self->Close();
          }};
}

}  // namespace

void SettingPushInfo::Init(engine::SceneObject* parent) {
  if (parent) {
    // The offset is taken relative to the parent, then the window is detached with its world
    // position kept, so it no longer follows the parent.
    gameObject()->SetLocalPosition({0.0f, 0.0f, -3.0f});
    gameObject()->SetParent(parent, false);
    gameObject()->SetParent(nullptr, true);
  }
  gameObject()->SetActive(true);
  _back_entry = BackButtonInterfaceClass::RegisterBackButtonFunc(CloseAction(this));
  engine::ObjRef<SettingPushInfo> self(this);
  if (_btn_ok)
    _btn_ok->SetActionFunction([self] {
      if (self) self->Choose(true);
    });
  if (_btn_refuse)
    _btn_refuse->SetActionFunction([self] {
      if (self) self->Choose(false);
    });
}

void SettingPushInfo::Choose(bool on) {
  auto push = PushNotificationManager::GetInstance();
  push->SetUserNotificationSetting(on);
  if (on) push->StartPushNotification();
  ButtonAction* pressed = on ? _btn_ok.get() : _btn_refuse.get();
  if (pressed) pressed->ResetState();
  BackButtonInterfaceClass::InvokeBackButtonFunc(CloseAction(this));
}

void SettingPushInfo::Close() {
  // The entry is dropped after removal, so a second Close does not remove it twice.
  if (_back_entry) BackButtonInterfaceClass::RemoveInterfaceClass(_back_entry);
  _back_entry.reset();
  gameObject()->SetActive(false);
  engine::Destroy(gameObject());
}

void SettingPushInfo::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _btn_ok, _btn_refuse);
}

PITCH_REGISTER_COMPONENT(SettingPushInfo)

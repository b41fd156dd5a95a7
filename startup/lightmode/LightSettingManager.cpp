/*
 * Coordinates the three light-mode windows and carries the edited flags until they are saved. Init
 * hides the windows and, unless it is only loading, opens the settings; OpenConfirm then hides the
 * other windows before it shows the requested one. The windows call back into the manager to set
 * flags, save, change window or release it.
 */
#include "startup/lightmode/LightSettingManager.h"

#include "assets/install/FileListNoFile.h"
#include "core/game/GameMgr.h"
#include "data/LocalData.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "startup/lightmode/DialogLightSettingWindow.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"

PITCH_REGISTER_COMPONENT(LightSettingManager)

namespace {

BackButtonAction CloseAction(LightSettingManager* self) {
  engine::ObjRef<LightSettingManager> ref = self;
  // The function holds an object reference rather than the raw pointer and does nothing once that
  // reference is empty.
  return {self, "LightSettingManager::Close", [ref] {
            if (ref) ref->Close();
          }};
}

}  // namespace

bool LightSettingManager::IsOnTitle() {
  return engine::ActiveSceneName() == kTitleScene;
}

void LightSettingManager::Init(bool load_only) {
  // The windows are hidden in the load-only case too, which otherwise leaves the object's active
  // state as it was.
  for (int type = 0; type < 3; ++type) HideWindow(type);
  if (load_only) return;
  gameObject()->SetActive(true);
  OpenConfirm(CONFIRM_TYPE::SETTING);
  // This entry is registered away from the title only, in step with Release, which invokes it
  // there and closes directly on the title.
  if (!IsOnTitle()) BackButtonInterfaceClass::RegisterBackButtonFunc(CloseAction(this));
}

void LightSettingManager::HideWindow(int type) {
  switch (static_cast<CONFIRM_TYPE>(type)) {
    case CONFIRM_TYPE::SETTING:
      if (_confirmSetting) {
        // The owner has to be forgotten before Off, since closing a window that still has one
        // releases this manager.
        _confirmSetting->Forget();
        _confirmSetting->Off();
      }
      return;
    case CONFIRM_TYPE::GOTITLE:
      if (_confirmGoTitle) {
        // This window has its owner cleared through Init with null, again before Off.
        _confirmGoTitle->Init(nullptr);
        _confirmGoTitle->Off();
      }
      return;
    case CONFIRM_TYPE::CHANGED:
      if (_confirmChanged) {
        _confirmChanged->Forget();
        _confirmChanged->Off();
      }
      return;
  }
}

void LightSettingManager::OpenConfirm(int type) {
  // A type outside 0 to 2 is dropped before anything is hidden, so the current window stays as it
  // is.
  if (type < 0 || type > 2) return;
  for (int other = 0; other < 3; ++other)
    if (other != type) HideWindow(other);
  switch (static_cast<CONFIRM_TYPE>(type)) {
    case CONFIRM_TYPE::SETTING:
      // A missing window leaves the switch and reaches the error below; the other windows are
      // already hidden by then.
      if (!_confirmSetting) break;
      // Init comes before On because On needs the owner to register the back key.
      _confirmSetting->Init(this);
      _confirmSetting->On();
      return;
    case CONFIRM_TYPE::GOTITLE:
      if (!_confirmGoTitle) break;
      _confirmGoTitle->Init(this);
      _confirmGoTitle->On();
      return;
    case CONFIRM_TYPE::CHANGED:
      if (!_confirmChanged) break;
      _confirmChanged->Init(this);
      _confirmChanged->On();
      return;
  }
  engine::LogError("LightSettingManager: the template has no window of type " +
                   std::to_string(type));
}

void LightSettingManager::SaveLocalSettingData() {
  GameLib::LocalData& settings = GameLib::GameMgr::GetInstance()->Loacl_data();
  settings._league_light_draw_mode = _LightDrawMode;
  settings._league_light_sound_mode = _LightSoundMode;
  // A failed save of the settings is only logged; the file record is marked and saved either way.
  if (!settings.Save()) engine::LogError("LightSettingManager: the local settings were not saved");
  const auto record = GameLib::FileListNoFile::GetInstance();
  record->SetForceFileUpdate();
  record->Save();
}

void LightSettingManager::Close() {
  engine::Destroy(gameObject());
}

void LightSettingManager::Release() {
  if (IsOnTitle()) {
    Close();
    return;
  }
  BackButtonInterfaceClass::InvokeBackButtonFunc(CloseAction(this));
}

void LightSettingManager::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("confirmSetting", _confirmSetting);
  reader.Bind("confirmGoTitle", _confirmGoTitle);
  reader.Bind("confirmChanged", _confirmChanged);
}

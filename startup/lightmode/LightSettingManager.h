// Light mode: the draw and sound flags of the local settings, edited in one object with three
// pop-up windows (settings, back-to-title confirmation, changed notice).
#pragma once

// On the root of "Prefabs/Other/DialogLightSetting" (title menu, settings menu) and
// "Prefabs/Other/DialogLightSetting_no_close" (a device's first start, which goes on to the
// download scene). The edited flags live here until SaveLocalSettingData writes them, saves
// the local settings and makes the next install compare the whole file list. On the title the
// change shows the changed notice; elsewhere it goes back to the title through the
// confirmation. The object destroys itself when released. Template properties:
// "confirmSetting", "confirmGoTitle", "confirmChanged" (paths of the three windows).

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/window/DialogGoTitleWindow.h"

class DialogLightSettingWindow;
class DialogSettingChangeWindow;

class LightSettingManager : public engine::Component, public DialogGoTitleWindow::Owner {
 public:
  enum class CONFIRM_TYPE : int { SETTING = 0, GOTITLE = 1, CHANGED = 2 };
  static constexpr const char* kTitleScene = "title";

  void Init(bool load_only);
  void OpenConfirm(int type) override;
  void OpenConfirm(CONFIRM_TYPE type) { OpenConfirm(static_cast<int>(type)); }
  bool GetDrawMode() const { return _LightDrawMode; }
  void SetDrawMode(bool on) { _LightDrawMode = on; }
  bool GetSoundMode() const { return _LightSoundMode; }
  void SetSoundMode(bool on) { _LightSoundMode = on; }
  void SaveLocalSettingData() override;
  void Close();
  void Release() override;
  static bool IsOnTitle();

  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<DialogLightSettingWindow> _confirmSetting;
  engine::ObjRef<DialogGoTitleWindow> _confirmGoTitle;
  engine::ObjRef<DialogSettingChangeWindow> _confirmChanged;
  bool _LightDrawMode = false;
  bool _LightSoundMode = false;

 private:
  // Closes a window without releasing the object (its owner is forgotten first).
  void HideWindow(int type);
};

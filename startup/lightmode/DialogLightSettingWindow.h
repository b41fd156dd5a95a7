// The light-mode settings window: draw and sound on or off, and OK.
#pragma once

// Each on and off button has a child "selected" marking the current choice. On the title the
// OK button and the device back key take one path (save, then the changed notice); elsewhere
// OK opens the back-to-title confirmation. Closing the window releases the whole light-mode
// object. Template properties beside the pop-up base's: "btnOk", "drawOn", "drawOff",
// "soundOn", "soundOff".

#include "engine/scene/ObjRef.h"
#include "ui/window/ConfirmBase.h"

class ButtonAction;
class LightSettingManager;

class DialogLightSettingWindow : public ConfirmBase {
 public:
  void Init(LightSettingManager* owner);
  // The owner is no longer called (the window is being hidden, not closed).
  void Forget() { _parentMgr = nullptr; }
  using ConfirmBase::On;
  void On() override;
  void OffSub() override;
  void OnDestroy() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<ButtonAction> _btnOk;
  engine::ObjRef<ButtonAction> _drowBtnOn;
  engine::ObjRef<ButtonAction> _drowBtnOff;
  engine::ObjRef<ButtonAction> _soundBtnOn;
  engine::ObjRef<ButtonAction> _soundBtnOff;
  engine::ObjRef<LightSettingManager> _parentMgr;

 private:
  void Mark();
  void SaveAndNotify();
};

// The changed notice: its OK (or the back key) goes on to the download scene when
// "downLoadFlg" is set, else only hides; then the object is released. Template properties
// beside the pop-up base's: "btnOk", "downLoadFlg".
class DialogSettingChangeWindow : public ConfirmBase {
 public:
  static constexpr const char* kDownloadScene = "downloading";
  void Init(LightSettingManager* owner);
  void Forget() { _parentMgr = nullptr; }
  using ConfirmBase::On;
  void On() override;
  void OffSub() override;
  void OnDestroy() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<ButtonAction> _btnOk;
  bool _downLoadFlg = false;
  engine::ObjRef<LightSettingManager> _parentMgr;

 private:
  void Proceed();
};

// The light-mode settings window: draw and sound on or off, and OK.
#pragma once

// Each on and off button has a child "selected" marking the current choice. On the title the
// OK button and the device back key take one path (save, then the changed notice); elsewhere
// OK opens the back-to-title confirmation. Closing the window releases the whole light-mode
// object. Template properties beside the pop-up base's: "btnOk", "drawOn", "drawOff",
// "soundOn", "soundOff".

#include "engine/scene/ObjRef.h"
#include "ui/window/ConfirmBase.h"

struct BackButtonAction;
class ButtonAction;
class LightSettingManager;

// What both light-mode windows share: the owner they answer to (released when the window
// closes), the OK button ("btnOk") and the OK step, which the back key takes as well while
// the window is open, under the step's name.
class LightModeWindow : public ConfirmBase {
 public:
  // The owner is no longer called (the window is being hidden, not closed).
  void Forget() { _parentMgr = nullptr; }
  using ConfirmBase::On;
  void On() override;
  void OffSub() override;
  void OnDestroy() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<ButtonAction> _btnOk;
  engine::ObjRef<LightSettingManager> _parentMgr;

 protected:
  explicit LightModeWindow(const char* step) : _step(step) {}
  virtual void OkStep() = 0;
  // Whether the back key takes the OK step while the window is open.
  virtual bool BackKeyTakesOk() const { return true; }
  // OK runs the step through the back key's entry, so the entry goes with it.
  void RouteOkThroughBackKey();
  // The close button closes the window.
  void WireClose();

 private:
  BackButtonAction OkAction();

  const char* _step;
};

class DialogLightSettingWindow : public LightModeWindow {
 public:
  DialogLightSettingWindow() : LightModeWindow("SaveAndNotify") {}
  void Init(LightSettingManager* owner);
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<ButtonAction> _drowBtnOn;
  engine::ObjRef<ButtonAction> _drowBtnOff;
  engine::ObjRef<ButtonAction> _soundBtnOn;
  engine::ObjRef<ButtonAction> _soundBtnOff;

 private:
  void OkStep() override { SaveAndNotify(); }
  bool BackKeyTakesOk() const override;
  void Mark();
  void SaveAndNotify();
};

// The changed notice: its OK (or the back key) goes on to the download scene when
// "downLoadFlg" is set, else only hides; then the object is released. Template properties
// beside the pop-up base's: "btnOk", "downLoadFlg".
class DialogSettingChangeWindow : public LightModeWindow {
 public:
  static constexpr const char* kDownloadScene = "downloading";
  DialogSettingChangeWindow() : LightModeWindow("Proceed") {}
  void Init(LightSettingManager* owner);
  void ReadProperties(const engine::PropertyReader& reader) override;

  bool _downLoadFlg = false;

 private:
  void OkStep() override { Proceed(); }
  void Proceed();
};

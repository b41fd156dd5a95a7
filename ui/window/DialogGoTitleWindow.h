// The light-settings screen's confirmation of a return to the title: OK saves the settings
// and restarts from the boot scene, cancel goes back to the settings dialog.
#pragma once

// The settings screen owning the dialog is a component implementing
// DialogGoTitleWindow::Owner; a destroyed owner is no longer called.
// Template properties beside the base's: "btnOk", "btnChancel" (child paths of the buttons).

#include <string>

#include "engine/scene/ObjRef.h"
#include "ui/window/ConfirmBase.h"

class ButtonAction;

class DialogGoTitleWindow : public ConfirmBase {
 public:
  // What the dialog asks of the light-settings screen.
  class Owner {
   public:
    static constexpr int CONFIRM_TYPE_SETTING = 0;
    virtual ~Owner() = default;
    virtual void SaveLocalSettingData() = 0;
    virtual void Release() = 0;
    virtual void OpenConfirm(int type) = 0;
  };

  // `mgr` must be a component implementing Owner (else logged and no owner is kept).
  void Init(engine::Component* mgr);
  void OffSub() override;

  // The buttons by hand (a window made in code); Init wires them.
  void SetButtons(ButtonAction* ok, ButtonAction* cancel) {
    _btnOk = ok;
    _btnChancel = cancel;
  }
  ButtonAction* GetButtonOk() const { return _btnOk.get(); }
  ButtonAction* GetButtonCancel() const { return _btnChancel.get(); }

  void Awake() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  Owner* ParentOwner() const;
  void GoTitle();

  engine::ObjRef<ButtonAction> _btnOk;
  engine::ObjRef<ButtonAction> _btnChancel;
  engine::ObjRef<engine::Component> _parentMgr;
  std::string _btn_ok_path, _btn_chancel_path;
};

// The go-to-title dialog's buttons: saving and restarting, or back to the settings.
#include "ui/window/DialogGoTitleWindow.h"

#include "assets/install/InstallMgr.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"
#include "ui/touch/ChildRef.h"

// Turns the dialog's two buttons into calls on the settings screen that owns it. Init keeps the
// owner as a component reference, and ParentOwner casts it back to Owner at each use, giving null
// when there is none. OK runs GoTitle, which saves, resets the install manager, starts the fade to
// the boot scene and releases the owner; cancel asks the owner for its settings dialog.
DialogGoTitleWindow::Owner* DialogGoTitleWindow::ParentOwner() const {
  return dynamic_cast<Owner*>(_parentMgr.get());
}

void DialogGoTitleWindow::Init(engine::Component* mgr) {
  // Owners set a closed window up before it first opens, so before its Awake.
  if (!_btnOk) ChildRef::Resolve(_btnOk, gameObject(), _btn_ok_path);
  if (!_btnChancel) ChildRef::Resolve(_btnChancel, gameObject(), _btn_chancel_path);
  // A null mgr clears the owner without a log; a component of another kind clears it too and is
  // logged just below. The buttons are wired in both cases.
  _parentMgr = dynamic_cast<Owner*>(mgr) ? mgr : nullptr;
  if (mgr && !_parentMgr)
    engine::LogError("DialogGoTitleWindow::Init: the owner is no settings screen");
  if (ButtonAction* ok = _btnOk.get()) ok->SetActionFunction([this] { GoTitle(); });
  if (ButtonAction* cancel = _btnChancel.get())
    cancel->SetActionFunction([this] {
      if (Owner* owner = ParentOwner()) owner->OpenConfirm(Owner::CONFIRM_TYPE_SETTING);
    });
}

void DialogGoTitleWindow::GoTitle() {
  Owner* owner = ParentOwner();
  if (owner) owner->SaveLocalSettingData();
  GameLib::InstallMgr::GetInstance()->onLoadReset();
  // The league rewrite stays in force: a match in progress is resumed instead.
  if (FadeManager* fade = FadeManager::GetInstance())
    fade->LoadLevel(FadeManager::kBootScene, 0.2f, -0.2f, false);
  // The owner is looked up again instead of reusing the pointer from the top, so one destroyed by
  // the calls in between is not released.
  if ((owner = ParentOwner())) owner->Release();
}

void DialogGoTitleWindow::OffSub() {
  if (Owner* owner = ParentOwner()) owner->Release();
}

void DialogGoTitleWindow::Awake() {
  ConfirmBase::Awake();
  ChildRef::Resolve(_btnOk, gameObject(), _btn_ok_path);
  ChildRef::Resolve(_btnChancel, gameObject(), _btn_chancel_path);
  if (ButtonAction* close = GetButtonClose()) close->SetActionFunction([this] { Off(); });
}

void DialogGoTitleWindow::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  _btn_ok_path = reader.GetString("btnOk", "");
  _btn_chancel_path = reader.GetString("btnChancel", "");
}

PITCH_REGISTER_COMPONENT(DialogGoTitleWindow)

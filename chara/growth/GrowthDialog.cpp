/*
 * Opens and closes pop-ups around two pieces of state: the back-key entry a dialog holds, and a
 * flag that it is open without one. Open takes the entry or sets the flag, OnDisable trades the
 * entry for the flag, and OnEnable trades it back. Close goes through the entry's action or calls
 * CloseSub directly, and CloseSub clears both. HelpDialogOpener creates its dialog at the first
 * Open and reuses it afterwards.
 */
#include "chara/growth/GrowthDialog.h"

#include "chara/growth/GrowthViewParts.h"
#include "core/game/GameMgr.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"
#include "ui/window/DialogLayer.h"

namespace Chara::Growth {

void GrowthDialog::Open() {
  const engine::SceneObject* parent = gameObject()->parent();
  // Under an inactive parent the dialog cannot be seen yet, so it takes no entry; OnEnable
  // registers one once the parent shows.
  if (!parent || parent->activeInHierarchy())
    RegisterBackKey();
  else
    _suspended = true;
  OnOpen();
  gameObject()->SetActive(true);
  DialogLayer::Raise(gameObject());
}

void GrowthDialog::RegisterBackKey() {
  if (_backButtonInterfaceClass) return;
  engine::ObjRef<GrowthDialog> self(this);
  _backButtonInterfaceClass = BackButtonInterfaceClass::Create({this, "CloseSub", [self] {
                                                                  if (self) self->CloseSub();
                                                                }});
}

void GrowthDialog::Close() {
  // The local copy keeps the entry alive while its function runs, because CloseSub resets the
  // member meanwhile.
  if (std::shared_ptr<BackButtonInterfaceClass> entry = _backButtonInterfaceClass) {
    entry->BackButtonFunc();
    return;
  }
  CloseSub();
}

bool GrowthDialog::IsOpen() const {
  return gameObject()->activeSelf();
}

void GrowthDialog::OnEnable() {
  if (!_suspended) return;
  _suspended = false;
  RegisterBackKey();
}

void GrowthDialog::OnDisable() {
  // Still open but hidden with its page: the back key must not close it unseen.
  if (!_backButtonInterfaceClass || !gameObject()->activeSelf()) return;
  if (GameLib::GameMgr::IsCreated())
    if (BackButtonCtrl* ctrl = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl())
      ctrl->RemoveTargetSimple(*_backButtonInterfaceClass);
  _backButtonInterfaceClass.reset();
  _suspended = true;
}

void GrowthDialog::OnDestroy() {
  // An entry left by a dialog that goes with its scene would only run a dead action.
  if (GameLib::GameMgr::IsCreated())
    BackButtonInterfaceClass::RemoveInterfaceClass(_backButtonInterfaceClass);
  _backButtonInterfaceClass.reset();
}

void GrowthDialog::CloseSub() {
  // Both fields are cleared before SetActive(false), so an OnDisable that follows finds no entry
  // and does not mark a closed dialog as suspended.
  _backButtonInterfaceClass.reset();
  _suspended = false;
  gameObject()->SetActive(false);
}

void HelpDialog::Init() {
  engine::ObjRef<HelpDialog> self(this);
  OnTap(_btnClose, [self] {
    if (self) self->Close();
  });
}

void HelpDialog::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("_btnClose", _btnClose);
}

void HelpDialogOpener::Open() {
  if (!_helpDialog) {
    engine::SceneObject* obj = engine::Instantiate(_path);
    _helpDialog = obj ? obj->GetComponent<HelpDialog>() : nullptr;
    if (!_helpDialog) {
      engine::LogError("help dialog: no template " + _path);
      return;
    }
    // Runs once per created dialog, so reopening does not wire the button again.
    _helpDialog->Init();
  }
  _helpDialog->Open();
}

PITCH_REGISTER_COMPONENT_AS(HelpDialog, GrowthHelpDialog)

void LinkGrowthDialogComponents() {
  PITCH_LINK_COMPONENT(GrowthHelpDialog);
}

}  // namespace Chara::Growth

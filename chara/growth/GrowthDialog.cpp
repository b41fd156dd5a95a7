#include "chara/growth/GrowthDialog.h"

#include "chara/growth/GrowthViewParts.h"
#include "core/game/GameMgr.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjRef.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"

namespace Chara::Growth {

void GrowthDialog::Open() {
  if (!_backButtonInterfaceClass) {
    engine::ObjRef<GrowthDialog> self(this);
    _backButtonInterfaceClass = BackButtonInterfaceClass::Create({this, "CloseSub", [self] {
                                                                    if (self) self->CloseSub();
                                                                  }});
  }
  OnOpen();
  gameObject()->SetActive(true);
}

void GrowthDialog::Close() {
  if (std::shared_ptr<BackButtonInterfaceClass> entry = _backButtonInterfaceClass) {
    entry->BackButtonFunc();
    return;
  }
  CloseSub();
}

bool GrowthDialog::IsOpen() const {
  return gameObject()->activeSelf();
}

void GrowthDialog::OnDestroy() {
  // An entry left by a dialog that goes with its scene would only run a dead action.
  if (GameLib::GameMgr::IsCreated())
    BackButtonInterfaceClass::RemoveInterfaceClass(_backButtonInterfaceClass);
  _backButtonInterfaceClass.reset();
}

void GrowthDialog::CloseSub() {
  _backButtonInterfaceClass.reset();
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
    _helpDialog->Init();
  }
  _helpDialog->Open();
}

PITCH_REGISTER_COMPONENT_AS(HelpDialog, GrowthHelpDialog)

void LinkGrowthDialogComponents() {
  PITCH_LINK_COMPONENT(GrowthHelpDialog);
}

}  // namespace Chara::Growth

// Opening a dialog from its button.
#include "ui/window/ButtonDialog.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "ui/window/ConfirmBase.h"

namespace Menu {

void ButtonDialog::Awake() {
  ButtonAction::Awake();
  SetActionFunction([this] { ActionScene(); });
}

void ButtonDialog::SetDialog(engine::SceneObject* a_dialog) {
  _dialog = a_dialog;
  _confirmBase = a_dialog ? a_dialog->GetComponent<ConfirmBase>() : nullptr;
}

void ButtonDialog::ActionScene() {
  ResetState();
  if (ConfirmBase* window = _confirmBase.get()) {
    window->On();
    return;
  }
  if (engine::SceneObject* dialog = _dialog.get()) dialog->SetActive(true);
}

}  // namespace Menu

PITCH_REGISTER_COMPONENT_AS(Menu::ButtonDialog, ButtonDialog)

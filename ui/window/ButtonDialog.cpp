// Opening and closing a dialog from its buttons.
#include "ui/window/ButtonDialog.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "ui/window/ConfirmBase.h"

namespace Menu {

// Ties a button press to a dialog: each Awake installs the press action, and the dialog comes from
// the template or from SetDialog. The opening button hands over to the pop-up window if there is
// one, while the closing button hides the object itself and then calls back.
void ButtonDialog::Awake() {
  ButtonAction::Awake();
  SetActionFunction([this] { ActionScene(); });
  // A dialog bound by the template brings its pop-up.
  if (_dialog && !_confirmBase) _confirmBase = _dialog->GetComponent<ConfirmBase>();
}

void ButtonDialog::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  reader.Bind("dialog", _dialog);
}

void ButtonDialog::SetDialog(engine::SceneObject* a_dialog) {
  _dialog = a_dialog;
  // Replaced together with the dialog, also by null, so a press cannot open the pop-up of an
  // earlier dialog.
  _confirmBase = a_dialog ? a_dialog->GetComponent<ConfirmBase>() : nullptr;
}

void ButtonDialog::ActionScene() {
  ResetState();
  // Goes first because On() also takes the pause and the back key, which bare activation would
  // skip.
  if (ConfirmBase* window = _confirmBase.get()) {
    window->On();
    return;
  }
  if (engine::SceneObject* dialog = _dialog.get()) dialog->SetActive(true);
}

void ButtonCloseDialog::Awake() {
  ButtonAction::Awake();
  SetPlaySe("se_0002");
  SetActionFunction([this] { PushButton(); });
}

void ButtonCloseDialog::ReadProperties(const engine::PropertyReader& reader) {
  ButtonAction::ReadProperties(reader);
  reader.Bind("dialog", _dialog);
}

void ButtonCloseDialog::PushButton() {
  ResetState();
  if (engine::SceneObject* dialog = _dialog.get()) dialog->SetActive(false);
  // Runs last, so the callback comes after the hiding; it runs without a dialog too.
  if (_close) _close();
}

}  // namespace Menu

PITCH_REGISTER_COMPONENT_AS(Menu::ButtonDialog, ButtonDialog)
PITCH_REGISTER_COMPONENT_AS(Menu::ButtonCloseDialog, ButtonCloseDialog)

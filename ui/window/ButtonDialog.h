// The button that opens a dialog: its pop-up window when the dialog has one, else the dialog
// object itself.
#pragma once

#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"

class ConfirmBase;

namespace engine {
class SceneObject;
}

namespace Menu {

// The least of the menu's dialog button the kit's windows need: a press runs ActionScene.
class ButtonDialog : public ButtonAction {
 public:
  void Awake() override;
  void SetDialog(engine::SceneObject* a_dialog);
  // Resets the button's state, then opens the dialog.
  void ActionScene();
  ConfirmBase* GetConfirmBase() const { return _confirmBase.get(); }

 private:
  engine::ObjRef<engine::SceneObject> _dialog;
  engine::ObjRef<ConfirmBase> _confirmBase;
};

}  // namespace Menu

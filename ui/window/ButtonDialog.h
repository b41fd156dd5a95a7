// The buttons that open a dialog (its pop-up window when the dialog has one, else the dialog
// object itself) and that close one.
#pragma once

#include <functional>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"

class ConfirmBase;

namespace Menu {

// A press runs ActionScene. Template property "dialog": the dialog's path.
class ButtonDialog : public ButtonAction {
 public:
  void Awake() override;
  void ReadProperties(const engine::PropertyReader& reader) override;
  void SetDialog(engine::SceneObject* a_dialog);
  // Resets the button's state, then opens the dialog.
  void ActionScene();
  ConfirmBase* GetConfirmBase() const { return _confirmBase.get(); }

 private:
  engine::ObjRef<engine::SceneObject> _dialog;
  engine::ObjRef<ConfirmBase> _confirmBase;
};

// A press runs PushButton with the sound "se_0002". Template property "dialog": the dialog's
// path.
class ButtonCloseDialog : public ButtonAction {
 public:
  void Awake() override;
  void ReadProperties(const engine::PropertyReader& reader) override;
  void SetDialog(engine::SceneObject* a_dialog) { _dialog = a_dialog; }
  void SetFunctionCloseButton(std::function<void()> a_close) { _close = std::move(a_close); }
  // Resets the button's state, hides the dialog, then runs the close callback.
  void PushButton();

 private:
  engine::ObjRef<engine::SceneObject> _dialog;
  std::function<void()> _close;
};

}  // namespace Menu

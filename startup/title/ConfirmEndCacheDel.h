// The title's cache-deletion window: a question before, a notice after.
#pragma once

// A switched-off button keeps its look and takes no touch (its collider is off). Template
// properties beside the pop-up base's: "btnOK", "btnStart", "beforeClear", "afterClear".

#include <functional>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "ui/window/ConfirmBase.h"

class ButtonAction;

namespace Title {

class ConfirmEndCacheDel : public ConfirmBase {
 public:
  void Setup();
  void SetOKFunc(std::function<void()> func) { _func_ok = std::move(func); }
  void AfterChacheDel();
  static void Switch(ButtonAction* button, bool on);
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<ButtonAction> _btnOK;
  engine::ObjRef<ButtonAction> _btnStart;
  engine::ObjRef<engine::SceneObject> _before_clear;
  engine::ObjRef<engine::SceneObject> _after_clear;
  std::function<void()> _func_ok;
};

}  // namespace Title

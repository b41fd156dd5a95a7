// The base of every pop-up window: open with a grow animation, close by button or back key,
// four callbacks, the lists underneath paused while it is open.
#pragma once

// A pop-up window is an object that is inactive while closed. On() activates it, pauses the
// scroll lists underneath (counted, see PauseCount.h), puts one entry on the back key and
// grows the body from 0.25 to 1 in 0.3 s; it is drawn above the whole screen below it
// (DialogLayer.h); Off(), the close button and the back key close it.
// Derived windows call the base Awake and Update from their own, may fill their content in
// On() before calling the base, and clean up in OffSub().
//
// Template properties: "buttonClose", "mask", "confirm", "scrollList" (child paths of the close
// button, the dimming mask, the animated body and an inner scroll list), "maskColor",
// "scaleFlg", "isPause".

#include <memory>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/Delegate.h"

class BackButtonInterfaceClass;
class ButtonAction;
class ScrollControlList;

class ConfirmBase : public engine::Component {
 public:
  using DelegateFunc = Delegate<>;

  // Opens the window; nothing when it is open already.
  virtual void On();
  // The same, storing a_func as the end-of-animation callback (not when already open).
  virtual void On(DelegateFunc a_func);
  void Off();
  void OffForBackButton();
  void OffBase();
  virtual void OffSub() {}
  void Scale(float a_time, float a_from);

  void SetFunctionEnable(DelegateFunc func) { _on = std::move(func); }
  void SetFunctionDisable(DelegateFunc func) { _off = std::move(func); }
  void SetFunctionCloseButton(DelegateFunc func) { _close = std::move(func); }
  void SetFunctionScale(DelegateFunc func) { _scale = std::move(func); }
  bool IsActive() const;

  void LockWindow();
  void UnlockWindow();
  virtual void LockWindowSub() {}
  virtual void UnlockWindowSub() {}

  ButtonAction* GetButtonClose() const { return _button_close.get(); }
  engine::SceneObject* GetConfirmObj() const { return _obj_confirm.get(); }
  void SetButtonClose(ButtonAction* button) { _button_close = button; }
  void SetConfirmObj(engine::SceneObject* body) { _obj_confirm = body; }
  ScrollControlList* GetScrollList() const { return _scroll_list.get(); }
  // The inner list records its rest position at once.
  void SetScrollList(ScrollControlList* a_list);
  // The animated body scale the per-frame hook applies.
  engine::Vec2 BodyScale() const { return _trans; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::Color _color_mask{0.0f, 0.0f, 0.0f, 0.5f};
  bool _scale_flg = true;
  bool _is_pause = true;

 private:
  void HoldPause();
  void ReleasePause();
  void ForgetBackEntry();

  engine::ObjRef<ButtonAction> _button_close;
  engine::ObjRef<engine::SceneObject> _obj_mask;
  engine::ObjRef<engine::SceneObject> _obj_confirm;
  engine::ObjRef<ScrollControlList> _scroll_list;
  DelegateFunc _on;
  DelegateFunc _off;
  DelegateFunc _close;
  DelegateFunc _scale;
  engine::Vec2 _trans{1.0f, 1.0f};
  bool _holds_pause = false;
  std::shared_ptr<BackButtonInterfaceClass> _backButtonInterfaceCls;
  std::string _button_close_path, _mask_path, _confirm_path, _scroll_list_path;
};

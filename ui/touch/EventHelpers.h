// Components that forward engine events to callbacks given by code: start and per-frame
// callbacks, a callback an animation event calls by name, and pointer events of a
// screen-space object with a press look.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class CallbackSceneBehaviour : public engine::Component {
 public:
  using Callback = std::function<void()>;
  const Callback& UpdataCallBack() const { return _update_cb; }
  void SetUpdataCallBack(Callback cb) { _update_cb = std::move(cb); }
  const Callback& StartCallBack() const { return _start_cb; }
  void SetStartCallBack(Callback cb) { _start_cb = std::move(cb); }

  void Start() override;
  void Update() override;

 private:
  Callback _update_cb;
  Callback _start_cb;
};

// "CallInAnim" by name runs the callback.
class CallInAnimaton : public engine::Component {
 public:
  using CallInAnimFunc = std::function<void()>;
  void SetFunction(CallInAnimFunc func) { _func = std::move(func); }
  void CallInAnim();
  bool OnMessage(std::string_view method, const engine::MessageArg& arg) override;

 private:
  CallInAnimFunc _func;
};

// Pressed: grows to 1.2 times and brightens its images ("_AddWhiteVal" 0.75); released: back.
// The owner calls Startup once before the first touch.
class MouseEventAction : public engine::Component, public engine::PointerHandler {
 public:
  using Action = std::function<void()>;
  void SetMouseDownAction(Action a) { _mouse_down_action = std::move(a); }
  void SetMouseUpAction(Action a) { _mouse_up_action = std::move(a); }
  void SetMouseExitAction(Action a) { _mouse_exit_action = std::move(a); }
  void SetMouseEnterAction(Action a) { _mouse_enter_action = std::move(a); }
  void SetMouseOverAction(Action a) { _mouse_over_action = std::move(a); }
  void SetMouseDragAction(Action a) { _mouse_drag_action = std::move(a); }
  void SetEnableScaleAnim(bool on) { _enable_scale_anim = on; }
  void SetEnableColorAnim(bool on) { _enable_color_anim = on; }
  void Startup();
  void start() { Startup(); }

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerOver(const engine::PointerEvent& event) override;
  void OnPointerDrag(const engine::PointerEvent& event) override;

 private:
  void SetAddWhite(float value);
  static void Run(const Action& a) {
    if (a) a();
  }

  Action _mouse_down_action, _mouse_up_action, _mouse_exit_action, _mouse_enter_action,
      _mouse_over_action, _mouse_drag_action;
  engine::Vec2 _backup_scale{1.0f, 1.0f};
  std::vector<engine::ObjRef<engine::UIImage>> _img_ary;
  bool _enable_scale_anim = true;
  bool _enable_color_anim = true;
};

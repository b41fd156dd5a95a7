// The minimal button the error panels use: a tap on its collider runs one action.
#pragma once

// The press target of the error panels' buttons: a collider on the same object reports the
// tap, and the one action runs. (net/ sits below the UI kit, whose ButtonAction the screens
// use; the panels need only this much of a button.)

#include <functional>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/input/Input.h"

class ErrorPanelButton : public engine::Component, public engine::PointerHandler {
 public:
  using Callback = std::function<void()>;

  // Replaces the press action.
  void SetActionFunction(Callback action) { _action = std::move(action); }
  void SetVisible(bool visible);
  // Fires the button as a tap does.
  void Action_();

  void OnPointerUpAsButton(const engine::PointerEvent& event) override;

 private:
  Callback _action;
};

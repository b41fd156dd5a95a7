// Ready-made button variants: one that passes its state to the buttons under it, one that
// repeats while held, a close button, a back button and a scene button.
#pragma once

#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"

// Every frame the active buttons on its object and below take its state.
class ButtonActionParent : public ButtonAction {
 public:
  void Update() override;
};

// Held, it fires every `_interval_frame` + 1 frames, and once more on the release. Template
// property "intervalFrame".
class ButtonActionRepeat : public ButtonAction {
 public:
  void Update() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  float _interval_frame = 10.0f;
  float _interval_frame_count = 0.0f;
};

// Destroys `_menu` when pressed. Template property "menu" (path from the scene root).
class ButtonClose : public ButtonAction {
 public:
  void PushButton();
  void SetMenu(engine::SceneObject* menu) { _menu = menu; }

  void Awake() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::SceneObject> _menu;
  std::string _menu_path;
};

// Without an argument-less callback it goes back (or to `_return_scene`) with a 0.2 s fade.
// Template property "returnScene".
class ButtonReturn : public ButtonAction {
 public:
  void Action() override;
  void SetReturnScene(std::string a_scene) { _return_scene = std::move(a_scene); }
  void ResetReturnScene(std::string a_scene) { _return_scene = std::move(a_scene); }
  const std::string& GetReturnScene() const { return _return_scene; }
  void SetReturnActionFunction(DelegateFunc a_func) { SetActionFunction(std::move(a_func)); }
  void SetReturnDecisionState(State a_state) { SetDecisionState(a_state); }

  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  std::string _return_scene;
};

// Switches to `_scene` ("[back]": back through the back stack). Template properties
// "scene", "fadeTime".
class ButtonScene : public ButtonAction {
 public:
  void ActionScene();

  void Awake() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  std::string _scene;
  float _fade_time = 0.5f;
};

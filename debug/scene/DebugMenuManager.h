// The small ways into the debug scene and the buttons that try things from other scenes.
#pragma once

// Template properties: DebugMenuManager "objBack", "buttonDebug"; DebugDialog "confirm";
// DebugScenarioContent "text", "camera".

#include <string>

#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/snap/ScrollListRowButton.h"

class ConfirmBase;
class ScrollControlListCamera;
class TextUnit;

// The button that opens a small menu whose own button loads "debug"; in the scene "debug"
// itself the press does nothing.
class DebugMenuManager : public ButtonAction {
 public:
  void ReadProperties(const engine::PropertyReader& reader) override;
  void Start() override;
  void ChangeActive(bool flag);
  void Press();
  void PressDebug();

  engine::ObjRef<engine::SceneObject> _obj_back;
  engine::ObjRef<ButtonAction> _button_debug;
};

// Opens its pop-up window, when it has one.
class DebugDialog : public ButtonAction {
 public:
  void ReadProperties(const engine::PropertyReader& reader) override;
  void Action() override;
  engine::ObjRef<ConfirmBase> _confirm;
};

// One row of a scrolling scenario list: plays its scenario and then goes to "_db_scenario";
// a drag that leaves the row vertically scrolls instead of pressing.
class DebugScenarioContent : public ScrollListRowButton {
 public:
  void ReadProperties(const engine::PropertyReader& reader) override;
  void Init(std::string id, const std::string& name, ScrollControlListCamera* camera);
  void Action() override;

  engine::ObjRef<TextUnit> _text;
  std::string _adv_id;
};

// Marks the scenario list's object.
class DebugScenarioContentList : public engine::Component {};

// Reload the scene now shown; nothing else is reset.
class InitializeAdvUserData : public ButtonAction {
 public:
  void Action() override;
};
class InitializeMotivation : public ButtonAction {
 public:
  void Action() override;
};

#pragma once

// The rows of the older scenario selection: a scenario row (heroine icon, names, play button;
// the last row of a category view is a return row instead) and a category row that opens its
// category. Both sit on pooled rows of a scroll list and let a vertical drag scroll the list.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/list/snap/ScrollListRowButton.h"

class ButtonAction;
class TextUnit;

namespace Scenario {

// Template fields: "icon" (sprite renderer), "textName", "textScenarioName" (text units),
// "buttonPlay", "buttonReturn" (buttons; the return button is optional).
class ScenarioSelectUnit : public engine::Component {
 public:
  static constexpr const char* CONTENT_PATH = "Content";

  void ReadProperties(const engine::PropertyReader& reader) override;

  void Init();
  // With an id: the scenario's row; without: the return row, whose button runs `action`.
  void SetData(int32_t tab, const std::optional<std::string>& advId, std::function<void()> action);
  // Hands the tab (and on tab 1 the category) to the scene manager and plays the scenario,
  // coming back to "scenario_select".
  void PlayScenario();

  const std::string& advId() const { return _adv_id; }
  int32_t tab() const { return _tab; }

 private:
  engine::ObjRef<engine::SpriteRenderer> _sprite_icon;
  engine::ObjRef<TextUnit> _text_name;
  engine::ObjRef<TextUnit> _text_scenario_name;
  engine::ObjRef<ButtonAction> _button_play;
  engine::ObjRef<ButtonAction> _button_return;
  int32_t _tab = 0;
  std::string _adv_id;
};

// A category of tab 1. Template fields: "textName", "objOpen", "objClose" (plus the button's
// own and "camera").
class ScenarioSelectMainUnit : public ScrollListRowButton {
 public:
  void ReadProperties(const engine::PropertyReader& reader) override;

  void Init(ScrollControlListCamera* camera);
  // No callback disables the row.
  void SetData(int32_t category, bool open, std::function<void()> callback);

 private:
  engine::ObjRef<TextUnit> _text_name;
  engine::ObjRef<engine::SceneObject> _obj_open;
  engine::ObjRef<engine::SceneObject> _obj_close;
};

// The heroine's name, or the scenario's head title when it is not a heroine scenario.
std::string ScenarioRowName(const std::string& advId);

}  // namespace Scenario

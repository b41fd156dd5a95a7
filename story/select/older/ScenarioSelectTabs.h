#pragma once

// The two tabs of the older scenario selection. Tab 0 lists the unread heroine scenarios; tab 1
// shows the main categories and, once one is pressed, that category's scenarios followed by a
// return row. Both lists run on 8 pooled rows.

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class ScrollControlList;
class ScrollControlListCamera;
class TabCheck;
class TextUnit;

namespace Scenario {

class ScenarioSelectManager;

// Template fields: "list", "listCamera", "tabCheck".
class ScenarioSelectTab1 : public engine::Component {
 public:
  static constexpr const char* ROW_TEMPLATE = "Prefabs/Common/ScenarioCharaUnit_Delay";

  void ReadProperties(const engine::PropertyReader& reader) override;
  void Init(ScenarioSelectManager& manager);
  void Clear();

  ScrollControlList* list() const { return _list.get(); }

 private:
  engine::ObjRef<ScrollControlList> _list;
  engine::ObjRef<ScrollControlListCamera> _list_camera;
  engine::ObjRef<TabCheck> _tab_check;
};

// Template fields: "categoryObj", "scenarioObj", "categoryList", "scenarioList",
// "categoryListCamera", "scenarioListCamera", "textScenarioName", "tabCheck".
class ScenarioSelectTab2 : public engine::Component {
 public:
  enum class MODE : int32_t { CATEGORY = 0, SCENARIO = 1 };

  static constexpr const char* CATEGORY_ROW_TEMPLATE = "Prefabs/Common/ScenarioMainUnit2_Delay";
  static constexpr const char* SCENARIO_ROW_TEMPLATE =
      "Prefabs/Common/ScenarioMainUnit_Detailed_Delay";
  // The scenario view's header, which leads back to the categories.
  static constexpr const char* HEADER_PATH = "Scenario/Window/Interface/ScenarioMainUnit2_Delay";

  void ReadProperties(const engine::PropertyReader& reader) override;
  void Init(ScenarioSelectManager& manager);
  void SetMode(MODE mode, int32_t category);
  void Clear();

  MODE mode() const { return _mode; }
  ScrollControlList* categoryList() const { return _category_list.get(); }
  ScrollControlList* scenarioList() const { return _scenario_list.get(); }

 private:
  engine::ObjRef<ScenarioSelectManager> _manager;
  engine::ObjRef<engine::SceneObject> _category_obj;
  engine::ObjRef<engine::SceneObject> _scenario_obj;
  engine::ObjRef<ScrollControlList> _category_list;
  engine::ObjRef<ScrollControlList> _scenario_list;
  engine::ObjRef<ScrollControlListCamera> _category_list_camera;
  engine::ObjRef<ScrollControlListCamera> _scenario_list_camera;
  engine::ObjRef<TextUnit> _text_scenario_name;
  engine::ObjRef<TabCheck> _tab_check;
  MODE _mode = MODE::CATEGORY;
};

}  // namespace Scenario

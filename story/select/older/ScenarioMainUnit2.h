#pragma once

// A list row that is either a category block opening and closing over its scenarios, or one
// scenario entry with a heroine icon and a new mark. No step of the older selection builds
// these rows; they serve a list that shows categories as open/close blocks.

#include <functional>
#include <string>

#include "data/story/ScenarioRecords.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/list/snap/ScrollListRowButton.h"

class ButtonAction;
class ObjectIcon;
class StoreContent;
class TextUnit;

namespace Scenario {

// The block's open/close button: it also drags its list, and after its action it leaves the
// pressed look.
class ScenarioMainUnitButton : public ScrollListRowButton {
 public:
  void Init(ScrollControlListCamera* camera);
  void Action() override;
};

// Template fields: "storeContent", "scenario" (the entry part), "textCategoryName",
// "objStoreOpen", "objStoreClose", "storeButton", "objIcon", "textScenarioCategory",
// "textScenarioName", "buttonPlay", "objNew".
class ScenarioMainUnit2 : public engine::Component {
 public:
  static constexpr const char* ICON_TEMPLATE = "Prefabs/Common/Icon";

  void ReadProperties(const engine::PropertyReader& reader) override;

  // The row becomes a closed category block; `action` runs after each open and close.
  void CreateStoreContent(ScrollControlListCamera* camera, const std::string& name, float size,
                          float interval, std::function<void()> action);
  // The row becomes the scenario's entry.
  void CreateScenario(ScrollControlListCamera* camera, const Adv::StdAdv::ScenarioInfo& info,
                      bool isNew);
  // The block, or none for a scenario entry.
  StoreContent* GetStoreContent() const;
  // 0 for an entry; a block's own length plus the lengths of the rows in it.
  float GetStoreContentLength() const;
  bool IsStoreContent() const { return _is_store_content; }

 private:
  engine::ObjRef<StoreContent> _store_content;
  engine::ObjRef<engine::SceneObject> _scenario;
  engine::ObjRef<TextUnit> _text_category_name;
  engine::ObjRef<engine::SceneObject> _obj_store_open;
  engine::ObjRef<engine::SceneObject> _obj_store_close;
  engine::ObjRef<ScenarioMainUnitButton> _store_button;
  engine::ObjRef<engine::SceneObject> _obj_icon;
  engine::ObjRef<ObjectIcon> _icon;
  engine::ObjRef<TextUnit> _text_scenario_category;
  engine::ObjRef<TextUnit> _text_scenario_name;
  engine::ObjRef<ButtonAction> _button_play;
  engine::ObjRef<engine::SceneObject> _obj_new;
  bool _is_store_content = false;
};

}  // namespace Scenario

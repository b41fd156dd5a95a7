// A row of tabs: one selected at a time, each with an on look, an off look carrying its
// button, and an optional number badge.
#pragma once

// Only the off look is pressable, so the selected tab cannot be pressed again. Tab buttons
// sound "se_0050". Template properties: TabControl "tabs" (child paths of TabUnit objects);
// TabUnit "on", "off", "check" (child paths), "checkNum"; TabCheck "text", "backLow",
// "backHigh" (child paths).

#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class ButtonAction;
class TextUnitBase;

class TabCheck : public engine::Component {
 public:
  // Below 1 hides the badge; one digit shows the narrow back, more the wide one.
  void SetNum(int a_num);
  int num() const { return _num; }
  void SetParts(TextUnitBase* text, engine::SceneObject* low, engine::SceneObject* high);

  void Awake() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<TextUnitBase> _text_num;
  engine::ObjRef<engine::SceneObject> _obj_back_low;
  engine::ObjRef<engine::SceneObject> _obj_back_high;
  int _num = -1;
  std::string _text_path, _low_path, _high_path;
};

class TabUnit : public engine::Component {
 public:
  // The button on the off look.
  ButtonAction* GetButton() const;
  void TabOn();
  void TabOff();
  // Nothing without a badge.
  void SetCheckNum(int num);
  int checkNum() const { return _check_num; }
  void SetParts(engine::SceneObject* on, engine::SceneObject* off, TabCheck* check);

  void Awake() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  engine::ObjRef<engine::SceneObject> _obj_on;
  engine::ObjRef<engine::SceneObject> _obj_off;
  engine::ObjRef<TabCheck> _check;
  int _check_num = -1;
  std::string _on_path, _off_path, _check_path;
};

class TabControl : public engine::Component {
 public:
  // An index out of range keeps the selection.
  void ChangeTab(int a_index);
  // Presses the tab's button from code, as a tap would; the index must name a tab.
  void SetTab(int a_index);
  int getTabIndex() const { return _select_index; }
  void AddTab(TabUnit* tab) { _tab_list.emplace_back(tab); }
  int TabCount() const { return static_cast<int>(_tab_list.size()); }
  // None out of range.
  TabUnit* GetTab(int a_index) const {
    return a_index >= 0 && a_index < TabCount() ? _tab_list[static_cast<size_t>(a_index)].get()
                                                : nullptr;
  }

  void Awake() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

 private:
  std::vector<engine::ObjRef<TabUnit>> _tab_list;
  int _select_index = -1;
  std::vector<engine::ObjRef<ButtonAction>> _tab_button_list;
  bool _buttons_collected = false;
  std::vector<std::string> _tab_paths;
};

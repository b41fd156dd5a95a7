// Tab selection, the looks and the badge.
#include "ui/control/TabControl.h"

#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/TextUnitBase.h"
#include "ui/control/ButtonAction.h"
#include "ui/touch/ChildRef.h"

// --- badge ---

void TabCheck::SetNum(int a_num) {
  _num = a_num;
  // The text and backs keep their old state while hidden; the next number of 1 or more refreshes
  // them.
  if (_num < 1) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  if (engine::SceneObject* low = _obj_back_low.get()) low->SetActive(_num < 10);
  if (engine::SceneObject* high = _obj_back_high.get()) high->SetActive(_num > 9);
  if (TextUnitBase* text = _text_num.get()) text->SetText(std::to_string(_num), 0, 0);
}

void TabCheck::SetParts(TextUnitBase* text, engine::SceneObject* low, engine::SceneObject* high) {
  _text_num = text;
  _obj_back_low = low;
  _obj_back_high = high;
}

void TabCheck::Awake() {
  ChildRef::Resolve(_text_num, gameObject(), _text_path);
  ChildRef::Resolve(_obj_back_low, gameObject(), _low_path);
  ChildRef::Resolve(_obj_back_high, gameObject(), _high_path);
}

void TabCheck::ReadProperties(const engine::PropertyReader& reader) {
  _text_path = reader.GetString("text", "");
  _low_path = reader.GetString("backLow", "");
  _high_path = reader.GetString("backHigh", "");
}

// --- tab ---

ButtonAction* TabUnit::GetButton() const {
  // Looked up on each call, so it follows a change of the off look; null without that look or its
  // button.
  const engine::SceneObject* off = _obj_off.get();
  return off ? off->GetComponent<ButtonAction>() : nullptr;
}

void TabUnit::TabOn() {
  if (engine::SceneObject* on = _obj_on.get()) on->SetActive(true);
  if (engine::SceneObject* off = _obj_off.get()) off->SetActive(false);
}

void TabUnit::TabOff() {
  if (engine::SceneObject* on = _obj_on.get()) on->SetActive(false);
  if (engine::SceneObject* off = _obj_off.get()) off->SetActive(true);
}

void TabUnit::SetCheckNum(int num) {
  TabCheck* check = _check.get();
  if (!check) return;
  // Stored only when there is a badge, so without one checkNum() keeps its earlier value.
  _check_num = num;
  check->SetNum(num);
}

void TabUnit::SetParts(engine::SceneObject* on, engine::SceneObject* off, TabCheck* check) {
  _obj_on = on;
  _obj_off = off;
  _check = check;
}

void TabUnit::Awake() {
  ChildRef::Resolve(_obj_on, gameObject(), _on_path);
  ChildRef::Resolve(_obj_off, gameObject(), _off_path);
  ChildRef::Resolve(_check, gameObject(), _check_path);
}

void TabUnit::ReadProperties(const engine::PropertyReader& reader) {
  _on_path = reader.GetString("on", "");
  _off_path = reader.GetString("off", "");
  _check_path = reader.GetString("check", "");
  // Only stored here; the badge is not drawn until SetCheckNum is called.
  _check_num = reader.GetInt("checkNum", _check_num);
}

// --- row ---

void TabControl::ChangeTab(int a_index) {
  if (a_index < 0 || a_index >= TabCount()) return;
  _select_index = a_index;
  for (size_t i = 0; i < _tab_list.size(); ++i) {
    TabUnit* tab = _tab_list[i].get();
    // An empty slot still takes up an index, so the tabs after it keep their numbers.
    if (!tab) continue;
    if (ButtonAction* button = tab->GetButton()) button->SetPlaySe("se_0050");
    if (static_cast<int>(i) == a_index)
      tab->TabOn();
    else
      tab->TabOff();
  }
}

void TabControl::SetTab(int a_index) {
  // The buttons are gathered once, on the first call. Tabs added later are not in this list, and
  // their indices are refused below even though TabCount includes them.
  if (!_buttons_collected) {
    // A tab without a button adds a null entry, which keeps both lists on the same indices.
    for (const auto& tab : _tab_list)
      _tab_button_list.emplace_back(tab ? tab->GetButton() : nullptr);
    _buttons_collected = true;
  }
  if (a_index < 0 || a_index >= static_cast<int>(_tab_button_list.size())) {
    engine::LogError("TabControl::SetTab: no tab " + std::to_string(a_index));
    return;
  }
  // Does not touch _select_index itself: the selection moves only if the button's action leads to
  // ChangeTab. A tab without a button is passed over silently.
  if (ButtonAction* button = _tab_button_list[static_cast<size_t>(a_index)].get()) button->Action();
}

// Appends, so tabs already added through AddTab come first.
void TabControl::Awake() {
  for (const std::string& path : _tab_paths)
    _tab_list.emplace_back(ChildRef::Get<TabUnit>(gameObject(), path));
}

void TabControl::ReadProperties(const engine::PropertyReader& reader) {
  _tab_paths = reader.GetStringList("tabs");
}

PITCH_REGISTER_COMPONENT(TabCheck)
PITCH_REGISTER_COMPONENT(TabUnit)
PITCH_REGISTER_COMPONENT(TabControl)

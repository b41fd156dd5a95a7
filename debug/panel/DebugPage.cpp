/*
 * Labelled buttons and the pages built on them: a press runs whatever action was set with
 * SetAction. A page reads its offsets and panel list from the template, lays the panels out in
 * Awake, and later shows or hides them as a group. StartupSys stores the manager that GetRootPage
 * hands out.
 */
#include "debug/panel/DebugPage.h"

#include "debug/scene/DebugCommandManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Utf8.h"

PITCH_REGISTER_COMPONENT(DebugInputButton)
PITCH_REGISTER_COMPONENT(DebugPage)

void DebugInputButton::ReadProperties(const engine::PropertyReader& reader) {
  DebugInputBase::ReadProperties(reader);
  _labelText = reader.GetString("labelText", _labelText);
  if (reader.Has("constParam")) _constParam = ReadConstParams(reader);
}

// Counts characters, not bytes, so a multi-byte UTF-8 letter still takes 48 units: a label of 4
// characters is 192 wide.
engine::Rect DebugInputButton::DesignRect() const {
  const float chars = static_cast<float>(engine::SplitCharacters(_labelText).size());
  return engine::Rect{static_cast<float>(_x) + 10, static_cast<float>(_y), 48 * chars, 60};
}

void DebugInputButton::OnGUI() {
  if (engine::Gui::Button(_gui_scaler.GetRect(DesignRect()), _labelText, Style(40))) Press();
}

void DebugInputButton::Press() {
  if (_btn_action) _btn_action(*this);
}

void DebugPage::ReadProperties(const engine::PropertyReader& reader) {
  DebugInputButton::ReadProperties(reader);
  _offset_x = reader.GetInt("offsetX", _offset_x);
  _offset_y = reader.GetInt("offsetY", _offset_y);
  reader.BindList("inputs", _debugInputAry);
}

void DebugPage::Awake() {
  LayoutInputs();
}

// Overwrites the position each panel had. With offsets 0 and panels 550 wide and 80 high, the
// first three land at (0, 10), (550, 10) and (0, 90).
void DebugPage::LayoutInputs() {
  int32_t row_top = 10;
  int32_t column = 0;
  for (size_t i = 0; i < _debugInputAry.size(); ++i) {
    DebugInputBase* input = _debugInputAry[i].get();
    if (!input) continue;
    input->setX(_offset_x + column);
    input->setY(_offset_y + row_top);
    if (i % 2 == 1) {
      row_top += input->getHeight();
      column = 0;
    } else {
      column += input->getWidth();
    }
  }
}

void DebugPage::SetPageActive(bool flag) {
  for (auto& input : _debugInputAry)
    if (DebugInputBase* panel = input.get()) panel->gameObject()->SetActive(flag);
}

void DebugPage::StartupSys(DebugCom::DebugCommandManager* root) {
  _root = root;
}

DebugCom::DebugCommandManager* DebugPage::GetRootPage() const {
  return _root.get();
}

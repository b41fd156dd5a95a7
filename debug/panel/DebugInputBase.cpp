#include "debug/panel/DebugInputBase.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "foundation/common/Common.h"

void DebugInputBase::ReadProperties(const engine::PropertyReader& reader) {
  _x = reader.GetInt("x", _x);
  _y = reader.GetInt("y", _y);
}

engine::GuiStyle DebugInputBase::Style(int design_size) const {
  engine::GuiStyle style;
  style.fontSize =
      static_cast<int>(std::floor(static_cast<float>(design_size) * _gui_scaler.GetScaleRate()));
  style.textColor = engine::Color::White();
  return style;
}

std::vector<DebugInputBase::DebugConstParam> DebugInputBase::ReadConstParams(
    const engine::PropertyReader& reader) {
  std::vector<DebugConstParam> params;
  for (const auto& entry : reader.GetObjectList("constParam"))
    params.push_back({entry->GetString("key", ""), entry->GetString("param", "")});
  return params;
}

void DebugCaptionPanel::ReadProperties(const engine::PropertyReader& reader) {
  DebugInputBase::ReadProperties(reader);
  _labelText = reader.GetString("labelText", _labelText);
  _labelLabelWidth = reader.GetInt("labelLabelWidth", _labelLabelWidth);
}

void DebugCaptionPanel::DrawCaption(float x, float y, float height) const {
  engine::Gui::Label(Rect(x, y + 2, static_cast<float>(_labelLabelWidth), height), _labelText,
                     Style(40));
}

void DebugInputPanel::ReadProperties(const engine::PropertyReader& reader) {
  DebugCaptionPanel::ReadProperties(reader);
  _inputWidth = reader.GetInt("inputWidth", _inputWidth);
  _defaultInputText = reader.GetString("defaultInputText", _defaultInputText);
  _inputParamKey = reader.GetString("inputParamKey", _inputParamKey);
  _url = reader.GetString("url", _url);
  if (reader.Has("constParam")) _constParam = ReadConstParams(reader);
}

void DebugInputPanel::Start() {
  if (HasField()) _inputText = InitialText();
}

void DebugInputPanel::PressGo() {
  if (HasField() && _inputText.empty()) {
    OnEmptyText();
    return;
  }
  Go();
}

void DebugInputPanel::OnEmptyText() {
  Common::Log2("need to input text!!!!", 1);
}

void DebugInputPanel::OnGUI() {
  const float x = _screen_left ? 0.0f : static_cast<float>(_x);
  const float y = static_cast<float>(_y);
  DrawCaption(x, y, HasField() ? 90.0f : 30.0f);
  if (HasField()) {
    engine::GuiStyle field = Style(32);
    field.textColor = engine::Color::Black();
    if (auto text =
            engine::Gui::TextField(Rect(x + 50, y + 50, static_cast<float>(_inputWidth), 60),
                                   _inputText, _max_length, field))
      _inputText = *text;
  }
  DrawExtra();
  const float go_x = _screen_left ? static_cast<float>(_labelLabelWidth) + 30
                                  : x + static_cast<float>(_labelLabelWidth) + 30;
  if (engine::Gui::Button(Rect(go_x, y, 120, 120), "go", Style(40))) PressGo();
}

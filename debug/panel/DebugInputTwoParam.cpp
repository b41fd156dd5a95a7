#include "debug/panel/DebugInputTwoParam.h"

#include "debug/panel/DebugSend.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/text/Utf8.h"
#include "foundation/common/Common.h"

PITCH_REGISTER_COMPONENT(DebugInputTwoParam)

namespace {
float Chars(const std::string& text) {
  return static_cast<float>(engine::SplitCharacters(text).size());
}
}  // namespace

void DebugInputTwoParam::ReadProperties(const engine::PropertyReader& reader) {
  DebugInputPanel::ReadProperties(reader);
  _inputLabel1 = reader.GetString("inputLabel1", _inputLabel1);
  _defaultInputText1 = reader.GetString("defaultInputText1", _defaultInputText1);
  _inputWidth1 = reader.GetInt("inputWidth1", _inputWidth1);
  _inputLabel2 = reader.GetString("inputLabel2", _inputLabel2);
  _defaultInputText2 = reader.GetString("defaultInputText2", _defaultInputText2);
  _inputWidth2 = reader.GetInt("inputWidth2", _inputWidth2);
}

void DebugInputTwoParam::OnGUI() {
  const float x = static_cast<float>(_x), y = static_cast<float>(_y);
  const float label_w = static_cast<float>(_labelLabelWidth);
  const float w1 = static_cast<float>(_inputWidth1), w2 = static_cast<float>(_inputWidth2);
  const engine::GuiStyle text = Style(40);
  engine::GuiStyle field = Style(32);
  field.textColor = engine::Color::Black();
  engine::Gui::Label(Rect(x, y + 2, label_w, 90), _labelText, text);
  engine::Gui::Label(Rect(x, y + 52, label_w, 90), _inputLabel1, text);
  const float x1 = x + 30 * Chars(_inputLabel1);
  if (auto typed = engine::Gui::TextField(Rect(x1, y + 50, w1, 60), _defaultInputText1, 10, field))
    _defaultInputText1 = *typed;
  engine::Gui::Label(Rect(x1 + w1, y + 52, label_w, 90), _inputLabel2, text);
  const float x2 = x1 + w1 + 30 * Chars(_inputLabel2);
  if (auto typed = engine::Gui::TextField(Rect(x2, y + 50, w2, 60), _defaultInputText2, 10, field))
    _defaultInputText2 = *typed;
  if (engine::Gui::Button(Rect(x2 + w2 + 30, y, 120, 120), "go", text)) PressGo();
}

void DebugInputTwoParam::Go() {
  Common::Log2("btn press", 1);
  if (_url.empty()) return;
  Dict fields;
  fields["dbg_param"] = Value(_defaultInputText1 + "," + _defaultInputText2);
  DebugSend::Queued(_url, fields);
}

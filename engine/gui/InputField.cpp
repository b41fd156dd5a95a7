// The screen-space input field's box on the screen, its editing through the GUI pass and
// its caret upkeep.
#include "engine/gui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/RectTransform.h"
#include "engine/gui/ElementCamera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Utf8.h"

namespace engine {

// Each GUI pass maps the rectangle's corners to a screen box, hands the text and the kept caret to
// Gui::TextField, and passes the result to SetText, which runs the callback only when the text
// differs. Caret and anchor count characters, not bytes, and may lie past the end until LateUpdate
// or the focused field's editing clamps them.
PITCH_REGISTER_COMPONENT(InputField)

int InputField::CharacterCount() const {
  return static_cast<int>(SplitCharacters(_text).size());
}

void InputField::SetText(std::string text) {
  text = SanitizeUtf8(text);
  // Compared after sanitizing, so the unchanged text that OnGUI hands back each pass runs no
  // callback.
  if (text == _text) return;
  _text = std::move(text);
  if (_on_value_changed) _on_value_changed(_text);
}

void InputField::MoveTextEnd(bool shift) {
  _edit.caret = CharacterCount();
  if (!shift) _edit.anchor = _edit.caret;
}

Rect InputField::ScreenRect() const {
  const SceneObject* obj = gameObject();
  const auto* rt = obj ? obj->GetComponent<RectTransform>() : nullptr;
  const Camera* camera = obj ? ElementCamera(*obj) : nullptr;
  if (!rt || !camera) return {};
  const auto corners = rt->GetWorldCorners();  // 0 lower-left, 2 upper-right
  const Vec3 low = camera->WorldToScreen(corners[0]);
  const Vec3 high = camera->WorldToScreen(corners[2]);
  const float screen_h = static_cast<float>(Screen::height());
  // Screen y runs up but GUI y runs down, so the top edge comes from the higher corner: on a 600
  // px screen, corners at y 100 and 140 give y 460, height 40.
  return Rect{std::min(low.x, high.x), screen_h - std::max(low.y, high.y),
              std::fabs(high.x - low.x), std::fabs(high.y - low.y)};
}

void InputField::OnGUI() {
  const Rect box = ScreenRect();
  if (box.w <= 0.0f || box.h <= 0.0f) return;
  std::optional<std::string> edited = Gui::TextField(box, _text, _character_limit, _style, _edit);
  // Read right after the field, since the next one drawn overwrites it.
  _focused = Gui::lastFieldFocused();
  if (edited) SetText(std::move(*edited));
}

void InputField::LateUpdate() {
  const int count = CharacterCount();
  _edit.caret = std::clamp(_edit.caret, 0, count);
  _edit.anchor = std::clamp(_edit.anchor, 0, count);
}

void InputField::ReadProperties(const PropertyReader& reader) {
  // Stored directly, so loading runs no callback.
  _text = SanitizeUtf8(reader.GetString("text", _text));
  _character_limit = reader.GetInt("characterLimit", _character_limit);
  _style.fontSize = reader.GetInt("fontSize", _style.fontSize);
  _style.textColor = reader.GetColor("textColor", _style.textColor);
  _style.font = reader.GetString("font", _style.font);
}

}  // namespace engine

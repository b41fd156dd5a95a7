// The screen-space input field: an editable one-line text field drawn by the GUI pass over
// its object's RectTransform, with a caret and selection kept across frames.
#pragma once

#include <functional>
#include <string>

#include "engine/gui/Gui.h"

namespace engine {

class RectTransform;

// The field covers its rectangle's on-screen box (through the camera that draws its layer,
// else the main camera). Pressing inside gives it the focus; while focused it takes typed
// text at the caret up to `characterLimit` characters (0 or less: no limit). Every change,
// typed or set, runs the value-changed callback once. LateUpdate keeps the caret and the
// selection inside the text.
//
// Template properties: "text", "characterLimit", "fontSize", "textColor", "font".
class InputField : public GuiBehaviour {
 public:
  const std::string& text() const { return _text; }
  void SetText(std::string text);
  int characterLimit() const { return _character_limit; }
  void SetCharacterLimit(int limit) { _character_limit = limit; }
  GuiStyle& style() { return _style; }
  bool isFocused() const { return _focused; }
  void SetOnValueChanged(std::function<void(const std::string&)> callback) {
    _on_value_changed = std::move(callback);
  }

  int caretPosition() const { return _edit.caret; }
  int selectionAnchorPosition() const { return _edit.anchor; }
  void SetCaretPosition(int caret) { _edit.caret = _edit.anchor = caret; }
  // The caret to the end of the text; with `shift` the selection grows to it instead.
  void MoveTextEnd(bool shift);
  // The on-screen box in GUI px (y down), empty without a rectangle or camera.
  Rect ScreenRect() const;

  void OnGUI() override;
  void LateUpdate() override;
  void ReadProperties(const PropertyReader& reader) override;

 private:
  int CharacterCount() const;

  std::string _text;
  int _character_limit = 0;
  GuiStyle _style;
  GuiTextEdit _edit;
  bool _focused = false;
  std::function<void(const std::string&)> _on_value_changed;
};

}  // namespace engine

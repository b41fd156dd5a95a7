// The safe text field.
#include "ui/gui/KstGUIText.h"

// Passes the call to the engine's field and turns a missing result into an empty string.
std::string KstGUIText::TextField(const engine::Rect& position, std::string_view text,
                                  int max_length, const engine::GuiStyle& style) {
  return engine::Gui::TextField(position, text, max_length, style).value_or(std::string());
}

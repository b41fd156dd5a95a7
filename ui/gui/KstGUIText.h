// The immediate-mode text field that never lets an error of the engine's field escape.
#pragma once

#include <string>
#include <string_view>

#include "engine/gui/Gui.h"
#include "engine/math/Math.h"

struct KstGUIText {
  // The edited text; "" when the engine's field fails (outside the GUI pass).
  static std::string TextField(const engine::Rect& position, std::string_view text, int max_length,
                               const engine::GuiStyle& style);
  static std::string TextField(const engine::Rect& position, std::string_view text,
                               const engine::GuiStyle& style) {
    return TextField(position, text, 0, style);
  }
  static std::string TextField(const engine::Rect& position, std::string_view text) {
    return TextField(position, text, 0, engine::GuiStyle{});
  }
};

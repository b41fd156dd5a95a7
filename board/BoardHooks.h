#pragma once

// What the board needs from the screens above it, installed by the app's wiring; an empty
// member does nothing.

#include <functional>

namespace LumenBoard {

struct BoardHooks {
  // Covers (true) or uncovers the current footer's buttons.
  std::function<void(bool cover)> cover_footer_buttons;

  static BoardHooks& Get() {
    static BoardHooks hooks;
    return hooks;
  }
};

}  // namespace LumenBoard

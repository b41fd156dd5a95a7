#pragma once

// Greys a board button out (it ignores taps) or makes it usable again.

#include "ui/control/ButtonAction.h"

namespace LumenBoard {

inline void SetUsable(ButtonAction* button, bool usable) {
  if (!button) return;
  button->_invalid_flg = !usable;
  button->SetActive(usable);
  if (usable) {
    button->ChangeStateNone();
  } else {
    button->ChangeStateInvalid();
  }
}

}  // namespace LumenBoard

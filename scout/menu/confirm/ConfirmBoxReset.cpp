/*
 * Binds a callback and its value to the window's button and then opens it. Each opening replaces
 * the previous action, and an empty callback makes the press do nothing.
 */
#include "scout/menu/confirm/ConfirmBoxReset.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/control/ButtonAction.h"

namespace Gacha {

void ConfirmBoxReset::On(ValueFunc func, int32_t value) {
  if (ButtonAction* button = _button.get()) {
    button->SetActionFunction([func = std::move(func), value] {
      if (func) func(value);
    });
  }
  ConfirmBase::On();
}

void ConfirmBoxReset::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  reader.Bind("_button", _button);
}

PITCH_REGISTER_COMPONENT(ConfirmBoxReset)

}  // namespace Gacha

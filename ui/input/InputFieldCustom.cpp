// Keeping the input field's caret at the end of its text.
#include "ui/input/InputFieldCustom.h"

#include "engine/scene/ComponentRegistry.h"

void InputFieldCustom::LateUpdate() {
  engine::InputField::LateUpdate();
  MoveTextEnd(false);
}

PITCH_REGISTER_COMPONENT(InputFieldCustom)

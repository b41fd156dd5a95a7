// The engine's screen-space input field with the caret kept at the end of the text.
#pragma once

#include "engine/gui/InputField.h"

// After the field's own late work each frame the caret goes to the end of the text, without
// selecting.
class InputFieldCustom : public engine::InputField {
 public:
  void LateUpdate() override;
};

#pragma once

// A developer aid: a press on this object jumps the cursor "/Cursor0" onto it.

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

class TestIcon : public engine::Component, public engine::PointerHandler {
 public:
  void OnPointerDown(const engine::PointerEvent& event) override;
};

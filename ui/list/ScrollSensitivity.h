// Takes the scroll wheel over a list so that nothing behind it gets the wheel.
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

// Receives the wheel steps over its object (and what lies below it) and does nothing with them.
class ScrollSensitivity : public engine::Component, public engine::ScrollHandler {
 public:
  void OnScroll(const engine::PointerEvent& /*event*/, engine::Vec2 /*delta*/) override {}
};

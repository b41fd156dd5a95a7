// A slow turn about the y axis, kept as an angle for whatever draws it.
#pragma once

// A slow turn about its object's own y axis: 15 degrees per second of game time. The engine
// draws in the plane and turns objects about z only, so the angle is kept here for whatever
// shows it.

#include "engine/scene/Component.h"

class RatateCube : public engine::Component {
 public:
  static constexpr float kDegreesPerSecond = 15.0f;

  void Update() override;
  float eulerY() const { return _euler_y; }

 private:
  float _euler_y = 0.0f;
};

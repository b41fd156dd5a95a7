// Anim2DPos, a component that lets an animation move its object in 2D.

#pragma once

// Drives its object's 2D local position from `_pos`, which an animation writes; z is kept.

#include "engine/scene/Component.h"
#include "engine/math/Math.h"

class Anim2DPos : public engine::Component {
 public:
  engine::Vec2 _pos;

  void Update() override;
  void ReadProperties(const engine::PropertyReader& reader) override;
};

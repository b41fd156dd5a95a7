// Holds an object at the world scale it started with, whatever its parents do.
#pragma once

// Keeps the world scale its object had at start, whatever its parents' scales do.

#include "engine/scene/Component.h"
#include "engine/math/Math.h"

class ScaleFixed : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  engine::Vec3 defaultScale;
};

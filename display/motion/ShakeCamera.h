// A short horizontal shake for a camera or any other object.
#pragma once

// A horizontal shake of its object (a camera or anything): after ShakeStart the x swings
// around the base position with a shrinking amplitude, one count per frame.

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/math/Math.h"

class ShakeCamera : public engine::Component {
 public:
  void ShakeStart();
  bool isShake() const { return _shake_cnt >= 0; }

  void Awake() override;
  void Update() override;
  // "shakeForce", "shakeCountMax".
  void ReadProperties(const engine::PropertyReader& reader) override;

  float _shake_force = 0.1f;
  int32_t _shake_cnt = 0;
  int32_t _shake_cnt_max = 5;
  engine::Vec2 _base_pos;

 private:
  void Shake();
};

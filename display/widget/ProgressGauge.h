// The download bar that slides and stretches as files are done.
#pragma once

// The download bar: moves from a start x to an end x and stretches (mirrored) as the count of
// files done grows towards the total; a total of 0 shows the full bar.

#include <cstdint>

#include "engine/scene/Component.h"

class ProgressGauge : public engine::Component {
 public:
  static constexpr float SCALE_RATE = 100.0f;

  void Initialize(float start_x, float start_y, float end_x, int32_t max);
  void SetNow(int32_t now);

  int32_t _now = 0;
  int32_t _max = 0;
  float _start_x = 0.0f;
  float _end_x = 0.0f;
};

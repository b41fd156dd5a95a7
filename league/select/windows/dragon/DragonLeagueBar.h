#pragma once

// The dragon league top's standing bar: the promotion, stay and relegation zones, their
// borders and labels for the user's top percentage and the two borders (all 0 to 100, 100 the
// top of the ladder), and the marker's ease-out from the bar's left end.

#include <cstdint>

namespace League2Select {

struct DragonZone {
  float x = 0.0f;        // left end, in units from the bar's left end
  float scale_x = 0.0f;  // of the full-width bar
  int32_t width_px = 0;
  float label_x = 0.0f;
  float label_scale_x = 1.0f;
};

struct DragonLeagueBar {
  static constexpr int32_t UP_DOWN_BAR_WIDTH = 588;
  static constexpr int32_t UP_DOWN_TEXT_WIDTH = 84;
  static constexpr float MY_POINT_ADD_ANGLE = 6.0f;
  static constexpr float RADIAN = 0.017452778f;
  // Frames the marker waits before it moves.
  static constexpr int32_t MARKER_WAIT_FRAMES = 10;

  float my_point_x_max = 0.0f;
  float up_span_x = 0.0f;
  float down_span_x = 0.0f;
  bool show_up_span = false;
  bool show_down_span = false;
  DragonZone up;
  DragonZone leave;
  DragonZone down;
};

DragonLeagueBar CreateDragonLeagueBar(int32_t my_per, int32_t up_per, int32_t down_per);

// The marker's x after `moves` frames of movement (the first at angle 0); it holds its end
// once the angle has reached 90.
double DragonMarkerX(int32_t moves, double x_max);

}  // namespace League2Select

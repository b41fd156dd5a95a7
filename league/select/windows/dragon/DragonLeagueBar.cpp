/*
 * Computes the standing bar's geometry from three percentages, and the marker's position for a
 * given frame, with no scene objects involved. Zones run down, leave, up from the left, each
 * starting where the last one ends.
 */
#include "league/select/windows/dragon/DragonLeagueBar.h"

#include <algorithm>
#include <cmath>

namespace League2Select {
namespace {

// 588 pixels at 100 per unit make the bar 5.88 units long.
constexpr float kBarUnits = DragonLeagueBar::UP_DOWN_BAR_WIDTH / 100.0f;

// Labels only shrink: a zone of 84 pixels or more keeps scale 1, one of 42 gets 0.5.
void SizeLabel(DragonZone& zone) {
  zone.label_scale_x = zone.width_px > DragonLeagueBar::UP_DOWN_TEXT_WIDTH - 1
                           ? 1.0f
                           : static_cast<float>(zone.width_px) /
                                 static_cast<float>(DragonLeagueBar::UP_DOWN_TEXT_WIDTH);
}

}  // namespace

// Expects up_per to be no lower than down_per, or the leave share turns negative. For 70 and 20,
// up starts at 4.116 and is 176 pixels wide, leave starts at 1.176 with 294, and down starts at 0
// with 117.
DragonLeagueBar CreateDragonLeagueBar(int32_t my_per, int32_t up_per, int32_t down_per) {
  DragonLeagueBar bar;
  const float width = static_cast<float>(DragonLeagueBar::UP_DOWN_BAR_WIDTH);
  bar.my_point_x_max = static_cast<float>(my_per) * width / 10000.0f;
  bar.up_span_x = static_cast<float>(up_per) * width / 10000.0f;
  bar.down_span_x = static_cast<float>(down_per) * width / 10000.0f;
  bar.show_up_span = up_per != 0 && up_per != 100;
  bar.show_down_span = down_per != 0 && down_per != 100;
  const float f = static_cast<float>(up_per) * kBarUnits / 100.0f;
  const float l = static_cast<float>(down_per) * kBarUnits / 100.0f;
  const float up_share = static_cast<float>(100 - up_per) / 100.0f;
  const float leave_share = static_cast<float>(up_per - down_per) / 100.0f;
  const float down_share = static_cast<float>(down_per) / 100.0f;
  bar.up = {f, up_share, static_cast<int32_t>(std::floor(up_share * width)),
            f + (kBarUnits - f) * 0.5f, 1.0f};
  bar.leave = {l, leave_share, static_cast<int32_t>(std::floor(leave_share * width)),
               l + (f - l) * 0.5f, 1.0f};
  bar.down = {0.0f, down_share, static_cast<int32_t>(std::floor(down_share * width)), l * 0.5f,
              1.0f};
  SizeLabel(bar.up);
  SizeLabel(bar.leave);
  SizeLabel(bar.down);
  return bar;
}

// Move 1 gives 0, move 6 is at 30 degrees and half way, and move 16 reaches the end.
double DragonMarkerX(int32_t moves, double x_max) {
  if (moves <= 0) return 0.0;
  const double angle = std::min(90.0, static_cast<double>(moves - 1) *
                                          static_cast<double>(DragonLeagueBar::MY_POINT_ADD_ANGLE));
  return std::sin(angle * static_cast<double>(DragonLeagueBar::RADIAN)) * x_max;
}

}  // namespace League2Select

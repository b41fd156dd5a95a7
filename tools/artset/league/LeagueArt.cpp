/*
 * Draws a shield from two nested shapes, a gold one and a smaller coloured field, with a white
 * disc on top. The four colours repeat, so index 5 takes the second; the index must not be
 * negative.
 */
#include "tools/artset/league/LeagueArt.h"

namespace artset {

Picture LeagueSymbolPicture(int index) {
  static constexpr Rgba kFields[] = {
      {40, 90, 170, 255}, {170, 60, 60, 255}, {60, 140, 80, 255}, {150, 90, 170, 255}};
  const Rgba field = kFields[index % 4];
  Picture p(200, 200);
  p.FillRect(30, 20, 140, 110, Rgba{235, 200, 90, 255});
  p.Disc(100, 120, 70, Rgba{235, 200, 90, 255});
  p.FillRect(42, 32, 116, 98, field);
  p.Disc(100, 120, 58, field);
  p.Disc(100, 95, 26, Rgba{250, 250, 250, 255});
  return p;
}

}  // namespace artset

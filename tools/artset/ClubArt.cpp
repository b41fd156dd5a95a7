/*
 * Draws a building for each of three facilities at each of five levels and returns the PNG bytes
 * grouped by facility. ClubFacilityBundles walks facilities and levels, naming bundles from 00 and
 * entries from 0001. Nothing is written to disk here.
 */
#include "tools/artset/ClubArt.h"

#include <cstdio>

#include "tools/artset/Picture.h"

namespace artset {

namespace {

constexpr int kLevels = 5;

// A building whose floors and width follow the level; each facility has its colours.
Picture FacilityPicture(int facility, int level) {
  const Rgba walls[] = {{90, 120, 180, 255}, {60, 150, 90, 255}, {190, 120, 70, 255}};
  Picture p(240, 190, Rgba{0, 0, 0, 0});
  p.VerticalGradient(0, 0, 240, 150, Rgba{120, 170, 230, 255}, Rgba{220, 232, 245, 255});
  p.FillRect(0, 150, 240, 40, Rgba{70, 140, 70, 255});
  // Level 1 gives 104 by 52 and level 5 gives 200 by 140, under the 150 rows of sky. A sixth level
  // would be 162 tall and pass the picture's top edge.
  const int width = 80 + 24 * level;
  const int height = 30 + 22 * level;
  const int left = (240 - width) / 2;
  p.FillRect(left, 150 - height, width, height, walls[facility]);
  // Window rows are 22 apart, matching the height added per level, so level + 1 rows always fit.
  for (int floor = 0; floor < level + 1; ++floor)
    for (int x = left + 8; x + 12 < left + width; x += 20)
      p.FillRect(x, 150 - height + 8 + floor * 22, 10, 10, Rgba{250, 240, 180, 255});
  p.Frame(0, 0, 240, 190, 3, Rgba{255, 213, 79, 255});
  return p;
}

}  // namespace

std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>
ClubFacilityBundles() {
  std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> out;
  for (int facility = 0; facility < 3; ++facility) {
    char bundle[32];
    std::snprintf(bundle, sizeof bundle, "assets/manage_%02d.dat", facility);
    std::vector<std::pair<std::string, std::string>> entries;
    for (int level = 1; level <= kLevels; ++level) {
      char name[16];
      std::snprintf(name, sizeof name, "%04d.png", level);
      entries.emplace_back(name, FacilityPicture(facility, level).EncodePng());
    }
    out.emplace_back(bundle, std::move(entries));
  }
  return out;
}

}  // namespace artset

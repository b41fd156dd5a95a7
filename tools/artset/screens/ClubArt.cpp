/*
 * Paints the facility buildings and the tour landscapes from plain shapes and returns them as PNG
 * bytes under their names. The two public functions are independent: each loops over its numbers,
 * formats a name and encodes the picture at once. Facilities are grouped by bundle, with a picture
 * for each level, whereas the backgrounds form one flat list.
 */
#include "tools/artset/screens/ClubArt.h"

#include <cstdio>

#include "tools/artset/kit/Picture.h"

namespace artset {

namespace {

// The drawing sets a limit here: level 5 is 140 px high and leaves 10 px of sky, but level 6 would
// be 162 px and its roof would pass the picture's top.
constexpr int kLevels = 5;

// A building whose floors and width follow the level; each facility has its colours.
Picture FacilityPicture(int facility, int level) {
  // Indexed by facility without a check, so the caller's loop bound of 3 must match the number of
  // colours.
  const Rgba walls[] = {{90, 120, 180, 255}, {60, 150, 90, 255}, {190, 120, 70, 255}};
  Picture p(240, 190, Rgba{0, 0, 0, 0});
  p.VerticalGradient(0, 0, 240, 150, Rgba{120, 170, 230, 255}, Rgba{220, 232, 245, 255});
  p.FillRect(0, 150, 240, 40, Rgba{70, 140, 70, 255});
  const int width = 80 + 24 * level;
  // Equals 8 + 22 * (level + 1): an 8 px strip under the roof and 22 px for each row of windows.
  // Level 1 is 52 px high with two rows.
  const int height = 30 + 22 * level;
  const int left = (240 - width) / 2;
  p.FillRect(left, 150 - height, width, height, walls[facility]);
  for (int floor = 0; floor < level + 1; ++floor)
    for (int x = left + 8; x + 12 < left + width; x += 20)
      p.FillRect(x, 150 - height + 8 + floor * 22, 10, 10, Rgba{250, 240, 180, 255});
  p.Frame(0, 0, 240, 190, 3, Rgba{255, 213, 79, 255});
  return p;
}

// A road through hills under a sky of the background's colours; more hills a number.
Picture ExpeditionBackground(int number) {
  // One pair of sky colours, top and bottom, for each number from 0 to 4; a further background
  // needs a further row.
  const Rgba skies[][2] = {{{120, 180, 240, 255}, {230, 240, 250, 255}},
                           {{250, 170, 110, 255}, {250, 225, 180, 255}},
                           {{70, 90, 160, 255}, {170, 150, 200, 255}},
                           {{110, 200, 210, 255}, {220, 245, 235, 255}},
                           {{30, 40, 80, 255}, {90, 80, 140, 255}}};
  Picture p(1138, 640);
  p.VerticalGradient(0, 0, 1138, 440, skies[number][0], skies[number][1]);
  for (int hill = 0; hill < 3 + number; ++hill) {
    // Spreads the hills evenly: number 0 has three, at x 120, 453 and 786.
    const float cx = 120.0f + static_cast<float>(hill * 1000 / (3 + number));
    p.Disc(cx, 470.0f, 160.0f + 20.0f * static_cast<float>(hill % 3),
           Rgba{static_cast<uint8_t>(60 + 12 * hill), 130, 70, 255});
  }
  // Drawn after the hills to hide the lower part of their discs, leaving only the domes above row
  // 440.
  p.FillRect(0, 440, 1138, 200, Rgba{80, 150, 80, 255});
  p.FillRect(0, 540, 1138, 40, Rgba{190, 160, 110, 255});
  return p;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ExpeditionBackgrounds() {
  std::vector<std::pair<std::string, std::string>> out;
  for (int number = 0; number < 5; ++number) {
    char path[48];
    // File numbers start at 1 although the colour index starts at 0.
    std::snprintf(path, sizeof path, "expedition_background/%03d.png", number + 1);
    out.emplace_back(path, ExpeditionBackground(number).EncodePng());
  }
  return out;
}

std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>
ClubFacilityBundles() {
  std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> out;
  for (int facility = 0; facility < 3; ++facility) {
    char bundle[32];
    // Bundles count from 00, unlike the pictures inside them, which start at 0001.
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

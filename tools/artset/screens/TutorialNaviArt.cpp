/*
 * Builds the navigators' sheet in one pass: for each id it finds the look, draws the head into the
 * next cell and adds that cell's frame to the JSON. A missing look ends the whole call, and the
 * half-built sheet is discarded.
 */
#include "tools/artset/screens/TutorialNaviArt.h"

#include <cstdio>
#include <iterator>

#include "tools/artset/heroines/FigureArt.h"

namespace artset {

std::optional<std::pair<std::string, SheetPicture>> TutorialNaviSheet(
    const std::vector<Look>& looks, std::string* error) {
  constexpr int kCell = 64;
  constexpr int kCount = static_cast<int>(std::size(kTutorialNavigators));
  SheetPicture sheet{Picture(kCell * kCount, kCell), {}};
  std::string frames;
  for (int i = 0; i < kCount; ++i) {
    // The search does not stop at a match, so the last plain look listed for a heroine wins.
    const Look* look = nullptr;
    for (const Look& each : looks)
      if (each.chara_id == kTutorialNavigators[i] && each.pose == 0 && each.costume == 0)
        look = &each;
    if (!look) {
      if (error)
        *error = "the tutorial's navigator " + std::to_string(kTutorialNavigators[i]) +
                 " is no heroine of the world";
      return std::nullopt;
    }
    // Hair first, since the face has to lie over it.
    sheet.picture.Draw(FigureHairPicture(*look), kCell * i, 0);
    sheet.picture.Draw(FigureFacePicture(*look), kCell * i, 0);
    char name[16];
    // Frames are named by cell position, not heroine id: 3002 becomes "sd_0001" at x = 64.
    // Reordering the navigators therefore changes who a frame name shows.
    std::snprintf(name, sizeof name, "sd_%04d", i);
    frames += std::string(frames.empty() ? "" : ",\n") + "  {\"name\": \"" + name +
              "\", \"x\": " + std::to_string(kCell * i) +
              ", \"y\": 0, \"w\": " + std::to_string(kCell) + ", \"h\": " + std::to_string(kCell) +
              "}";
  }
  sheet.frames = "{\n \"pixelsPerUnit\": 100,\n \"frames\": [\n" + frames + "\n ]\n}\n";
  return std::pair{std::string("tutorial_navi"), std::move(sheet)};
}

}  // namespace artset

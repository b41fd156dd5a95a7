/*
 * Paints the story pictures from plain shapes, choosing the motif by id. Backgrounds and items
 * compare the id with the first entry of their table, and every other id gets the second motif, so
 * a new id needs its own branch. Banners derive their colours from the number instead. Later
 * shapes cover earlier ones, so the drawing order matters.
 */
#include "tools/artset/screens/StoryArt.h"

namespace artset {

Picture StoryBackground(int bg_id) {
  Picture p(569, 320);
  if (bg_id == kStoryBg[0]) {
    // Dusk over a riverside pitch: a warm sky, the far bank, the pitch with its lines.
    p.VerticalGradient(0, 0, 569, 190, Rgba{250, 150, 90, 255}, Rgba{120, 70, 130, 255});
    // The sun reaches down to y = 184; the bank painted next starts at 170 and hides its foot, so
    // it appears to set.
    p.Disc(430, 150, 34, Rgba{255, 220, 150, 255});
    p.FillRect(0, 170, 569, 30, Rgba{60, 50, 90, 255});
    // Ten strips of 57 px reach x = 570 and so cover the full 569; nine would stop at 513.
    for (int i = 0; i < 10; ++i) {
      p.FillRect(i * 57, 200, 57, 120, i % 2 ? Rgba{52, 110, 70, 255} : Rgba{60, 124, 78, 255});
    }
    p.FillRect(0, 236, 569, 3, Rgba{235, 235, 220, 255});
    for (int i = 0; i < 7; ++i) p.FillRect(30 + i * 80, 120, 4, 80, Rgba{40, 30, 50, 255});
  } else {
    // The club corridor: panelled walls, doors and a floor in perspective stripes.
    p.VerticalGradient(0, 0, 569, 220, Rgba{214, 206, 190, 255}, Rgba{180, 170, 150, 255});
    for (int i = 0; i < 4; ++i) {
      p.FillRect(40 + i * 140, 60, 80, 160, Rgba{120, 80, 60, 255});
      p.Frame(40 + i * 140, 60, 80, 160, 4, Rgba{80, 50, 40, 255});
      // The knob sits 12 px in from the door's right edge: 40 + 80 - 12 = 108 for the first door.
      p.Disc(108.0f + static_cast<float>(i * 140), 145, 5, Rgba{230, 200, 90, 255});
    }
    p.FillRect(0, 220, 569, 100, Rgba{110, 90, 80, 255});
    for (int i = 0; i < 8; ++i) p.FillRect(0, 226 + i * 12, 569, 2, Rgba{90, 70, 60, 255});
  }
  return p;
}

Picture StoryItemPicture(int item_id) {
  Picture p(200, 200);
  if (item_id == kStoryItems[0]) {
    p.Disc(100, 100, 86, Rgba{250, 250, 250, 255});
    p.Disc(100, 100, 28, Rgba{30, 30, 40, 255});
    for (int i = 0; i < 5; ++i) {
      // Five patches spaced around the centre, each about 70 px from it.
      static constexpr float kAt[5][2] = {{100, 30}, {166, 78}, {140, 158}, {60, 158}, {34, 78}};
      p.Disc(kAt[i][0], kAt[i][1], 18, Rgba{30, 30, 40, 255});
    }
  } else {
    p.Disc(100, 100, 90, Rgba{30, 60, 120, 255});
    p.Disc(100, 100, 74, Rgba{240, 200, 80, 255});
    p.FillRect(60, 70, 80, 60, Rgba{30, 60, 120, 255});
  }
  return p;
}

// The shade stays within 0 to 119 for numbers from 0 up, so the largest channel is 120 + 119 = 239
// and the casts lose nothing. Banner 9 gives 423 % 120 = 63, banner 10 gives 110.
Picture EventBannerPicture(int image_number) {
  // Each number its own sky and pitch colours, with a ball on the centre spot.
  const int shade = (image_number * 47) % 120;
  Picture p(270, 100);
  p.VerticalGradient(0, 0, 270, 60, Rgba{static_cast<uint8_t>(40 + shade), 90, 170, 255},
                     Rgba{200, static_cast<uint8_t>(120 + shade), 90, 255});
  p.FillRect(0, 60, 270, 40, Rgba{40, static_cast<uint8_t>(110 + shade / 2), 60, 255});
  p.FillRect(134, 60, 2, 40, Rgba{240, 240, 240, 255});
  p.Disc(135, 78, 12, Rgba{250, 250, 250, 255});
  p.Frame(0, 0, 270, 100, 3, Rgba{255, 213, 79, 255});
  return p;
}

}  // namespace artset

// Drawing the art set's pictures.
#include "tools/artset/kit/Drawings.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace artset {
namespace {

constexpr Rgba kSkin{242, 210, 182, 255};
constexpr Rgba kInk{26, 26, 38, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// Each costume turns the heroine's hue by 40 degrees. FromHsv wraps at 360, so costumes 0 to 8 get
// nine different hues and costume 9 repeats costume 0.
Rgba ShirtColor(const Look& look) {
  return FromHsv(look.hue + 40.0f * static_cast<float>(look.costume), 0.55f, 0.85f);
}

}  // namespace

// The layout is written for a 120 px square and scaled by u. Layers go back to front: shirt, hair,
// skin, fringe, then eyes and mouth. Nothing clips to the square: the shirt disc is centred at
// 132, below its bottom edge, so the callers place the square where the picture's own edge cuts
// the shoulders off.
void Portrait(Picture& p, const Look& look, float x, float y, float size, bool with_face) {
  const float u = size / 120.0f;
  const Rgba hair = FromHsv(look.hue, 0.7f, 0.45f);
  p.Disc(x + 60 * u, y + 132 * u, 50 * u, ShirtColor(look));
  p.Disc(x + 60 * u, y + 52 * u, 33 * u, hair);
  p.Disc(x + 60 * u, y + 60 * u, 27 * u, kSkin);
  // The fringe must follow the skin disc, whose top it covers from 30 to 42.
  p.FillRect(static_cast<int>(x + 34 * u), static_cast<int>(y + 30 * u), static_cast<int>(52 * u),
             static_cast<int>(12 * u), hair);
  if (!with_face) return;
  p.Disc(x + 50 * u, y + 62 * u, 3.5f * u, kInk);
  p.Disc(x + 70 * u, y + 62 * u, 3.5f * u, kInk);
  // Below a size of 60 the mouth's height would truncate to 0, so it is kept at one row at least.
  p.FillRect(static_cast<int>(x + 54 * u), static_cast<int>(y + 74 * u), static_cast<int>(12 * u),
             std::max(1, static_cast<int>(2 * u)), Rgba{190, 90, 90, 255});
}

namespace {

void Background(Picture& p, float hue) {
  p.VerticalGradient(0, 0, p.width(), p.height(), FromHsv(hue, 0.25f, 0.98f),
                     FromHsv(hue, 0.55f, 0.75f));
}

// Text is drawn only where the font exists; the rest of the picture stands without it.
void Caption(Picture& p, const std::string& text, int px, float cx, float cy, Rgba color) {
  std::string ignored;
  p.Text(text, px, cx, cy, color, &ignored);
}

// The field kits wear the colour the uniform master names for their type (0 white, 1 red,
// 2 blue, 3 green, 4 yellow, 5 black, 7 gold); 6, the opponent's, and the rest by hue.
Rgba KitColor(int color_type, bool keeper) {
  // A keeper skips the table below, so the keeper's shirt differs from the field shirt of the same
  // type: type 2 gives hue 140, a green, against the blue field kit.
  if (keeper) return FromHsv(90.0f + 25.0f * static_cast<float>(color_type), 0.7f, 0.8f);
  switch (color_type) {
    case 0:
      return {236, 238, 242, 255};
    case 1:
      return {204, 52, 52, 255};
    case 2:
      return {41, 98, 204, 255};
    case 3:
      return {46, 150, 70, 255};
    case 4:
      return {232, 196, 40, 255};
    case 5:
      return {40, 40, 48, 255};
    case 7:
      return {212, 175, 55, 255};
    default:
      // Type 6 comes to 210 + 270 = 480 degrees, which FromHsv wraps to 120.
      return FromHsv(210.0f + 45.0f * static_cast<float>(color_type), 0.7f, 0.8f);
  }
}

// The shirt number stays readable on a light kit.
Rgba NumberColor(Rgba kit) {
  // The channels are added as int, so the sum cannot overflow a byte. An average above 180 counts
  // as light: type 0 sums to 716 and gets ink, type 4 to 468 and gets white.
  return kit.r + kit.g + kit.b > 3 * 180 ? kInk : kWhite;
}

}  // namespace

// Takes the first two ASCII letters of the name, not the first letter of each word: "Anna Bell"
// gives "AN". A name without such letters falls back to the heroine's number, so the caption is
// not empty.
std::string Look::Initials() const {
  std::string out;
  for (char c : name)
    if (std::isalpha(static_cast<unsigned char>(c)) && out.size() < 2)
      out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  return out.empty() ? std::to_string(chara_id) : out;
}

// The tests run from the highest threshold down, so the first match wins: 7 and up, 5 to 6, 3 to
// 4, 1 to 2, then 0 for no card.
Rgba RarityColor(int rarity) {
  if (rarity >= 7) return {176, 76, 224, 255};
  if (rarity >= 5) return {230, 180, 34, 255};
  if (rarity >= 3) return {192, 192, 200, 255};
  if (rarity >= 1) return {184, 115, 51, 255};
  return {120, 120, 130, 255};
}

Picture IconPicture(const Look& look) {
  Picture p(120, 120);
  Background(p, look.hue);
  Portrait(p, look, 0, 0, 120);
  // The translucent band goes over the portrait so the initials stand out on it, and the frame
  // comes later so that it stays whole at the edges.
  p.FillRect(6, 88, 108, 26, Rgba{0, 0, 0, 120});
  Caption(p, look.Initials(), 22, 60, 100, kWhite);
  p.Frame(0, 0, 120, 120, 6, RarityColor(look.rarity));
  // One pip for each rarity step, 9 px apart: rarity 7 puts the last at x = 68. From the twelfth
  // on, at 113, they would run onto the frame.
  for (int i = 0; i < look.rarity; ++i) p.Disc(14.0f + 9.0f * static_cast<float>(i), 13, 3, kWhite);
  return p;
}

Picture FacePicture(const Look& look, int size) {
  Picture p(size, size);
  Background(p, look.hue);
  Portrait(p, look, 0, 0, static_cast<float>(size));
  return p;
}

Picture CutinPicture(const Look& look) {
  Picture p(512, 256);
  p.VerticalGradient(0, 0, 512, 256, FromHsv(look.hue, 0.8f, 0.9f), FromHsv(look.hue, 0.9f, 0.4f));
  // The streaks go in before the portrait, so the shoulders cover those on the left and the text
  // lies over the rest.
  for (int i = 0; i < 8; ++i) p.FillRect(200 + 40 * i, 0, 12, 256, Rgba{255, 255, 255, 40});
  Portrait(p, look, 10, 16, 240);
  Caption(p, look.name, 56, 380, 110, kWhite);
  Caption(p, look.Initials(), 30, 380, 180, Rgba{255, 255, 255, 200});
  return p;
}

Picture ShirtPicture(int color_type, bool keeper) {
  Picture p(128, 128);
  const Rgba kit = KitColor(color_type, keeper);
  p.FillRect(28, 20, 72, 100, kit);
  // The sleeves overlap the body by 2 px, which leaves no seam; the kit colour is opaque, so the
  // overlap does not show.
  p.FillRect(4, 20, 26, 40, kit);
  p.FillRect(98, 20, 26, 40, kit);
  p.FillRect(28, 20, 72, 8, Mix(kit, kWhite, 0.6f));
  // Twelve bytes hold any 32-bit int with its sign and terminator. Keepers wear 1, the others 10
  // plus the type.
  char number[12];
  std::snprintf(number, sizeof number, "%d", keeper ? 1 : 10 + color_type);
  Caption(p, number, 40, 64, 72, NumberColor(kit));
  return p;
}

Picture ShortsPicture(int color_type, bool keeper) {
  Picture p(128, 64);
  // Mixed halfway to ink so the shorts stand apart from the shirt of the same kit.
  const Rgba kit = Mix(KitColor(color_type, keeper), kInk, 0.5f);
  p.FillRect(16, 4, 96, 24, kit);
  p.FillRect(16, 28, 44, 32, kit);
  p.FillRect(68, 28, 44, 32, kit);
  return p;
}

Picture RoomBackground(int id) {
  const bool day = id == 2;
  Picture p(569, 320);
  if (day)
    p.VerticalGradient(0, 0, 569, 320, Rgba{24, 40, 86, 255}, Rgba{12, 90, 110, 255});
  else
    p.VerticalGradient(0, 0, 569, 320, Rgba{70, 30, 60, 255}, Rgba{200, 110, 60, 255});
  const Rgba lamp = day ? Rgba{255, 255, 220, 40} : Rgba{255, 200, 120, 90};
  for (int i = 0; i < 6; ++i) p.Disc(60.0f + 90.0f * static_cast<float>(i), 40, 26, lamp);
  p.FillRect(0, 250, 569, 70, day ? Rgba{20, 60, 40, 200} : Rgba{60, 40, 30, 220});
  for (int i = 0; i < 12; ++i)
    p.FillRect(i * 50, 250, 24, 70, day ? Rgba{40, 110, 60, 120} : Rgba{120, 80, 50, 120});
  return p;
}

Picture PitchBackground() {
  Picture p(569, 320);
  // Ten stripes of 57 px make 570, enough to cover the 569 px width.
  for (int i = 0; i < 10; ++i)
    p.FillRect(i * 57, 0, 57, 320, i % 2 ? Rgba{46, 125, 69, 255} : Rgba{56, 140, 78, 255});
  p.Frame(20, 20, 529, 280, 3, kWhite);
  p.FillRect(283, 20, 3, 280, kWhite);
  // The ring is a white disc with a green one 3 px smaller laid over it, which also hides the
  // halfway line inside the circle.
  p.Disc(284.5f, 160, 40, kWhite);
  p.Disc(284.5f, 160, 37, Rgba{56, 140, 78, 255});
  return p;
}

Picture GradientBackground(Rgba top, Rgba bottom) {
  Picture p(569, 320);
  p.VerticalGradient(0, 0, 569, 320, top, bottom);
  return p;
}

// Drawn to the picture's edge: an icon fits the picture to its plate, so a margin here shows as
// a small mark on the plate.
Picture ItemPicture(ItemKind kind, int image_id) {
  Picture p(96, 96);
  switch (kind) {
    case ItemKind::Premium:
      // The gem is built from one-pixel rows: the upper half widens by 2 px a row and darkens, the
      // lower half starts 88 px wide at y = 48 and narrows to 2.
      for (int r = 0; r < 44; ++r)
        p.FillRect(48 - r, 4 + r, 2 * r, 1, FromHsv(200, 0.6f, 1.0f - r / 90.0f));
      for (int r = 0; r < 44; ++r)
        p.FillRect(4 + r, 48 + r, 88 - 2 * r, 1, FromHsv(210, 0.8f, 0.8f));
      break;
    case ItemKind::Gold:
      p.Disc(48, 48, 46, Rgba{200, 150, 20, 255});
      p.Disc(48, 48, 38, Rgba{240, 200, 60, 255});
      Caption(p, "G", 48, 48, 48, Rgba{150, 100, 10, 255});
      break;
    case ItemKind::Rental:
      p.FillRect(2, 16, 92, 64, Rgba{230, 120, 40, 255});
      p.Frame(2, 16, 92, 64, 5, Rgba{255, 230, 200, 255});
      Caption(p, "R", 44, 48, 48, kWhite);
      break;
    case ItemKind::Other: {
      // 53 shares no factor with 360, so neighbouring ids get clearly different hues and a hue
      // returns only after 360 ids.
      const float hue = static_cast<float>((image_id * 53) % 360);
      p.FillRect(2, 2, 92, 92, FromHsv(hue, 0.5f, 0.85f));
      p.Frame(2, 2, 92, 92, 5, FromHsv(hue, 0.7f, 0.5f));
      // Only the last two digits fit the plate, without leading zeros: 1205 shows "5".
      Caption(p, std::to_string(image_id % 100), 40, 48, 48, kWhite);
      break;
    }
    case ItemKind::Placeholder:
      p.FillRect(2, 2, 92, 92, Rgba{150, 150, 160, 255});
      Caption(p, "?", 64, 48, 48, kWhite);
      break;
  }
  return p;
}

}  // namespace artset

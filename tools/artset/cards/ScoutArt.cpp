/*
 * Paints placeholder-like pictures for the scout screens from two tables and a few shapes.
 * ScoutPictures and FountainPictures walk their tables, draw captioned cards through Card and pair
 * each picture with its path; one caption that fails makes the whole call return none, with the
 * reason left to the text drawing. The result background and the host sheets have no text and so
 * no such failure.
 */
#include "tools/artset/cards/ScoutArt.h"

#include <string>

#include "tools/artset/kit/Drawings.h"

namespace artset {

namespace {

// FountainPictures fills one of these with empty paths to reuse Card, which reads the title and
// the two colours but not the paths.
struct Scout {
  const char* banner;  // the list banner's path
  const char* main;    // the panel picture's path
  const char* title;
  Rgba top, bottom;
};

// The paths are the ones the scout screen derives from the sample masters' rows.
constexpr Scout kScouts[] = {
    {"thumb/11001.png",
     "kickoff/11001_left.png",
     "Kickoff Scout",
     {30, 120, 70, 255},
     {10, 50, 30, 255}},
    {"banner/101.png", "event/101.png", "Star Scout", {228, 44, 135, 255}, {90, 20, 70, 255}},
    {"banner/1101.png", "event/1101.png", "Event Scout", {245, 160, 40, 255}, {120, 60, 10, 255}},
    {"banner/10001.png",
     "aokawa/10001.png",
     "Heroine Scout",
     {120, 90, 220, 255},
     {40, 30, 100, 255}},
    {"banner/9001.png", "LUMEnTOWN/9001.png", "Town Box", {40, 150, 200, 255}, {15, 60, 90, 255}},
    {"banner/12001.png",
     "LUMEnTOWN/12001.png",
     "Gold Box",
     {230, 190, 60, 255},
     {110, 80, 20, 255}},
    {"banner/7001.png", "event/7001.png", "Ticket Scout", {90, 170, 110, 255}, {30, 70, 45, 255}},
    {"banner/friend.png",
     "friend/friend_left.png",
     "Friend Scout",
     {100, 160, 230, 255},
     {30, 60, 110, 255}},
    {"banner/sora.png",
     "sora/sora_left.png",
     "First Scout",
     {250, 120, 160, 255},
     {110, 40, 70, 255}},
};

constexpr Rgba kInk{255, 255, 255, 255};

// The title is centred on the card at `px` and drawn last, over the gradient and the frame.
// Nothing here shrinks it to fit, so a longer title needs a smaller `px` from the caller.
std::optional<Picture> Card(int w, int h, const Scout& scout, int px, std::string* error) {
  Picture p(w, h);
  p.VerticalGradient(0, 0, w, h, scout.top, scout.bottom);
  p.Frame(0, 0, w, h, 3, Rgba{255, 255, 255, 200});
  if (!p.Text(scout.title, px, w / 2.0f, h / 2.0f, kInk, error)) return std::nullopt;
  return p;
}

struct Fountain {
  const char* stem;  // "<stem>_left.png", "<stem>_right.png", "thumb/<thumb>.png", "_on" selected
  const char* thumb;
  const char* title;
  Rgba top, bottom;
};

// The paths of the sample box master's fountain rows.
constexpr Fountain kFountains[] = {
    {"lune", "lune", "Lune Fountain", {70, 110, 210, 255}, {20, 25, 80, 255}},
    {"lune_2", "lune_2", "Lune Fountain II", {120, 80, 200, 255}, {35, 20, 75, 255}},
    {"star", "star", "Star Fountain", {220, 150, 60, 255}, {80, 40, 30, 255}},
};

// A panel's right half carries the buttons and texts: a dark, quiet picture behind them.
Picture FountainBack(int w, int h, const Fountain& fountain) {
  Picture p(w, h);
  p.VerticalGradient(0, 0, w, h, Rgba{30, 30, 55, 255}, fountain.bottom);
  // The remainders scatter the dots without a random source, so each run gives the same picture.
  // At 460 x 360, dot 7 has 679 and 371, which wrap to (219, 11); the radii cycle through 3, 4 and
  // 5.
  for (int i = 0; i < 12; ++i) {
    p.Disc(static_cast<float>((i * 97) % w), static_cast<float>((i * 53) % h), 3.0f + (i % 3),
           Rgba{255, 255, 255, 60});
  }
  return p;
}

}  // namespace

std::optional<std::vector<std::pair<std::string, Picture>>> FountainPictures(std::string* error) {
  std::vector<std::pair<std::string, Picture>> out;
  for (const Fountain& fountain : kFountains) {
    const Scout look{"", "", fountain.title, fountain.top, fountain.bottom};
    auto left = Card(420, 360, look, 40, error);
    auto thumb = Card(94, 56, look, 11, error);
    auto selected = Card(94, 56, look, 11, error);
    // The check comes before the first emplace_back of this round, since the pictures are moved
    // out of their optionals below.
    if (!left || !thumb || !selected) return std::nullopt;
    // The selected thumbnail is the same card with a yellow frame laid over the white one.
    selected->Frame(0, 0, 94, 56, 4, Rgba{255, 213, 79, 255});
    const std::string stem = fountain.stem;
    const std::string thumb_path = std::string("thumb/") + fountain.thumb;
    out.emplace_back(stem + "_left.png", std::move(*left));
    // The right half has no caption, so it needs no check.
    out.emplace_back(stem + "_right.png", FountainBack(460, 360, fountain));
    out.emplace_back(thumb_path + ".png", std::move(*thumb));
    out.emplace_back(thumb_path + "_on.png", std::move(*selected));
  }
  return out;
}

std::optional<std::vector<std::pair<std::string, Picture>>> ScoutPictures(std::string* error) {
  std::vector<std::pair<std::string, Picture>> out;
  // Each scout yields two entries, the banner first, so the nine rows give 18 pictures.
  for (const Scout& scout : kScouts) {
    auto banner = Card(240, 60, scout, 24, error);
    auto main = Card(640, 320, scout, 56, error);
    if (!banner || !main) return std::nullopt;
    out.emplace_back(scout.banner, std::move(*banner));
    out.emplace_back(scout.main, std::move(*main));
  }
  return out;
}

Picture ScoutResultBackground() {
  Picture p = GradientBackground(Rgba{30, 12, 48, 255}, Rgba{70, 24, 80, 255});
  // Spotlights from above, the stage's edge, a row of footlights.
  for (int i = 0; i < 4; ++i) {
    // The beams stand at x 70, 213, 356 and 499. Each is ten faint discs, 24 apart and growing
    // from radius 18 to 54, whose overlap builds up the light along the middle.
    const float x = 70.0f + 143.0f * static_cast<float>(i);
    for (int r = 0; r < 10; ++r)
      p.Disc(x, 30.0f + 24.0f * static_cast<float>(r), 18.0f + 4.0f * static_cast<float>(r),
             Rgba{255, 230, 160, 10});
  }
  // The stage is painted after the beams because their lowest discs reach down to y 300 and would
  // otherwise shine over it. It fills rows 262 to 319, the bottom of the picture.
  p.FillRect(0, 262, 569, 58, Rgba{24, 10, 36, 230});
  p.FillRect(0, 260, 569, 3, Rgba{255, 210, 120, 200});
  for (int i = 0; i < 12; ++i)
    p.Disc(24.0f + 48.0f * static_cast<float>(i), 282, 5, Rgba{255, 220, 140, 220});
  return p;
}

namespace {

// A standing host: hair, face, a coat of her colour.
SheetPicture HostSheet(const std::string& name, Rgba hair, Rgba coat) {
  constexpr int kW = 220, kH = 320;
  SheetPicture sheet{Picture(kW, kH), {}};
  Picture& p = sheet.picture;
  // The order makes the figure: the face is smaller than the hair and set 12 pixels lower, so the
  // hair shows as a rim that is widest on top, and eyes and mouth go over both.
  p.Disc(110, 92, 62, hair);
  p.Disc(110, 104, 48, Rgba{250, 218, 196, 255});
  p.Disc(92, 100, 5, Rgba{40, 30, 40, 255});
  p.Disc(128, 100, 5, Rgba{40, 30, 40, 255});
  p.FillRect(100, 124, 20, 4, Rgba{200, 90, 100, 255});
  p.Disc(110, 250, 86, coat);
  // The rectangle is as wide as the disc, 2 x 86 = 172, and starts at its centre, so the shoulders
  // stay round and the coat runs straight down to the edge.
  p.FillRect(24, 250, 172, 70, coat);
  sheet.frames = "{\n \"pixelsPerUnit\": 100,\n \"frames\": [\n  {\"name\": \"" + name +
                 "\", \"x\": 0, \"y\": 0, \"w\": " + std::to_string(kW) +
                 ", \"h\": " + std::to_string(kH) + "}\n ]\n}\n";
  return sheet;
}

}  // namespace

std::vector<std::pair<std::string, SheetPicture>> ScoutHostSheets() {
  // The name is given twice, as the sheet's and as its one frame's; the two must stay equal.
  return {{"kasumi", HostSheet("kasumi", Rgba{70, 40, 90, 255}, Rgba{228, 96, 150, 255})},
          {"hotaru", HostSheet("hotaru", Rgba{230, 200, 120, 255}, Rgba{70, 150, 220, 255})}};
}

}  // namespace artset

/*
 * Paints two pictures for each row of a fixed table with one shared routine: a colour gradient, a
 * light frame and the row's title in the middle. The result lists the banner and then the main
 * picture of a row, under the paths the table gives, in table order. One title that cannot be
 * drawn drops the whole list, so a caller never gets a partial set.
 */
#include "tools/artset/ScoutArt.h"

namespace artset {

namespace {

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

std::optional<Picture> Card(int w, int h, const Scout& scout, int px, std::string* error) {
  Picture p(w, h);
  p.VerticalGradient(0, 0, w, h, scout.top, scout.bottom);
  p.Frame(0, 0, w, h, 3, Rgba{255, 255, 255, 200});
  // The title is placed by the picture's centre, so the same call serves both sizes, and a failed
  // draw discards the picture painted so far.
  if (!p.Text(scout.title, px, w / 2.0f, h / 2.0f, kInk, error)) return std::nullopt;
  return p;
}

}  // namespace

std::optional<std::vector<std::pair<std::string, Picture>>> ScoutPictures(std::string* error) {
  std::vector<std::pair<std::string, Picture>> out;
  for (const Scout& scout : kScouts) {
    // Both sizes are drawn before either is checked. The title is 24 px on the 240 by 60 banner
    // and 56 px on the 640 by 320 picture.
    auto banner = Card(240, 60, scout, 24, error);
    auto main = Card(640, 320, scout, 56, error);
    if (!banner || !main) return std::nullopt;
    out.emplace_back(scout.banner, std::move(*banner));
    out.emplace_back(scout.main, std::move(*main));
  }
  return out;
}

}  // namespace artset

#include "tools/artset/screens/MenuArt.h"

#include <array>
#include <cstdio>

namespace artset {

namespace {

struct Tile {
  std::string path;
  std::string title;
  Rgba sky;
  Rgba pitch;
};

// The slot's own labels name the tile; the picture only sets the scene.
Picture TilePicture(const Tile& tile) {
  Picture p(350, 170);
  p.VerticalGradient(0, 0, 350, 110, tile.sky, Rgba{230, 236, 245, 255});
  // The slot writes its caption across the middle of the grass band: the pitch's lines stay at
  // its edges (touchline and the two goal areas), clear of the caption.
  p.FillRect(0, 110, 350, 60, tile.pitch);
  const Rgba line{240, 240, 240, 255};
  p.FillRect(0, 112, 350, 2, line);
  p.FillRect(0, 126, 26, 2, line);
  p.FillRect(24, 126, 2, 44, line);
  p.FillRect(324, 126, 26, 2, line);
  p.FillRect(324, 126, 2, 44, line);
  p.Frame(0, 0, 350, 170, 4, Rgba{255, 213, 79, 255});
  return p;
}

// A banner of w x h pixels: a gradient, a ball on the right unless the screen puts its own
// buttons there, the title (of `text` px) left of it unless it is empty.
Picture BannerPicture(const Tile& tile, int w, int h, int text, std::string* error, bool* ok,
                      bool ball = true) {
  Picture p(w, h);
  p.VerticalGradient(0, 0, w, h, tile.sky, tile.pitch);
  if (ball) p.Disc(w * 59 / 70, h / 2, h * 7 / 23, Rgba{250, 250, 250, 200});
  p.Frame(0, 0, w, h, h / 46 + 1, Rgba{255, 213, 79, 255});
  if (!tile.title.empty() &&
      !p.Text(tile.title, text, w * 3 / 7, h / 2, Rgba{255, 255, 255, 255}, error))
    *ok = false;
  return p;
}

}  // namespace

std::optional<std::vector<std::pair<std::string, Picture>>> MenuTilePictures(std::string* error) {
  std::vector<Tile> tiles = {
      {"menu/match/1_league.png", "LEAGUE", {40, 90, 170, 255}, {40, 120, 60, 255}},
      {"menu/match/2_event.png", "EVENT LEAGUE", {200, 80, 60, 255}, {60, 110, 50, 255}},
  };
  constexpr std::array<const char*, 7> kDays = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};
  for (size_t i = 0; i < kDays.size(); ++i) {
    const auto shade = static_cast<uint8_t>(60 + 20 * i);
    tiles.push_back({std::string("menu/match/3_exhibition_") + kDays[i] + ".png",
                     std::string("EXHIBITION ") + kDays[i], Rgba{shade, 150, 200, 255},
                     Rgba{50, 130, 70, 255}});
  }
  std::vector<Tile> big_banners = {
      {"banner/big_banner/0001.png", "NEW HEROINES", {228, 44, 135, 255}, {90, 20, 70, 255}},
      {"banner/big_banner/0002.png", "SAMPLE LEAGUE", {40, 110, 200, 255}, {20, 60, 40, 255}},
      // The ranking hub's banners: one a month and the sample events'.
      {"banner/ranking/event/event_0001.png", "SPRING CUP", {200, 80, 60, 255}, {90, 30, 20, 255}},
      {"banner/ranking/event/event_0012.png", "STAR CUP", {90, 60, 170, 255}, {40, 20, 90, 255}},
  };
  for (int month = 1; month <= 12; ++month) {
    char path[40];
    std::snprintf(path, sizeof path, "banner/ranking/monthly/%02d.png", month);
    const auto shade = static_cast<uint8_t>(40 + 15 * month);
    big_banners.push_back({path, "RANKING " + std::to_string(month), Rgba{shade, 90, 180, 255},
                           Rgba{30, 40, 90, 255}});
  }
  std::vector<std::pair<std::string, Picture>> out;
  bool ok = true;
  for (const Tile& tile : tiles) out.emplace_back(tile.path, TilePicture(tile));
  // The home's carousel banners of the sample banner master.
  const Tile carousel[] = {
      {"banner/ownerroom/0001.png", "NEW HEROINES", {228, 44, 135, 255}, {90, 20, 70, 255}},
      {"banner/ownerroom/0002.png", "SAMPLE LEAGUE", {40, 110, 200, 255}, {20, 60, 40, 255}},
      {"banner/ownerroom/0003.png", "CLUB NEWS", {230, 140, 40, 255}, {110, 60, 20, 255}},
      // The web-controlled banner of the first response, to the fountain scout.
      {"banner/ownerroom/0004.png", "FOUNTAIN SCOUT", {60, 160, 200, 255}, {20, 60, 90, 255}},
  };
  for (const Tile& tile : big_banners) {
    out.emplace_back(tile.path, BannerPicture(tile, 700, 230, 44, error, &ok));
    if (!ok) return std::nullopt;
  }
  for (const Tile& tile : carousel) {
    out.emplace_back(tile.path, BannerPicture(tile, 576, 240, 34, error, &ok));
    if (!ok) return std::nullopt;
  }
  // The shop's banner pack of the sample shop answer (its row is 5.2 x 0.6 units); the row
  // writes its name and price over it and puts its buy button where the ball would be.
  const Tile shop_banner{
      "shop_list_banner/pack_1500.png", "", {228, 44, 135, 255}, {120, 20, 90, 255}};
  out.emplace_back(shop_banner.path, BannerPicture(shop_banner, 520, 60, 24, error, &ok, false));
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace artset

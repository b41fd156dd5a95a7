#include "tools/artset/league/TeamBattleArt.h"

namespace artset {

namespace {

// A shirt with its number on a round plate, drawn at `size` pixels square.
std::optional<Picture> Costume(int size, std::string* error) {
  const Rgba plate{40, 60, 110, 255}, shirt{225, 70, 90, 255}, trim{255, 236, 170, 255};
  Picture p(size, size);
  p.Disc(size / 2.0f, size / 2.0f, size / 2.0f - 1.0f, plate);
  const int u = size / 16;
  p.FillRect(5 * u, 4 * u, 6 * u, 9 * u, shirt);   // body
  p.FillRect(2 * u, 4 * u, 3 * u, 3 * u, shirt);   // sleeves
  p.FillRect(11 * u, 4 * u, 3 * u, 3 * u, shirt);
  p.FillRect(7 * u, 4 * u, 2 * u, u, trim);        // collar
  if (!p.Text("1", 5 * u, size / 2.0f, 8.5f * u, trim, error)) return std::nullopt;
  return p;
}

// The two sides face each other: red on the left, blue on the right, "VS" between them.
std::optional<Picture> SideChoice(std::string* error) {
  const int w = 800, h = 360;
  Picture p(w, h);
  p.VerticalGradient(0, 0, w / 2, h, Rgba{200, 60, 60, 255}, Rgba{110, 25, 35, 255});
  p.VerticalGradient(w / 2, 0, w / 2, h, Rgba{60, 100, 210, 255}, Rgba{25, 40, 110, 255});
  p.Frame(0, 0, w, h, 6, Rgba{255, 236, 170, 255});
  p.Disc(w / 2.0f, h / 2.0f, 64, Rgba{255, 236, 170, 255});
  p.Disc(w / 2.0f, h / 2.0f, 56, Rgba{30, 30, 45, 255});
  if (!p.Text("VS", 48, w / 2.0f, h / 2.0f, Rgba{255, 255, 255, 255}, error)) return std::nullopt;
  return p;
}

}  // namespace

std::optional<std::vector<std::pair<std::string, Picture>>> TeamBattlePictures(
    std::string* error) {
  auto costume = Costume(256, error);
  auto icon = costume ? Costume(96, error) : std::nullopt;
  auto sides = icon ? SideChoice(error) : std::nullopt;
  if (!costume || !icon || !sides) return std::nullopt;
  std::vector<std::pair<std::string, Picture>> pictures;
  pictures.emplace_back("costume/0001.png", std::move(*costume));
  pictures.emplace_back("costume/icon_0001.png", std::move(*icon));
  pictures.emplace_back("team_btl/6001_team_select.png", std::move(*sides));
  return pictures;
}

}  // namespace artset

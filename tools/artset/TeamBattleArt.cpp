/*
 * Draws one numbered shirt on a round plate at two sizes and returns both under fixed paths, or
 * nothing if either drawing fails.
 */
#include "tools/artset/TeamBattleArt.h"

namespace artset {

namespace {

// A shirt with its number on a round plate, drawn at `size` pixels square.
std::optional<Picture> Costume(int size, std::string* error) {
  const Rgba plate{40, 60, 110, 255}, shirt{225, 70, 90, 255}, trim{255, 236, 170, 255};
  Picture p(size, size);
  p.Disc(size / 2.0f, size / 2.0f, size / 2.0f - 1.0f, plate);
  // All shapes are laid out on a 16 by 16 grid. The unit is 16 px at size 256 and 6 px at 96; a
  // size that is no multiple of 16 would be rounded down here and shift the shirt off the plate's
  // centre.
  const int u = size / 16;
  p.FillRect(5 * u, 4 * u, 6 * u, 9 * u, shirt);   // body
  p.FillRect(2 * u, 4 * u, 3 * u, 3 * u, shirt);   // sleeves
  p.FillRect(11 * u, 4 * u, 3 * u, 3 * u, shirt);
  p.FillRect(7 * u, 4 * u, 2 * u, u, trim);        // collar
  if (!p.Text("1", 5 * u, size / 2.0f, 8.5f * u, trim, error)) return std::nullopt;
  return p;
}

}  // namespace

std::optional<std::vector<std::pair<std::string, Picture>>> TeamBattleCostumePictures(
    std::string* error) {
  auto costume = Costume(256, error);
  // Skipped when the large picture failed, so the first error message stands.
  auto icon = costume ? Costume(96, error) : std::nullopt;
  if (!costume || !icon) return std::nullopt;
  std::vector<std::pair<std::string, Picture>> pictures;
  pictures.emplace_back("costume/0001.png", std::move(*costume));
  pictures.emplace_back("costume/icon_0001.png", std::move(*icon));
  return pictures;
}

}  // namespace artset

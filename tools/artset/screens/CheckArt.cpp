// The resolution check's test pictures.
#include "tools/artset/screens/CheckArt.h"

namespace artset {
namespace {

constexpr int kBase = 160;

// The same bust at `size` px: every length is a share of the side, so only the detail differs.
Picture Bust(int size) {
  const float u = static_cast<float>(size) / kBase;
  const auto px = [u](float v) { return static_cast<int>(v * u + 0.5f); };
  Picture p(size, size, Rgba{235, 240, 250, 255});
  p.Frame(0, 0, size, size, px(3), Rgba{90, 110, 150, 255});
  p.FillRect(px(40), px(100), px(80), px(60), Rgba{60, 120, 220, 255});
  p.Disc(80 * u, 62 * u, 36 * u, Rgba{90, 60, 40, 255});
  p.Disc(80 * u, 68 * u, 28 * u, Rgba{255, 220, 190, 255});
  p.Disc(70 * u, 66 * u, 4 * u, Rgba{40, 30, 30, 255});
  p.Disc(90 * u, 66 * u, 4 * u, Rgba{40, 30, 30, 255});
  // Fine stripes show how much detail each resolution keeps.
  for (int i = 0; i < 8; ++i) p.FillRect(px(44 + 9 * i), px(140), px(4), px(14), Rgba{255, 255, 255, 255});
  return p;
}

}  // namespace

std::vector<std::pair<std::string, Picture>> ShippedCheckPictures() {
  const std::pair<const char*, int> sizes[] = {{"x1", 160}, {"x1.25", 200}, {"x1.6", 256}, {"x2", 320}};
  std::vector<std::pair<std::string, Picture>> pictures;
  for (const auto& [suffix, size] : sizes)
    pictures.emplace_back(std::string("Texture/_Test/00010000") + suffix, Bust(size));
  return pictures;
}

}  // namespace artset

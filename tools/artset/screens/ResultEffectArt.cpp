// The result effects' light pictures, drawn per pixel so their edges fade smoothly.
#include "tools/artset/screens/ResultEffectArt.h"

#include <algorithm>
#include <cmath>

namespace artset {
namespace {

std::uint8_t Alpha(float share) {
  return static_cast<std::uint8_t>(std::clamp(share, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Rays narrowing outwards over a soft central glow; both fade before the edge.
Picture Burst(int size, int rays) {
  Picture p(size, size);
  const float c = (size - 1) / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = x - c, dy = y - c;
      const float r = std::sqrt(dx * dx + dy * dy) / c;
      if (r >= 1.0f) continue;
      const float angle = std::atan2(dy, dx);
      // 1 on a ray's axis, 0 halfway between two rays.
      const float across = std::fabs(std::cos(angle * rays / 2.0f));
      const float width = 0.55f * (1.0f - r) + 0.03f;
      const float ray = std::clamp((across - (1.0f - width)) / width, 0.0f, 1.0f) * (1.0f - r);
      const float glow = std::max(0.0f, 1.0f - r * 2.2f);
      p.Blend(x, y, Rgba{255, 255, 255, Alpha(std::max(ray * 0.85f, glow * glow))});
    }
  }
  return p;
}

// Four points on thin arms, with a bright core.
Picture Sparkle(int size) {
  Picture p(size, size);
  const float c = (size - 1) / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = std::fabs(x - c) / c, dy = std::fabs(y - c) / c;
      const float arm =
          std::max(std::max(0.0f, 1.0f - dx - 6.0f * dy), std::max(0.0f, 1.0f - dy - 6.0f * dx));
      const float core = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy) * 3.0f);
      p.Blend(x, y, Rgba{255, 255, 255, Alpha(std::max(arm, core))});
    }
  }
  return p;
}

}  // namespace

std::vector<std::pair<std::string, Picture>> ShippedResultEffectPictures() {
  std::vector<std::pair<std::string, Picture>> pictures;
  pictures.emplace_back("Texture/Parts/burst", Burst(256, 12));
  pictures.emplace_back("Texture/Parts/sparkle", Sparkle(64));
  return pictures;
}

}  // namespace artset

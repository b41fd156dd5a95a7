// The span blender against the per-channel definitions of tint and Over, on runs mixing clear,
// opaque and translucent texels of every length around its four-pixel steps.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/draw/PixelSpans.h"

namespace {

using engine::pixel::TintFactors;

// Checks the span routines against slow reference versions that work on one channel at a time.
// Channel picks a byte out of a packed pixel, with 0 the lowest and 3 the alpha; ReferenceTint and
// ReferenceOver build on it, tinting a texel before laying it over the screen. Random input comes
// from fixed seeds, so a failure repeats.
std::uint32_t Channel(std::uint32_t p, int i) {
  return (p >> (8 * i)) & 255u;
}

// Channels b, g, r, a: each multiplied by its tint factor, then colours moved toward white.
std::uint32_t ReferenceTint(std::uint32_t s, const TintFactors& t) {
  const std::uint32_t factor[4] = {t.b, t.g, t.r, t.a};
  std::uint32_t out = 0;
  for (int i = 0; i < 4; ++i) {
    // Each division rounds down before the next step: 200 with factor 128 gives 100, then
    // add_white 160 adds 155 * 160 / 255 = 97, making 197.
    std::uint32_t c = Channel(s, i) * factor[i] / 255;
    if (i < 3) c += (255 - c) * t.add_white / 255;
    out |= c << (8 * i);
  }
  return out;
}

// The source colour is weighted by its alpha here, so it must not be premultiplied. Alpha 0
// returns d unchanged and alpha 255 returns s.
std::uint32_t ReferenceOver(std::uint32_t d, std::uint32_t s) {
  const std::uint32_t a = s >> 24;
  std::uint32_t out = (255 * a + (d >> 24) * (255 - a)) / 255 << 24;
  for (int i = 0; i < 3; ++i) out |= (Channel(s, i) * a + Channel(d, i) * (255 - a)) / 255 << (8 * i);
  return out;
}

TEST(PixelSpans, OverSpanMatchesTheChannelMathsForEveryTintAndRunLength) {
  std::mt19937 random(89);
  auto byte = [&] { return static_cast<std::uint8_t>(random() & 255u); };
  const std::vector<TintFactors> tints = {
      {}, {255, 255, 255, 128, 0}, {40, 200, 90, 255, 0}, {255, 255, 255, 255, 160},
      {byte(), byte(), byte(), byte(), byte()}, {1, 2, 3, 1, 255}};
  for (const TintFactors& tint : tints) {
    // Covers the empty run, runs shorter than four, and up to five whole steps with one pixel left
    // over.
    for (int n = 0; n <= 21; ++n) {
      std::vector<std::uint32_t> screen(n), texels(n);
      for (int i = 0; i < n; ++i) {
        screen[i] = static_cast<std::uint32_t>(random());
        // Runs of four share an alpha kind, so whole clear and opaque steps occur.
        const int kind = static_cast<int>((i / 4 + n) % 3);
        const std::uint32_t alpha = kind == 0 ? 0u : kind == 1 ? 255u : byte();
        texels[i] = alpha << 24 | (static_cast<std::uint32_t>(random()) & 0xFFFFFFu);
      }
      // OverSpan writes in place, so screen keeps the old pixels for the reference.
      std::vector<std::uint32_t> drawn = screen;
      engine::pixel::OverSpan(drawn.data(), texels.data(), n, tint);
      for (int i = 0; i < n; ++i) {
        const std::uint32_t tinted = ReferenceTint(texels[i], tint);
        // Checked before the blend, so a tinting error shows up apart from a blending one.
        ASSERT_EQ(engine::pixel::Tinted(texels[i], tint), tinted) << std::hex << texels[i];
        ASSERT_EQ(drawn[i], ReferenceOver(screen[i], tinted))
            << "n " << n << " i " << i << std::hex << " screen " << screen[i] << " texel "
            << texels[i];
      }
    }
  }
}

TEST(PixelSpans, FilterSpanMixesEachRowThenTheRowsRoundingDown) {
  std::mt19937 random(7);
  constexpr int kN = 9;
  std::uint32_t taps[4 * kN];
  std::uint8_t wx[kN];
  for (std::uint32_t& t : taps) t = static_cast<std::uint32_t>(random());
  for (std::uint8_t& w : wx) w = static_cast<std::uint8_t>(random());
  wx[0] = 0;  // all of the left texels
  // The weights sum to 256, so 255 still leaves 1/256 of the left texel: mixing 0 and 255 gives
  // 254.
  wx[1] = 255;
  for (const std::uint32_t wy : {0u, 1u, 128u, 255u}) {
    std::uint32_t out[kN];
    engine::pixel::FilterSpan(out, taps, wx, kN, wy);
    for (int i = 0; i < kN; ++i) {
      const std::uint32_t* t = taps + 4 * i;
      std::uint32_t expected = 0;
      for (int c = 0; c < 4; ++c) {
        auto mix = [](std::uint32_t a, std::uint32_t b, std::uint32_t f) {
          return (a * (256 - f) + b * f) >> 8;
        };
        // Taps come four to a pixel: top left, top right, bottom left, bottom right.
        const std::uint32_t top = mix(Channel(t[0], c), Channel(t[1], c), wx[i]);
        const std::uint32_t bottom = mix(Channel(t[2], c), Channel(t[3], c), wx[i]);
        expected |= mix(top, bottom, wy) << (8 * c);
      }
      ASSERT_EQ(out[i], expected) << "pixel " << i << " wy " << wy;
    }
  }
}

}  // namespace

// The span blender against the per-channel definitions of tint, Over and the filter mix, on
// runs of clear, opaque and translucent texels of every length around its four- and eight-pixel
// steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/draw/device/PixelSpans.h"

namespace {

using engine::pixel::TintFactors;

std::uint32_t Channel(std::uint32_t p, int i) {
  return (p >> (8 * i)) & 255u;
}

// Channels b, g, r, a: each multiplied by its tint factor, then colours moved toward white.
std::uint32_t ReferenceTint(std::uint32_t s, const TintFactors& t) {
  const std::uint32_t factor[4] = {t.b, t.g, t.r, t.a};
  std::uint32_t out = 0;
  for (int i = 0; i < 4; ++i) {
    std::uint32_t c = Channel(s, i) * factor[i] / 255;
    if (i < 3) c += (255 - c) * t.add_white / 255;
    out |= c << (8 * i);
  }
  return out;
}

std::uint32_t ReferenceOver(std::uint32_t d, std::uint32_t s) {
  const std::uint32_t a = s >> 24;
  std::uint32_t out = (255 * a + (d >> 24) * (255 - a)) / 255 << 24;
  for (int i = 0; i < 3; ++i)
    out |= (Channel(s, i) * a + Channel(d, i) * (255 - a)) / 255 << (8 * i);
  return out;
}

TEST(PixelSpans, OverSpanMatchesTheChannelMathsForEveryTintAndRunLength) {
  std::mt19937 random(89);
  auto byte = [&] { return static_cast<std::uint8_t>(random() & 255u); };
  const std::vector<TintFactors> tints = {{},
                                          {255, 255, 255, 128, 0},
                                          {40, 200, 90, 255, 0},
                                          {255, 255, 255, 255, 160},
                                          {byte(), byte(), byte(), byte(), byte()},
                                          {1, 2, 3, 1, 255}};
  for (const TintFactors& tint : tints) {
    for (int n = 0; n <= 37; ++n) {
      std::vector<std::uint32_t> screen(n), texels(n);
      // Runs of four or eight share an alpha kind, so whole clear and opaque steps of either
      // width occur.
      const int run = n % 2 ? 4 : 8;
      for (int i = 0; i < n; ++i) {
        screen[i] = static_cast<std::uint32_t>(random());
        const int kind = static_cast<int>((i / run + n) % 3);
        const std::uint32_t alpha = kind == 0 ? 0u : kind == 1 ? 255u : byte();
        texels[i] = alpha << 24 | (static_cast<std::uint32_t>(random()) & 0xFFFFFFu);
      }
      std::vector<std::uint32_t> drawn = screen;
      engine::pixel::OverSpan(drawn.data(), texels.data(), n, tint);
      for (int i = 0; i < n; ++i) {
        const std::uint32_t tinted = ReferenceTint(texels[i], tint);
        ASSERT_EQ(engine::pixel::Tinted(texels[i], tint), tinted) << std::hex << texels[i];
        ASSERT_EQ(drawn[i], ReferenceOver(screen[i], tinted))
            << "n " << n << " i " << i << std::hex << " screen " << screen[i] << " texel "
            << texels[i];
      }
    }
  }
}

// One colour over runs of every length around the four- and eight-pixel steps: clear, faint,
// half, nearly and wholly opaque.
TEST(PixelSpans, OverColourSpanMatchesTheChannelMaths) {
  std::mt19937 random(17);
  for (const std::uint32_t alpha : {0u, 1u, 128u, 184u, 254u, 255u}) {
    const std::uint32_t colour = alpha << 24 | (static_cast<std::uint32_t>(random()) & 0xFFFFFFu);
    for (int n = 0; n <= 37; ++n) {
      std::vector<std::uint32_t> screen(n);
      for (std::uint32_t& p : screen) p = static_cast<std::uint32_t>(random());
      std::vector<std::uint32_t> drawn = screen;
      engine::pixel::OverColourSpan(drawn.data(), n, colour);
      for (int i = 0; i < n; ++i)
        ASSERT_EQ(drawn[i], ReferenceOver(screen[i], colour))
            << "n " << n << " i " << i << std::hex << " screen " << screen[i] << " colour "
            << colour;
    }
  }
}

// Colours lit by the tinted texel times its alpha, each channel stopping at white; the screen's
// alpha kept.
TEST(PixelSpans, AddSpanMatchesTheChannelMaths) {
  std::mt19937 random(3);
  for (const TintFactors& tint :
       std::vector<TintFactors>{{}, {90, 255, 30, 140, 0}, {255, 255, 255, 255, 99}}) {
    for (int n = 0; n <= 13; ++n) {
      std::vector<std::uint32_t> screen(n), texels(n);
      for (int i = 0; i < n; ++i) {
        screen[i] = static_cast<std::uint32_t>(random());
        texels[i] = static_cast<std::uint32_t>(random());
        if (i % 5 == 0) texels[i] &= 0xFFFFFFu;  // clear
        if (i % 5 == 1) texels[i] |= 0xFF000000u;
      }
      std::vector<std::uint32_t> drawn = screen;
      engine::pixel::AddSpan(drawn.data(), texels.data(), n, tint);
      for (int i = 0; i < n; ++i) {
        const std::uint32_t s = ReferenceTint(texels[i], tint), a = s >> 24;
        std::uint32_t expected = screen[i] & 0xFF000000u;
        for (int c = 0; c < 3; ++c)
          expected |= std::min(255u, Channel(screen[i], c) + Channel(s, c) * a / 255) << (8 * c);
        ASSERT_EQ(drawn[i], expected)
            << "n " << n << " i " << i << std::hex << " texel " << texels[i];
      }
    }
  }
}

// Per-pixel and shared weights, over lengths around the four- and eight-pixel steps.
TEST(PixelSpans, MixSpanWeighsEachChannelRoundingDown) {
  std::mt19937 random(7);
  constexpr int kN = 27;
  std::uint32_t a[kN], b[kN];
  std::uint8_t w[kN];
  for (int i = 0; i < kN; ++i) {
    a[i] = static_cast<std::uint32_t>(random());
    b[i] = static_cast<std::uint32_t>(random());
    w[i] = static_cast<std::uint8_t>(random());
  }
  w[0] = 0;  // a alone
  w[1] = 255;
  auto expected = [&](int i, std::uint32_t weight) {
    std::uint32_t out = 0;
    for (int c = 0; c < 4; ++c)
      out |= (Channel(a[i], c) * (256 - weight) + Channel(b[i], c) * weight) >> 8 << (8 * c);
    return out;
  };
  for (int n : {1, 4, 7, 8, 11, 16, 19, kN}) {
    std::uint32_t out[kN];
    engine::pixel::MixSpan(out, a, b, w, n);
    for (int i = 0; i < n; ++i) ASSERT_EQ(out[i], expected(i, w[i])) << "n " << n << " i " << i;
    for (const std::uint32_t shared : {0u, 1u, 128u, 255u}) {
      engine::pixel::MixSpan(out, a, b, shared, n);
      for (int i = 0; i < n; ++i)
        ASSERT_EQ(out[i], expected(i, shared)) << "n " << n << " i " << i << " w " << shared;
    }
  }
}

}  // namespace

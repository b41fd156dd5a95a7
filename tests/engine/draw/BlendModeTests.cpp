// The software drawer's blend modes: each mode's pixel over a known screen, through both the
// sampled path (a picture copied 1:1) and the solid path (one texel stretched).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "engine/draw/device/SoftwareQuads.h"

namespace {

using engine::BlendMode;

// Packs one pixel with alpha in the top byte, then red, green and blue: Argb(51, 200, 100, 0) is
// 0x33C86400. Nothing is masked, so each argument must stay within 0 to 255 or it spills into the
// channel above.
constexpr std::uint32_t Argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return a << 24 | r << 16 | g << 8 | b;
}

// One row of the table: texel is drawn over screen with mode, and expected is the whole resulting
// pixel, alpha included.
struct Case {
  const char* what;
  BlendMode mode;
  std::uint32_t texel;
  std::uint32_t screen;
  std::uint32_t expected;
};

// Screen (100, 200, 50); texel alpha 51 is a fifth, so colour 200 weighs 40.
constexpr Case kCases[] = {
    {"blend, a fifth", BlendMode::Blend, Argb(51, 200, 100, 0), Argb(255, 100, 200, 50),
     Argb(255, 120, 180, 40)},
    {"blend, opaque", BlendMode::Blend, Argb(255, 200, 100, 0), Argb(255, 100, 200, 50),
     Argb(255, 200, 100, 0)},
    {"add, opaque, clamped at white", BlendMode::Add, Argb(255, 200, 100, 0),
     Argb(255, 100, 200, 50), Argb(255, 255, 255, 50)},
    {"add, a fifth", BlendMode::Add, Argb(51, 200, 100, 0), Argb(255, 100, 200, 50),
     Argb(255, 140, 220, 50)},
    {"add keeps the screen's alpha", BlendMode::Add, Argb(255, 200, 100, 0), Argb(128, 10, 10, 10),
     Argb(128, 210, 110, 10)},
    {"subtract, opaque, clamped at black", BlendMode::Subtract, Argb(255, 200, 100, 0),
     Argb(255, 100, 200, 50), Argb(255, 0, 100, 50)},
    {"subtract, a fifth", BlendMode::Subtract, Argb(51, 200, 100, 0), Argb(255, 100, 200, 50),
     Argb(255, 60, 180, 50)},
    {"multiply, opaque", BlendMode::Multiply, Argb(255, 255, 128, 0), Argb(255, 100, 200, 50),
     Argb(255, 100, 100, 0)},
    {"multiply, a fifth", BlendMode::Multiply, Argb(51, 255, 128, 0), Argb(255, 100, 200, 50),
     Argb(255, 100, 179, 40)},
};

// A 4 x 2 screen; the quad covers its left 2 x 2 pixels.
std::array<std::uint32_t, 8> Drawn(const Case& c, bool solid) {
  std::array<std::uint32_t, 8> screen;
  screen.fill(c.screen);
  // Four equal texels serve both paths: the sampled path reads the 2 x 2 picture, the solid path
  // views just the first texel.
  const std::array<std::uint32_t, 4> picture{c.texel, c.texel, c.texel, c.texel};
  const int side = solid ? 1 : 2;
  engine::SoftwareQuads quads;
  // The second argument is the row stride in bytes: 4 pixels of 4 bytes each.
  quads.SetTarget(screen.data(), 4 * 4, 4, 2);
  engine::SoftwareQuad quad;
  quad.origin = engine::Vec2{0, 0};
  quad.axis_u = engine::Vec2{2, 0};
  quad.axis_v = engine::Vec2{0, 2};
  quad.src_w = side;
  quad.src_h = side;
  quad.blend = c.mode;
  quads.Draw(engine::PixelView{picture.data(), side * 4, side, side}, quad);
  return screen;
}

TEST(SoftwareBlendModes, EachModeOverAKnownScreen) {
  for (const Case& c : kCases) {
    for (const bool solid : {false, true}) {
      const auto screen = Drawn(c, solid);
      // The screen is stored row by row, 4 pixels wide, so the quad's 2 x 2 pixels are 0 and 1 in
      // the first row, 4 and 5 in the second.
      for (const int covered : {0, 1, 4, 5})
        EXPECT_EQ(screen[covered], c.expected)
            << c.what << (solid ? " (solid)" : " (sampled)") << " at " << covered << std::hex
            << " got 0x" << screen[covered];
      EXPECT_EQ(screen[3], c.screen) << c.what << ": outside the quad";
    }
  }
}

// The texel is white with zero alpha, so a mode that used its colour without weighing it by alpha
// would show: add would give white and subtract black.
TEST(SoftwareBlendModes, ClearTexelsLeaveTheScreenInEveryMode) {
  for (const BlendMode mode :
       {BlendMode::Blend, BlendMode::Add, BlendMode::Multiply, BlendMode::Subtract}) {
    // The last field is a filler, since this test compares with c.screen instead of expected.
    const Case c{"clear", mode, Argb(0, 255, 255, 255), Argb(255, 100, 200, 50), 0};
    for (const bool solid : {false, true})
      EXPECT_EQ(Drawn(c, solid)[0], c.screen) << static_cast<int>(mode) << " solid " << solid;
  }
}

}  // namespace

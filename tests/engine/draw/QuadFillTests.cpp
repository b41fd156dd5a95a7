// The headless drawer's quick paths (whole-span copies, skipped clear texels, runs blended four
// and eight at a time, one-colour pictures drawn as runs of one colour, clipping before the row
// loop) against a plain fill that samples every device pixel on its own: each pixel whose centre
// lies inside the quad and the clip takes its texel's tinted colour over the screen (or added to
// it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/draw/device/BlendMode.h"
#include "engine/draw/device/PixelBlend.h"
#include "engine/draw/device/PixelSpans.h"
#include "engine/draw/device/SoftwareQuads.h"

namespace {

constexpr int kW = 97, kH = 61;  // odd sizes, so rows end off every step width

struct Picture {
  int w, h;
  std::vector<std::uint32_t> texels;
  std::vector<std::uint8_t> coverage;  // the texels' alpha, as a text picture keeps it
};

// Rows of clear, opaque and translucent texels in runs of several widths, and a clear corner.
Picture MakePicture(int w, int h, std::mt19937& random) {
  Picture p{w, h, {}, {}};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int kind = (x / (3 + y % 7) + y) % 3;
      std::uint32_t alpha = kind == 0 ? 0u : kind == 1 ? 255u : (random() & 255u);
      if (x < 5 && y < 5) alpha = 0;
      p.texels.push_back(alpha << 24 | (static_cast<std::uint32_t>(random()) & 0xFFFFFFu));
      p.coverage.push_back(static_cast<std::uint8_t>(alpha));
    }
  return p;
}

std::uint32_t Combined(engine::BlendMode mode, std::uint32_t d, std::uint32_t s) {
  switch (mode) {
    case engine::BlendMode::Add:
      return engine::pixel::Added(d, s);
    case engine::BlendMode::Subtract:
      return engine::pixel::Subtracted(d, s);
    case engine::BlendMode::Multiply:
      return engine::pixel::Multiplied(d, s);
    case engine::BlendMode::Blend:
      break;
  }
  return engine::pixel::Over(d, s);
}

// The plain fill: one pixel at a time, the texel found from the pixel centre's place in the
// quad, as a 1:1 or turned quad samples.
void PlainFill(std::vector<std::uint32_t>& screen, const Picture& p, bool coverage,
               const engine::SoftwareQuad& q, int cx, int cy, int cw, int ch) {
  const double det = double(q.axis_u.x) * q.axis_v.y - double(q.axis_u.y) * q.axis_v.x;
  const engine::pixel::TintFactors tint{q.tint[0], q.tint[1], q.tint[2], q.tint[3], q.add_white};
  for (int y = cy; y < cy + ch; ++y)
    for (int x = cx; x < cx + cw; ++x) {
      const double px = x + 0.5 - q.origin.x, py = y + 0.5 - q.origin.y;
      const double s = (px * q.axis_v.y - py * q.axis_v.x) / det;
      const double t = (py * q.axis_u.x - px * q.axis_u.y) / det;
      if (!(s >= 0 && s < 1 && t >= 0 && t < 1)) continue;
      const int tx = q.src_x + std::min(q.src_w - 1, static_cast<int>(std::floor(s * q.src_w)));
      const int ty = q.src_y + std::min(q.src_h - 1, static_cast<int>(std::floor(t * q.src_h)));
      const size_t at = static_cast<size_t>(ty * p.w + tx);
      const std::uint32_t texel =
          coverage ? std::uint32_t{p.coverage[at]} << 24 | 0xFFFFFFu : p.texels[at];
      std::uint32_t& d = screen[static_cast<size_t>(y * kW + x)];
      d = Combined(q.blend, d, engine::pixel::Tinted(texel, tint));
    }
}

engine::SoftwareQuad Quad(float x, float y, float ux, float uy, float vx, float vy, int sw,
                          int sh) {
  engine::SoftwareQuad q;
  q.origin = engine::Vec2{x, y};
  q.axis_u = engine::Vec2{ux, uy};
  q.axis_v = engine::Vec2{vx, vy};
  q.src_w = sw;
  q.src_h = sh;
  return q;
}

engine::SoftwareQuad Tinted(engine::SoftwareQuad q, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                            std::uint8_t a, std::uint8_t white) {
  q.tint[0] = r, q.tint[1] = g, q.tint[2] = b, q.tint[3] = a;
  q.add_white = white;
  return q;
}

engine::SoftwareQuad Blended(engine::SoftwareQuad q, engine::BlendMode mode) {
  q.blend = mode;
  return q;
}

engine::SoftwareQuad Region(engine::SoftwareQuad q, int x, int y) {
  q.src_x = x, q.src_y = y;
  return q;
}

struct Case {
  std::string what;
  engine::SoftwareQuad quad;
  int clip[4];  // x, y, w, h
  bool coverage = false;
};

// Draws the case over a screen of random pixels both ways and reports the first pixels that
// differ.
void ExpectPlainPixels(const Picture& picture, const Case& c, std::mt19937& random) {
  std::vector<std::uint32_t> screen(kW * kH);
  for (std::uint32_t& p : screen) p = static_cast<std::uint32_t>(random());
  std::vector<std::uint32_t> plain = screen;
  engine::SoftwareQuads quads;
  quads.SetTarget(screen.data(), kW * 4, kW, kH);
  quads.SetClip(c.clip[0], c.clip[1], c.clip[2], c.clip[3]);
  const engine::PixelView view =
      c.coverage ? engine::PixelView{picture.coverage.data(), picture.w, picture.w, picture.h, true}
                 : engine::PixelView{picture.texels.data(), picture.w * 4, picture.w, picture.h};
  quads.Draw(view, c.quad);
  PlainFill(plain, picture, c.coverage, c.quad, c.clip[0], c.clip[1], c.clip[2], c.clip[3]);
  int differ = 0;
  for (size_t i = 0; i < screen.size(); ++i)
    if (screen[i] != plain[i] && differ++ < 3)
      ADD_FAILURE() << c.what << ": pixel " << i % kW << "," << i / kW << std::hex << " drawn "
                    << screen[i] << " plain " << plain[i];
  EXPECT_EQ(differ, 0) << c.what;
}

TEST(QuadFill, QuickPathsDrawWhatThePlainFillDraws) {
  std::mt19937 random(7);
  const Picture picture = MakePicture(64, 40, random);
  const engine::SoftwareQuad whole = Quad(9, 7, 64, 0, 0, 40, 64, 40);
  const Case cases[] = {
      {"1:1, clear, opaque and translucent texels", whole, {0, 0, kW, kH}},
      {"1:1 past every screen edge", Quad(-20, -9, 64, 0, 0, 40, 64, 40), {0, 0, kW, kH}},
      {"1:1 past the right and bottom edges", Quad(50, 30, 64, 0, 0, 40, 64, 40), {0, 0, kW, kH}},
      {"1:1 cut by the clip", whole, {13, 11, 29, 17}},
      {"1:1 faded", Tinted(whole, 255, 255, 255, 100, 0), {0, 0, kW, kH}},
      {"1:1 coloured, alpha whole", Tinted(whole, 40, 200, 90, 255, 0), {0, 0, kW, kH}},
      {"1:1 coloured and faded", Tinted(whole, 200, 30, 160, 77, 0), {0, 0, kW, kH}},
      {"1:1 moved toward white", Tinted(whole, 255, 255, 255, 255, 150), {0, 0, kW, kH}},
      {"1:1 region of the picture",
       Region(Quad(3, 4, 31, 0, 0, 21, 31, 21), 17, 9),
       {0, 0, kW, kH}},
      {"1:1 mirrored", Quad(73, 7, -64, 0, 0, 40, 64, 40), {0, 0, kW, kH}},
      // Turned quads whose steps are whole binary fractions, so no sum of them rounds.
      {"turned a quarter", Quad(80, 5, 0, 64, -32, 0, 64, 32), {0, 0, kW, kH}},
      {"turned an eighth", Quad(40, 2, 32, 32, -16, 16, 64, 32), {0, 0, kW, kH}},
      {"turned, tinted and clipped",
       Tinted(Quad(40, 2, 32, 32, -16, 16, 64, 32), 90, 250, 30, 180, 40),
       {20, 10, 50, 30}},
      {"1:1 added", Blended(whole, engine::BlendMode::Add), {0, 0, kW, kH}},
      {"1:1 added, tinted and clipped",
       Blended(Tinted(whole, 200, 90, 255, 160, 0), engine::BlendMode::Add),
       {3, 8, 70, 33}},
      {"1:1 coverage (text)", whole, {0, 0, kW, kH}, true},
      {"1:1 coverage coloured and clipped",
       Tinted(whole, 40, 200, 255, 255, 0),
       {5, 9, 60, 20},
       true},
      {"turned coverage",
       Tinted(Quad(40, 2, 32, 32, -16, 16, 64, 32), 255, 90, 90, 200, 0),
       {0, 0, kW, kH},
       true},
  };
  for (const Case& c : cases) ExpectPlainPixels(picture, c, random);
}

// Texels x0..x0+w, y0..y0+h of the picture all `colour` (the coverage bytes its alpha).
void Paint(Picture& p, int x0, int y0, int w, int h, std::uint32_t colour) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      p.texels[static_cast<size_t>(y * p.w + x)] = colour;
      p.coverage[static_cast<size_t>(y * p.w + x)] = static_cast<std::uint8_t>(colour >> 24);
    }
}

// One texel or a region of one colour stretched, turned or filling the screen draws as one
// colour (a backdrop, a panel's middle) through the constant-colour runs.
TEST(QuadFill, OneColourPicturesDrawWhatThePlainFillDraws) {
  std::mt19937 random(11);
  Picture picture = MakePicture(64, 40, random);
  Paint(picture, 40, 30, 9, 7, 0x80336699u);  // translucent
  Paint(picture, 50, 30, 7, 5, 0xFF20C040u);  // opaque
  Paint(picture, 58, 30, 5, 5, 0x00102030u);  // clear
  const engine::SoftwareQuad screen = Quad(0, 0, kW, 0, 0, kH, 1, 1);
  const engine::SoftwareQuad translucent = Region(screen, 40, 30);
  const engine::SoftwareQuad opaque = Region(screen, 50, 30);
  const engine::SoftwareQuad plain = Region(Quad(5.25f, 3.25f, 71, 0, 0, 43, 9, 7), 40, 30);
  std::vector<Case> cases = {
      {"a translucent texel over the screen", translucent, {0, 0, kW, kH}},
      {"an opaque texel dimmed to black", Tinted(opaque, 0, 0, 0, 184, 0), {0, 0, kW, kH}},
      {"an opaque texel over the screen", opaque, {0, 0, kW, kH}},
      {"a texel past every edge, clipped oddly",
       Region(Quad(-30, -20, 200, 0, 0, 150, 1, 1), 40, 30),
       {3, 5, 31, 17}},
      {"a texel its tint leaves clear", Tinted(translucent, 255, 255, 255, 1, 0), {0, 0, kW, kH}},
      {"a texel tinted and moved toward white",
       Tinted(translucent, 90, 180, 250, 200, 90),
       {0, 0, kW, kH}},
      {"a texel added", Blended(translucent, engine::BlendMode::Add), {0, 0, kW, kH}},
      {"a texel subtracted", Blended(opaque, engine::BlendMode::Subtract), {2, 3, 41, 29}},
      {"a texel multiplied", Blended(translucent, engine::BlendMode::Multiply), {0, 0, kW, kH}},
      {"a plain region stretched", plain, {0, 0, kW, kH}},
      {"a plain region stretched, tinted and clipped",
       Tinted(plain, 200, 40, 90, 230, 0),
       {9, 6, 51, 23}},
      {"a plain opaque region stretched past the right edge",
       Region(Quad(60, 10, 50, 0, 0, 33, 7, 5), 50, 30),
       {0, 0, kW, kH}},
      {"a plain region mirrored and stretched",
       Region(Quad(80, 50, -61, 0, 0, -37, 9, 7), 40, 30),
       {0, 0, kW, kH}},
      {"a plain region turned", Region(Quad(40, 2, 32, 32, -16, 16, 8, 4), 40, 30), {0, 0, kW, kH}},
      {"a plain clear region stretched",
       Region(Quad(5, 5, 60, 0, 0, 40, 5, 5), 58, 30),
       {0, 0, kW, kH}},
      {"a plain region multiplied and clipped",
       Blended(plain, engine::BlendMode::Multiply),
       {10, 10, 33, 19}},
      {"a plain coverage region stretched",
       Tinted(plain, 255, 200, 60, 255, 0),
       {0, 0, kW, kH},
       true},
  };
  // Rows of every length around the four- and eight-pixel steps, and none.
  for (const int w : {0, 1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 33}) {
    const std::string width = " " + std::to_string(w) + " px wide";
    const auto f = static_cast<float>(w);
    cases.push_back({"a translucent texel" + width,
                     Region(Quad(3, 2, f, 0, 0, 9, 1, 1), 40, 30),
                     {0, 0, kW, kH}});
    cases.push_back(
        {"an opaque texel" + width, Region(Quad(4, 13, f, 0, 0, 5, 1, 1), 50, 30), {0, 0, kW, kH}});
    cases.push_back(
        {"a plain region" + width, Region(Quad(2, 23, f, 0, 0, 11, 9, 7), 40, 30), {0, 0, kW, kH}});
  }
  for (const Case& c : cases) ExpectPlainPixels(picture, c, random);
}

// A region one texel short of one colour is filtered, not drawn as its first texel: stretched
// four times, the last pixels show the odd texel (the last column, or the last row).
TEST(QuadFill, ARegionOfTwoColoursIsFiltered) {
  for (const bool last_row : {false, true}) {
    Picture picture{4, 4, std::vector<std::uint32_t>(16, 0xFF102030u), {}};
    picture.texels[last_row ? 12 : 3] = 0xFFF0E0D0u;
    std::vector<std::uint32_t> screen(kW * kH, 0xFF000000u);
    engine::SoftwareQuads quads;
    quads.SetTarget(screen.data(), kW * 4, kW, kH);
    quads.Draw(engine::PixelView{picture.texels.data(), 16, 4, 4},
               Quad(0, 0, 16, 0, 0, 16, 4, last_row ? 4 : 1));
    const size_t last = last_row ? size_t{15} * kW : size_t{15};
    EXPECT_EQ(screen[last], 0xFFF0E0D0u) << (last_row ? "last row" : "last column");
    EXPECT_EQ(screen[last_row ? 15 : 15 * kW], 0xFF102030u);
  }
}

}  // namespace

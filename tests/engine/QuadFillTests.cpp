// The headless drawer's quick paths (whole-span copies, skipped clear texels, runs blended four
// and eight at a time, clipping before the row loop) against a plain fill that samples every
// device pixel on its own: each pixel whose centre lies inside the quad and the clip takes its
// texel's tinted colour over the screen (or added to it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/draw/BlendMode.h"
#include "engine/draw/PixelBlend.h"
#include "engine/draw/PixelSpans.h"
#include "engine/draw/SoftwareQuads.h"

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
      const std::uint32_t lit = engine::pixel::Tinted(texel, tint);
      d = q.blend == engine::BlendMode::Add ? engine::pixel::Added(d, lit)
                                            : engine::pixel::Over(d, lit);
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

TEST(QuadFill, QuickPathsDrawWhatThePlainFillDraws) {
  std::mt19937 random(7);
  const Picture picture = MakePicture(64, 40, random);
  struct Case {
    const char* what;
    engine::SoftwareQuad quad;
    int clip[4];  // x, y, w, h
    bool coverage = false;
  };
  auto tinted = [](engine::SoftwareQuad q, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                   std::uint8_t a, std::uint8_t white) {
    q.tint[0] = r, q.tint[1] = g, q.tint[2] = b, q.tint[3] = a;
    q.add_white = white;
    return q;
  };
  auto added = [](engine::SoftwareQuad q) {
    q.blend = engine::BlendMode::Add;
    return q;
  };
  auto region = [](engine::SoftwareQuad q, int x, int y) {
    q.src_x = x, q.src_y = y;
    return q;
  };
  const engine::SoftwareQuad whole = Quad(9, 7, 64, 0, 0, 40, 64, 40);
  const Case cases[] = {
      {"1:1, clear, opaque and translucent texels", whole, {0, 0, kW, kH}},
      {"1:1 past every screen edge", Quad(-20, -9, 64, 0, 0, 40, 64, 40), {0, 0, kW, kH}},
      {"1:1 past the right and bottom edges", Quad(50, 30, 64, 0, 0, 40, 64, 40), {0, 0, kW, kH}},
      {"1:1 cut by the clip", whole, {13, 11, 29, 17}},
      {"1:1 faded", tinted(whole, 255, 255, 255, 100, 0), {0, 0, kW, kH}},
      {"1:1 coloured, alpha whole", tinted(whole, 40, 200, 90, 255, 0), {0, 0, kW, kH}},
      {"1:1 coloured and faded", tinted(whole, 200, 30, 160, 77, 0), {0, 0, kW, kH}},
      {"1:1 moved toward white", tinted(whole, 255, 255, 255, 255, 150), {0, 0, kW, kH}},
      {"1:1 region of the picture",
       region(Quad(3, 4, 31, 0, 0, 21, 31, 21), 17, 9),
       {0, 0, kW, kH}},
      {"1:1 mirrored", Quad(73, 7, -64, 0, 0, 40, 64, 40), {0, 0, kW, kH}},
      // Turned quads whose steps are whole binary fractions, so no sum of them rounds.
      {"turned a quarter", Quad(80, 5, 0, 64, -32, 0, 64, 32), {0, 0, kW, kH}},
      {"turned an eighth", Quad(40, 2, 32, 32, -16, 16, 64, 32), {0, 0, kW, kH}},
      {"turned, tinted and clipped",
       tinted(Quad(40, 2, 32, 32, -16, 16, 64, 32), 90, 250, 30, 180, 40),
       {20, 10, 50, 30}},
      {"1:1 added", added(whole), {0, 0, kW, kH}},
      {"1:1 added, tinted and clipped", added(tinted(whole, 200, 90, 255, 160, 0)), {3, 8, 70, 33}},
      {"1:1 coverage (text)", whole, {0, 0, kW, kH}, true},
      {"1:1 coverage coloured and clipped",
       tinted(whole, 40, 200, 255, 255, 0),
       {5, 9, 60, 20},
       true},
      {"turned coverage",
       tinted(Quad(40, 2, 32, 32, -16, 16, 64, 32), 255, 90, 90, 200, 0),
       {0, 0, kW, kH},
       true},
  };
  for (const Case& c : cases) {
    std::vector<std::uint32_t> screen(kW * kH);
    for (std::uint32_t& p : screen) p = static_cast<std::uint32_t>(random());
    std::vector<std::uint32_t> plain = screen;
    engine::SoftwareQuads quads;
    quads.SetTarget(screen.data(), kW * 4, kW, kH);
    quads.SetClip(c.clip[0], c.clip[1], c.clip[2], c.clip[3]);
    const engine::PixelView view =
        c.coverage
            ? engine::PixelView{picture.coverage.data(), picture.w, picture.w, picture.h, true}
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
}

}  // namespace

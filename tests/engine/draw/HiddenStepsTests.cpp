// Steps a later opaque one paints over are left out of a headless frame: which ones, and that
// leaving them out never changes a pixel of frames of random steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/draw/device/HiddenSteps.h"
#include "engine/draw/device/SoftwareQuads.h"
#include "engine/draw/device/WindowFrame.h"

namespace {

using engine::DeviceQuad;
using engine::DeviceRect;
using engine::WindowOp;

constexpr int kW = 61, kH = 37;  // odd sizes

// Owns the texels that the views from One and Four point into, so it must outlive every step built
// from them. The array two differs from plain in its last texel alone, so a check for one colour
// that stops early would take it for plain.
struct Pictures {
  std::uint32_t black = 0xFF000000u, faint = 0x80FFFFFFu;
  std::uint32_t plain[16], two[16], random[16];
  std::uint8_t coverage = 255;

  // Takes 16 numbers from the caller's generator, which shifts all that the test draws from it
  // afterwards. The random texels may have any alpha.
  explicit Pictures(std::mt19937& r) {
    std::fill_n(plain, 16, 0xFF3070B0u);
    std::fill_n(two, 16, 0xFF3070B0u);
    two[15] = 0xFFB07030u;
    for (std::uint32_t& t : random) t = static_cast<std::uint32_t>(r());
  }
};

// Keeps the address of its argument, so pass a named texel that lives on, not a temporary.
engine::PixelView One(const std::uint32_t& texel) {
  return engine::PixelView{&texel, 4, 1, 1};
}
// The second value is the row length in bytes: 4 texels of 4 bytes are 16.
engine::PixelView Four(const std::uint32_t* texels) {
  return engine::PixelView{texels, 16, 4, 4};
}

// For a picture, rect is the part of the source to read, here all of it, and quad.dst is the place
// on the screen. In fills and clips rect is the screen area itself.
WindowOp Picture(const engine::PixelView& view, float x, float y, float w, float h) {
  WindowOp op;
  op.kind = WindowOp::Kind::Picture;
  op.pixels = view;
  op.rect = DeviceRect{0, 0, view.width, view.height};
  op.quad.dst = engine::Rect{x, y, w, h};
  return op;
}
// Works on its own copy of the step, so card and black can be styled in one case and reused
// unchanged in the next.
WindowOp Styled(WindowOp op, engine::Color color,
                engine::BlendMode blend = engine::BlendMode::Blend, float angle = 0) {
  op.quad.color = color;
  op.quad.blend = blend;
  op.quad.angle = angle;
  return op;
}
// When whole is set, Play ignores rect and takes the full screen, still cut by the current clip.
WindowOp Fill(bool whole, DeviceRect rect = {}) {
  WindowOp op;
  op.kind = WindowOp::Kind::Fill;
  op.whole = whole;
  op.rect = rect;
  op.r = 20, op.g = 200, op.b = 90;
  return op;
}
// A clip replaces the one before it; Play keeps no stack of them.
WindowOp Clip(DeviceRect rect) {
  WindowOp op;
  op.kind = WindowOp::Kind::Clip;
  op.rect = rect;
  return op;
}
// Relies on a default-made WindowOp being an Unclip step.
WindowOp Unclip() {
  return WindowOp{};
}

// The steps onto the screen as the headless renderer plays them, leaving out the hidden ones.
void Play(const std::vector<WindowOp>& ops, const std::vector<bool>& hidden,
          std::vector<std::uint32_t>& screen) {
  engine::SoftwareQuads quads;
  quads.SetTarget(screen.data(), kW * 4, kW, kH);
  // Fills are written by the loop below and not through quads, so the clip is tracked here as
  // well. Both Clip and Unclip must update the two together.
  DeviceRect clip{0, 0, kW, kH};
  for (size_t i = 0; i < ops.size(); ++i) {
    // An empty list means that every step is played. A clip marked hidden would be skipped too and
    // leave the wrong clip for later steps, which is why the cases below expect false for each of
    // them.
    if (!hidden.empty() && hidden[i]) continue;
    const WindowOp& op = ops[i];
    switch (op.kind) {
      case WindowOp::Kind::Clip:
        quads.SetClip(op.rect.x, op.rect.y, op.rect.w, op.rect.h);
        clip = op.rect;
        break;
      case WindowOp::Kind::Unclip:
        quads.SetClip(0, 0, kW, kH);
        clip = DeviceRect{0, 0, kW, kH};
        break;
      case WindowOp::Kind::Fill: {
        const DeviceRect r = op.whole ? DeviceRect{0, 0, kW, kH} : op.rect;
        // The channels are widened before the shift; 20, 200, 90 gives 0xFF14C85A.
        const std::uint32_t colour =
            0xFF000000u | std::uint32_t{op.r} << 16 | std::uint32_t{op.g} << 8 | op.b;
        // The bounds are the overlap of screen, fill and clip, with the end left out. Random
        // rectangles may start at -20 or run past the edge, and this keeps the index inside the
        // screen; an empty overlap runs no pass.
        for (int y = std::max({0, r.y, clip.y}); y < std::min({kH, r.y + r.h, clip.y + clip.h});
             ++y)
          for (int x = std::max({0, r.x, clip.x}); x < std::min({kW, r.x + r.w, clip.x + clip.w});
               ++x)
            screen[static_cast<size_t>(y * kW + x)] = colour;
        break;
      }
      case WindowOp::Kind::Picture:
        quads.Draw(op.pixels, engine::ToSoftwareQuad(op.rect, op.quad));
        break;
    }
  }
}

TEST(HiddenSteps, AStepIsHiddenOnlyWhereALaterOneGivesItsWholeReachOneOpaqueColour) {
  std::mt19937 random(5);
  const Pictures p(random);
  // Covers columns 10 to 29 and rows 5 to 16, the numbers that the cases below are built around.
  const WindowOp card = Picture(Four(p.random), 10, 5, 20, 12);
  // Reaches from (-100, -80) to (200, 120), well past all four edges of the 61x37 screen.
  const WindowOp black = Picture(One(p.black), -100, -80, 300, 200);
  const engine::Color dim{1, 1, 1, 0.7f};
  struct Case {
    const char* what;
    std::vector<WindowOp> ops;
    std::vector<bool> hidden;
  };
  // In the case with two clips, the first card is cut to columns 10 to 19, which the last clip,
  // columns 0 to 24, holds; the second card is unclipped, runs on to column 29 and stays. The
  // cover that is one pixel short ends at row 15 and leaves row 16 of the card in view. The last
  // case needs no cover at all, since its card never meets the clip.
  const Case cases[] = {
      {"a fade's black over the screen hides what is under it",
       {Fill(true), card, black, card},
       {true, true, false, false}},
      {"translucent black hides nothing", {card, Styled(black, dim)}, {false, false}},
      {"an opaque picture of one colour hides what lies within it",
       {card, Picture(Four(p.plain), 8.5f, 4, 23, 14)},
       {true, false}},
      {"one of two colours hides nothing",
       {card, Picture(Four(p.two), 0, 0, kW, kH)},
       {false, false}},
      {"one pixel short of the card hides nothing",
       {card, Picture(One(p.black), 10, 5, 20, 11)},
       {false, false}},
      {"a turned one hides nothing",
       {card, Styled(black, engine::Color::White(), engine::BlendMode::Blend, 5)},
       {false, false}},
      {"an added one hides nothing",
       {card, Styled(black, engine::Color::White(), engine::BlendMode::Add)},
       {false, false}},
      {"a cover cut by a clip hides only what that clip holds",
       {Clip({0, 0, 20, 20}), card, Unclip(), card, Clip({0, 0, 25, 20}), black},
       {false, true, false, false, false, false}},
      {"a fill hides the steps within its rectangle",
       {card, Picture(One(p.black), 40, 20, 5, 5), Fill(false, {9, 4, 22, 14})},
       {true, false, false}},
      {"a picture with corners far out is no cover",
       {card, Picture(One(p.black), -3e9f, -3e9f, 6e9f, 6e9f)},
       {false, false}},
      {"a picture wholly outside its clip draws nothing",
       {Clip({40, 20, 10, 10}), card},
       {false, true}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::HiddenSteps(c.ops, kW, kH), c.hidden) << c.what;
    // Both screens start from the same background, so any difference comes from the steps left
    // out.
    std::vector<std::uint32_t> all(kW * kH, 0xFF102030u), kept = all;
    Play(c.ops, {}, all);
    Play(c.ops, engine::HiddenSteps(c.ops, kW, kH), kept);
    EXPECT_EQ(all, kept) << c.what;
  }
}

// A rect is hidden only when every pixel centre in it lies inside the quad: a quad from
// x = 10.75 covers pixel 11 on, not pixel 10 (centre 10.5).
TEST(HiddenSteps, AQuadHidesOnlyTheWholePixelsItCovers) {
  const std::uint32_t black = 0xFF000000u;
  engine::SoftwareQuad q;
  q.origin = engine::Vec2{10.75f, 4.25f};
  q.axis_u = engine::Vec2{20, 0};
  q.axis_v = engine::Vec2{0, 10};
  q.src_w = q.src_h = 1;
  const engine::PixelView view = One(black);
  // The quad spans x from 10.75 to 30.75 and y from 4.25 to 14.25. The whole pixels inside are
  // columns 11 to 29 and rows 5 to 13, so 19 by 9 is the largest rectangle accepted. Row 4 is
  // refused although its centre, 4.5, lies inside, and an empty rectangle is refused too.
  EXPECT_TRUE(engine::SoftwareQuads::Hides(view, q, 11, 5, 19, 9));
  EXPECT_FALSE(engine::SoftwareQuads::Hides(view, q, 10, 5, 20, 9));
  EXPECT_FALSE(engine::SoftwareQuads::Hides(view, q, 11, 4, 19, 10));
  EXPECT_FALSE(engine::SoftwareQuads::Hides(view, q, 11, 5, 20, 9));
  EXPECT_FALSE(engine::SoftwareQuads::Hides(view, q, 11, 5, 0, 9));
}

// Frames of random steps: clips, fills, opaque, faint, tinted, turned and added pictures of one
// colour or many, over and past the screen.
TEST(HiddenSteps, LeavingHiddenStepsOutChangesNoPixel) {
  // The fixed seed gives a build the same frames on each run, so a failing frame number can be
  // found again.
  std::mt19937 random(89);
  const Pictures p(random);
  // Both ends are included: between(0, 9) has ten outcomes.
  auto between = [&](int lo, int hi) {
    return lo + static_cast<int>(random() % static_cast<unsigned>(hi - lo + 1));
  };
  // Corners may lie off the screen on either side, and a width or height of 0 is allowed, so empty
  // clips and pictures turn up as well.
  auto rect = [&] {
    const int x = between(-20, kW), y = between(-20, kH);
    return DeviceRect{x, y, between(0, kW + 20), between(0, kH + 20)};
  };
  const std::vector<engine::PixelView> views = {One(p.black), One(p.faint), Four(p.plain),
                                                Four(p.two), Four(p.random)};
  int hidden_steps = 0;
  for (int frame = 0; frame < 400; ++frame) {
    std::vector<WindowOp> ops;
    const int steps = between(1, 14);
    for (int i = 0; i < steps; ++i) {
      // Clips, unclips and fills get one value in ten each; the other seven make pictures.
      const int kind = between(0, 9);
      if (kind == 0) {
        ops.push_back(Clip(rect()));
      } else if (kind == 1) {
        ops.push_back(Unclip());
      } else if (kind == 2) {
        ops.push_back(Fill(between(0, 3) == 0, rect()));
      } else {
        const DeviceRect r = rect();
        // Quarter steps put edges between pixels and, at 0.5, right on pixel centres, where
        // rounding decides what is covered.
        const float fraction = static_cast<float>(between(0, 3)) * 0.25f;
        WindowOp op = Picture(views[static_cast<size_t>(between(0, 4))], r.x + fraction,
                              r.y + fraction, static_cast<float>(r.w), static_cast<float>(r.h));
        const float alpha = between(0, 2) == 0 ? 0.5f : 1.0f;
        const auto blend = between(0, 5) == 0 ? engine::BlendMode::Add : engine::BlendMode::Blend;
        ops.push_back(
            Styled(op, engine::Color{1, 0.5f, 1, alpha}, blend, between(0, 5) == 0 ? 30.0f : 0.0f));
      }
    }
    const std::vector<bool> hidden = engine::HiddenSteps(ops, kW, kH);
    hidden_steps += static_cast<int>(std::count(hidden.begin(), hidden.end(), true));
    std::vector<std::uint32_t> all(kW * kH);
    // A random background makes a wrongly dropped step show up, as the pixels beneath it would
    // hardly match by chance.
    for (std::uint32_t& px : all) px = static_cast<std::uint32_t>(random());
    std::vector<std::uint32_t> kept = all;
    Play(ops, {}, all);
    Play(ops, hidden, kept);
    ASSERT_EQ(all, kept) << "frame " << frame;
  }
  // Without this, a HiddenSteps that never hid anything would pass all the comparisons above.
  EXPECT_GT(hidden_steps, 100);  // the frames do hide steps
}

}  // namespace

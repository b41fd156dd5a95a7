// What the frame keeps between frames (world transforms, the draw order, the headless
// pictures) must follow every change as if it were worked out afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/draw/components/Drawable.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/device/SoftwareQuads.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/gui/Gui.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/engine/draw/DrawFixture.h"
#include "tests/support/Harness.h"

namespace {

using engine::SceneObject;
using engine::Vec3;

// World position, rotation and scale worked out from the local values alone, in doubles.
struct Reference {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, sz = 1, tz = 0;
  Vec3 scale{1, 1, 1};
  double euler = 0;
};

Reference Expected(const SceneObject* o) {
  Reference p = o->parent() ? Expected(o->parent()) : Reference{};
  const double r = o->localEulerZ() * 3.14159265358979323846 / 180.0;
  const Vec3 s = o->localScale(), t = o->localPosition();
  const double la = std::cos(r) * s.x, lb = std::sin(r) * s.x;
  const double lc = -std::sin(r) * s.y, ld = std::cos(r) * s.y;
  Reference w;
  w.a = p.a * la + p.c * lb;
  w.b = p.b * la + p.d * lb;
  w.c = p.a * lc + p.c * ld;
  w.d = p.b * lc + p.d * ld;
  w.tx = p.a * t.x + p.c * t.y + p.tx;
  w.ty = p.b * t.x + p.d * t.y + p.ty;
  w.sz = p.sz * s.z;
  w.tz = p.sz * t.z + p.tz;
  w.scale = s.Scaled(p.scale);
  w.euler = std::fmod(o->localEulerZ() + p.euler, 360.0);
  return w;
}

void ExpectFresh(const SceneObject* o, int step) {
  const Reference e = Expected(o);
  const Vec3 p = o->position(), probe = o->TransformPoint(Vec3{0.5f, -1.5f, 2});
  auto near = [](double got, double want) {
    return std::fabs(got - want) <= 1e-4 * std::max(1.0, std::fabs(want));
  };
  EXPECT_TRUE(near(p.x, e.tx) && near(p.y, e.ty) && near(p.z, e.tz))
      << o->name() << " at step " << step;
  EXPECT_TRUE(near(probe.x, e.a * 0.5 - e.c * 1.5 + e.tx) &&
              near(probe.y, e.b * 0.5 - e.d * 1.5 + e.ty) && near(probe.z, e.sz * 2 + e.tz))
      << o->name() << " at step " << step;
  EXPECT_TRUE(near(o->lossyScale().x, e.scale.x) && near(o->lossyScale().y, e.scale.y))
      << o->name() << " at step " << step;
  const double turn = std::fmod(o->eulerZ() - e.euler + 720.0, 360.0);
  EXPECT_TRUE(turn < 0.01 || turn > 359.99) << o->name() << " at step " << step;
}

// Random edits of a small tree, each between reads of some objects' world values (which
// leaves some cached and some stale), checked against the values worked out afresh.
TEST(TransformCache, WorldValuesFollowEveryEditUpAndDownTheTree) {
  testsupport::Harness h;
  std::vector<SceneObject*> objects;
  objects.push_back(engine::CreateObject("r0"));
  objects.push_back(engine::CreateObject("r1"));
  for (int i = 2; i < 9; ++i)
    objects.push_back(engine::CreateObject("o" + std::to_string(i), objects[(i - 1) / 2]));
  std::uint32_t seed = 12345;
  auto next = [&seed](int n) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
  };
  auto value = [&next] { return (next(200) - 100) / 25.0f; };
  for (int step = 0; step < 400; ++step) {
    for (int k = next(3); k > 0; --k) (void)objects[next(9)]->position();
    SceneObject* o = objects[next(9)];
    switch (next(7)) {
      case 0:
        o->SetLocalPosition(Vec3{value(), value(), value()});
        break;
      case 1:
        o->SetLocalEulerZ(value() * 40);
        break;
      case 2:
        o->SetLocalScale(Vec3{0.5f + next(4) * 0.5f, next(2) ? 1.0f : -1.5f, 1});
        break;
      case 3:
        o->SetWorldPosition(Vec3{value(), value(), 0});
        break;
      case 4:
        o->SetWorldEulerZ(value() * 40);
        break;
      case 5:
      case 6: {
        SceneObject* p = next(4) == 0 ? nullptr : objects[next(9)];
        if (p && p->IsChildOf(o)) p = nullptr;
        o->SetParent(p, next(2) == 0);
        break;
      }
    }
    for (SceneObject* each : objects) ExpectFresh(each, step);
    if (::testing::Test::HasFailure()) break;
  }
}

// The draw order is kept between frames while the same drawables are drawn; each frame must
// still follow the changes of order, z, layer and activity.
TEST_F(DrawTest, DrawOrderFollowsChangesBetweenFrames) {
  auto* red = Box("red", kRed, 0, 0, 2, 2);
  auto* blue = Box("blue", kBlue, 0, 0, 2, 2);
  struct Step {
    const char* what;
    void (*change)(engine::SpriteRenderer* red, engine::SpriteRenderer* blue);
    engine::Color top;
  };
  const Step steps[] = {
      {"later made on top", [](auto*, auto*) {}, kBlue},
      {"higher order", [](auto* r, auto*) { r->SetSortingOrder(1); }, kRed},
      {"order back", [](auto* r, auto*) { r->SetSortingOrder(0); }, kBlue},
      {"nearer z",
       [](auto* r, auto*) {
         r->gameObject()->SetLocalPosition(Vec3{0, 0, -1});
       },
       kRed},
      {"later layer", [](auto*, auto* b) { b->SetSortingLayerName("front"); }, kBlue},
      {"hidden", [](auto*, auto* b) { b->gameObject()->SetActive(false); }, kRed},
      {"shown again", [](auto*, auto* b) { b->gameObject()->SetActive(true); }, kBlue},
      {"disabled", [](auto*, auto* b) { b->SetEnabled(false); }, kRed},
  };
  for (const Step& s : steps) {
    s.change(red, blue);
    engine.Step();
    EXPECT_COLOR(At(0, 0), s.top) << s.what;
  }
  engine::Destroy(red->gameObject());
  engine.Step();
  EXPECT_COLOR(At(0, 0), kBlack) << "both gone";
}

// Counts its GUI passes.
class GuiPasses : public engine::GuiBehaviour {
 public:
  void OnGUI() override { ++passes; }
  int passes = 0;
};

// Counts the frames that draw it.
class DrawCounter : public engine::Drawable {
 public:
  engine::Bounds bounds() const override { return engine::Bounds{}; }
  void Draw(const engine::DrawContext&) override { ++draws; }
  int draws = 0;
};

// Frames whose pixels are not wanted still run their GUI pass (not their drawables), and the
// screen keeps the last frame
// that was filled, until a wanted one fills it again.
TEST_F(DrawTest, UnwantedFramesKeepTheLastFilledScreen) {
  auto* box = Box("box", kRed, 0, 0, 2, 2);
  auto* gui = engine::CreateObject("gui")->AddComponent<GuiPasses>();
  auto* counter = engine::CreateObject("counter")->AddComponent<DrawCounter>();
  bool wanted = true;
  screen.renderer().SetPixelsWanted([&wanted] { return wanted; });
  engine.Step();
  EXPECT_COLOR(At(0, 0), kRed) << "filled";
  wanted = false;
  box->SetColor(kBlue);
  engine.Step();
  box->gameObject()->SetActive(false);
  engine.Step();
  EXPECT_COLOR(At(0, 0), kRed) << "two frames not filled";
  EXPECT_EQ(gui->passes, 3);
  EXPECT_EQ(counter->draws, 1) << "drawables are drawn only in filled frames";
  wanted = true;
  box->gameObject()->SetActive(true);
  engine.Step();
  EXPECT_COLOR(At(0, 0), kBlue) << "filled again";
  EXPECT_COLOR(At(3, 0), kBlack) << "cleared around it";
  EXPECT_EQ(counter->draws, 2);
}

// Draws a GUI box over the middle of the screen while asked to.
class GuiBoxOverlay : public engine::GuiBehaviour {
 public:
  void OnGUI() override {
    if (shown) engine::Gui::Box(engine::Rect{519, 270, 100, 100}, "", engine::GuiStyle{});
  }
  bool shown = false;
};

// A headless frame that would draw what the screen shows is not drawn again; the screen must
// still follow every change of the pictures' pixels and of what the GUI pass drew over them.
TEST_F(DrawTest, IdleHeadlessFramesFollowEveryChangeOfWhatTheyShow) {
  auto texture = engine::Texture::Create(2, 2, kRed);
  auto* box = Box("box", kWhite, 0, 0, 2, 2);
  box->SetSprite(engine::Sprite::FromTexture(texture));
  auto* overlay = engine::CreateObject("overlay")->AddComponent<GuiBoxOverlay>();
  engine.Step();
  engine.Step();
  EXPECT_COLOR(At(0, 0), kRed) << "an idle frame";
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) texture->SetPixel(x, y, kGreen);
  engine.Step();
  EXPECT_COLOR(At(0, 0), kGreen) << "the texture's pixels changed in place";
  overlay->shown = true;
  engine.Step();
  EXPECT_FALSE(ColorMatches(At(0, 0), kGreen)) << "the GUI box covers the middle";
  overlay->shown = false;
  engine.Step();
  EXPECT_COLOR(At(0, 0), kGreen) << "the GUI box is gone";
  // Another texture drawn with the same steps, maybe at the freed one's address.
  box->SetSprite(nullptr);
  texture.reset();
  box->SetSprite(engine::Sprite::FromTexture(engine::Texture::Create(2, 2, kBlue)));
  engine.Step();
  EXPECT_COLOR(At(0, 0), kBlue) << "a new texture";
}

// The headless drawer on a small screen: a region of an atlas stretched, clipped and blended.
TEST(SoftwareQuads, StretchedRegionKeepsToItsTexelsItsQuadAndTheClip) {
  constexpr std::uint32_t kBlackPx = 0xFF000000u, kRedPx = 0xFFFF0000u, kGreenPx = 0xFF00FF00u;
  // 4 x 2 atlas: red left half, green right half.
  const std::uint32_t atlas[8] = {kRedPx, kRedPx, kGreenPx, kGreenPx,
                                  kRedPx, kRedPx, kGreenPx, kGreenPx};
  struct Case {
    const char* what;
    int clip_w;  // of 64
    std::uint8_t alpha;
    int covered;           // pixels changed
    std::uint32_t colour;  // each changed pixel
  };
  const Case cases[] = {
      {"whole quad, red only", 64, 255, 400, kRedPx},
      {"cut by the clip", 15, 255, 100, kRedPx},
      {"half transparent over black", 64, 128, 400, 0xFF800000u},
  };
  for (const Case& c : cases) {
    std::vector<std::uint32_t> screen(64 * 64, kBlackPx);
    engine::SoftwareQuads quads;
    quads.SetTarget(screen.data(), 64 * 4, 64, 64);
    quads.SetClip(0, 0, c.clip_w, 64);
    engine::SoftwareQuad q;
    q.origin = engine::Vec2{10, 10};
    q.axis_u = engine::Vec2{20, 0};
    q.axis_v = engine::Vec2{0, 20};
    q.src_w = 2;  // the red region only: filtering must not reach the green texels
    q.src_h = 2;
    q.tint[3] = c.alpha;
    quads.Draw(engine::PixelView{atlas, 4 * 4, 4, 2}, q);
    int covered = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        const std::uint32_t p = screen[static_cast<size_t>(y * 64 + x)];
        if (p == kBlackPx) continue;
        ++covered;
        EXPECT_TRUE(x >= 10 && x < 30 && y >= 10 && y < 30 && x < c.clip_w) << c.what;
        EXPECT_EQ(p, c.colour) << c.what << " at " << x << ", " << y;
        if (p != c.colour) break;
      }
    EXPECT_EQ(covered, c.covered) << c.what;
  }
}

// 1:1 copies read their region's own row, forward or mirrored, cut by the clip; clear texels
// leave the screen, coverage texels are white.
TEST(SoftwareQuads, OneToOneCopiesShowEachTexelOfTheRegionOnce) {
  constexpr std::uint32_t kBlackPx = 0xFF000000u;
  constexpr int kW = 11, kH = 3, kAtlasW = 16;  // the region sits at (3, 1) of a 16 x 5 atlas
  std::vector<std::uint32_t> atlas(kAtlasW * 5);
  std::vector<std::uint8_t> coverage(kAtlasW * 5);
  for (int i = 0; i < kAtlasW * 5; ++i) {
    atlas[i] = i % 5 == 0 ? 0x00FFFFFFu : 0xFF000000u | static_cast<std::uint32_t>(i * 40503);
    coverage[i] = i % 5 == 0 ? 0 : 255;
  }
  struct Case {
    const char* what;
    bool mirrored, as_coverage;
    int clip_x;
  };
  const Case cases[] = {{"forward", false, false, 0},
                        {"mirrored", true, false, 0},
                        {"forward, clipped", false, false, 14},
                        {"mirrored, clipped", true, false, 17},
                        {"coverage", false, true, 0},
                        {"coverage, mirrored", true, true, 0}};
  for (const Case& c : cases) {
    std::vector<std::uint32_t> screen(32 * 8, kBlackPx);
    engine::SoftwareQuads quads;
    quads.SetTarget(screen.data(), 32 * 4, 32, 8);
    quads.SetClip(c.clip_x, 0, 32, 8);
    engine::SoftwareQuad q;
    q.origin = engine::Vec2{c.mirrored ? 10.0f + kW : 10.0f, 2};
    q.axis_u = engine::Vec2{c.mirrored ? -float(kW) : float(kW), 0};
    q.axis_v = engine::Vec2{0, kH};
    q.src_x = 3;
    q.src_y = 1;
    q.src_w = kW;
    q.src_h = kH;
    if (c.as_coverage)
      quads.Draw(engine::PixelView{coverage.data(), kAtlasW, kAtlasW, 5, true}, q);
    else
      quads.Draw(engine::PixelView{atlas.data(), kAtlasW * 4, kAtlasW, 5}, q);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 32; ++x) {
        std::uint32_t expected = kBlackPx;
        if (x >= 10 && x < 10 + kW && y >= 2 && y < 2 + kH && x >= c.clip_x) {
          const int texel = (y - 1) * kAtlasW + 3 + (c.mirrored ? 10 + kW - 1 - x : x - 10);
          if (texel % 5 != 0) expected = c.as_coverage ? 0xFFFFFFFFu : atlas[texel];
        }
        ASSERT_EQ(screen[static_cast<size_t>(y * 32 + x)], expected)
            << c.what << " at " << x << ", " << y;
      }
  }
}

}  // namespace

#include <SDL_image.h>

#include <filesystem>

#include "engine/draw/pictures/Texture.h"
#include "engine/io/Log.h"
#include "tests/engine/draw/DrawFixture.h"

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

TEST_F(DrawTest, SpriteCoversItsRectTintedByItsColour) {
  Box("box", Color{1, 0.5f, 0, 1}, 1, 1, 2, 2);
  engine.Step();
  EXPECT_COLOR(At(1, 1), (Color{1, 0.5f, 0, 1}));
  EXPECT_COLOR(At(0.05f, 0.05f), (Color{1, 0.5f, 0, 1}));
  EXPECT_COLOR(At(-0.05f, 1), kBlack);  // just left of it
  EXPECT_COLOR(At(1, 2.05f), kBlack);   // just above it
}

TEST_F(DrawTest, PivotScaleRotationAndFlipPlaceThePicture) {
  // 2 x 0.25 world units: left half red, right half green; pivot at its left edge.
  auto tex = engine::Texture::Create(8, 1, kRed, "two");
  for (int x = 4; x < 8; ++x) tex->SetPixel(x, 0, kGreen);
  auto sprite = engine::Sprite::Create(tex, engine::Rect{0, 0, 8, 1}, Vec2{0, 0.5f}, 4.0f);
  auto* r = Box("s", kWhite, 0, 0, 0, 0);
  r->SetSprite(sprite);
  engine.Step();
  EXPECT_COLOR(At(0.5f, 0), kRed);
  EXPECT_COLOR(At(1.5f, 0), kGreen);
  EXPECT_COLOR(At(-0.5f, 0), kBlack);

  r->SetFlipX(true);  // mirrored about the pivot: now it extends to the left
  engine.Step();
  EXPECT_COLOR(At(-0.5f, 0), kRed);
  EXPECT_COLOR(At(-1.5f, 0), kGreen);
  EXPECT_COLOR(At(0.5f, 0), kBlack);

  r->SetFlipX(false);
  r->gameObject()->SetLocalEulerZ(90);  // counter-clockwise: now it points up
  engine.Step();
  EXPECT_COLOR(At(0, 0.5f), kRed);
  EXPECT_COLOR(At(0, 1.5f), kGreen);
  EXPECT_COLOR(At(1.5f, 0), kBlack);

  r->gameObject()->SetLocalEulerZ(0);
  r->gameObject()->SetLocalScale(Vec3{2, 1, 1});
  engine.Step();
  EXPECT_COLOR(At(1, 0), kRed);  // texel centres: filtering blends between them
  EXPECT_COLOR(At(3, 0), kGreen);

  const engine::Bounds b = r->bounds();
  EXPECT_FLOAT_EQ(b.min().x, 0);
  EXPECT_FLOAT_EQ(b.max().x, 4);
  EXPECT_FLOAT_EQ(b.extents.y, 0.125f);
}

struct SortCase {
  const char* what;
  const char* layer_a;
  int order_a;
  float z_a;
  const char* layer_b;
  int order_b;
  float z_b;
  bool a_on_top;
};

class DrawSortingTest : public DrawTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(DrawSortingTest, DecidesWhichOfTwoOverlappingSpritesShows) {
  const SortCase& c = GetParam();
  screen.renderer().sortingLayers().Add("Overlay");
  // A is made first, so creation order favours B when everything else ties.
  auto* a = Box("a", kRed, 0, 0, 2, 2, c.z_a);
  a->SetSortingLayerName(c.layer_a);
  a->SetSortingOrder(c.order_a);
  auto* b = Box("b", kBlue, 0, 0, 2, 2, c.z_b);
  b->SetSortingLayerName(c.layer_b);
  b->SetSortingOrder(c.order_b);
  engine.Step();
  EXPECT_COLOR(At(0, 0), c.a_on_top ? kRed : kBlue) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawSortingTest,
    ::testing::Values(
        SortCase{"higher order wins", "Default", 5, 0, "Default", 1, 0, true},
        SortCase{"layer beats order", "front", 0, 0, "Default", 100, 0, true},
        SortCase{"background under Default", "background", 50, 0, "Default", 0, 0, false},
        SortCase{"middle over Default", "middle", 0, 0, "Default", 0, 0, true},
        SortCase{"added layer over front", "Overlay", -5, 0, "front", 99, 0, true},
        SortCase{"nearer z on top", "Default", 0, -1, "Default", 0, 0, true},
        SortCase{"order beats z", "Default", 0, 5, "Default", 1, -5, false},
        SortCase{"tie: later made on top", "Default", 0, 0, "Default", 0, 0, false},
        SortCase{"unknown layer draws as Default", "NoSuchLayer", 1, 0, "Default", 0, 0, true}));

TEST_F(DrawTest, ASlicedFrameKeepsItsCornersAndStretchesItsEdgesAndMiddle) {
  // 3 x 3 texels: red corners, green edges, a blue middle; 1 texel = 0.25 world units.
  auto tex = engine::Texture::Create(3, 3, kGreen, "frame");
  for (int x : {0, 2})
    for (int y : {0, 2}) tex->SetPixel(x, y, kRed);
  tex->SetPixel(1, 1, kBlue);
  auto* r = Box("frame", kWhite, 0, 0, 4, 2);
  r->SetSprite(engine::Sprite::Create(tex, engine::Rect{0, 0, 3, 3}, Vec2{0.5f, 0.5f}, 4.0f));
  r->SetBorder({1, 1, 1, 1});
  engine.Step();
  // The corners stay 0.25 units square at the frame's corners.
  EXPECT_COLOR(At(-1.9f, 0.9f), kRed);
  EXPECT_COLOR(At(1.9f, -0.9f), kRed);
  // The edges run between them; the middle fills the rest.
  EXPECT_COLOR(At(0, 0.9f), kGreen);
  EXPECT_COLOR(At(-1.9f, 0), kGreen);
  EXPECT_COLOR(At(-1.5f, 0.5f), kBlue);
  EXPECT_COLOR(At(1.5f, -0.5f), kBlue);
  EXPECT_COLOR(At(2.1f, 0), kBlack);

  // Narrower than its borders: the borders shrink in proportion and meet in the middle.
  r->SetSize(Vec2{0.3f, 2});
  engine.Step();
  EXPECT_COLOR(At(-0.1f, 0.95f), kRed);
  EXPECT_COLOR(At(0.1f, 0.95f), kRed);
  EXPECT_COLOR(At(0.1f, 0), kGreen);
}

TEST_F(DrawTest, DisabledAndInactiveRenderersAreNotDrawn) {
  auto* off = Box("off", kRed, -2, 0, 1, 1);
  off->SetEnabled(false);
  auto* hidden = Box("hidden", kGreen, 2, 0, 1, 1);
  hidden->gameObject()->SetActive(false);
  engine.Step();
  EXPECT_COLOR(At(-2, 0), kBlack);
  EXPECT_COLOR(At(2, 0), kBlack);
}

TEST_F(DrawTest, CamerasDrawByDepthInsideTheirViewportThroughTheirCullingMask) {
  Box("everywhere", kRed, 0, 0, 20, 20);
  auto* overlay = Box("overlay", kBlue, 0, 0, 20, 20);
  overlay->gameObject()->SetLayer(8);
  camera->SetCullingMask(~(1u << 8));

  // A second camera over the right half that sees only layer 8 and keeps what is below.
  engine::SceneObject* second = engine::CreateObject("Right Camera");
  second->SetLocalPosition(Vec3{0, 0, -10});
  auto* right = second->AddComponent<engine::Camera>();
  right->SetRect(engine::Rect{0.5f, 0, 0.5f, 1});
  right->SetDepth(1);
  right->SetCullingMask(1u << 8);
  right->SetClearFlags(engine::CameraClearFlags::Depth);
  engine.Step();
  EXPECT_COLOR(screen.Pixel(100, 320), kRed);    // left half: the main camera only
  EXPECT_COLOR(screen.Pixel(1000, 320), kBlue);  // right half: drawn after, over it

  // With a lower depth the right camera draws first and the main camera covers it.
  right->SetDepth(-1);
  engine.Step();
  EXPECT_COLOR(screen.Pixel(1000, 320), kRed);

  // A camera clears and draws only inside its own viewport.
  camera->SetRect(engine::Rect{0, 0, 0.25f, 1});
  right->SetDepth(1);
  engine.Step();
  EXPECT_COLOR(screen.Pixel(100, 320), kRed);
  EXPECT_COLOR(screen.Pixel(400, 320), kBlack);  // neither camera covers it
  EXPECT_COLOR(screen.Pixel(1000, 320), kBlue);
}

class DrawTallScreenTest : public DrawTest {
 protected:
  DrawTallScreenTest() : DrawTest(1138, 840) {}
};

TEST_F(DrawTallScreenTest, LayoutIsLetterboxedWithBlackBars) {
  camera->SetBackgroundColor(kWhite);
  engine.Step();
  // 1138 x 640 fits the width exactly: 100 px bars above and below.
  EXPECT_COLOR(screen.Pixel(569, 50), kBlack);
  EXPECT_COLOR(screen.Pixel(569, 790), kBlack);
  EXPECT_COLOR(screen.Pixel(569, 101), kWhite);
  EXPECT_COLOR(screen.Pixel(569, 738), kWhite);
}

class DrawWideScreenTest : public DrawTest {
 protected:
  DrawWideScreenTest() : DrawTest(1600, 640) {}
};

TEST_F(DrawWideScreenTest, LayoutIsPillarboxedOnAWideScreen) {
  camera->SetBackgroundColor(kWhite);
  Box("right edge", kRed, 5.6f, 0, 0.2f, 1);  // reaches past the layout's right edge
  engine.Step();
  // (1600 - 1138) / 2 = 231 px bars at the sides; drawing is clipped to the layout.
  EXPECT_COLOR(screen.Pixel(100, 320), kBlack);
  EXPECT_COLOR(screen.Pixel(1500, 320), kBlack);
  EXPECT_COLOR(screen.Pixel(800, 320), kWhite);
  EXPECT_COLOR(screen.Pixel(231 + 1138 - 3, 320), kRed);
  EXPECT_COLOR(screen.Pixel(231 + 1138 + 3, 320), kBlack);
}

TEST_F(DrawTest, SheetFramesAreFoundByNameAndIndex) {
  auto tex = engine::Texture::Create(4, 2, kRed, "sheet.png");
  for (int y = 0; y < 2; ++y)
    for (int x = 2; x < 4; ++x) tex->SetPixel(x, y, kGreen);
  auto sheet = engine::SpriteSheet::FromJson(tex, R"({"pixelsPerUnit": 1, "frames": [
      {"name": "left", "x": 0, "y": 0, "w": 2, "h": 2},
      {"name": "right", "x": 2, "y": 0, "w": 2, "h": 2, "pivotX": 0, "pivotY": 0}]})",
                                             "sheet.json");
  ASSERT_TRUE(sheet);
  ASSERT_EQ(sheet->count(), 2);
  EXPECT_EQ(sheet->Get(1), sheet->Get("right"));
  EXPECT_FLOAT_EQ(sheet->Get("right")->pivot().x, 0);
  EXPECT_EQ(sheet->Find("missing"), nullptr);
  EXPECT_EQ(sheet->Get(2), nullptr);

  auto* r = Box("framed", kWhite, 0, 0, 0, 0);
  r->SetSprite(sheet->Get("right"));
  engine.Step();
  EXPECT_COLOR(At(1, 1), kGreen);
  EXPECT_COLOR(At(-1, -1), kBlack);  // pivot at the frame's corner
}

TEST(DrawSheetErrors, BadDescriptionsAreRejectedWithALogLine) {
  int errors = 0;
  const int hook = engine::AddLogHook([&](engine::LogLevel level, std::string_view) {
    if (level == engine::LogLevel::Error) ++errors;
  });
  auto tex = engine::Texture::Create(4, 4, kRed);
  const char* bad[] = {
      "not json",
      R"({"frames": 3})",
      R"({"frames": [{"x": 0, "y": 0, "w": 2, "h": 2}]})",                  // no name
      R"({"frames": [{"name": "big", "x": 2, "y": 2, "w": 4, "h": 4}]})",   // outside
      R"({"frames": [{"name": "flat", "x": 0, "y": 0, "w": 0, "h": 2}]})",  // empty
  };
  for (const char* json : bad) {
    errors = 0;
    EXPECT_EQ(engine::SpriteSheet::FromJson(tex, json, "bad.json"), nullptr) << json;
    EXPECT_GE(errors, 1) << json;
  }
  engine::RemoveLogHook(hook);
}

TEST_F(DrawTest, ScreenshotIsWrittenAsAPng) {
  Box("box", kGreen, 0, 0, 2, 2);
  engine.Step();
  const std::string path = screen.Save("pitch_draw_screenshot_test");
  ASSERT_FALSE(path.empty());
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 1138);
  EXPECT_EQ(png->h, 640);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  const auto* row = static_cast<const Uint8*>(rgba->pixels) + 320 * rgba->pitch;
  Uint8 r, g, b, a;
  SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[569], rgba->format, &r, &g, &b, &a);
  EXPECT_EQ(g, 255);
  EXPECT_EQ(r, 0);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(png);
  std::filesystem::remove(path);
}

}  // namespace

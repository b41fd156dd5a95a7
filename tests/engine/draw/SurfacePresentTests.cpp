// The rectangles a window without a device is sent: every changed pixel is inside one, pixels
// that did not change are sent only within a changed tile's band, and the screen's ragged
// right and bottom edges (sizes that are no multiple of a tile) are covered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/draw/device/SurfacePresent.h"

namespace {

using engine::ChangedRects;
using engine::DeviceRect;
using engine::kPresentTile;

constexpr int kW = 1138, kH = 640, kPitch = 1140;  // the layout; rows padded

bool Inside(const std::vector<DeviceRect>& rects, int x, int y) {
  for (const DeviceRect& r : rects)
    if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return true;
  return false;
}

TEST(SurfacePresentTest, ChangedPixelsLieInTheRectanglesSent) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> changed;
    size_t rects;  // how many rectangles are sent
  };
  const Case cases[] = {
      {"nothing", {}, 0},
      {"the top-left pixel", {{0, 0}}, 1},
      {"the last column, in the narrow last tile", {{kW - 1, 5}}, 1},
      {"the bottom-right pixel", {{kW - 1, kH - 1}}, 1},
      {"two tiles side by side join", {{kPresentTile - 1, 40}, {kPresentTile, 41}}, 1},
      {"two tiles apart in one band stay apart", {{3, 3}, {200, 3}}, 2},
      {"one pixel in each of two bands", {{10, 0}, {10, kPresentTile}}, 2},
  };
  for (const Case& c : cases) {
    std::vector<std::uint32_t> shown(size_t(kPitch) * kH, 0xFF102030u), frame = shown;
    for (auto [x, y] : c.changed) frame[size_t(y) * kPitch + x] ^= 0x00010000u;
    // The padding past the row's end is no pixel: a change there sends nothing.
    frame[kW] = 0;
    const std::vector<DeviceRect> rects = ChangedRects(shown.data(), frame.data(), kW, kH, kPitch);
    EXPECT_EQ(rects.size(), c.rects) << c.what;
    for (auto [x, y] : c.changed) EXPECT_TRUE(Inside(rects, x, y)) << c.what;
    for (const DeviceRect& r : rects) {
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= kW && r.y + r.h <= kH) << c.what;
      EXPECT_LE(r.h, kPresentTile) << c.what;
    }
  }
}

TEST(SurfacePresentTest, RandomChangesAreAllSentAndUnchangedTilesAreNot) {
  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    std::vector<std::uint32_t> shown(size_t(kPitch) * kH), frame;
    for (auto& p : shown) p = random();
    frame = shown;
    const int count = static_cast<int>(random() % 40);
    for (int k = 0; k < count; ++k) frame[size_t(random() % kH) * kPitch + random() % kW] += 1;
    const std::vector<DeviceRect> rects = ChangedRects(shown.data(), frame.data(), kW, kH, kPitch);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        if (shown[size_t(y) * kPitch + x] != frame[size_t(y) * kPitch + x]) {
          ASSERT_TRUE(Inside(rects, x, y)) << x << "," << y;
        }
      }
    // A rectangle sent holds a changed pixel in its first and its last tile.
    for (const DeviceRect& r : rects)
      for (int edge : {r.x, r.x + r.w - 1}) {
        const int tile = edge / kPresentTile * kPresentTile;
        bool any = false;
        for (int y = r.y; y < r.y + r.h; ++y)
          for (int x = tile; x < std::min(tile + kPresentTile, kW); ++x)
            any = any || shown[size_t(y) * kPitch + x] != frame[size_t(y) * kPitch + x];
        EXPECT_TRUE(any) << r.x << "," << r.y << " " << r.w << "x" << r.h;
      }
  }
}

// The window's own surface, compared with the frame where it takes the frame's words, pads its
// rows its own way: each row is compared with the frame's row of the same number, its padding
// with nothing.
TEST(SurfacePresentTest, AShownSurfaceOfAnotherPitchIsComparedRowByRow) {
  constexpr int kShownPitch = 1152;
  std::vector<std::uint32_t> frame(size_t(kPitch) * kH), shown(size_t(kShownPitch) * kH, 0);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      frame[size_t(y) * kPitch + x] = shown[size_t(y) * kShownPitch + x] = 0xFF000000u | y;
  EXPECT_TRUE(ChangedRects(shown.data(), frame.data(), kW, kH, kPitch, kShownPitch).empty());
  frame[size_t(300) * kPitch + 700] = 0xFFFFFFFFu;
  const std::vector<DeviceRect> rects =
      ChangedRects(shown.data(), frame.data(), kW, kH, kPitch, kShownPitch);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_TRUE(Inside(rects, 700, 300));
  EXPECT_EQ(rects[0].y, 300 / kPresentTile * kPresentTile);
}

}  // namespace

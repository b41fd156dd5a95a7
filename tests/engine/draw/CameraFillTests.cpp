// Which background fills a frame paints: a fill that a later camera paints over is left out,
// and what shows stays the same.
#include <gtest/gtest.h>

#include "tests/engine/draw/DrawFixture.h"

namespace {

struct FillCase {
  const char* what;
  engine::Rect sky_screen_rect;  // part of the whole screen
  engine::CameraClearFlags sky_clear;
  engine::Rect main_rect;  // part of the letterbox
  int fills;
  engine::Color left;   // at (100, 320)
  engine::Color right;  // at (1000, 320)
};

class CameraFillTest : public DrawTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(CameraFillTest, LeavesOutFillsALaterCameraPaintsOver) {
  const FillCase& c = GetParam();
  // A camera below the main one that draws nothing and only paints its background.
  engine::SceneObject* sky_object = engine::CreateObject("Sky Camera");
  auto* sky = sky_object->AddComponent<engine::Camera>();
  sky->SetDepth(-100);
  sky->SetCullingMask(0);
  sky->SetScreenRect(c.sky_screen_rect);
  sky->SetClearFlags(c.sky_clear);
  sky->SetBackgroundColor(kRed);
  camera->SetBackgroundColor(kGreen);
  camera->SetRect(c.main_rect);
  engine.Step();
  EXPECT_EQ(screen.renderer().fillsLastFrame(), c.fills) << c.what;
  EXPECT_COLOR(screen.Pixel(100, 320), c.left) << c.what;
  EXPECT_COLOR(screen.Pixel(1000, 320), c.right) << c.what;
}

const engine::Rect kWhole{0, 0, 1, 1};
const engine::Rect kLeftHalf{0, 0, 0.5f, 1};
constexpr auto kSolid = engine::CameraClearFlags::SolidColor;
constexpr auto kDepth = engine::CameraClearFlags::Depth;

INSTANTIATE_TEST_SUITE_P(
    Cases, CameraFillTest,
    ::testing::Values(FillCase{"main covers the sky: one fill", kWhole, kSolid, kWhole, 1, kGreen,
                               kGreen},
                      FillCase{"main covers half: the sky fill shows beside it", kWhole, kSolid,
                               kLeftHalf, 2, kGreen, kRed},
                      FillCase{"a sky that keeps the screen: black bars, then main", kWhole, kDepth,
                               kLeftHalf, 2, kGreen, kBlack},
                      FillCase{"a sky over half under a whole main: main only", kLeftHalf, kSolid,
                               kWhole, 1, kGreen, kGreen}));

TEST_F(DrawTest, ACameraPaintedOverByALaterFillShowsNothingOfItsOwn) {
  Box("under", kRed, 0, 0, 20, 20);
  camera->SetBackgroundColor(kBlue);
  engine::SceneObject* top_object = engine::CreateObject("Top Camera");
  auto* top = top_object->AddComponent<engine::Camera>();
  top->SetDepth(10);
  top->SetCullingMask(0);
  top->SetBackgroundColor(kGreen);
  engine.Step();
  EXPECT_EQ(screen.renderer().fillsLastFrame(), 1);
  EXPECT_COLOR(screen.Pixel(569, 320), kGreen);
  top->SetClearFlags(kDepth);  // now the main camera's fill and box show again
  engine.Step();
  EXPECT_EQ(screen.renderer().fillsLastFrame(), 1);
  EXPECT_COLOR(screen.Pixel(569, 320), kRed);
}

class CameraFillTallScreenTest : public DrawTest {
 protected:
  CameraFillTallScreenTest() : DrawTest(1138, 840) {}
};

TEST_F(CameraFillTallScreenTest, TheSkyPaintsTheBarsTheLetterboxedMainCannotCover) {
  engine::SceneObject* sky_object = engine::CreateObject("Sky Camera");
  auto* sky = sky_object->AddComponent<engine::Camera>();
  sky->SetDepth(-100);
  sky->SetCullingMask(0);
  sky->SetScreenRect(kWhole);
  sky->SetBackgroundColor(kRed);
  camera->SetBackgroundColor(kGreen);
  engine.Step();
  EXPECT_EQ(screen.renderer().fillsLastFrame(), 2);  // sky over the screen, then main
  EXPECT_COLOR(screen.Pixel(569, 50), kRed);
  EXPECT_COLOR(screen.Pixel(569, 420), kGreen);
}

}  // namespace

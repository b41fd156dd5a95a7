/*
 * Checks the screen helpers of Common against a scene built by the harness. Each test gets its own
 * fixture, so cameras, screen size and objects are set up afresh, starting from a scene with no
 * camera. The tests then change the screen size or move an object and ask Common again, which must
 * answer from the present state.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "tests/support/Harness.h"

namespace {

class Marker : public engine::Component {};

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.MakeScene("screen", [] {});
  }
  testsupport::Harness h;
};

TEST_F(ScreenTest, PaddingByScreenRatio) {
  // The cases pin the limit between 1136 and 1138 at height 640: 1136 / 640 = 1.775 gets bars,
  // 1138 / 640 = 1.778 does not.
  const std::tuple<int, int, bool> cases[] = {
      {1136, 640, true}, {1138, 640, false}, {1600, 640, false}, {960, 640, true}};
  for (const auto& [w, hgt, bars] : cases) {
    h.SetScreenSize(w, hgt);
    EXPECT_EQ(Common::IsVerticalPadding(), bars) << w << "x" << hgt;
    EXPECT_EQ(Common::IsScreenPadding(), bars);
    EXPECT_FALSE(Common::IsHorizontalPadding());
  }
}

TEST_F(ScreenTest, CamerasByLetterboxMarkAndLayer) {
  engine::Camera* main = h.MakeCamera("Main", 0);
  engine::Camera* bars = h.MakeCamera("Bars", 5);
  bars->gameObject()->SetTag("Untagged");
  EXPECT_EQ(Common::GetFindCameraPaddingSpaceCamera(), nullptr);
  Marker* marker = bars->gameObject()->AddComponent<Marker>();
  Common::AddPaddingSpaceMarker(marker);
  EXPECT_EQ(Common::GetFindCameraPaddingSpaceCamera(), bars);
  bars->SetEnabled(false);
  EXPECT_EQ(Common::GetFindCameraPaddingSpaceCamera(), nullptr);
  // Enabled again before the marker goes, so that the null below can come only from the removal.
  bars->SetEnabled(true);
  Common::RemovePaddingSpaceMarker(marker);
  EXPECT_EQ(Common::GetFindCameraPaddingSpaceCamera(), nullptr);

  // A culling mask holds one bit per layer, so each camera draws a single layer here and layer 4
  // has none.
  main->SetCullingMask(1u << 3);
  bars->SetCullingMask(1u << 8);
  EXPECT_EQ(Common::GetFindCamera_fromViewLayer(8), bars);
  EXPECT_EQ(Common::GetFindCamera_fromViewLayer(3 + 32), main);  // modulo 32
  EXPECT_EQ(Common::GetFindCamera_fromViewLayer(4), nullptr);
}

TEST_F(ScreenTest, VisibleAreaInLayoutUnits) {
  EXPECT_EQ(Common::GetCalcCameraScreenSize(), engine::Vec2()) << "no camera at all";
  h.MakeCamera();
  h.SetScreenSize(1138, 640);
  const engine::Vec2 plain = Common::GetCalcCameraScreenSize();
  EXPECT_FLOAT_EQ(plain.x, 1138.0f);
  EXPECT_FLOAT_EQ(plain.y, 640.0f);
  // A narrower screen shows more height than the layout: the bars above and below.
  h.SetScreenSize(1136, 640);
  const engine::Vec2 padded = Common::GetCalcCameraScreenSize();
  EXPECT_NEAR(padded.x, 1138.0f, 0.1f);
  EXPECT_NEAR(padded.y, 640.0f * 1138.0f / 1136.0f, 0.1f);
}

TEST_F(ScreenTest, OffScreenTests) {
  EXPECT_EQ(Common::GetMousePosition(nullptr), engine::Vec3()) << "no main camera";
  engine::Camera* camera = h.MakeCamera();
  engine::SceneObject* obj = engine::CreateObject("Thing");
  // At 1138x640 the view reaches 5.69 and 3.2 units from the centre, and a point on the edge is
  // out. The margins fit a share of the screen: -3.3 lies 0.1 / 6.4 = 0.016 below it, within 0.1,
  // while -3.9 lies 0.109 below.
  const std::tuple<float, float, float, bool> cases[] = {
      // x, y (world), margin, out
      {0, 0, 0, false},   {5.69f, 0, 0, true},     {5.69f, 0, 0.1f, false}, {-5.69f, 0, 0, true},
      {0, 3.2f, 0, true}, {0, -3.3f, 0.1f, false}, {0, -3.9f, 0.1f, true},
  };
  for (const auto& [x, y, margin, out] : cases) {
    obj->SetLocalPosition({x, y, 0});
    EXPECT_EQ(Common::IsOutOfScreen(obj, camera, margin), out) << x << "," << y << " m" << margin;
  }
  obj->SetLocalPosition({0, -3.3f, 0});
  EXPECT_FALSE(Common::IsOutOfScreen(obj, camera, 0.1f, 0.0f, 0.0f, 0.0f));
  EXPECT_TRUE(Common::IsOutOfScreen(obj, camera, 0.0f, 0.1f, 0.0f, 0.0f)) << "down widens the top";

  auto* sprite = obj->AddComponent<engine::SpriteRenderer>();
  // Without a picture the box is the object's position; on the edge still overlaps.
  obj->SetLocalPosition({5.6f, 3.2f, 0});
  // The height of 3.2 was out for the object overload above; the sprite overload counts it as in.
  EXPECT_FALSE(Common::IsOutOfScreen(*sprite, *camera));
  obj->SetLocalPosition({5.8f, 0, 0});
  EXPECT_TRUE(Common::IsOutOfScreen(*sprite, *camera));
  obj->SetLocalPosition({0, -3.3f, 0});
  EXPECT_TRUE(Common::IsOutOfScreen(*sprite, *camera));
  obj->SetLocalPosition({0, 0, 0});
  EXPECT_FALSE(Common::IsOutOfScreen(*sprite, *camera));
}

}  // namespace

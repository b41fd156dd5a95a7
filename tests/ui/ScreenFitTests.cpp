/*
 * Checks how a fixed design size, mostly 1138 x 640, is fitted into screens of other shapes and
 * what becomes of the space left over. Most tests set the screen size, fit the main camera through
 * CameraUtility, add the component under test, step the engine and read the result. The order
 * matters: a fit uses the screen size of the moment it runs, and a later size change does not redo
 * it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/draw/components/Camera.h"
#include "engine/draw/components/Canvas.h"
#include "engine/draw/components/RectTransform.h"
#include "engine/draw/components/UIImage.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/ui/UITestSupport.h"
#include "ui/fit/BoxCollider2DFitStretch.h"
#include "ui/fit/CameraFitStretch.h"
#include "ui/fit/CameraUtility.h"
#include "ui/fit/PaddingObject.h"
#include "ui/fit/RectTransformFitStretch.h"
#include "ui/text/FontManager.h"

namespace {

using uitest::UITest;

class ScreenFitTest : public UITest {
 protected:
  // A main camera carrying the camera utility with itself as its fixed camera.
  engine::Camera* FittedMainCamera() {
    engine::Camera* main = h.MakeCamera();
    auto* utility = main->gameObject()->AddComponent<CameraUtility>();
    utility->fixedCamera.emplace_back(main);
    // Fits at once instead of waiting for a step, so callers can read the viewport and the scale
    // right after this call. The camera has to be in fixedCamera by now, since a utility without
    // fixed cameras fits nothing.
    utility->Calc();
    return main;
  }
};

// The scale is the smaller of screen width / design width and screen height / design height, and
// the rect is the scaled design, centred, as fractions of the screen. For 1024 x 768 the ratios
// are 0.8998 and 1.2, so the height is 640 * 0.8998 = 575.9 px, which is 0.7499 of 768, and y is
// (1 - 0.7499) / 2 = 0.1251.
TEST_F(ScreenFitTest, CalcAspectFitsTheDesignIntoTheScreen) {
  struct Case {
    int w, h;
    float design_w, design_h;
    engine::Rect fitted;
    float scale;
  };
  const Case cases[] = {
      {2000, 1000, 1138, 640, {0.0555f, 0, 0.8891f, 1}, 1.5625f},  // bars left and right
      {1024, 768, 1138, 640, {0, 0.1251f, 1, 0.7499f}, 0.8998f},   // bars above and below
      {1138, 640, 1138, 640, {0, 0, 1, 1}, 1.0f},                  // the design itself
      {2276, 1280, 1138, 640, {0, 0, 1, 1}, 2.0f},
      {720, 1280, 640, 1138, {0.0001f, 0, 0.9998f, 1}, 1280.0f / 1138},  // upright
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    h.SetScreenSize(c.w, c.h);
    float scale = -1;
    const engine::Rect r = CameraUtility::calc_aspect({0, 0, 1, 1}, c.design_w, c.design_h, scale);
    EXPECT_NEAR(r.x, c.fitted.x, 1e-4);
    EXPECT_NEAR(r.y, c.fitted.y, 1e-4);
    EXPECT_NEAR(r.w, c.fitted.w, 1e-4);
    EXPECT_NEAR(r.h, c.fitted.h, 1e-4);
    EXPECT_NEAR(scale, c.scale, 1e-4);
  }
}

TEST_F(ScreenFitTest, FontSizesFollowTheResolutionScale) {
  h.SetScreenSize(2000, 1000);
  // A utility without fixed cameras (the touch camera's) fits nothing and sets no scale.
  engine::CreateObject("TouchCamera")->AddComponent<CameraUtility>();
  EXPECT_FLOAT_EQ(CameraUtility::resolutionScale, -1.0f);
  EXPECT_EQ(FontManager::getFontSize(20), -20);  // before any fit
  FittedMainCamera();
  EXPECT_FLOAT_EQ(CameraUtility::resolutionScale, 1.5625f);
  EXPECT_EQ(FontManager::getFontSize(20), 31);
  h.SetScreenSize(1024, 768);
  // A fit at 1024 x 768 would set 0.8998, but neither the new screen size nor this utility without
  // cameras runs one.
  engine::CreateObject("Other")->AddComponent<CameraUtility>();
  EXPECT_FLOAT_EQ(CameraUtility::resolutionScale, 1.5625f) << "kept until a camera is fitted";
}

TEST_F(ScreenFitTest, TheUtilityFitsItsCamerasAndKeepsTouchOnlyOnTheTouchCamera) {
  h.SetScreenSize(1024, 768);
  engine::Camera* main = FittedMainCamera();
  EXPECT_TRUE(main->screenSpaceViewport());
  const engine::Rect view = main->screenRect();
  EXPECT_NEAR(view.y, 0.1251f, 1e-4);
  EXPECT_NEAR(view.h, 0.7499f, 1e-4);
  // The same pixels as the engine's own letterbox.
  const engine::Rect lb = engine::Camera::LetterboxRect();
  EXPECT_NEAR(main->pixelRect().y, lb.y, 0.5);
  EXPECT_NEAR(main->pixelRect().h, lb.h, 0.5);

  const int touch = engine::Layers::NameToLayer("Touch");
  EXPECT_FALSE(main->SeesLayer(touch));
  engine::SceneObject* touch_obj = engine::CreateObject("TouchCamera");
  auto* touch_cam = touch_obj->AddComponent<engine::Camera>();
  touch_obj->AddComponent<CameraUtility>();
  EXPECT_TRUE(touch_cam->SeesLayer(touch));
}

TEST_F(ScreenFitTest, AStretchedCameraCoversTheBars) {
  struct Case {
    int w, h;
    // Expected half height of the view in world units: 640 px at 100 px per unit gives 3.2. At
    // 1024 x 768 that view fills only 0.7499 of the screen, so a full-screen camera needs 3.2 /
    // 0.7499 = 4.267 to draw at the main camera's scale.
    float ortho;
  };
  // Narrower screens: 640 design pixels span the main camera's viewport, the rest shows bars.
  for (const Case& c :
       {Case{1024, 768, 3.2f / 0.7499f}, Case{1138, 640, 3.2f}, Case{2000, 1000, 3.2f}}) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    h.SetScreenSize(c.w, c.h);
    engine::Camera* main = FittedMainCamera();
    engine::SceneObject* bg = engine::CreateObject("BgCamera");
    auto* cam = bg->AddComponent<engine::Camera>();
    auto* fit = bg->AddComponent<CameraFitStretch>();
    h.Step();
    EXPECT_TRUE(fit->IsSetup());
    EXPECT_NEAR(cam->orthographicSize(), c.ortho, 1e-3);
    // Compares c.w / c.h with 1138 / 640 in whole numbers: 1024 * 640 = 655360 is below 768 * 1138
    // = 873984, so that screen is narrower. The design size gives equal products and takes the
    // else branch.
    if (c.w * 640 < c.h * 1138) {
      EXPECT_EQ(cam->screenRect(), (engine::Rect{0, 0, 1, 1}));
    } else {
      EXPECT_EQ(cam->screenRect(), main->screenRect());
    }
    engine::DestroyImmediate(bg);
    engine::DestroyImmediate(main->gameObject());
  }
}

// At 1024 x 768 the full screen measures 1138 x 853.4 design pixels. The collider beside a
// RectTransform takes that transform's size; the one without takes the screen size times 0.01,
// here 11.38 x 8.53.
TEST_F(ScreenFitTest, ColliderFittersTakeThePanelOrTheScreenSize) {
  h.SetScreenSize(1024, 768);
  FittedMainCamera();
  engine::SceneObject* panel = engine::CreateObject("Panel");
  auto* rt = panel->AddComponent<engine::RectTransform>();
  rt->SetSizeDelta({300, 200});
  auto* panel_box = panel->AddComponent<engine::BoxCollider2D>();
  panel->AddComponent<BoxCollider2DFitStretch>();

  engine::SceneObject* mask = engine::CreateObject("Mask");
  auto* mask_box = mask->AddComponent<engine::BoxCollider2D>();
  mask->AddComponent<BoxCollider2DFitStretch>();

  // Sized through its scale, in design pixels, so here the scale is what gets stretched: y goes
  // from 640 to 853.4.
  engine::SceneObject* wide = engine::CreateObject("Wide");
  wide->SetLocalScale({1138, 640, 1});
  wide->AddComponent<engine::BoxCollider2D>();
  wide->AddComponent<BoxCollider2DFitStretch>();

  engine::SceneObject* simple = engine::CreateObject("Simple");
  auto* simple_box = simple->AddComponent<engine::BoxCollider2D>();
  simple_box->SetSize({1, 1});
  auto* simple_fit = simple->AddComponent<BoxCollider2DFitStretch_Simple>();
  simple_fit->_size_scale = 0.01f;
  simple_fit->_enable_y = false;
  h.Step();

  const engine::Vec2 screen = CommonScreen::GetCalcCameraScreenSize();
  EXPECT_NEAR(screen.x, 1138, 1);
  EXPECT_NEAR(screen.y, 640 / 0.7499f, 1);
  EXPECT_EQ(panel_box->size(), (engine::Vec2{300, 200}));
  EXPECT_NEAR(mask_box->size().x, screen.x * 0.01f, 1e-3);
  EXPECT_NEAR(mask_box->size().y, screen.y * 0.01f, 1e-3);
  EXPECT_NEAR(wide->localScale().y, screen.y, 1e-2);
  EXPECT_NEAR(simple_box->size().x, screen.x * 0.01f, 1e-3);
  EXPECT_FLOAT_EQ(simple_box->size().y, 1.0f);
}

// The passes run at 1138 x 640, the design shape, and at 1024 x 768, which is narrower. The panel
// keeps its 10 x 10 in the first; in the second its width becomes the visible world width times
// _size_scale, and the height stays 10 because y is switched off.
TEST_F(ScreenFitTest, PanelFittersStretchOnlyOnNarrowerScreens) {
  for (const int height : {640, 768}) {
    SCOPED_TRACE(height);
    h.SetScreenSize(1024 * 640 / 576 * height / 768 * 0 + (height == 640 ? 1138 : 1024), height);
    engine::Camera* main = FittedMainCamera();
    engine::SceneObject* panel = engine::CreateObject("Panel");
    auto* rt = panel->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({10, 10});
    auto* fit = panel->AddComponent<RectTransformFitStretch>();
    fit->_size_scale = 100;
    fit->_enable_y = false;
    h.Step();
    if (height == 640) {
      EXPECT_EQ(rt->size(), (engine::Vec2{10, 10}));
    } else {
      const engine::Vec2 world = RectTransformFitStretch::VisibleWorldSize(main);
      EXPECT_NEAR(rt->size().x, world.x * 100, 1e-2);
      EXPECT_FLOAT_EQ(rt->size().y, 10.0f);
    }
    engine::DestroyImmediate(panel);
    engine::DestroyImmediate(main->gameObject());
  }
}

class LetterboxTest : public UITest {};

TEST_F(LetterboxTest, TheFillerCoversTheBarsAtSeveralWindowSizes) {
  struct Case {
    int w, h;
    // True when the design leaves room above and below. 2000 x 1000 has room at the sides instead,
    // and there the filler canvas stays hidden.
    bool bars;
  };
  for (const Case& c : {Case{1024, 768, true}, Case{800, 600, true}, Case{1280, 1024, true},
                        Case{1138, 640, false}, Case{2000, 1000, false}}) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    h.SetScreenSize(c.w, c.h);
    engine::Camera* main = h.MakeCamera();
    auto* utility = main->gameObject()->AddComponent<CameraUtility>();
    utility->fixedCamera.emplace_back(main);
    utility->Calc();
    engine::SceneObject* filler = engine::Instantiate(PaddingObject::kTemplate);
    ASSERT_NE(filler, nullptr);
    h.Step();
    auto* padding = filler->GetComponent<PaddingObject>();
    ASSERT_TRUE(padding->IsCalcOK());
    auto* cam = filler->GetComponent<engine::Camera>();
    engine::SceneObject* canvas = filler->Find("PaddingCanvas");
    if (!c.bars) {
      EXPECT_FALSE(canvas->activeSelf());
      EXPECT_EQ(cam->screenRect(), main->screenRect());
    } else {
      EXPECT_TRUE(canvas->activeSelf());
      // Each bar reaches from the design frame's edge to the screen's edge.
      const engine::Rect frame = main->pixelRect();
      // Bar 0 is the upper one and bar 1 the lower, with screen y growing upwards. At 1024 x 768
      // the frame spans y 96 to 672, so bar 0 runs from 672 to 768 and bar 1 from 0 to 96.
      for (int i = 0; i < 2; ++i) {
        engine::UIImage* bar = padding->Bar(i);
        ASSERT_NE(bar, nullptr);
        const auto corners = bar->rectTransform()->GetWorldCorners();
        const engine::Vec3 lo = cam->WorldToScreen(corners[0]);
        const engine::Vec3 hi = cam->WorldToScreen(corners[2]);
        const float near_edge = i == 0 ? lo.y : hi.y;
        const float far_edge = i == 0 ? hi.y : lo.y;
        EXPECT_NEAR(near_edge, i == 0 ? frame.yMax() : frame.yMin(), 2.0f);
        EXPECT_NEAR(far_edge, i == 0 ? c.h : 0, 2.0f);
        EXPECT_NEAR(lo.x, 0, 1.0f);
        EXPECT_NEAR(hi.x, c.w, 1.0f);
        // Its collider catches touches over the bar.
        auto* box = bar->gameObject()->GetComponent<engine::BoxCollider2D>();
        const engine::Vec3 mid = cam->ScreenToWorld({c.w * 0.5f, (near_edge + far_edge) * 0.5f, 0});
        EXPECT_TRUE(box->OverlapPoint(mid.xy()));
      }
    }
    engine::DestroyImmediate(filler);
    engine::DestroyImmediate(main->gameObject());
  }
}

TEST_F(LetterboxTest, TheBarsAreDrawnOutsideTheDesignFrame) {
  testsupport::Screenshot screen(h.engine(), 1024, 768);
  engine::Camera* main = h.MakeCamera();
  main->SetBackgroundColor(engine::Color::White());
  main->gameObject()->AddComponent<CameraUtility>();
  engine::SceneObject* filler = engine::Instantiate(PaddingObject::kTemplate);
  h.Step();
  auto* padding = filler->GetComponent<PaddingObject>();
  // The bars are fetched after one step and recoloured before the next, so the saved picture
  // already shows them in red.
  for (int i = 0; i < 2; ++i) padding->Bar(i)->SetColor(engine::Color{1, 0, 0, 1});
  h.Step();
  screen.Save("letterbox_1024x768");
  // 1138 x 640 scaled to 1024 x 576, centred: 96 px bars above and below.
  const engine::Color red{1, 0, 0, 1};
  EXPECT_TRUE(testsupport::SameColor(screen.Pixel(512, 700), red));
  EXPECT_TRUE(testsupport::SameColor(screen.Pixel(5, 30), red));
  EXPECT_TRUE(testsupport::SameColor(screen.Pixel(512, 384), engine::Color::White()));
  // Rows 98 and 92 lie on either side of the edge at 96, so an edge more than four pixels off
  // fails here.
  EXPECT_TRUE(testsupport::SameColor(screen.Pixel(512, 98), engine::Color::White()));
  EXPECT_TRUE(testsupport::SameColor(screen.Pixel(512, 92), red));
}

TEST_F(LetterboxTest, FrontModeSavesTheSortingOnceAndRestoresIt) {
  h.SetScreenSize(1024, 768);
  h.MakeCamera()->gameObject()->AddComponent<CameraUtility>();
  engine::SceneObject* filler = engine::Instantiate(PaddingObject::kTemplate);
  h.Step();
  auto* padding = filler->GetComponent<PaddingObject>();
  auto* canvas = filler->Find("PaddingCanvas")->GetComponent<engine::Canvas>();
  auto* cam = filler->GetComponent<engine::Camera>();
  const float depth = cam->depth();
  // Read from bar 0 but compared with bar 1 at the end, so both bars have to rest at the same
  // local z.
  const float z = padding->Bar(0)->gameObject()->localPosition().z;

  padding->SetPaddingSpaceForce(true);
  // The second call must not save again, or front and 9999 would become the values to go back to.
  // The mode is not counted either: a single call with false ends it.
  padding->SetPaddingSpaceForce(true);
  EXPECT_EQ(canvas->sortingLayerName(), "front");
  EXPECT_EQ(canvas->sortingOrder(), 9999);
  EXPECT_EQ(padding->Bar(1)->sortingOrder(), 9999);
  EXPECT_FLOAT_EQ(cam->depth(), 89);
  EXPECT_FLOAT_EQ(padding->Bar(0)->gameObject()->position().z, PaddingObject::TOP_FRONT_POS_Z);

  padding->SetPaddingSpaceForce(false);
  EXPECT_EQ(canvas->sortingLayerName(), "Default");
  EXPECT_EQ(canvas->sortingOrder(), 0);
  EXPECT_FLOAT_EQ(cam->depth(), depth);
  EXPECT_FLOAT_EQ(padding->Bar(1)->gameObject()->localPosition().z, z);

  padding->SetPaddingSpaceForceLevel2(true);
  EXPECT_EQ(padding->Bar(0)->gameObject()->layer(), engine::Layers::NameToLayer("Loading"));
}

TEST_F(LetterboxTest, TheLoadingPanelBringsTheGameManagersFillerToTheFront) {
  h.SetScreenSize(1024, 768);
  PaddingObject* padding = Kit().GetPaddingObject();
  ASSERT_NE(padding, nullptr);
  // Loading panels are counted: two starts and one end leave one open and the filler in front, and
  // the second end lets it go back.
  Mgr()->StartLoadingPanel();
  Mgr()->StartLoadingPanel();
  Mgr()->EndLoadingPanel();
  EXPECT_TRUE(padding->IsForceFrontMode());
  Mgr()->EndLoadingPanel();
  EXPECT_FALSE(padding->IsForceFrontMode());
}

}  // namespace

/*
 * Checks the lookup of sprites in sheets and bundles, the sorting and fit helpers, the bar that
 * crops its sprite to a value and the strip that slides over its texture. Each test starts its own
 * harness before it makes scene objects. Most pictures are plain white textures made in code, so
 * the expected rectangles follow from the numbers in the test. A bar first stores its settings and
 * redraws later, through UpdateSprite or in the next step, so one of these has to come before its
 * sprite is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/load/GameAssetMgr.h"
#include "display/DisplayComponents.h"
#include "display/sprite/BarSpriteRenderer.h"
#include "display/sprite/RepeatSpriteRenderer.h"
#include "display/sprite/SpriteManager.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "tests/support/Harness.h"
#include "tests/support/pictures/Screenshot.h"

namespace {

using SpriteUtil::BarSpriteRenderer;

// The rect is in texture pixels and may be smaller than the texture. White lets a renderer's
// colour come out unchanged, and 100 px make one world unit.
std::shared_ptr<engine::Sprite> MakeSprite(int w, int h, engine::Rect rect,
                                           const std::string& name = "pic") {
  auto texture = engine::Texture::Create(w, h, engine::Color::White(), name);
  return engine::Sprite::Create(texture, rect, engine::Vec2{0.5f, 0.5f}, 100.0f, name);
}

// The sprite may be null, which the sorting test uses for renderers that never draw.
engine::SpriteRenderer* MakeRenderer(const std::string& name, std::shared_ptr<engine::Sprite> s,
                                     engine::SceneObject* parent = nullptr) {
  auto* spr = engine::CreateObject(name, parent)->AddComponent<engine::SpriteRenderer>();
  spr->SetSprite(std::move(s));
  return spr;
}

TEST(SpriteManager, ShippedSheetByIndexAndName) {
  testsupport::Harness h;
  // The shipped gauge sheet has the frames cap, bar_off, bar_on, grow.
  auto by_index = SpriteManager::SetSprite("Texture/Parts/gauge", 2);
  ASSERT_TRUE(by_index);
  EXPECT_EQ(by_index->name(), "bar_on");
  // Four frames make 0 to 3 the valid indexes. An index outside them, an unknown frame and an
  // unknown sheet each give null.
  EXPECT_EQ(SpriteManager::SetSprite("Texture/Parts/gauge", 5), nullptr);
  EXPECT_EQ(SpriteManager::SetSprite("Texture/Parts/gauge", -1), nullptr);
  // Cached per path: the same sprite object again.
  EXPECT_EQ(SpriteManager::SetSprite("Texture/Parts/gauge", std::string_view("bar_on")), by_index);
  // The pair names sheet and frame, and cap is the frame at index 0.
  EXPECT_EQ(SpriteManager::SetSprite({"Texture/Parts/gauge", "cap"}),
            SpriteManager::SetSprite("Texture/Parts/gauge", 0));
  EXPECT_EQ(SpriteManager::SetSprite("Texture/Parts/gauge", std::string_view("nothing")), nullptr);
  EXPECT_EQ(SpriteManager::SetSprite("Texture/Parts/no_such_sheet", 0), nullptr);
}

TEST(SpriteManager, BundleSheetsNeedTheirBundle) {
  testsupport::Harness h;
  auto mgr = GameLib::GameAssetMgr::GetInstance();
  // The numbers are padded into the path: 12 becomes 0012, and 1 and 2 together become 0102.
  // Without the bundle the answer is null and exactly one error is logged.
  EXPECT_EQ(SpriteManager::SetSprite_CharaIcon(12, 1, 2), nullptr);
  ASSERT_EQ(h.errors().size(), 1u);
  EXPECT_EQ(h.errors()[0].rfind("SpriteManager : asset is not loaded: ", 0), 0u) << "names the path";

  auto icon = MakeSprite(8, 8, {0, 0, 8, 8}, "icon_0102");
  // "test" is the key the bundle is held under; ReleaseAsset below takes this key and not the
  // path.
  mgr->AddLoadedBundle(1, GameLib::AssetBundle("chara/0012/chara_0012_icon_0102", {icon}), "test");
  EXPECT_EQ(SpriteManager::SetSprite_CharaIcon(12, 1, 2), icon);
  EXPECT_EQ(SpriteManager::SetSprite("chara/0012/chara_0012_icon_0102", 0), icon);
  mgr->ReleaseAsset("test");
  EXPECT_FALSE(mgr->IsLoadAsset("chara/0012/chara_0012_icon_0102"));
  // The manager is process-wide, so it is freed here and later tests do not start with this one.
  GameLib::GameAssetMgr::FreeInstance();
}

// The calls go down from the root to its children but pass over the inactive one, which keeps its
// order 7 and its layer. The order -5 is not taken over: both active renderers stand at 0.
TEST(SpriteManager, SortingReachesOnlyActiveRenderers) {
  testsupport::Harness h;
  auto* root = MakeRenderer("root", nullptr);
  auto* shown = MakeRenderer("shown", nullptr, root->gameObject());
  auto* hidden = MakeRenderer("hidden", nullptr, root->gameObject());
  hidden->SetSortingOrder(7);
  hidden->gameObject()->SetActive(false);
  SpriteManager::SetSortingOrder(root->gameObject(), -5);
  SpriteManager::SetSortingLayer(root->gameObject(), "front");
  EXPECT_EQ(root->sortingOrder(), 0);
  EXPECT_EQ(shown->sortingOrder(), 0);
  EXPECT_EQ(shown->sortingLayerName(), "front");
  EXPECT_EQ(hidden->sortingOrder(), 7);
  EXPECT_EQ(hidden->sortingLayerName(), "Default");
  SpriteManager::SetSortingOrder(root->gameObject(), 12, "saved");
  EXPECT_EQ(shown->sortingOrder(), 12);
}

TEST(SpriteManager, FitMeasures) {
  testsupport::Harness h;
  auto texture = engine::Texture::Create(200, 100, engine::Color::White());
  auto sprite = engine::Sprite::Create(texture, {0, 0, 200, 100}, {0.0f, 0.0f});
  auto* spr = MakeRenderer("portrait", sprite);
  spr->gameObject()->SetLocalPosition({1.0f, 1.0f, 0.0f});
  // The rate is the smaller of the two ratios, so the whole picture fits. For 100 x 100 these are
  // 100/200 and 100/100, for 400 x 50 they are 400/200 and 50/100; both give 0.5.
  EXPECT_FLOAT_EQ(SpriteManager::GetScaleRate(spr->gameObject(), 100, 100), 0.5f);
  EXPECT_FLOAT_EQ(SpriteManager::GetScaleRate(spr->gameObject(), 400, 50), 0.5f);
  // The offset leads from the picture's centre to its pivot. With the pivot in the lower left
  // corner of a 2 x 1 unit picture that is (-1, -0.5); the object's own position does not enter.
  const engine::Vec2 offset = SpriteManager::GetPivotOffset(spr->gameObject());
  EXPECT_FLOAT_EQ(offset.x, -1.0f);
  EXPECT_FLOAT_EQ(offset.y, -0.5f);
}

struct BarCase {
  float min, max, val;
  float rate;  // GetRate of the values as stored
};

// Within a proper range the rate is (val - min) / (max - min): 10 in -50 to 50 gives 60 / 100 =
// 0.6. It is capped at 1, and -10 in the same range gives 0 instead of 0.4.
TEST(BarSpriteRenderer, RateOfStoredValues) {
  const BarCase cases[] = {
      {0, 100, 25, 0.25f}, {0, 100, 150, 1.0f},
      {0, 100, -20, 0.0f}, {-50, 50, -10, 0.0f},  // the value is not above 0
      {-50, 50, 10, 0.6f}, {0, 0, 0, 0.0f},
      {5, 5, 5, 1.0f},  // no range: full at a positive max
      {5, 5, 2, 0.0f},     {-3, -3, -3, 0.0f},
      {0, 100, 0, 0.0f},   {10, 0, 5, 0.0f},  // minimum above the maximum: below the minimum
  };
  testsupport::Harness h;
  // One bar serves all cases, so each round has to set all three values. It has no sprite, which
  // GetRate does not need.
  auto* bar = engine::CreateObject("bar")->AddComponent<BarSpriteRenderer>();
  for (const BarCase& c : cases) {
    bar->MinVal(c.min);
    bar->MaxVal(c.max);
    bar->Val(c.val);
    EXPECT_FLOAT_EQ(bar->GetRate(), c.rate) << c.min << " " << c.max << " " << c.val;
  }
}

TEST(BarSpriteRenderer, RedrawClampsAndCrops) {
  testsupport::Harness h;
  // The sprite starts at (10, 5) inside a larger texture, so a crop that counted from the
  // texture's corner would show up in the checks below.
  auto* spr = MakeRenderer("bar", MakeSprite(120, 40, {10, 5, 100, 20}));
  auto* bar = spr->gameObject()->AddComponent<BarSpriteRenderer>();

  // The arguments are value, maximum, minimum and direction. The value 150 ends at the maximum,
  // 100.
  bar->SetParam(150, 100, 0, BarSpriteRenderer::DIR::HORIZONTAL);
  bar->UpdateSprite();
  EXPECT_FLOAT_EQ(bar->Val(), 100.0f);
  EXPECT_FLOAT_EQ(spr->sprite()->rect().w, 100.0f);

  bar->SetParam(-20, 100, 0, BarSpriteRenderer::DIR::HORIZONTAL);
  bar->UpdateSprite();
  EXPECT_FLOAT_EQ(bar->Val(), 0.0f);
  EXPECT_EQ(spr->sprite(), nullptr);  // an empty bar draws nothing

  // The renderer has no sprite at this point, so the bar must crop a picture it has kept itself.
  // 30 of 40 leaves 75 of the 100 px, and the pivot at x = 0 holds the left edge still.
  bar->SetParam(30, 40, BarSpriteRenderer::DIR::HORIZONTAL);
  bar->UpdateSprite();
  ASSERT_TRUE(spr->sprite());
  EXPECT_FLOAT_EQ(spr->sprite()->rect().x, 10.0f);
  EXPECT_FLOAT_EQ(spr->sprite()->rect().w, 75.0f);
  EXPECT_FLOAT_EQ(spr->sprite()->pivot().x, 0.0f);

  // A quarter of the 20 px height is 5. The width is back at 100, so each crop starts from the
  // full picture and not from the last one.
  bar->SetParam(1, 4, BarSpriteRenderer::DIR::VERTICAL);
  bar->UpdateSprite();
  EXPECT_FLOAT_EQ(spr->sprite()->rect().y, 5.0f);
  EXPECT_FLOAT_EQ(spr->sprite()->rect().h, 5.0f);
  EXPECT_FLOAT_EQ(spr->sprite()->rect().w, 100.0f);
  EXPECT_FLOAT_EQ(spr->sprite()->pivot().y, 0.0f);

  bar->SetParam(7, 7, 7, BarSpriteRenderer::DIR::HORIZONTAL);
  bar->UpdateSprite();
  EXPECT_FLOAT_EQ(spr->sprite()->rect().w, 100.0f);

  // Sets the range to 0 to 100 and drops the fraction: 0.456 gives 45, where rounding would give
  // 46.
  bar->Percent(0.456f);
  EXPECT_FLOAT_EQ(bar->Val(), 45.0f);
  EXPECT_FLOAT_EQ(bar->MaxVal(), 100.0f);
  EXPECT_FLOAT_EQ(bar->MinVal(), 0.0f);
}

TEST(BarSpriteRenderer, MarkedBarRedrawsOnceInTheNextFrame) {
  testsupport::Harness h;
  auto* spr = MakeRenderer("bar", MakeSprite(100, 10, {0, 0, 100, 10}));
  auto* bar = spr->gameObject()->AddComponent<BarSpriteRenderer>();
  h.Step();  // starts: takes the full bar
  bar->Val(10);
  bar->Val(50);
  // Two changes have been made, but the old picture stays until the next step, which draws only
  // the last value.
  EXPECT_FLOAT_EQ(spr->sprite()->rect().w, 100.0f);
  h.Step();
  // Holding the sprite keeps its address from being used again, so the later comparison really
  // proves that no new one was made.
  const auto drawn = spr->sprite();
  EXPECT_FLOAT_EQ(drawn->rect().w, 50.0f);
  h.Step();
  EXPECT_EQ(spr->sprite(), drawn);  // nothing changed: no new sprite
}

// Drawn headless: the filled half shows the bar's colour and the empty half does not, for a
// bar at its sprite's own size, a picture stretched to a size and the flat one-pixel style.
TEST(BarSpriteRenderer, HalfBarDrawsItsFilledHalfOnly) {
  struct Look {
    const char* what;
    int tex_w, tex_h;
    engine::Vec2 size;  // (0, 0): the sprite's own size, 4 x 2 world units at 100 px a unit
  };
  const Look looks[] = {{"own size", 400, 200, {}},
                        {"stretched", 40, 20, {4.0f, 2.0f}},
                        {"flat", 1, 1, {4.0f, 2.0f}}};
  const engine::Color red{1, 0, 0, 1};
  for (const Look& look : looks) {
    for (const auto dir : {BarSpriteRenderer::DIR::HORIZONTAL, BarSpriteRenderer::DIR::VERTICAL}) {
      const bool across = dir == BarSpriteRenderer::DIR::HORIZONTAL;
      SCOPED_TRACE(std::string(look.what) + (across ? " horizontal" : " vertical"));
      // A fresh engine for each look and direction, so nothing drawn in an earlier round is left
      // on the screen.
      testsupport::Harness h;
      testsupport::Screenshot shot(h.engine());
      h.MakeCamera();
      auto* spr = MakeRenderer(
          "bar", MakeSprite(look.tex_w, look.tex_h,
                            {0, 0, static_cast<float>(look.tex_w), static_cast<float>(look.tex_h)}));
      spr->SetSize(look.size);
      spr->SetColor(red);
      auto* bar = spr->gameObject()->AddComponent<BarSpriteRenderer>();
      // The bar's fixed edge: left for horizontal, bottom for vertical (world, centre 0, 0).
      spr->gameObject()->SetLocalPosition(across ? engine::Vec3{-2, 0, 0} : engine::Vec3{0, -1, 0});
      // Lets the bar start with the full picture before it is set to one half.
      h.Step();
      bar->SetParam(50, 100, dir);
      h.Step(2);
      // Layout px: the screen's centre is world (0, 0), 100 px a world unit.
      const engine::Vec2 filled = h.LayoutToScreen(across ? engine::Vec2{569 - 100, 320}
                                                          : engine::Vec2{569, 320 - 50});
      // The full bar is 400 x 200 px, so points 100 px beside the centre, or 50 px above and below
      // it, are the middles of the two halves, well away from the edge of the fill.
      const engine::Vec2 empty = h.LayoutToScreen(across ? engine::Vec2{569 + 100, 320}
                                                         : engine::Vec2{569, 320 + 50});
      EXPECT_TRUE(testsupport::SameColor(
          shot.Pixel(static_cast<int>(filled.x), static_cast<int>(filled.y)), red));
      // The wide tolerance makes this check stricter, since even a colour fairly close to red
      // fails it.
      EXPECT_FALSE(testsupport::SameColor(
          shot.Pixel(static_cast<int>(empty.x), static_cast<int>(empty.y)), red, 0.3f));
    }
  }
}

TEST(RepeatSpriteRenderer, SlidesPerFrameAndWrapsAfterOneWidth) {
  testsupport::Harness h;
  // The texture is twice as wide as the sprite, so the rect still fits at its furthest position:
  // 100 + 100 = 200.
  auto* spr = MakeRenderer("strip", MakeSprite(200, 10, {0, 0, 100, 10}));
  auto* strip = spr->gameObject()->AddComponent<SpriteUtil::RepeatSpriteRenderer>();
  strip->_dx = 4.0f;
  // 25 steps of 4 px reach exactly 100, which is kept. Only the next step, at 104, goes past one
  // width and wraps to 4.
  h.Step(25);
  EXPECT_FLOAT_EQ(spr->sprite()->rect().x, 100.0f);
  h.Step();
  EXPECT_FLOAT_EQ(spr->sprite()->rect().x, 4.0f);
  EXPECT_FLOAT_EQ(spr->sprite()->rect().w, 100.0f);
}

}  // namespace

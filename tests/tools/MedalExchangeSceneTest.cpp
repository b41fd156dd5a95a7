// The medal exchange against the stand-in server and the sample world's art: the header's two
// medal icons come from the installed delayed sheet at the first frame; the goods list ends
// above the footer and a drag brings its last row into view; an owned heroine's row lies under
// its shade with its mark on the portrait.

#include <gtest/gtest.h>

#include <string>

#include "display/text/TextUnit.h"
#include "engine/draw/components/Camera.h"
#include "engine/draw/components/Drawable.h"
#include "engine/draw/components/SortingLayers.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "shop/exchange/MedalExchangeManager.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/tools/SampleClient.h"
#include "ui/scene/FadeManager.h"

namespace {

using MedalExchange::MedalExchangeManager;

// Moves a booted client from the home to the medal exchange and checks what the scene really
// draws. Each test calls Open first and stops if it returns null, then looks objects up by path
// under the scene's root and compares sprite names, world bounds or sorting. RowNamed ties a goods
// name to its row, so the list and shade tests don't depend on row order. Client, server and
// screenshot taker come from the base fixture, set up anew for each test.
class MedalExchangeClient : public sampletest::HomeClientTest {
 protected:
  // Returns null, with a failure recorded, when the scene never appeared. It uses EXPECT because a
  // gtest ASSERT can't stand in a function that returns a value, so the caller has to assert the
  // pointer itself.
  MedalExchangeManager* Open() {
    FadeManager::GetInstance()->LoadLevel(MedalExchangeManager::SCENE_NAME, 0.2f, -0.2f, false);
    MedalExchangeManager* scene = nullptr;
    // The manager is looked up anew on every check, since it doesn't exist until the load has gone
    // through. An error panel ends the wait too, so a non-null scene alone doesn't prove that
    // preparation finished.
    EXPECT_TRUE(h().StepUntilRealtime([&] {
      scene = engine::FindObjectOfType<MedalExchangeManager>();
      return (scene && scene->IsPreparationEnd() && !FadeManager::isFade()) ||
             sampletest::ClientStart::Panel();
    }));
    EXPECT_NE(scene, nullptr) << client->FirstError() << "\n" << server->Log();
    return scene;
  }
};

// The shown row of the goods whose name reads `name`, or none.
const engine::SceneObject* RowNamed(const engine::SceneObject* list, const std::string& name) {
  // Children without the name label are passed over, and so are inactive rows, even if their text
  // matches. The first match wins.
  for (const engine::SceneObject* row : list->children()) {
    const engine::SceneObject* text =
        row->Find("_case_not_empty/chara_name_set/texts/_dytext_name");
    const auto* unit = text ? text->GetComponent<TextUnit>() : nullptr;
    if (row->activeInHierarchy() && unit && unit->textMesh()->text() == name) return row;
  }
  return nullptr;
}

TEST_F(MedalExchangeClient, TheHeaderShowsTheMedalOfThePeriodFromTheDelayedSheet) {
  MedalExchangeManager* scene = Open();
  ASSERT_NE(scene, nullptr);
  for (const char* path : {"remain_medal/use_item_icon", "talking_kasumi/use_item_icon"}) {
    SCOPED_TRACE(path);
    const engine::SceneObject* icon = scene->gameObject()->Find(path);
    ASSERT_NE(icon, nullptr);
    // Read before any further step: an icon whose sprite arrived some frames after the fade would
    // fail here.
    const auto sprite = icon->GetComponent<engine::SpriteRenderer>()->sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name(), "50001") << "the Star Medal of the first period";
  }
  h().Step(2);
  EXPECT_FALSE(shot->Save("medal_exchange_header").empty());
}

TEST_F(MedalExchangeClient, TheGoodsListEndsAboveTheFooterAndADragReachesItsLastRow) {
  MedalExchangeManager* scene = Open();
  ASSERT_NE(scene, nullptr);
  h().Step(2);
  engine::SceneObject* root = scene->gameObject();
  const auto* camera =
      root->Find("Scroll/ScrollList/Tab1/List Camera")->GetComponent<engine::Camera>();
  const engine::SceneObject* list = root->Find("Scroll/ScrollList/Tab1/Window/List/List");
  const auto* footer =
      engine::FindObject("MenuVer5Canvas(Clone)/HiddenFooterCommon(Clone)/bar_black/bg");
  ASSERT_TRUE(camera && list && footer);
  const float footer_top = footer->GetComponent<engine::SpriteRenderer>()->bounds().max().y;
  const auto* main = root->Find("Main Camera")->GetComponent<engine::Camera>();
  // The footer's top is a world height, so the main camera turns it into screen pixels to compare
  // with the lower edge of the list camera's rectangle. Half a pixel is allowed: an edge at 200
  // passes against a footer top at 200.4 and fails at 201.
  EXPECT_GE(camera->pixelRect().y + 0.5f, main->WorldToScreen({0, footer_top, 0}).y)
      << "the rows would run over the footer";

  // The sample's last goods, cut by the list's lower edge at first.
  const engine::SceneObject* last = RowNamed(list, "Beni");
  ASSERT_NE(last, nullptr);
  // Captures `last` by reference, so the call after the drag measures the row found then.
  auto bottom_in_view = [&] {
    const float bottom =
        last->Find("frame")->GetComponent<engine::SpriteRenderer>()->bounds().min().y;
    // Viewport height 0 is the view's lower edge; the small margin absorbs rounding.
    return camera->WorldToViewport({last->position().x, bottom, 0}).y >= -0.001f;
  };
  // The row has to start cut off, or the drag would prove nothing.
  EXPECT_FALSE(bottom_in_view());
  const engine::Rect view = camera->pixelRect();
  // Drags up the middle of the view, from 20% to 90% of its height: 700 pixels in a view 1000
  // high.
  h().FlickOnScreen({view.x + view.w * 0.5f, view.y + view.h * 0.2f},
                    {view.x + view.w * 0.5f, view.y + view.h * 0.9f}, 8);
  h().Step(120);
  last = RowNamed(list, "Beni");
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(bottom_in_view());
  EXPECT_FALSE(shot->Save("medal_exchange_list_end").empty());
}

// A row that can't be exchanged lies wholly under its shade, its portrait too, and its mark sits
// on the portrait, clear of the parameters.
TEST_F(MedalExchangeClient, AnOwnedRowIsShadedWholeAndItsMarkSitsOnThePortrait) {
  MedalExchangeManager* scene = Open();
  ASSERT_NE(scene, nullptr);
  h().Step(2);
  const engine::SceneObject* list =
      scene->gameObject()->Find("Scroll/ScrollList/Tab1/Window/List/List");
  ASSERT_NE(list, nullptr);
  engine::SortingLayers layers;
  // The layer decides first, and the order counts only within one layer: layer rank 2 with order 0
  // lies above rank 1 with order 50. A full tie is not above, so a piece level with the shade
  // fails.
  const auto above = [&layers](const engine::Drawable* a, const engine::Drawable* b) {
    const int la = layers.Order(a->sortingLayerName()), lb = layers.Order(b->sortingLayerName());
    return la != lb ? la > lb : a->sortingOrder() > b->sortingOrder();
  };
  for (const char* name : {"Aoi", "Beni"}) {
    SCOPED_TRACE(name);
    const engine::SceneObject* row = RowNamed(list, name);
    ASSERT_NE(row, nullptr);
    const engine::SceneObject* overlay = row->Find("overlay");
    ASSERT_TRUE(overlay->activeInHierarchy()) << "the sample's heroines are owned";
    const auto* shade = overlay->Find("shade")->GetComponentInChildren<engine::Drawable>(true);
    ASSERT_NE(shade, nullptr);
    for (const engine::Drawable* piece :
         row->Find("_case_not_empty")->GetComponentsInChildren<engine::Drawable>(false))
      EXPECT_TRUE(above(shade, piece)) << piece->gameObject()->Path();
    const auto* mark = overlay->Find("icon_stop")->GetComponentInChildren<engine::TextLabel>();
    const auto* plate =
        row->Find("_case_not_empty/Icon/plate")->GetComponentInChildren<engine::Drawable>(true);
    ASSERT_TRUE(mark && plate);
    const engine::Bounds at = mark->bounds(), portrait = plate->bounds();
    // Only the sides are compared, and touching edges pass: on a plate from 1.0 to 2.0, a mark
    // starting at 1.0 fits and one at 0.9 doesn't.
    EXPECT_GE(at.min().x, portrait.min().x);
    EXPECT_LE(at.max().x, portrait.max().x);
  }
  EXPECT_FALSE(shot->Save("medal_exchange_owned_rows").empty());
}

}  // namespace

// The small running heroine made from her three animation bundles: one animation per slot in
// a view of its own, rebuilt without piling up views, a missing bundle leaving its slot empty,
// and the release taking the animations and their views.

#include <gtest/gtest.h>

#include <string>

#include "display/anim/SSPUnit.h"
#include "engine/draw/components/Drawable.h"
#include "engine/draw/components/SortingLayers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "navi/league/LeagueCharaSd.h"
#include "navi/status/SdCharaFigure.h"
#include "tests/assets/SspPackFixture.h"
#include "tests/navi/NaviTestSupport.h"

namespace {

using CharaStatusWindow::FigureType;
using CharaStatusWindow::kFigureAnimations;
using League::LeagueCharaSd;

// The tests run the free functions that build, tap and release a figure against a bare
// LeagueCharaSd whose slot parents are plain objects made here. Bundles have to be added before a
// build, because the build takes its animations from them. The results are then read from the
// slots: the unit each one holds, and the number of views parented under it. Teardown releases the
// figure first and the bundles after it, so no animation outlives the assets it was made from.
class SdCharaFigureTest : public navitest::NaviTest {
 protected:
  void SetUp() override {
    root = engine::CreateObject("sd");
    figure = root->AddComponent<LeagueCharaSd>();
    // The slots are children of the root, so switching the root on or off shows or hides them all
    // together. They must exist before a build, which parents its views to them.
    for (int i = 0; i < LeagueCharaSd::ANIMATION_NUM; ++i)
      figure->_chara_parent[i] = engine::CreateObject("slot" + std::to_string(i), root);
  }
  void TearDown() override {
    CharaStatusWindow::ReleaseFigure(*figure);
    // The asset manager is shared between tests. Emptying it keeps one test's bundles from
    // reaching the next, and the missing-bundle test needs JUMP2's to be really absent.
    GameLib::GameAssetMgr::GetInstance()->ReleaseAll();
  }
  // With false, JUMP2's bundle is left out and the others are added. A failed ASSERT in here
  // returns from this helper only, not from the calling test.
  static void AddBundles(bool with_last = true) {
    for (const auto& each : kFigureAnimations) {
      if (!with_last && each.type == FigureType::JUMP2) continue;
      ASSERT_TRUE(
          testsupport::AddSspPack(std::string("ssp5/") + each.bundle, {each.object}, "Figure"));
    }
  }
  // Each call advances a frame before it counts, so a loop over the slots also moves the
  // animations on by one frame per slot.
  int ViewsUnder(FigureType slot) {
    h.Step();  // destroyed objects leave at the frame's end
    return figure->GetCharaParent(slot)->childCount();
  }

  engine::SceneObject* root = nullptr;
  LeagueCharaSd* figure = nullptr;
};

TEST_F(SdCharaFigureTest, EachSlotPlaysItsOwnBundlesAnimation) {
  AddBundles();
  CharaStatusWindow::BuildFigure(*figure, 3001);
  for (const auto& each : kFigureAnimations) {
    SSPUnit* unit = figure->GetSSP(each.type);
    ASSERT_NE(unit, nullptr) << each.bundle;
    ASSERT_TRUE(unit->_ssspr) << each.bundle;
    // The suffix shows that the unit holds an instance of the bundle's object. Comparing with the
    // slot's own entry would catch two slots that swapped animations.
    EXPECT_EQ(unit->_obj_ssp->name(), std::string(each.object) + "(Clone)");
    // The chain is slot, view, animation object: the unit's object hangs under a view, and that
    // view hangs directly under the slot.
    engine::SceneObject* view = unit->_obj->parent();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->parent(), figure->GetCharaParent(each.type)) << "a view per slot";
  }
  EXPECT_EQ(figure->GetAnimationType(), FigureType::RUN);
  EXPECT_FALSE(root->activeSelf()) << "hidden until its page shows it";

  // The build left the root inactive, so it is switched on before anything is played.
  root->SetActive(true);
  figure->PlaySdChara(FigureType::RUN, 0, 0, -1, 0.0f);
  EXPECT_TRUE(figure->CheckPlaySdChara(FigureType::RUN));
  CharaStatusWindow::TapFigure(*figure);
  EXPECT_EQ(figure->GetAnimationType(), FigureType::JUMP1);
  EXPECT_TRUE(figure->CheckPlaySdChara(FigureType::JUMP1));
  EXPECT_FALSE(figure->CheckPlaySdChara(FigureType::RUN)) << "one slot at a time";
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_F(SdCharaFigureTest, ARebuildReplacesTheViewsAndTheReleaseTakesThem) {
  AddBundles();
  CharaStatusWindow::BuildFigure(*figure, 3001);
  // This pointer is kept for comparison only and is not dereferenced after the rebuild.
  SSPUnit* first = figure->GetSSP(FigureType::RUN);
  CharaStatusWindow::BuildFigure(*figure, 3001);
  EXPECT_NE(figure->GetSSP(FigureType::RUN), first);
  // A count of 2 would mean that the first build's view was left behind.
  for (const auto& each : kFigureAnimations) EXPECT_EQ(ViewsUnder(each.type), 1) << each.bundle;

  CharaStatusWindow::ReleaseFigure(*figure);
  for (const auto& each : kFigureAnimations) {
    EXPECT_EQ(figure->GetSSP(each.type), nullptr);
    EXPECT_EQ(ViewsUnder(each.type), 0) << each.bundle;
  }
  CharaStatusWindow::ReleaseFigure(*figure);  // twice is harmless
}

TEST_F(SdCharaFigureTest, AMissingBundleLeavesOnlyItsSlotEmpty) {
  AddBundles(/*with_last=*/false);
  // Earlier messages are dropped so that the error expected below can only come from the build.
  h.ClearErrors();
  CharaStatusWindow::BuildFigure(*figure, 3001);
  EXPECT_NE(figure->GetSSP(FigureType::RUN), nullptr);
  EXPECT_NE(figure->GetSSP(FigureType::JUMP1), nullptr);
  EXPECT_EQ(figure->GetSSP(FigureType::JUMP2), nullptr);
  EXPECT_EQ(ViewsUnder(FigureType::JUMP2), 0) << "no view for nothing";
  EXPECT_FALSE(h.errors().empty()) << "the missing animation is logged";
  h.ClearErrors();

  // The ring still passes the empty slot.
  root->SetActive(true);
  // Two taps go from RUN to JUMP1 to JUMP2. The type moves on to JUMP2 although that slot has no
  // unit, and the third tap comes back to RUN and plays it.
  CharaStatusWindow::TapFigure(*figure);
  CharaStatusWindow::TapFigure(*figure);
  EXPECT_EQ(figure->GetAnimationType(), FigureType::JUMP2);
  CharaStatusWindow::TapFigure(*figure);
  EXPECT_EQ(figure->GetAnimationType(), FigureType::RUN);
  EXPECT_TRUE(figure->CheckPlaySdChara(FigureType::RUN));
}

// The record page's figure stands in a box of its own: its animations draw above the box, as
// the template's figure sorting puts them.
TEST_F(SdCharaFigureTest, TheRecordPagesFigureDrawsAboveItsStage) {
  AddBundles();
  engine::SceneObject* page =
      engine::Instantiate("Prefabs/Chara/CharaDetail/CharaStatus/CharaStatus3_GameRecord_v5");
  ASSERT_NE(page, nullptr);
  auto* stage = page->Find("sd_area/stage")->GetComponent<engine::Drawable>();
  auto* shown = page->Find("sd_area/sd_chara")->GetComponent<LeagueCharaSd>();
  ASSERT_TRUE(stage && shown);
  CharaStatusWindow::BuildFigure(*shown, 3001);
  engine::SortingLayers layers;
  const auto rank = [&layers](const engine::Drawable& d) {
    // Pairs compare their first member first, so the layer decides and the sorting order counts
    // only between drawables on the same layer.
    return std::pair(layers.Order(d.sortingLayerName()), d.sortingOrder());
  };
  // The flag includes inactive objects, which is needed because a built figure stays hidden. The
  // check for an empty list keeps the loop below from passing without comparing anything.
  const auto parts = shown->gameObject()->GetComponentsInChildren<engine::Drawable>(true);
  ASSERT_FALSE(parts.empty());
  for (const engine::Drawable* part : parts) {
    SCOPED_TRACE(part->gameObject()->Path());
    EXPECT_GT(rank(*part), rank(*stage));
  }
  // Teardown releases only the fixture's own figure, so this one is released here.
  CharaStatusWindow::ReleaseFigure(*shown);
}

}  // namespace

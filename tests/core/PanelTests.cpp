/*
 * Drives the loading panel and the indicator through their start and end calls and reads the
 * results from the scene objects and the call log. Both are counted, so a panel stays up until its
 * last user ends it. The tip shown on the loading panel comes from the shared tips table, which
 * the tip test empties before and after use.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/game/GameMgr.h"
#include "data/user/UserData.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using coretest::CoreTest;
using GameLib::GameMgr;

// Gives a fixed text when the panel or its label is missing, so a comparison fails with a readable
// value instead of following a null pointer.
std::string TipText(GameMgr& mgr) {
  engine::SceneObject* panel = mgr.UI().GetInstanceObject(GameMgr::PANEL_KEY_LOADING);
  engine::SceneObject* label = panel ? panel->FindDeep("_dytext_tips") : nullptr;
  return label ? label->GetComponent<engine::TextLabel>()->text() : "(no label)";
}

TEST_F(CoreTest, LoadingPanelIsCountedAndBringsTheBarsForward) {
  const auto mgr = Mgr();
  mgr->StartLoadingPanel();
  mgr->StartLoadingPanel();
  mgr->EndLoadingPanel();
  EXPECT_TRUE(mgr->IsLoadingPanel());
  EXPECT_EQ(log->Count("SetPaddingSpaceForce(0)"), 0) << "bars stay in front while in use";
  mgr->EndLoadingPanel();
  EXPECT_FALSE(mgr->IsLoadingPanel());
  // Each of the two starts brought the bars forward, while only the end that brought the count to
  // zero put them back.
  EXPECT_EQ(log->Count("SetPaddingSpaceForce(1)"), 2);
  EXPECT_EQ(log->Count("SetPaddingSpaceForce(0)"), 1);
  mgr->EndLoadingPanel();
  EXPECT_FALSE(mgr->IsLoadingPanel()) << "more ends than starts are harmless";

  mgr->StartLoadingPanel();
  mgr->StartLoadingPanel();
  // Two starts are open here, and the forced end closes the panel whatever the count.
  mgr->EndLoadingPanelForce();
  EXPECT_FALSE(mgr->IsLoadingPanel());
}

TEST_F(CoreTest, IndicatorMaskAlphaOnlyWhenThisStartMadeIt) {
  const auto mgr = Mgr();
  // Looks the panel up anew on each call, as it may have been made again. It may be called only
  // while an indicator is up, because the panel is not checked for null.
  const auto mask_alpha = [&] {
    engine::SceneObject* panel = mgr->UI().GetInstanceObject(GameMgr::PANEL_KEY_INDCATOR);
    return panel->Find("Mask")->GetComponent<engine::SpriteRenderer>()->color().a;
  };
  mgr->StartIndicatorPanel(0.5f);
  const float template_alpha = mask_alpha();
  mgr->StartIndicatorPanel(0.0f);
  EXPECT_FLOAT_EQ(mask_alpha(), template_alpha) << "an existing indicator keeps its mask";
  mgr->EndIndicatorPanel();
  EXPECT_TRUE(mgr->IsLoadingIndicator());
  mgr->EndIndicatorPanel();
  EXPECT_FALSE(mgr->IsLoadingIndicator());

  mgr->StartIndicatorPanel(0.0f);
  // Both earlier starts were ended, so this start makes a new indicator and its alpha of 0 is
  // applied.
  EXPECT_FLOAT_EQ(mask_alpha(), 0.0f);
  mgr->EndIndicatorPanel();

  mgr->SetEnableIndicatorPanal(false);
  mgr->StartIndicatorPanel(0.5f);
  EXPECT_FALSE(mgr->IsLoadingIndicator()) << "switched off";
}

TEST_F(CoreTest, LoadingTipIsOneOfTheLoadedTipsOrTheFixedSentence) {
  const auto mgr = Mgr();
  UserData::initTipsList();
  mgr->StartLoadingPanel();
  EXPECT_EQ(TipText(*mgr), GameMgr::DEFAULT_LOADING_TIP);
  mgr->EndLoadingPanel();

  const std::set<std::string> tips = {"tip one", "tip two", "tip three", "tip four", "tip five"};
  int id = 1;
  for (const auto& tip : tips) UserData::setTipsList(id++, tip);
  std::set<std::string> shown;
  // With five tips, 60 even draws would practically never all give the same one, so more than one
  // text can be expected.
  for (int i = 0; i < 60; ++i) {
    mgr->StartLoadingPanel();
    shown.insert(TipText(*mgr));
    mgr->EndLoadingPanel();
    h.Step();
  }
  for (const auto& s : shown) EXPECT_TRUE(tips.count(s)) << s;
  EXPECT_GT(shown.size(), 1u) << "a new draw each time";
  UserData::initTipsList();
}

}  // namespace

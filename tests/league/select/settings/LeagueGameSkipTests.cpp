// The match-skip scene: the pass, then the shot, then the league result; the name plate
// stays hidden, and a view the layout brings is used as it is.

#include <gtest/gtest.h>

#include <string>

#include "core/game/GameMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "league/select/settings/LeagueGameSkipManager.h"
#include "tests/assets/SspPackFixture.h"
#include "tests/league/select/SelectFixture.h"
#include "ui/scene/FadeManager.h"

namespace {

using League::LeagueGameSkipManager;

// Runs the skip scene on a small animation pack and follows it frame by frame until the fade names
// the result scene. SetUp registers that scene and adds the pack, and both must be there before
// Open loads the skip scene. Open builds the layout, adds the manager and keeps a reference to it,
// through which the tests see what is playing. The pack is held under one key, which lets a test
// swap it and TearDown release it.
class LeagueGameSkipTest : public selecttest::SelectTest {
 protected:
  void SetUp() override {
    SelectTest::SetUp();
    // A result scene with nothing but a marker, so the fade has a registered scene to go to.
    engine::RegisterScene("league2_result", [] { engine::CreateObject("ResultMarker"); });
    ASSERT_TRUE(testsupport::AddSspPack(
        std::string("ssp5/") + LeagueGameSkipManager::SSP_ID,
        {LeagueGameSkipManager::PASS_NAME, LeagueGameSkipManager::SHOOT_NAME}, kPackKey));
  }
  void TearDown() override {
    GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(kPackKey, true);
    SelectTest::TearDown();
  }

  // The scene from its layout; `with_view` gives the layout a view of its own.
  bool Open(bool with_view = false) {
    h.MakeScene(LeagueGameSkipManager::SCENE_NAME, [this, with_view] {
      engine::SceneObject* root = engine::Instantiate(LeagueGameSkipManager::SCENE_TEMPLATE);
      // Without the layout no manager is added, and Open returns false instead of using an empty
      // reference.
      if (!root) return;
      // Created before the manager is added, so the manager meets a layout that already has its
      // view.
      if (with_view) engine::CreateObject("ssp_view", root->Find("SspParent"));
      skip = root->AddComponent<LeagueGameSkipManager>();
      // Both switches are turned off while the scene is still being built, so the test runs
      // without the install and login steps.
      skip->_install_start = false;
      skip->_check_login = false;
    });
    EXPECT_TRUE(h.LoadScene(LeagueGameSkipManager::SCENE_NAME));
    if (skip) GameLib::GameMgr::GetInstance()->SetActiveCommonMgr(skip.get());
    return skip != nullptr;
  }
  bool Playing(const char* name) const {
    // An instantiated object carries the template's name with "(Clone)" added, so the plain name
    // would never match.
    return skip && skip->Unit()._obj_ssp &&
           skip->Unit()._obj_ssp->name() == std::string(name) + "(Clone)";
  }

  static constexpr const char* kPackKey = "SkipScenePack";
  engine::ObjRef<LeagueGameSkipManager> skip;
};

TEST_F(LeagueGameSkipTest, PlaysThePassThenTheShotThenLeavesForTheResult) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(StepUntil([&] { return Playing(LeagueGameSkipManager::PASS_NAME); }));
  engine::SceneObject* parent = skip->gameObject()->Find("SspParent");
  ASSERT_TRUE(skip->ViewObj());
  EXPECT_EQ(skip->ViewObj()->parent(), parent);
  // The chain is SspParent, then the view, then the object that plays the animation.
  EXPECT_EQ(skip->Unit()._obj->parent(), skip->ViewObj());

  // Once the scene runs, a name plate an animation brings is hidden the frame it comes.
  ASSERT_TRUE(StepUntil([&] { return skip->IsPreparationEnd(); }));
  engine::SceneObject* plate = engine::CreateObject(LeagueGameSkipManager::NAME_PLATE, parent);
  h.Step();
  EXPECT_FALSE(plate->activeSelf());

  ASSERT_TRUE(StepUntil([&] { return Playing(LeagueGameSkipManager::SHOOT_NAME); }));
  EXPECT_EQ(skip->PlayingName(), LeagueGameSkipManager::SHOOT_NAME);
  // The next scene's name stays empty until the fade is asked to change scenes.
  ASSERT_TRUE(StepUntil([] { return !FadeManager::GetInstance()->getSceneNext().empty(); }));
  EXPECT_EQ(FadeManager::GetInstance()->getSceneNext(), "league2_result");
}

TEST_F(LeagueGameSkipTest, AViewTheLayoutBringsIsUsedAndNoSecondOneMade) {
  ASSERT_TRUE(Open(true));
  ASSERT_TRUE(StepUntil([&] { return Playing(LeagueGameSkipManager::PASS_NAME); }));
  engine::SceneObject* parent = skip->gameObject()->Find("SspParent");
  // A single child proves that the manager took the layout's view and added none of its own.
  EXPECT_EQ(parent->childCount(), 1);
  EXPECT_EQ(skip->ViewObj(), parent->Find("ssp_view"));
}

TEST_F(LeagueGameSkipTest, APackWithoutTheAnimationsStillLeavesForTheResult) {
  // The pack from SetUp goes first, then one with the same path and key but without the two
  // animations takes its place.
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(kPackKey, true);
  ASSERT_TRUE(testsupport::AddSspPack(std::string("ssp5/") + LeagueGameSkipManager::SSP_ID,
                                      {"other"}, kPackKey));
  ASSERT_TRUE(Open());
  ASSERT_TRUE(StepUntil([] { return !FadeManager::GetInstance()->getSceneNext().empty(); }));
  EXPECT_EQ(FadeManager::GetInstance()->getSceneNext(), "league2_result");
  // Nothing was ever played, so the scene left for the result without waiting for an animation to
  // end.
  EXPECT_FALSE(skip->Unit()._obj);
}

}  // namespace

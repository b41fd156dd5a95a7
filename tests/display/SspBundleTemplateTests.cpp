// Animation templates out of a loaded sprite-animation bundle, played by the animation unit:
// built once per bundle, their texture slots filled from the bundle, gone with the bundle.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "display/DisplayComponents.h"
#include "display/anim/SSPUnit.h"
#include "engine/anim/SpriteAnimation.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/singleton/Singleton.h"
#include "tests/assets/SspPackFixture.h"
#include "tests/display/AudioTestSupport.h"

namespace {

using GameLib::GameAssetMgr;

// Connects the bundle manager with the animation unit. Each test adds the bundles it needs, so it
// can also look at the state before the first one arrives.
class SspBundleTemplateTest : public AudioFixture {
 public:
  void SetUp() override {
    AudioFixture::SetUp();
    RegisterDisplayComponents();
    view = SSPUnit::CreateSSPViewObj(engine::CreateObject("camera"));
    ASSERT_TRUE(view);
  }
  void TearDown() override {
    unit.Delete();
    // Bundles are released through the manager while the fixture still holds it. The fixture then
    // drops its own pointer, so that it does not keep the instance alive past FreeInstance.
    mgr->ReleaseAll();
    mgr.reset();
    GameAssetMgr::FreeInstance();
    AudioFixture::TearDown();
  }
  // Every bundle goes in under the key "K", the one a test passes to ReleaseAsset. A failed ASSERT
  // in here leaves only this helper, and the calling test goes on.
  void AddBundle(const std::string& bundle_name, const std::vector<std::string>& names,
                 const std::string& animation_text = "") {
    ASSERT_TRUE(testsupport::AddSspPack(bundle_name, names, "K", animation_text));
  }

  std::shared_ptr<GameAssetMgr> mgr = GameAssetMgr::GetInstance();
  engine::SceneObject* view = nullptr;
  SSPUnit unit;
};

TEST_F(SspBundleTemplateTest, TheUnitPlaysATemplateOfTheBundle) {
  EXPECT_FALSE(mgr->Load2_ssp("ssp_pack", "pass")) << "no bundle yet";
  // The bundle is added with its "ssp5/" folder, while Load2_ssp is asked without it.
  AddBundle("ssp5/ssp_pack", {"pass", "shoot"});
  const engine::SceneObject* pass = mgr->Load2_ssp("ssp_pack", "pass");
  ASSERT_TRUE(pass);
  EXPECT_EQ(pass->name(), "pass");
  EXPECT_FALSE(pass->activeInHierarchy()) << "a template never plays";
  EXPECT_EQ(mgr->Load2_ssp("ssp_pack", "pass"), pass) << "built once";
  EXPECT_NE(mgr->Load2_ssp("ssp_pack", "shoot"), pass);
  EXPECT_FALSE(mgr->Load2_ssp("ssp_pack", "sample")) << "a picture is no animation";
  EXPECT_FALSE(mgr->Load2_ssp("ssp_pack", "dribble"));

  unit.LoadFile_fromResourceObj(pass, false, view);
  ASSERT_TRUE(unit._ssspr);
  const auto& materials = unit._ssspr->materials();
  ASSERT_FALSE(materials.empty());
  ASSERT_TRUE(materials.front()->mainTexture) << "the slot takes the bundle's picture";
  EXPECT_EQ(materials.front()->mainTexture->name(), "sample");
  // Play count 1 lets the animation end by itself within the limit below.
  ASSERT_TRUE(unit.AnimationPlay(0, 1, -1, 0.0f));
  EXPECT_TRUE(harness.StepUntil([&] { return !unit.AnimationCheckPlay(); }, 120));
}

TEST_F(SspBundleTemplateTest, TemplatesGoWithTheirBundleAndComeBackWithANewLoad) {
  AddBundle("ssp5/ssp_pack", {"pass"});
  // This reference turns false once the object is gone, which a plain pointer could not tell. The
  // cast is there because Load2_ssp gives out a const object.
  engine::ObjRef<engine::SceneObject> first(
      const_cast<engine::SceneObject*>(mgr->Load2_ssp("ssp_pack", "pass")));
  ASSERT_TRUE(first);
  unit.LoadFile_fromResourceObj(first.get(), false, view);

  mgr->ReleaseAsset("K");
  // The lookup fails at once, whereas the template object itself is checked only after a step.
  EXPECT_FALSE(mgr->Load2_ssp("ssp_pack", "pass"));
  harness.Step();
  EXPECT_FALSE(first) << "the released bundle's template is gone";
  EXPECT_TRUE(unit._ssspr) << "a copy already made plays on";

  AddBundle("ssp5/ssp_pack", {"pass"});
  EXPECT_TRUE(mgr->Load2_ssp("ssp_pack", "pass"));
}

TEST_F(SspBundleTemplateTest, AnEntryThatIsNoAnimationGivesNoTemplate) {
  // Cleared first, so that an error found below can only come from this bundle.
  harness.ClearErrors();
  AddBundle("ssp5/ssp_broken", {"pass"}, "{\"fps\": 30, \"cells\": 5}");
  EXPECT_FALSE(mgr->Load2_ssp("ssp_broken", "pass"));
  EXPECT_FALSE(harness.errors().empty()) << "the bad entry is logged";
  harness.ClearErrors();
}

}  // namespace

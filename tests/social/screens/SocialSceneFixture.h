#pragma once

// The social screens' scene tests: the sample scene fixture (tests/support) with the social
// parts and the home scenes, the opening done, a stand-in for the home scene the switch turns
// "ownerroom" into, and the icons' server (the information server) holding none of them, so
// their loads fail at once and the scene goes on without.

#include "data/user/UserData.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "home/HomeScenes.h"
#include "social/screens/SocialScreensComponents.h"
#include "social_data/SocialDataComponents.h"
#include "tests/support/SampleSceneFixture.h"

namespace socialscreentest {

class SocialSceneTest : public testsupport::SampleSceneTest {
 protected:
  void SetUp() override {
    SampleSceneTest::SetUp();
    RegisterSocialDataComponents();
    RegisterSocialScreensComponents();
    RegisterHomeScenes();
    UserData::SetOpeningStep(100);
    engine::RegisterScene("ownerroom_v5", [] { engine::CreateObject("HomeStandIn"); });
    Common::set_asset_domain(info.Url("/"));
  }
};

}  // namespace socialscreentest

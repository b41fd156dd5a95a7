#pragma once

// The social screens' scene tests: the home fixture with the social parts and the home scenes,
// the token answered, the opening done, a stand-in for the home scene the switch turns
// "ownerroom" into, and the icons' server (the information server) holding none of them, so
// their loads fail at once and the scene goes on without.

#include <string>

#include "data/UserData.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "home/HomeScenes.h"
#include "social/data/SocialDataComponents.h"
#include "social/screens/SocialScreensComponents.h"
#include "tests/home/HomeFixture.h"
#include "tests/support/SampleWorldFile.h"

namespace socialscreentest {

class SocialSceneTest : public hometest::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    RegisterSocialDataComponents();
    RegisterSocialScreensComponents();
    RegisterHomeScenes();
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    UserData::SetOpeningStep(100);
    engine::RegisterScene("ownerroom_v5", [] { engine::CreateObject("HomeStandIn"); });
    Common::set_asset_domain(info.Url("/"));
    Common::SetAssetFolder("");
  }
  void TearDown() override {
    Common::set_asset_domain(std::nullopt);
    Common::SetAssetFolder("/");
    HomeTest::TearDown();
  }
  // The sample world's answer for path on the game server.
  void ServeSample(const std::string& path) {
    server.Answer("/" + path, testsupport::SampleFile("answers/" + path + ".json"));
  }
};

}  // namespace socialscreentest

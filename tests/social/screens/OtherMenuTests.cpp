// The other-menu scene: its contact button opens the contact form with the user, platform and
// version, through a real tap on the laid-out button; the back key leaves for the home scene.

#include <gtest/gtest.h>

#include <string>

#include "core/scene/CommonManager.h"
#include "data/user/UserData.h"
#include "engine/io/Browser.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "social/screens/SocialScreensComponents.h"
#include "social/screens/settings/OtherMenuManager.h"
#include "social_data/SocialDataComponents.h"
#include "tests/home/HomeFixture.h"
#include "tests/support/pictures/Screenshot.h"

namespace {

using Other::OtherMenuManager;

class OtherMenuScene : public hometest::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    RegisterSocialDataComponents();
    RegisterSocialScreensComponents();
    RegisterWithoutStartChecks<OtherMenuManager>("OtherMenu");
    // The home scene the switch turns "ownerroom" into.
    engine::RegisterScene("ownerroom_v5", [] { engine::CreateObject("HomeStandIn"); });
    engine::ClearOpenedAddresses();
  }
  void TearDown() override {
    engine::ClearOpenedAddresses();
    HomeTest::TearDown();
  }
};

TEST_F(OtherMenuScene, ContactOpensTheFormWithUserPlatformAndVersion) {
  engine::LoadSceneAsync(OtherMenuManager::SCENE_NAME);
  ASSERT_TRUE(StepUntil([] {
    auto* scene = dynamic_cast<OtherMenuManager*>(CommonManager::Instance());
    return scene && scene->IsPreparationEnd();
  }));
  testsupport::Screenshot shot(h.engine());
  h.Step(2);
  EXPECT_NE(shot.Save("other_menu"), "");

  ASSERT_TRUE(h.TapOn("OtherMenu/panel/btn_contact"));
  h.Step(2);
  ASSERT_EQ(engine::OpenedAddresses().size(), 1u);
  const std::string& url = engine::OpenedAddresses().back();
  const std::string form = Common::GetWebPageServerURL(OtherMenuManager::CONTACT_PATH);
  EXPECT_TRUE(url.starts_with(form)) << url;
  // The page's own queries come first; the form's follow after '&', in this order.
  const std::string tail = "&c_type=0&id=" + std::to_string(UserData::GetUserId()) +
                           "&platform=2&version=" + Common::GetBinVersion();
  EXPECT_TRUE(url.ends_with(tail)) << url;

  // The base's back action: the home scene.
  h.PressBack();
  EXPECT_TRUE(StepUntil([] { return engine::ActiveSceneName() == "ownerroom_v5"; }));
}

}  // namespace

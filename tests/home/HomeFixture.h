#pragma once

// The home tests' fixture: the screen road (tests/support: the server road, a temp data folder,
// the UI and display kits' parts for the game manager), the home templates, and the
// information server as a loopback server answering in the protected text form.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "assets/load/DataLoaderMgr.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "core/scene/CommonManager.h"
#include "engine/io/Browser.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/web/WebViewObject.h"
#include "foundation/common/Common.h"
#include "foundation/record/Json.h"
#include "foundation/time/TimeManager.h"
#include "home/HomeComponents.h"
#include "net/cipher/TextUtil.h"
#include "social_data/SocialDataComponents.h"
#include "tests/support/ScreenRoadFixture.h"
#include "tests/support/servers/LoopbackServer.h"

namespace hometest {

class HomeTest : public testsupport::ScreenRoadTest {
 protected:
  // A scene built from its layout, its root named as the scene's code finds it, without the
  // install and login checks.
  static void RegisterWithoutStartChecks(const std::string& scene, const std::string& layout,
                                         const std::string& root_name) {
    engine::RegisterScene(scene, [layout, root_name] {
      engine::SceneObject* root = engine::Instantiate(layout);
      auto* manager = root ? root->GetComponent<CommonManager>() : nullptr;
      ASSERT_TRUE(manager) << layout;
      root->SetName(root_name);
      manager->_install_start = false;
      manager->_check_login = false;
    });
  }
  // The same for the scene of manager T, from its SCENE_NAME and LAYOUT_TEMPLATE.
  template <class T>
  static void RegisterWithoutStartChecks(const std::string& root_name) {
    RegisterWithoutStartChecks(T::SCENE_NAME, T::LAYOUT_TEMPLATE, root_name);
  }
  // The manager of type T of the scene that is up; null for another.
  template <class T>
  static T* Manager() {
    return dynamic_cast<T*>(CommonManager::Instance());
  }
  // Steps until the scene's manager T has prepared, then `settle` frames more; null, with a
  // failure naming `what` (and `why` of it, when given), when it never does.
  template <class T>
  T* AwaitPrepared(const std::string& what, int settle = 2,
                   const std::function<std::string()>& why = {}) {
    const bool ready = StepUntil([] {
      T* manager = Manager<T>();
      return manager && manager->IsPreparationEnd();
    });
    EXPECT_TRUE(ready) << what << " did not come up" << (why ? why() : std::string());
    h.Step(settle);
    return ready ? Manager<T>() : nullptr;
  }
  // Loads the scene of manager T (its SCENE_NAME) straight, without the scene switch, and
  // waits for it as AwaitPrepared does.
  template <class T>
  T* LoadScene(const std::string& what, int settle = 2,
               const std::function<std::string()>& why = {}) {
    engine::LoadSceneAsync(T::SCENE_NAME);
    return AwaitPrepared<T>(what, settle, why);
  }
  void SetUp() override {
    ScreenRoadTest::SetUp();
    RegisterHomeComponents();
    RegisterSocialDataComponents();
    TimeManager::SetBaseTime("2024-05-01 10:00:00");
    Common::SetInformationBaseURL(info.Url("/"));
    // The data loader runs on this test's system behaviour (made with the system object),
    // not on one a test before made.
    GameLib::GameMgr::GetInstance()->CreateSysObj("HomeTest");
    DataLoaderMgr::GetInstance()->setup(GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour());
    engine::ClearOpenedAddresses();
    engine::WebViewObject::ClearShownPages();
    asset_domain = Common::asset_domain();
    asset_folder = Common::AssetFolder();
  }
  void TearDown() override {
    Common::set_asset_domain(asset_domain);
    Common::SetAssetFolder(asset_folder);
    ScreenRoadTest::TearDown();
    engine::ClearOpenedAddresses();
    engine::WebViewObject::ClearShownPages();
  }
  // The body the information server sends: the JSON protected under the response password.
  static std::string InfoBody(const std::string& json) {
    return TextUtil::EncryptText(json, Common::RESPONSE_ENCRYPT_STR()).value_or("");
  }
  void ServeInfo(const std::string& json) {
    info.Serve("*", "/web/information/get_info_data.php",
               testsupport::LoopbackResponse(InfoBody(json)));
  }

  // The asset server becomes the information server, answering the stand-by picture at each
  // of these paths below "/cmn/" (others get 404).
  void ServeCmnPictures(std::initializer_list<std::string_view> paths) {
    Common::set_asset_domain(info.Url("/"));
    Common::SetAssetFolder("");
    const auto picture = engine::Files::ReadFile(std::string(PITCH_RESOURCES_DIR) +
                                                 "/Texture/Common/noimage_640x200.png");
    ASSERT_TRUE(picture);
    for (std::string_view path : paths)
      info.Serve("*", "/cmn/" + std::string(path),
                 testsupport::LoopbackResponse(std::string(picture->begin(), picture->end())));
  }

  testsupport::LoopbackServer info;
  std::optional<std::string> asset_domain;
  std::string asset_folder;
};

}  // namespace hometest

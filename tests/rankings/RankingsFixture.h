#pragma once

// The ranking and vote scenes' fixture: the home fixture with the social and ranking parts, the
// hub scenes, the token answered, the opening done; scenes built without the install and login
// checks and entered once their manager is ready.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/scene/CommonManager.h"
#include "data/user/UserData.h"
#include "engine/input/TapPoint.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "home/HomeScenes.h"
#include "home/widgets/WebView.h"
#include "rankings/RankingsComponents.h"
#include "social/screens/SocialScreensComponents.h"
#include "social_data/SocialDataComponents.h"
#include "tests/home/HomeFixture.h"
#include "tests/support/SampleWorldFile.h"

namespace rankingtest {

class RankingsTest : public hometest::HomeTest {
 public:
  // A file of the sample world below "tools/sampledata/world/".
  static std::string SampleFile(const std::string& path) { return testsupport::SampleFile(path); }

 protected:
  void SetUp() override {
    HomeTest::SetUp();
    RegisterSocialDataComponents();
    RegisterSocialScreensComponents();
    RegisterRankingsComponents();
    RegisterHomeScenes();
    server.Answer(roadtest::kTokenPath, R"({"res_code":0,"token":"TOK"})");
    UserData::SetOpeningStep(100);
  }

  // Pictures come from the information server; the home fixture puts the asset server back.
  void AssetsFromInfoServer() {
    Common::set_asset_domain(info.Url("/"));
    Common::SetAssetFolder("");
  }

  // The scene `scene` built from `layout`, whose root carries the manager `T`.
  template <class T>
  static void RegisterSceneOf(const char* scene, const char* layout) {
    engine::RegisterScene(scene, [layout] {
      engine::SceneObject* root = engine::Instantiate(layout);
      ASSERT_NE(root, nullptr);
      auto* mgr = root->GetComponent<T>();
      mgr->_install_start = false;
      mgr->_check_login = false;
    });
  }

  // Loads `scene` and steps until its manager `T` passes `ready`, then `settle` frames more;
  // null when it never does.
  template <class T, class Ready>
  T* EnterScene(const char* scene, Ready ready, int settle) {
    engine::LoadSceneAsync(scene);
    T* found = nullptr;
    const bool started = StepUntil([&found, &ready] {
      found = dynamic_cast<T*>(CommonManager::Instance());
      return found && ready(*found);
    });
    EXPECT_TRUE(started) << scene;
    h.Step(settle);
    return started ? found : nullptr;
  }

  // The detail button "head/detail" of a scene's layout `root` opens the scene's help dialog on
  // a page whose address holds `page`, drawn and tapped through the dialog's own camera
  // (its close button at the top right of the screen); the close button closes it.
  void ExpectDetailOpensTheHelpDialog(engine::SceneObject& root, const std::string& page) {
    engine::SceneObject* dialog = root.Find("HelpConfirm");
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->activeSelf()) << "hidden until the button is pressed";
    ASSERT_TRUE(h.TapOn(root.Find("head/detail")->Path()));
    h.Step(10);
    ASSERT_TRUE(root.Find("HelpConfirm/Dialog0")->activeInHierarchy());
    auto* web = root.Find("HelpConfirm/WebView")->GetComponent<WebView>();
    ASSERT_NE(web, nullptr);
    EXPECT_NE(web->GetFilePath().find(page), std::string::npos) << web->GetFilePath();
    std::string why;
    engine::SceneObject* close = root.Find("HelpConfirm/Dialog0/BtnClose");
    const std::optional<engine::Vec2> at = engine::TapPointOf(*close, &why, true);
    ASSERT_TRUE(at) << why;
    EXPECT_GT(at->x, h.LayoutToScreen({900.0f, 0.0f}).x);
    EXPECT_GT(at->y, h.LayoutToScreen({0.0f, 500.0f}).y);
    ASSERT_TRUE(h.TapOn(close->Path()));
    EXPECT_TRUE(StepUntil([&] { return !dialog->activeSelf(); }, 30));
  }

  static std::string Text(engine::SceneObject* obj) {
    auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
    return label ? label->text() : "<none>";
  }
};

}  // namespace rankingtest

#pragma once

// The start-up tests' fixture: the home fixture (server road, UI and display kits, the
// information server) with the start-up templates, the scene tutorials as the scene
// framework's hooks, and an asset server on the loopback for the tutorial page files.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/StartupSceneHooks.h"
#include "data/user/UserData.h"
#include "engine/io/Files.h"
#include "startup/StartupComponents.h"
#include "startup/StartupScenes.h"
#include "startup/tutorial/SceneTutorialManager.h"
#include "tests/home/HomeFixture.h"
#include "tests/support/servers/LoopbackServer.h"

namespace startuptest {

class StartupTest : public hometest::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    RegisterStartupComponents();
    GameLib::StartupSceneHooks::Install(std::make_shared<StartupTutorialHooks>());
    Common::set_asset_domain(assets.Url("/"));
    Common::SetAssetFolder("");
    UserData::ResetToDefaults();
  }
  void TearDown() override {
    GameLib::StartupSceneHooks::Install(nullptr);
    Common::set_asset_domain(std::nullopt);
    Common::SetAssetFolder("/");
    HomeTest::TearDown();
  }
  // Writes the install's tutorial list and reads it in.
  void InstallTutorialList(const std::string& json) {
    const std::string path = Common::GetLocalInstallFilePath(SceneTutorialManager::kSettingFile);
    ASSERT_TRUE(engine::Files::MakeDirs(path.substr(0, path.find_last_of('/'))));
    ASSERT_TRUE(engine::Files::WriteFile(path, std::string_view(json)));
    SceneTutorialManager::GetInstance()->Initialize();
  }
  void ServePage(const std::string& name, const std::string& json) {
    assets.Serve("*", "/android/tutorial/" + name, testsupport::LoopbackResponse(json));
  }

  testsupport::LoopbackServer assets;
};

}  // namespace startuptest

// The boot scene's reset as a return to "_common" runs it: every singleton, the scene switch
// and the game manager are built anew, the advertising id is kept, the device is asked once
// per process, and the shipped sounds are copied into the install folder only while one is
// missing.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/SystemWiring.h"
#include "app/run/AppConfig.h"
#include "app/run/BootReset.h"
#include "app/scenes/BootScene.h"
#include "assets/cache/FileCache.h"
#include "assets/install/InstallMgr.h"
#include "core/game/GameMgr.h"
#include "data/user/UserData.h"
#include "display/sound/AudioManager.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/Scenes.h"
#include "foundation/common/Common.h"
#include "net/device/DevicePlugin.h"
#include "tests/app/ClientReset.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"
#include "ui/scene/FadeManager.h"

namespace {

namespace fs = std::filesystem;

class BootResetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A package of our own: the shipped resources plus the shipped sounds.
    old_root = engine::Resources::Root();
    fs::copy(old_root, package.path() + "/res", fs::copy_options::recursive);
    for (const std::string& name : AudioManager::GetEmbeddedAudioList()) Ship(name);
    engine::Resources::SetRoot(package.path() + "/res");
    engine::Files::SetDataDir(data.path());
    UserData::ResetToDefaults();
    app::BootReset::ForgetFirstRun();
    app::InstallSystemWiring(config);
    app::RegisterBootScene(config);
  }
  void TearDown() override {
    apptest::ReleaseClient(h);
    engine::Resources::SetRoot(old_root);
  }
  void Ship(const std::string& name) {
    const std::string path = package.path() + "/res/" + name + ".ogg";
    ASSERT_TRUE(engine::Files::MakeDirs(path.substr(0, path.find_last_of('/'))));
    ASSERT_TRUE(engine::Files::WriteFile(path, std::string_view("shipped " + name)));
  }
  bool BootToTitle() {
    engine::LoadSceneAsync(app::kBootScene);
    h.Step();
    return h.StepUntil(
        [] { return engine::ActiveSceneName() == app::kTitleScene && !FadeManager::isFade(); },
        300);
  }
  static std::string Installed(const std::string& name) {
    return engine::Files::ReadText(Common::GetLocalInstallFilePath(name + ".ogg"))
        .value_or("<missing>");
  }
  static size_t AdvertisingIdAsks() {
    size_t n = 0;
    for (const auto& call : kst7203Activity::GetInstance().Calls())
      n += call.name == "GetAdvertisingId";
    return n;
  }

  testsupport::TempFolder package;
  testsupport::TempFolder data;
  testsupport::Harness h;
  std::string old_root;
  app::AppConfig config;
};

TEST_F(BootResetTest, AReturnToTheBootSceneBuildsEverySingletonAnewAndKeepsTheAdvertisingId) {
  ASSERT_TRUE(BootToTitle());
  const std::string adver_id = GameLib::GameMgr::GetInstance()->AdverId();
  EXPECT_FALSE(adver_id.empty());
  EXPECT_EQ(AdvertisingIdAsks(), 1u);
  std::weak_ptr<GameLib::GameMgr> game = GameLib::GameMgr::GetInstance();
  std::weak_ptr<GameLib::FileCache> files = GameLib::FileCache::GetInstance();
  engine::ObjRef<GameLib::InstallMgr> install = GameLib::InstallMgr::GetInstance();
  install->StartInstall();
  engine::ObjRef<AudioManager> audio = AudioManager::InstanceIfAny();
  ASSERT_TRUE(audio);
  engine::ObjRef<FadeManager> fade = FadeManager::InstanceIfAny();
  Common::set_web_domain(std::string("http://127.0.0.1:9/"));

  ASSERT_TRUE(BootToTitle());
  EXPECT_TRUE(game.expired());
  EXPECT_TRUE(files.expired());
  EXPECT_FALSE(install) << "the install manager's object went with the reset";
  EXPECT_FALSE(GameLib::InstallMgr::GetInstance()->IsInstallStart());
  EXPECT_FALSE(audio);
  EXPECT_NE(AudioManager::InstanceIfAny(), nullptr);
  EXPECT_FALSE(fade);
  EXPECT_NE(FadeManager::InstanceIfAny(), nullptr);
  EXPECT_FALSE(Common::web_domain()) << "a later boot looks the domains up again";
  EXPECT_EQ(GameLib::GameMgr::GetInstance()->AdverId(), adver_id);
  EXPECT_EQ(AdvertisingIdAsks(), 1u) << "the device is asked once per process";
}

TEST_F(BootResetTest, ShippedSoundsAreCopiedWhileOneIsMissing) {
  const auto names = AudioManager::GetEmbeddedAudioList();
  ASSERT_EQ(names.size(), 4u);
  ASSERT_TRUE(BootToTitle());
  for (const std::string& name : names) EXPECT_EQ(Installed(name), "shipped " + name) << name;

  // All present: nothing is copied over what the install folder holds.
  for (const std::string& name : names)
    ASSERT_TRUE(engine::Files::WriteFile(Common::GetLocalInstallFilePath(name + ".ogg"),
                                         std::string_view("kept")));
  ASSERT_TRUE(BootToTitle());
  for (const std::string& name : names) EXPECT_EQ(Installed(name), "kept") << name;

  // One gone: all four are copied again.
  ASSERT_TRUE(engine::Files::DeleteFile(Common::GetLocalInstallFilePath(names[1] + ".ogg")));
  ASSERT_TRUE(BootToTitle());
  for (const std::string& name : names) EXPECT_EQ(Installed(name), "shipped " + name) << name;
}

}  // namespace

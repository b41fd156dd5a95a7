// The sample bundles the dev server ships, and a four-frame background of the tests' own beside
// them (no screen's picture, which the art set draws), loaded through the asset manager as the
// client does against it.

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <vector>

#include "assets/load/GameAssetMgr.h"
#include "engine/io/Files.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "foundation/common/CommonConfig.h"
#include "foundation/singleton/Singleton.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"
#include "tests/support/servers/ServerThread.h"
#include "tools/devserver/DevServer.h"

namespace {

using GameLib::GameAssetMgr;

class DevServerBundleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string source = PITCH_SOURCE_DIR;
    // One server answers from two folders: the dev server's own sample data and the tests' bundle
    // folder, which holds the four-frame background. The routes go on the server before its thread
    // starts.
    devserver::InstallRoutes(server,
                             std::vector<std::string>{source + "/tools/devserver/data",
                                                      source + "/tests/assets/devserver_bundles"});
    ASSERT_TRUE(run.Start(server));
    engine::Files::SetDataDir(data.path());
    // The address is asked of the running server, so this has to follow a successful Start.
    CommonConfig::set_asset_domain(run.Url());
  }
  void TearDown() override {
    // Singletons such as the asset manager go first, while the server still runs and the domain
    // and data folder they were used with are still set.
    SingletonDestroyer::RemoveAllInheritancedClass();
    CommonConfig::ResetDomain();
    engine::Files::SetDataDir("");
    run.Stop();
  }

  testsupport::Harness h;
  testsupport::TempFolder data;
  httplib::Server server;
  testsupport::ServerThread run;
};

TEST_F(DevServerBundleTest, SampleBundlesDownloadLoadAndStayOnDisk) {
  auto* requester = engine::CreateObject("scene")->AddComponent<engine::Component>();
  auto mgr = GameAssetMgr::GetInstance();
  mgr->StartLoadAsset_Bg(requester, 1, "K");
  mgr->StartLoadAsset_CharaIcon(requester, 101, 1, 1, "K");
  mgr->StartLoadAsset_EventBanner(requester, 1, "K");
  // The three requests share the key "K", so one wait covers them all.
  ASSERT_TRUE(h.StepUntilRealtime([&] { return mgr->IsEndLoadAsset("K"); }));
  EXPECT_EQ(mgr->LoadAll2_bg(1).size(), 4u);
  ASSERT_TRUE(mgr->Load2_chara_icon(101, 1, 1));
  EXPECT_TRUE(mgr->IsLoadAsset(GameAssetMgr::GetPath_EventBanner(1)));
  const std::string bg_file = CommonConfig::GetDataCacheDirPath() + "bg/bg_0001.dat";
  // The cache file gets a wait of its own: the end of loading is not taken as proof that the
  // bundle is already on disk.
  ASSERT_TRUE(h.StepUntilRealtime([&] { return engine::Files::Exists(bg_file); }));
  EXPECT_TRUE(GameLib::AssetBundle::LoadFromFile(bg_file, "bg/bg_0001"));
}

}  // namespace

// The whole client against the stand-in server and the sample world, through its own scenes
// from the boot scene to the home scene: a fresh data folder looks up the domains, installs the
// files the file list names, loads the masters and creates the sample account, logging no
// error; a second start on the same folder installs nothing and logs the stored account back
// in with a token.

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/AppConfig.h"
#include "app/BootReset.h"
#include "app/BootScene.h"
#include "app/HomeScene.h"
#include "app/SystemWiring.h"
#include "core/game/GameMgr.h"
#include "data/UserData.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaMasterData.h"
#include "engine/io/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/sound/AudioBackend.h"
#include "foundation/common/Common.h"
#include "net/codec/CodecProviders.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "tests/app/ClientReset.h"
#include "tests/display/RecordingAudioBackend.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"
#include "tools/devserver/DevServer.h"
#include "tools/sampledata/SampleWorld.h"
#include "ui/scene/FadeManager.h"

namespace {

constexpr const char* kCreateUser = "/web/user/create_user.php";
constexpr const char* kGetUserData = "/web/user/get_user_data.php";
constexpr const char* kGetToken = "/web/token/get_token.php";
constexpr const char* kMasterFolder = "/android/db/";

// pitch_devserver in-process on the sample world, with the path of every request it received.
class SampleServer {
 public:
  explicit SampleServer(const std::string& world) {
    devserver::InstallRoutes(_server, world);
    _server.set_logger([](const httplib::Request&, const httplib::Response&) {});
    _server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
      std::lock_guard lock(_mutex);
      _paths.push_back(req.path);
      return httplib::Server::HandlerResponse::Unhandled;
    });
    _port = _server.bind_to_any_port("127.0.0.1");
    _listener = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~SampleServer() {
    _server.stop();
    _listener.join();
  }
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
  // Every request path so far, one a line (for failure messages).
  std::string Log() const {
    std::lock_guard lock(_mutex);
    std::string log;
    for (const std::string& path : _paths) log += path + "\n";
    return log;
  }
  // Requests whose path starts with `prefix`.
  size_t Count(std::string_view prefix) const {
    std::lock_guard lock(_mutex);
    return std::count_if(_paths.begin(), _paths.end(),
                         [prefix](const std::string& path) { return path.starts_with(prefix); });
  }

 private:
  httplib::Server _server;
  int _port = 0;
  std::thread _listener;
  mutable std::mutex _mutex;
  std::vector<std::string> _paths;
};

// One start of the client on a data folder, wired as main.cpp wires it; its end lets go of
// everything a process end would.
class ClientStart {
 public:
  ClientStart(const std::string& data_dir, const std::string& server_url) {
    engine::Files::SetDataDir(data_dir);
    UserData::ResetToDefaults();
    app::BootReset::ForgetFirstRun();
    InstallCodecProviders();
    _config.server_url = server_url;
    _config.data_dir = data_dir;
    // No player: the title starts at once.
    _config.headless = true;
    app::InstallSystemWiring(_config);
    app::RegisterBootScene(_config);
    engine::LoadSceneAsync(app::kBootScene);
  }
  ~ClientStart() { apptest::ReleaseClient(h); }

  // Runs the program's own scene flow (boot, title, download, home) until the home scene is at
  // rest with the start-up chain succeeded, or an error panel stopped it.
  bool BootToHome() {
    const auto at_home = [] {
      return engine::ActiveSceneName() == app::kHomeSceneV5 && !FadeManager::isFade() &&
             GameLib::GameMgr::GetInstance()->IsStartupOK();
    };
    return h.StepUntilRealtime([&] { return at_home() || Panel(); }) && at_home();
  }
  static engine::SceneObject* Panel() {
    return GameLib::ErrorPanelCtrl::GetInstance()->PanelObject();
  }
  std::string FirstError() const {
    return h.errors().empty() ? std::string("no error logged") : h.errors().front();
  }

  testsupport::Harness h;

 private:
  app::AppConfig _config;
};

class BootToHome : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test machine may have no sound device; the boot's sound set-up must not log for it.
    engine::AudioDevice::Install(std::make_shared<testsupport::RecordingAudioBackend>());
    sampledata::WorldPaths paths;
    paths.world = std::string(PITCH_SOURCE_DIR) + "/tools/sampledata/world";
    paths.base = std::string(PITCH_SOURCE_DIR) + "/tools/devserver/data";
    paths.keys = std::string(PITCH_RESOURCES_DIR) + "/Texts/keys";
    paths.out = folder / "world";
    std::string error;
    ASSERT_TRUE(sampledata::BuildWorld(paths, &error)) << error;
    const auto list = engine::Files::ReadText(folder / "world/files/android/file_list.txt");
    ASSERT_TRUE(list);
    listed = std::count(list->begin(), list->end(), '\n');
    server = std::make_unique<SampleServer>(folder / "world");
  }

  void TearDown() override { engine::AudioDevice::Install(nullptr); }

  testsupport::TempFolder folder;
  std::unique_ptr<SampleServer> server;
  size_t listed = 0;
};

TEST_F(BootToHome, FreshFolderInstallsAndCreatesTheAccountThenASecondStartInstallsNothing) {
  const std::string data_dir = folder / "data";
  ASSERT_TRUE(engine::Files::MakeDirs(data_dir));
  {
    ClientStart client(data_dir, server->BaseUrl());
    ASSERT_TRUE(client.BootToHome()) << client.FirstError() << "\nrequests:\n" << server->Log();
    const auto mgr = GameLib::GameMgr::GetInstance();
    // The title's and the chain's: the stand-in answers no domains, so they stay unknown.
    EXPECT_EQ(server->Count("/web/common/exe_domain.php"), 2u);
    EXPECT_EQ(server->Count("/web/install/get_install_info_data.php"), 1u);
    EXPECT_EQ(server->Count("/android/file_list.txt"), 1u);
    EXPECT_EQ(server->Count(kMasterFolder), listed) << "each listed file fetched once";
    EXPECT_TRUE(engine::Files::Exists(Common::GetLocalInstallFilePath("db/chara_data_m.dat")));
    EXPECT_TRUE(mgr->IsLoadedDbMaster());
    ASSERT_NE(GameLib::CharaMasterData::GetCharaMasterData(3001), nullptr);
    EXPECT_EQ(GameLib::CharaMasterData::GetCharaMasterData(3001)->_name, "Aoi");

    EXPECT_EQ(server->Count(kCreateUser), 1u);
    EXPECT_EQ(server->Count(kGetUserData), 0u);
    EXPECT_EQ(UserData::GetUserId(), 1001);
    for (const auto& [card, heroine] : {std::pair{101, 3001}, {102, 3002}, {103, 3003}}) {
      SCOPED_TRACE(card);
      ASSERT_NE(mgr->GetCharaData(card), nullptr);
      EXPECT_EQ(mgr->GetCharaData(card)->_chara_id, heroine);
    }
    EXPECT_EQ(mgr->GetDeckDataAry().size(), 6u) << "decks 2 to 6 cloned from deck 1";
    EXPECT_EQ(mgr->GetConstData("SCOUT_COST"), "30");
    EXPECT_TRUE(client.h.errors().empty()) << client.FirstError();
  }
  {
    ClientStart client(data_dir, server->BaseUrl());
    ASSERT_TRUE(client.BootToHome()) << client.FirstError() << "\nrequests:\n" << server->Log();
    EXPECT_EQ(server->Count("/android/file_list.txt"), 2u);
    EXPECT_EQ(server->Count(kMasterFolder), listed) << "the second start fetched files again";
    EXPECT_TRUE(GameLib::GameMgr::GetInstance()->IsLoadedDbMaster());
    EXPECT_EQ(server->Count(kCreateUser), 1u) << "one device, one account";
    EXPECT_EQ(server->Count(kGetToken), 1u);
    EXPECT_EQ(server->Count(kGetUserData), 1u);
    EXPECT_EQ(UserData::GetUserId(), 1001);
    EXPECT_NE(GameLib::GameMgr::GetInstance()->GetCharaData(102), nullptr);
    // The cards read whole against the sample masters (costumes, aptitudes, rarity growth).
    EXPECT_TRUE(client.h.errors().empty()) << client.FirstError();
  }
}

}  // namespace

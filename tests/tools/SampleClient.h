#pragma once

// The whole client against the stand-in server in-process: pitch_devserver's routes on the
// sample world (its stateful routes over the one account as InstallStandIn wires them, the
// day's bonus and the home's pages left canned), and one start of the client wired as
// main.cpp wires it.

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "app/SystemWiring.h"
#include "app/run/AppConfig.h"
#include "app/run/BootReset.h"
#include "app/scenes/BootScene.h"
#include "app/scenes/HalfTimeScene.h"
#include "app/scenes/HomeScene.h"
#include "app/scenes/MatchScene.h"
#include "core/game/GameMgr.h"
#include "core/scene/CommonManager.h"
#include "data/user/UserData.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/sound/AudioBackend.h"
#include "engine/text/TextLabel.h"
#include "home/scene/OwnerRoomVer5Manager.h"
#include "net/codec/CodecProviders.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "tests/app/ClientReset.h"
#include "tests/display/RecordingAudioBackend.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"
#include "tests/support/pictures/Screenshot.h"
#include "tests/support/servers/ServerThread.h"
#include "tools/artset/ArtSet.h"
#include "tools/devserver/AccountStore.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/StandIn.h"
#include "tools/devserver/league/LeagueMatch.h"
#include "tools/devserver/routes/AccountRoutes.h"
#include "tools/devserver/routes/CharaRoutes.h"
#include "tools/devserver/routes/DeckRoutes.h"
#include "tools/devserver/routes/ScoutRoutes.h"
#include "tools/sampledata/SampleWorld.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/scene/FadeManager.h"

namespace sampletest {

// The root path of a scene object ("Root/child/..."), as FindObject and TapOn take it.
inline std::string PathOf(const engine::SceneObject* obj) {
  std::string path = obj->name();
  for (const engine::SceneObject* up = obj->parent(); up; up = up->parent())
    path = up->name() + "/" + path;
  return path;
}

// The text of the label at the root path, or "<none>".
inline std::string TextAt(const std::string& path) {
  engine::SceneObject* obj = engine::FindObject(path);
  auto* label = obj ? obj->GetComponent<engine::TextLabel>() : nullptr;
  return label ? label->text() : std::string("<none>");
}

// Whether the object at the root path is shown.
inline bool ShownAt(const std::string& path) {
  engine::SceneObject* obj = engine::FindObject(path);
  return obj && obj->activeInHierarchy();
}

inline std::string KeysPath() {
  return std::string(PITCH_RESOURCES_DIR) + "/Texts/keys";
}

// Builds the sample world into `out`; false with `error` when it does not build.
inline bool BuildSampleWorld(const std::string& out, std::string* error) {
  sampledata::WorldPaths paths;
  paths.world = std::string(PITCH_SOURCE_DIR) + "/tools/sampledata/world";
  paths.base = std::string(PITCH_SOURCE_DIR) + "/tools/devserver/data";
  paths.keys = KeysPath();
  paths.out = out;
  return sampledata::BuildWorld(paths, error);
}

// Draws the art set into `out`; false with `error` when it does not build.
inline bool BuildArtSet(const std::string& out, std::string* error) {
  return artset::BuildArtSet({std::string(PITCH_SOURCE_DIR) + "/tools/sampledata/world", out},
                             error);
}

// pitch_devserver in-process on the sample world, as ./scripts/run starts it (with the key
// resource, and the art set beside the world when `art` names one), with the path of every
// request it received.
class SampleServer {
 public:
  // Answers a request in place of the stand-in when it returns true (a test's hostile files).
  using Override = std::function<bool(const httplib::Request&, httplib::Response&)>;

  explicit SampleServer(const std::string& world, const std::string& art = "",
                        Override override_answer = {},
                        devserver::Clock clock = devserver::SystemSeconds) {
    std::string error;
    const auto request_password = sampledata::ReadKeyPassword(KeysPath(), "s1", &error);
    const auto response_password = sampledata::ReadKeyPassword(KeysPath(), "s2", &error);
    EXPECT_TRUE(request_password && response_password) << error;
    devserver::StandInOptions options;
    options.data_dir = world;
    options.request_password = request_password.value_or("");
    options.response_password = response_password.value_or("");
    // The day's bonus, the home's pages and the scenarios stay canned: every test starts on an
    // ordinary day with the sample's reads.
    options.with_program_routes = false;
    options.clock = std::move(clock);
    auto wired = devserver::InstallStandIn(_server, options, &error);
    EXPECT_TRUE(wired) << error;
    if (wired) {
      league = std::move(wired->league);
      account = wired->account;
      decks = wired->decks;
      charas = wired->cards;
      scouts = wired->scouts;
    }
    std::vector<std::string> folders{world};
    if (!art.empty()) folders.push_back(art);
    devserver::InstallRoutes(_server, folders);
    _server.set_pre_routing_handler([this, override_answer = std::move(override_answer)](
                                        const httplib::Request& req, httplib::Response& res) {
      {
        std::lock_guard lock(_mutex);
        _paths.push_back(req.path);
      }
      if (override_answer && override_answer(req, res))
        return httplib::Server::HandlerResponse::Handled;
      std::lock_guard lock(_mutex);
      if (const auto own = _answers.find(req.path); own != _answers.end()) {
        res.set_content(own->second, "text/plain");
        return httplib::Server::HandlerResponse::Handled;
      }
      return httplib::Server::HandlerResponse::Unhandled;
    });
    EXPECT_TRUE(_run.Start(_server));
  }
  std::string BaseUrl() const { return _run.Url("/"); }
  // Every request path so far, one a line (for failure messages).
  std::string Log() const {
    std::lock_guard lock(_mutex);
    std::string log;
    for (const std::string& path : _paths) log += path + "\n";
    return log;
  }
  // Answers `path` ("/web/...") with `body` from the next request on, in place of the stand-in
  // (a test's own answer).
  void AnswerInstead(const std::string& path, std::string body) {
    std::lock_guard lock(_mutex);
    _answers[path] = std::move(body);
  }
  // Requests whose path starts with `prefix`.
  size_t Count(std::string_view prefix) const {
    std::lock_guard lock(_mutex);
    return std::count_if(_paths.begin(), _paths.end(),
                         [prefix](const std::string& path) { return path.starts_with(prefix); });
  }

  std::unique_ptr<devserver::LeagueMatch> league;
  // The team-edit decks the server keeps.
  std::shared_ptr<devserver::DeckStore> decks;
  std::shared_ptr<devserver::CharaStore> charas;
  // The names, hearts, gold and items the server keeps.
  std::shared_ptr<devserver::AccountStore> account;
  std::shared_ptr<devserver::ScoutDraws> scouts;

 private:
  httplib::Server _server;
  mutable std::mutex _mutex;
  std::vector<std::string> _paths;
  std::map<std::string, std::string> _answers;
  // Last, so the server stops before the log its routing writes goes.
  testsupport::ServerThread _run;
};

// One start of the client on a data folder, wired as main.cpp wires it (the match scene with
// `match_seed`, shown as in a window when `is_shown`, opened with `launch_link`); its end lets go
// of everything a process end would.
class ClientStart {
 public:
  ClientStart(const std::string& data_dir, const std::string& server_url,
              std::optional<int32_t> match_seed = std::nullopt, bool is_shown = false,
              std::string launch_link = {}) {
    engine::Files::SetDataDir(data_dir);
    UserData::ResetToDefaults();
    app::BootReset::ForgetFirstRun();
    InstallCodecProviders();
    _config.server_url = server_url;
    _config.data_dir = data_dir;
    _config.launch_link = std::move(launch_link);
    // No player: the title starts at once.
    _config.headless = true;
    app::InstallSystemWiring(_config);
    app::RegisterBootScene(_config);
    app::RegisterMatchScene(match_seed, is_shown);
    app::RegisterHalfTimeScene();
    engine::LoadSceneAsync(app::kBootScene);
  }
  ~ClientStart() { apptest::ReleaseClient(h); }

  // Runs the program's own scene flow (boot, title, download, home) until the home scene is at
  // rest with the start-up chain succeeded, or an error panel stopped it; `each_frame` sees the
  // client before every frame.
  bool BootToHome(const std::function<void()>& each_frame = {}) {
    return h.StepUntilRealtime([&] {
      if (each_frame) each_frame();
      return app::IsHomeAtRest() || Panel();
    }) && app::IsHomeAtRest() &&
           CloseHomeNotices();
  }
  // What the home's first visit of the day opens by itself (the notice list, the big banners):
  // the unattended start closes it with the back key, as a player would, until the home's
  // queue has shown everything once.
  bool CloseHomeNotices() {
    return h.StepUntilRealtime([] { return app::IsHomeNotificationPassDone() || Panel(); }) &&
           !Panel();
  }
  // Steps until `ready` holds in the scene the launch link opened, or an error panel stopped
  // the run. False as well when the link left the home before its notification pass was done:
  // the home's first-visit windows would then cover the launched scene and keep its input.
  bool OpenLaunchedScene(const std::function<bool()>& ready) {
    bool pass_done_at_home = false;
    bool left_early = false;
    const bool opened = h.StepUntilRealtime([&] {
      if (engine::ActiveSceneName() == app::kHomeSceneV5) {
        const auto* home =
            dynamic_cast<const OwnerRoomVer5::OwnerRoomVer5Manager*>(CommonManager::Instance());
        pass_done_at_home = pass_done_at_home || (home && home->HasNotificationQueue() &&
                                                  home->IsNotificationPassDone());
        return false;
      }
      if (!ready()) return Panel() != nullptr;
      left_early = !pass_done_at_home;
      return true;
    });
    EXPECT_FALSE(left_early) << "the launch link was taken before the home's notices were done";
    return opened && !left_early && !Panel();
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

// The client against the stand-in server on the sample world with the art set beside it, a
// data folder of its own and sounds recorded.
class ArtWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AudioDevice::Install(audio);
    std::string error;
    ASSERT_TRUE(BuildSampleWorld(folder / "world", &error)) << error;
    ASSERT_TRUE(BuildArtSet(folder / "art", &error)) << error;
    server = std::make_unique<SampleServer>(folder / "world", folder / "art");
    data_dir = folder / "data";
    ASSERT_TRUE(engine::Files::MakeDirs(data_dir));
  }
  void TearDown() override { engine::AudioDevice::Install(nullptr); }

  std::shared_ptr<testsupport::RecordingAudioBackend> audio =
      std::make_shared<testsupport::RecordingAudioBackend>();
  testsupport::TempFolder folder;
  std::unique_ptr<SampleServer> server;
  std::string data_dir;
};

// The same, with one client booted to the home scene.
class BootedClientTest : public ArtWorldTest {
 protected:
  void SetUp() override {
    ArtWorldTest::SetUp();
    client = std::make_unique<ClientStart>(data_dir, server->BaseUrl());
    ASSERT_TRUE(client->BootToHome()) << client->FirstError() << "\n" << server->Log();
  }
  void TearDown() override {
    client.reset();
    ArtWorldTest::TearDown();
  }
  testsupport::Harness& h() { return client->h; }

  std::unique_ptr<ClientStart> client;
};

// The booted client with a screenshot taker on its engine.
class HomeClientTest : public BootedClientTest {
 protected:
  void SetUp() override {
    BootedClientTest::SetUp();
    shot = std::make_unique<testsupport::Screenshot>(h().engine());
  }
  void TearDown() override {
    shot.reset();
    BootedClientTest::TearDown();
  }

  std::unique_ptr<testsupport::Screenshot> shot;
};

}  // namespace sampletest

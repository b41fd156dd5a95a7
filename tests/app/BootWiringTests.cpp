// The client as main.cpp starts it: the start-up wiring, the boot scene with its reset, the
// way to the title through the fade, a game-server request that takes its identity and pending
// marks from the installed hooks, and the error panel's way back through the boot reset, with
// nothing sent on the way.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/SystemWiring.h"
#include "app/run/AppConfig.h"
#include "app/run/BootReset.h"
#include "app/scenes/BootScene.h"
#include "assets/install/FileListNoFile.h"
#include "core/MenuHooks.h"
#include "core/game/GameMgr.h"
#include "core/scene/CommonManager.h"
#include "data/flags/FlagManager.h"
#include "data/flags/LocalFlags.h"
#include "data/user/UserData.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "foundation/singleton/Singleton.h"
#include "net/codec/CodecProviders.h"
#include "net/device/CrashReport.h"
#include "net/device/DevicePlugin.h"
#include "net/device/URLSchemeReader.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "net/request/DataRequestPool.h"
#include "net/request/HttpLoader.h"
#include "net/request/HttpRequest2.h"
#include "tests/app/ClientReset.h"
#include "tests/support/Harness.h"
#include "tests/support/TempFolder.h"
#include "tests/support/servers/EnvelopeServer.h"
#include "ui/scene/FadeManager.h"

namespace {

// user id, uuid, sv, iv (32 bytes: the token cipher's vector), opening step, take-over key,
// level, owner, team.
constexpr const char* kAccount =
    "0\t4711\tuuid-boot\tsv-boot\t0123456789abcdef0123456789abcdef\t3\ttake-1\t12\tOwner\tTeam";
constexpr const char* kLaunchLink = "pitchside://open?id=77&param=gift";
constexpr const char* kTokenLocal = "web/token/get_token.php";
constexpr const char* kPingLocal = "web/user/ping.php";
constexpr const char* kNextLocal = "web/user/next.php";

class AppBoot : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Files::SetDataDir(folder.path());
    // The account the boot reset finds in the user file.
    ASSERT_TRUE(UserData::SetUserData_fromResponseStr(kAccount));
    UserData::ResetToDefaults();
    app::BootReset::ForgetFirstRun();

    config.server_url = server.BaseUrl();
    config.launch_link = kLaunchLink;
    app::InstallSystemWiring(config);
    app::RegisterBootScene(config);
    engine::LoadSceneAsync(app::kBootScene);
  }

  void TearDown() override { apptest::ReleaseClient(h); }

  // Steps frames with short real pauses: the server runs on its own thread, and a boot loads
  // its sounds on workers.
  bool StepUntil(const std::function<bool()>& done) { return h.StepUntilRealtime(done); }
  bool AtRestOnTitle() const {
    return engine::ActiveSceneName() == app::kTitleScene && !FadeManager::isFade();
  }
  // The start button of the title picture.
  static constexpr const char* kStartButton =
      "CommonManager/title_v5.6(Clone)/Canvas_UI/notBG/btn_start";
  // A press of the title's start button by a device that accepted the terms (version 1, the
  // install information's default).
  void PressStart() {
    ASSERT_TRUE(UserData::SetReadConstitutionFlag(true));
    GameLib::FileListNoFile::GetInstance()->SetTeamsOfServiceVer(1);
    h.Step(5);  // the button is armed a frame after the title stands
    ASSERT_TRUE(h.TapOn(kStartButton));
  }
  static std::string ScreenText() {
    CommonManager* mgr = CommonManager::Instance();
    engine::SceneObject* label = mgr ? mgr->gameObject()->FindDeep("Loading") : nullptr;
    auto* text = label ? label->GetComponent<engine::TextLabel>() : nullptr;
    return text ? text->text() : std::string("<none>");
  }
  static std::string ServerPath(const std::string& local) {
    return "/" + Common::WebFolder() + local;
  }
  static engine::SceneObject* Panel() {
    return GameLib::ErrorPanelCtrl::GetInstance()->PanelObject();
  }
  std::shared_ptr<HttpLoader> StartPing() {
    auto loader = std::make_shared<HttpLoader>();
    loader->Startup();
    loader->AddRequest("ping", Common::GetWebServerURL(kPingLocal));
    loader->StartRequest();
    return loader;
  }

  testsupport::TempFolder folder;
  testsupport::Harness h;
  bool codecs = (InstallCodecProviders(), true);
  testsupport::EnvelopeServer server{Common::REQUEST_ENCRYPT_STR(), Common::RESPONSE_ENCRYPT_STR()};
  app::AppConfig config;
};

TEST_F(AppBoot, BootSceneResetsTheSystemAndReachesTheTitleThroughTheFade) {
  h.Step();
  ASSERT_EQ(engine::ActiveSceneName(), app::kBootScene);
  const std::string boot_text = ScreenText();
  EXPECT_NE(boot_text, "<none>");
  EXPECT_NE(boot_text, "title");
  // The first boot read the user file and handed the launch link to the reader.
  EXPECT_EQ(UserData::GetUserId(), 4711);
  EXPECT_TRUE(URLSchemeReader::ExistURLSchemeData());
  EXPECT_TRUE(GameLib::GameMgr::IsCreated());
  EXPECT_NE(FadeManager::InstanceIfAny(), nullptr);

  bool covered = false;
  ASSERT_TRUE(h.StepUntil(
      [&] {
        covered = covered || FadeManager::isFade();
        return AtRestOnTitle();
      },
      300));
  EXPECT_TRUE(covered) << "the title came without the fade";
  EXPECT_NE(engine::FindObject(kStartButton), nullptr) << "the title picture";
  // Common asks the user store for the id its URLs carry.
  EXPECT_NE(Common::GetWebServerURL("x.php").find("k=4711"), std::string::npos);
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_F(AppBoot, RequestThroughTheLoaderTakesIdentityAndPendingMarksFromTheHooks) {
  ASSERT_TRUE(StepUntil([&] { return AtRestOnTitle(); }));
  server.Answer(ServerPath(kTokenLocal), R"({"res_code":0,"token":"TOK"})");
  server.loopback().Serve("*", ServerPath(kPingLocal),
                          server.TextAnswer(R"({"res_code":0,"pong":1})").Delay(300));
  UserData::SetOpeningStep(5);
  GameLib::MenuHooks::Installed().mark_data_request(GameLib::UserDataManager::DataType::EXPEDITION);
  LocalFlags::SetFlag(LocalFlags::FlagType::OWNERROOM_INFO_SCENARIO_RELEASE, true);
  FlagManager::SetFlag(3, 5, true);

  auto loader = StartPing();
  bool indicator = false;
  ASSERT_TRUE(StepUntil([&] {
    indicator = indicator || GameLib::GameMgr::GetInstance()->IsLoadingIndicator();
    return loader->IsCmpAll();
  }));
  ASSERT_FALSE(loader->IsError());
  ASSERT_TRUE(loader->GetResponceData("ping"));
  EXPECT_EQ((*loader->GetResponceData("ping"))["pong"], Value(int32_t{1}));
  EXPECT_TRUE(indicator) << "no busy indicator while the request ran";
  EXPECT_FALSE(GameLib::GameMgr::GetInstance()->IsLoadingIndicator());

  const auto token_calls = server.Calls(ServerPath(kTokenLocal));
  ASSERT_EQ(token_calls.size(), 1u);
  EXPECT_EQ(token_calls[0].Field("ui"), "4711");
  EXPECT_EQ(token_calls[0].Field("uu"), "uuid-boot");
  // The boot reset stamped the information time; the minimum would read "10101000000".
  EXPECT_NE(token_calls[0].Field("lastInfoDate").value_or("10101000000"), "10101000000");

  const auto calls = server.Calls(ServerPath(kPingLocal));
  ASSERT_EQ(calls.size(), 1u);
  ASSERT_TRUE(calls[0].enveloped);
  struct Expect {
    const char* field;
    std::string value;
  };
  const Expect expected[] = {
      {"ui", "4711"},
      {"uu", "uuid-boot"},
      {"sv", "sv-boot"},
      {"iv", "0123456789abcdef0123456789abcdef"},
      // Enciphered with the account's vector.
      {"token", Common::Encrypt("TOK")},
      {"req_openingStep", "5"},
      {"udreq", "4"},
      {"us_code_id", "77"},
      {"us_code_param", "gift"},
      {"req_local_flags", LocalFlags::GetFlagStr()},
  };
  for (const Expect& e : expected) {
    SCOPED_TRACE(e.field);
    EXPECT_EQ(calls[0].Field(e.field), e.value);
  }
  EXPECT_TRUE(calls[0].Field("req_flag").has_value());
  // Taken once.
  EXPECT_FALSE(UserData::IsOpeningStepUpdate());
  EXPECT_FALSE(GameLib::DataRequestPool::IsExistRequest());
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_F(AppBoot, FatalCodeShowsTheErrorPanelAndItsCancelGoesBackThroughTheBootReset) {
  ASSERT_TRUE(StepUntil([&] { return AtRestOnTitle(); }));
  server.Answer(ServerPath(kTokenLocal), R"({"res_code":0,"token":"TOK"})");
  server.Answer(ServerPath(kPingLocal), R"({"res_code":4})");
  Common::set_web_domain(server.BaseUrl());
  // Held, so a new manager cannot take its address.
  const auto first_mgr = GameLib::GameMgr::GetInstance();

  auto loader = StartPing();
  ASSERT_TRUE(StepUntil([&] { return Panel() != nullptr; }));
  EXPECT_EQ(Panel()->name(), "ErrorPanel(Clone)");
  // A system object of the game manager, through the UI kit's hook.
  ASSERT_NE(Panel()->parent(), nullptr);
  EXPECT_EQ(Panel()->parent()->name(), "sys:GameMgr");
  engine::SceneObject* code = Panel()->Find("Window/CaseCancel/ErrorCode");
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(code->GetComponent<engine::TextLabel>()->text(), "Error Code: 1007");

  ASSERT_TRUE(h.TapOn("sys:GameMgr/" + Panel()->name() + "/Window/CaseCancel/CancelButton"));
  ASSERT_TRUE(StepUntil([&] { return engine::ActiveSceneName() == app::kBootScene; }));
  // A later boot: the received domains are forgotten, the request layer starts afresh.
  EXPECT_FALSE(Common::web_domain().has_value());
  EXPECT_FALSE(HttpRequest2::IsSystemError());
  EXPECT_FALSE(Panel());
  ASSERT_TRUE(StepUntil([&] { return AtRestOnTitle(); }));
  EXPECT_NE(GameLib::GameMgr::GetInstance(), first_mgr);
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_F(AppBoot, NothingIsSentBetweenTheBanPanelsResetAndTheBootReset) {
  ASSERT_TRUE(StepUntil([&] { return AtRestOnTitle(); }));
  server.Answer(ServerPath(kTokenLocal), R"({"res_code":0,"token":"TOK"})");
  server.Answer(ServerPath(kPingLocal), R"({"res_code":7,"ban_message":"Banned"})");
  server.Answer(ServerPath(kNextLocal), R"({"res_code":0})");

  StartPing();  // answered with the ban
  // Waits for its turn behind the banned request.
  bool next_failed = false;
  auto next = std::make_shared<HttpRequest2>();
  next->Startup();
  next->SetUrl(Common::GetWebServerURL(kNextLocal));
  next->SetCallBack([&](HttpRequest2&) { next_failed = true; }, nullptr);
  next->ConnectionWithRequest();
  ASSERT_TRUE(StepUntil([&] { return Panel() != nullptr; }));
  EXPECT_EQ(Panel()->name(), "ErrorPanelBan(Clone)");
  ASSERT_TRUE(h.TapOn("sys:GameMgr/" + Panel()->name() + "/Window/CancelButton"));
  ASSERT_TRUE(StepUntil([&] { return engine::ActiveSceneName() == app::kBootScene; }));

  // The rebuilt client sends again; the waiting request was dropped by the reset: never sent,
  // and neither callback ran (its caller went with the reset).
  ASSERT_TRUE(StepUntil([&] { return AtRestOnTitle(); }));
  EXPECT_FALSE(next_failed) << "a dropped request calls neither callback";
  server.Answer(ServerPath(kPingLocal), R"({"res_code":0})");
  auto loader = StartPing();
  ASSERT_TRUE(StepUntil([&] { return loader->IsCmpAll(); }));
  EXPECT_FALSE(loader->IsError());
  EXPECT_TRUE(server.Calls(ServerPath(kNextLocal)).empty());
  EXPECT_EQ(server.Calls(ServerPath(kTokenLocal)).size(), 2u);  // the two pings'
  EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// In a window the title's start flow waits for the player; the press looks the domains up,
// fetches the install information once and goes on to the download scene only when it came.
TEST_F(AppBoot, TitleStartsOnAPressAndGoesToTheDownloadOnlyWithTheInstallInformation) {
  constexpr const char* kInfoLocal = "web/install/get_install_info_data.php";
  server.loopback().Serve("*", "/web/common/exe_domain.php",
                          testsupport::LoopbackResponse(R"({"res_code":0})"));
  server.Answer(ServerPath(kInfoLocal), R"({"res_code":0,"data_ver":"1"})");
  ASSERT_TRUE(StepUntil([&] { return AtRestOnTitle(); }));
  h.Step(30);
  EXPECT_TRUE(server.loopback().Requests().empty()) << "sent before the press";

  PressStart();
  ASSERT_TRUE(
      StepUntil([] { return FadeManager::GetInstance()->getSceneNext() == "downloading"; }));
  EXPECT_EQ(server.Calls(ServerPath(kInfoLocal)).size(), 1u);
  size_t lookups = 0;
  for (const auto& request : server.loopback().Requests())
    lookups += request.path == "/web/common/exe_domain.php";
  EXPECT_EQ(lookups, 1u);
}

TEST_F(AppBoot, TitleStaysWhenTheInstallInformationFails) {
  server.loopback().Serve("*", "/web/common/exe_domain.php",
                          testsupport::LoopbackResponse(R"({"res_code":0})"));
  server.Answer(ServerPath("web/install/get_install_info_data.php"), R"({"res_code":4})");
  ASSERT_TRUE(StepUntil([&] { return AtRestOnTitle(); }));
  PressStart();
  ASSERT_TRUE(StepUntil([&] { return Panel() != nullptr; }));
  h.Step(30);
  EXPECT_EQ(engine::ActiveSceneName(), app::kTitleScene);
  EXPECT_NE(FadeManager::GetInstance()->getSceneNext(), "downloading");
}

}  // namespace

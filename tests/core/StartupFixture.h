#pragma once

// The core fixture with a loopback game server that speaks the client's envelope: the request
// runner wired to the game manager as the app wires it, the error panels, master files in the
// install folder, and a sample account (login answers with boot data).

#include <atomic>
#include <memory>
#include <string>

#include "core/StartupAssetHooks.h"
#include "core/game/GameMgr.h"
#include "core/scene/CommonManager.h"
#include "data/user/UserData.h"
#include "data/user/UserDataManager.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "net/cipher/TextUtil.h"
#include "net/panel/ErrorPanelComponents.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "net/request/DataRequestPool.h"
#include "net/request/HttpRequest2.h"
#include "tests/core/CoreTestSupport.h"
#include "tests/data/chara/CharaMasterRows.h"
#include "tests/support/servers/EnvelopeServer.h"

namespace coretest {

inline constexpr const char* kDomainPath = "/web/common/exe_domain.php";
inline constexpr const char* kCreateUserPath = "/web/user/create_user.php";
inline constexpr const char* kGetUserDataPath = "/web/user/get_user_data.php";
inline constexpr const char* kTokenPath = "/web/token/get_token.php";

// The install has already run in this process: the chain skips domains, install and masters.
class InstalledAssets : public GameLib::StartupAssetHooks {
 public:
  bool IsInstallIdle() const override { return false; }
};

// A scene manager with chosen start-up settings.
class ChainScene : public CommonManager {
 public:
  ChainScene(bool install, bool login) {
    _install_start = install;
    _check_login = login;
  }
};

class StartupTest : public CoreTest {
 protected:
  StartupTest() {
    // The passwords stay the fixture's; the token passes in clear.
    Common::SetTokenCipher([](std::string_view text) { return std::optional<std::string>(text); },
                           [](std::string_view text) { return std::string(text); });
    GameLib::UserDataManager::SetRequestPoolMarker([](GameLib::UserDataManager::DataType type) {
      GameLib::DataRequestPool::SetFlag(static_cast<int32_t>(type));
    });
    RegisterErrorPanelComponents();
    Common::SetServerBaseURLs(server.BaseUrl(), server.BaseUrl());
    Common::SetWebFolder("");
    Common::ResetDomain();
    HttpRequest2::ResetStatics();
    HttpRequest2Hooks hooks;
    hooks.is_game_mgr_created = [] { return GameLib::GameMgr::IsCreated(); };
    hooks.update_system_respons = [](Dict& response) {
      return GameLib::GameMgr::GetInstance()->UpdateSystemRespons(response);
    };
    hooks.user_id = [] { return UserData::GetUserId(); };
    hooks.uuid = [] { return UserData::GetUUId(); };
    hooks.sv = [] { return UserData::GetSv(); };
    hooks.iv = [] { return UserData::GetIv(); };
    HttpRequest2::SetHooks(std::move(hooks));
    ErrorPanelHooks panel_hooks;
    panel_hooks.reset_system = [this] {
      ++resets;
      HttpRequest2::SystemSyncFlagReset();
    };
    GameLib::ErrorPanelCtrl::SetHooks(std::move(panel_hooks));
    UserData::ResetToDefaults();
    server.Answer(kTokenPath, R"({"res_code":0,"token":"TOK"})");
  }
  ~StartupTest() override {
    GameLib::StartupAssetHooks::Install(nullptr);
    GameLib::UserDataManager::SetRequestPoolMarker({});
    GameLib::DataRequestPool::Reset();
    Common::SetTokenCipher({}, {});
    HttpRequest2::SetHooks({});
    GameLib::ErrorPanelCtrl::SetHooks({});
    HttpRequest2::ResetStatics();
    Common::ResetDomain();
    UserData::ResetToDefaults();
  }

  // The domain answer pointing every domain at the loopback server over http.
  std::string DomainJson() {
    const std::string host = "127.0.0.1:" + std::to_string(server.loopback().port());
    return R"({"res_code":0,"web_domain":")" + host + R"(","asset_domain":")" + host +
           R"(","page_domain":")" + host +
           R"(","web_folder":"","asset_folder":"","is_https_mode":"0"})";
  }
  // The lookup's answer is plain JSON, outside the envelope.
  void ServeDomain(const std::string& json) {
    server.loopback().Serve("*", kDomainPath, testsupport::LoopbackResponse(json));
  }
  void ServeDomain() { ServeDomain(DomainJson()); }

  static std::string JsonEscapedTabs(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\t' ? std::string("\\t") : std::string(1, c);
    return out;
  }

  // A login answer: the account record, one card (345 of heroine 3001), deck 1 holding it,
  // constants, league state, a tutorial entry and the login bonus.
  static std::string LoginJson(int32_t user_id = 4711) {
    return R"({"res_code":0,"user_data":"0\t)" + std::to_string(user_id) +
           R"(\tuuid-9\tsv-9\tiv-9\t3\tTAKE\t5\tOwner\tClub","minigameHeart":2,)"
           R"("is_login_bonus":"True","next_login_bonus_time":"2030-01-02 03:04:05",)"
           R"("chara_data":{"1":{"_":")" +
           JsonEscapedTabs(charatest::Record(charatest::OwnItems())) +
           R"("}},"deck_data":{"1":{"deck_id":1,"formation_id":1,)"
           R"("member_list":{"0":345},"bench_list":{},"open_flg":0}},)"
           R"("const_data":{"SCOUT_COST":"30"},"league_state":"2",)"
           R"("tutorial_data":{"0":"28:3"},"chk_invite":"1"})";
  }

  // Starts the chain for a new scene manager and steps until it has ended (or gave up).
  ChainScene* StartChain(bool install, bool login) {
    // Inactive, so its own start-up routine stays out of the way.
    engine::SceneObject* obj = engine::CreateObject("Scene" + std::to_string(++scenes));
    obj->SetActive(false);
    auto* scene = obj->AddComponent<ChainScene>(install, login);
    Mgr()->StartupScene(scene);
    return scene;
  }
  bool StepUntil(const std::function<bool()>& done) { return h.StepUntilRealtime(done); }

  // A login-only chain against the sample account, so that later chains in this manager
  // need no server: the install counts as done and the login has completed.
  void LogInBeforehand() {
    GameLib::StartupAssetHooks::Install(std::make_shared<InstalledAssets>());
    server.Answer(kCreateUserPath, LoginJson());
    StartChain(false, true);
    ASSERT_TRUE(StepUntil([this] { return Mgr()->IsStartupGame(); }));
    ASSERT_TRUE(Mgr()->IsUserCheckCmp());
    ASSERT_FALSE(Mgr()->IsStartupOK());
  }

  testsupport::EnvelopeServer server{Common::REQUEST_ENCRYPT_STR(), Common::RESPONSE_ENCRYPT_STR()};
  int resets = 0;
  int scenes = 0;
};

}  // namespace coretest

#pragma once

// Shared set-up of the server-road tests: a headless engine, the envelope server as the game
// server, test passwords and token cipher, recording hooks for the layers above net/.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "foundation/singleton/Singleton.h"
#include "net/codec/CodecProviders.h"
#include "net/device/URLSchemeReader.h"
#include "net/panel/ErrorPanelComponents.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "net/request/DataRequestPool.h"
#include "net/request/HttpRequest2.h"
#include "tests/support/Harness.h"
#include "tests/support/servers/EnvelopeServer.h"

namespace roadtest {

inline constexpr const char* kTokenPath = "/web/token/get_token.php";

class RoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Common::set_web_domain(server.BaseUrl());
    Common::SetWebFolder("");
    HttpRequest2::ResetStatics();
    GameLib::DataRequestPool::Reset();
    URLSchemeReader::Init();
    RegisterErrorPanelComponents();
    engine::RegisterScene("_common", [] { engine::CreateObject("BootMarker"); });

    HttpRequest2Hooks hooks;
    hooks.is_game_mgr_created = [] { return true; };
    hooks.update_system_respons = [this](Dict&) {
      ++system_steps;
      return ReadStatus();
    };
    hooks.user_id = [] { return 4711; };
    hooks.uuid = [] { return std::string("uuid-1"); };
    hooks.sv = [] { return std::string("sv-1"); };
    hooks.iv = [] { return std::string("iv-1"); };
    hooks.take_opening_step = [this]() -> std::optional<int32_t> {
      if (!opening_mark) return std::nullopt;
      opening_mark = false;
      return 7;
    };
    hooks.restore_opening_step = [this] { opening_mark = true; };
    HttpRequest2::SetHooks(std::move(hooks));

    ErrorPanelHooks panel_hooks;
    panel_hooks.reset_system = [this] {
      ++resets;
      HttpRequest2::SystemSyncFlagReset();
    };
    panel_hooks.open_url = [this](std::string_view url) { opened.emplace_back(url); };
    GameLib::ErrorPanelCtrl::SetHooks(std::move(panel_hooks));
  }

  void TearDown() override {
    SingletonDestroyer::RemoveAllInheritancedClass();
    HttpRequest2::SetHooks({});
    GameLib::ErrorPanelCtrl::SetHooks({});
    HttpRequest2::ResetStatics();
    GameLib::DataRequestPool::Reset();
    Common::set_web_domain(std::nullopt);
    Common::SetWebFolder("web/php/");
  }

  // The loopback server runs on its own thread: steps with real pauses.
  bool StepUntil(const std::function<bool()>& done,
                 double seconds = testsupport::kRealtimeLimitSeconds) {
    return h.StepUntilRealtime(done, seconds);
  }

  // A started-up request for a path of the game server.
  std::shared_ptr<HttpRequest2> MakeRequest(const std::string& local_url) {
    auto request = std::make_shared<HttpRequest2>();
    request->Startup();
    request->SetUrl(Common::GetWebServerURL(local_url));
    request->SetCallBack(
        [this](HttpRequest2& r) { ends.push_back("fail:" + std::to_string(r.GetErrorId())); },
        [this](HttpRequest2&) { ends.push_back("ok"); });
    return request;
  }

  engine::SceneObject* Panel() const {
    return GameLib::ErrorPanelCtrl::GetInstance()->PanelObject();
  }
  std::string PanelName() const { return Panel() ? Panel()->name() : std::string(); }
  // The text of a label below the shown panel; "<none>" when there is no such label.
  std::string PanelText(const std::string& path) const {
    engine::SceneObject* label = Panel() ? Panel()->Find(path) : nullptr;
    auto* text = label ? label->GetComponent<engine::TextLabel>() : nullptr;
    return text ? text->text() : std::string("<none>");
  }

  // Passwords and token cipher from the shipped key resource (Common caches the passwords).
  static bool InstallCiphers() {
    InstallCodecProviders();
    return true;
  }

  testsupport::Harness h;
  bool ciphers_ = InstallCiphers();
  testsupport::EnvelopeServer server{Common::REQUEST_ENCRYPT_STR(), Common::RESPONSE_ENCRYPT_STR()};
  int system_steps = 0;
  int resets = 0;
  bool opening_mark = false;
  std::vector<std::string> opened;
  std::vector<std::string> ends;
};

}  // namespace roadtest

#pragma once

// The install run against a loopback game and asset server: the install information, a file
// list and the files it names, a headless engine to step the install manager's routines, and
// helpers to accept the download, read the installed list and answer the error panel.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "assets/install/FileListNoFile.h"
#include "assets/install/InstallMgr.h"
#include "engine/io/Files.h"
#include "foundation/common/Common.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/singleton/SingletonSceneBehaviour2.h"
#include "net/panel/ErrorPanelComponents.h"
#include "net/panel/ErrorPanelCtrl.h"
#include "net/request/HttpRequest2.h"
#include "tests/assets/install/InstallFolderFixture.h"
#include "tests/support/Harness.h"
#include "tests/support/servers/EnvelopeServer.h"

namespace installtest {

inline constexpr const char* kInfoPath = "/web/install/get_install_info_data.php";
inline constexpr const char* kListPath = "/android/file_list.txt";
// File-list number 3, install number 7, then the category numbers.
inline constexpr const char* kInfoJson =
    R"({"res_code":0,"data_ver":"5","cache_val":"2","cache_val_str":"3,7,1,1,1,1,1,1,1",)"
    R"("teams_of_service_ver":"4"})";

class InstallRunTest : public InstallFolderTest {
 protected:
  InstallRunTest()
      : old_asset_folder(Common::AssetFolder()),
        old_web_folder(Common::WebFolder()),
        old_cache_no(Common::DATA_CACHE_NO) {
    RegisterErrorPanelComponents();
    Common::set_web_domain(server.BaseUrl());
    Common::set_asset_domain(server.BaseUrl());
    Common::SetWebFolder("");
    Common::SetAssetFolder("");
    HttpRequest2::ResetStatics();
    server.Answer(kInfoPath, kInfoJson);
  }
  ~InstallRunTest() override {
    SingletonSceneBehaviour2Destroyer::RemoveAllInheritancedClass();
    SingletonDestroyer::RemoveAllInheritancedClass();
    h.Step();
    HttpRequest2::ResetStatics();
    Common::ResetDomain();
    Common::SetAssetFolder(old_asset_folder);
    Common::SetWebFolder(old_web_folder);
    Common::DATA_CACHE_NO = old_cache_no;
  }

  // Serves the list and every file it names (path -> body); the hash is the body.
  void ServeFiles(const std::map<std::string, std::string>& files) {
    list_text.clear();
    for (const auto& [path, body] : files) {
      list_text += path + "," + body + "," + std::to_string(body.size()) + "\n";
      server.loopback().Serve("GET", "/android/" + path, testsupport::LoopbackResponse(body));
    }
    server.loopback().Serve("GET", kListPath, testsupport::LoopbackResponse(list_text));
  }

  // A fresh manager, as after a system reset.
  GameLib::InstallMgr* NewManager() {
    SingletonSceneBehaviour2Destroyer::RemoveAllInheritancedClass();
    GameLib::FileListNoFile::Release();
    h.Step();
    return GameLib::InstallMgr::GetInstance();
  }

  // Starts the install and steps until it ended, accepting the download when asked.
  bool RunInstall(GameLib::InstallMgr* install) {
    install->StartInstall();
    return h.StepUntilRealtime([install] {
      if (install->IsWaitForConfirm()) install->SetWaitForConfirm(false);
      return install->IsEndInstall();
    });
  }

  // Starts the install and steps until the error panel is up, accepting the download.
  bool RunUntilPanel(GameLib::InstallMgr* install) {
    install->StartInstall();
    return h.StepUntilRealtime([install] {
      if (install->IsWaitForConfirm()) install->SetWaitForConfirm(false);
      return PanelShown();
    });
  }

  static bool PanelShown() { return GameLib::ErrorPanelCtrl::GetInstance()->IsErrorPanel(); }
  static void PressRetry() {
    const auto panels = GameLib::ErrorPanelCtrl::GetInstance();
    const auto retry = panels->RetryList();
    panels->EndErrorPanel();
    GameLib::ErrorPanelCtrl::exeCallback(retry);
  }

  size_t Fetches(const std::string& path) {
    size_t n = 0;
    for (const auto& request : server.loopback().Requests())
      n += request.path == "/android/" + path;
    return n;
  }
  static std::string Installed(const std::string& path) {
    return engine::Files::ReadText(Common::GetLocalInstallFilePath(path)).value_or("<missing>");
  }

  testsupport::EnvelopeServer server{Common::REQUEST_ENCRYPT_STR(), Common::RESPONSE_ENCRYPT_STR()};
  testsupport::Harness h;
  std::string list_text;
  const std::string old_asset_folder;
  const std::string old_web_folder;
  const std::string old_cache_no;
};

}  // namespace installtest

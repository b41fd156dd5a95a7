// The process start-up chain: domain lookup, install, master-data load, after-install work and
// login, run on the persistent behaviour until it has once succeeded for a scene that both
// installs and logs in. One chain runs at a time; a scene start meanwhile queues behind it, unless
// it neither installs nor logs in.

#include <algorithm>

#include "core/StartupAssetHooks.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "core/scene/CommonManager.h"
#include "engine/io/Log.h"
#include "engine/time/DesignedWaits.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "net/device/CrashReport.h"
#include "net/panel/ErrorPanelCtrl.h"

namespace GameLib {

engine::Routine GameMgr::StartupChain(std::shared_ptr<GameMgr> self,
                                      engine::ObjRef<CommonManager> cmn_mgr, uint32_t asked) {
  GameMgr* mgr = self.get();
  // Both settings are on when no scene manager is given; a scene's are read as it asks.
  const CommonManager* scene = cmn_mgr.get();
  const bool is_install = !scene || scene->IsInstall();
  const bool is_check_login = !scene || scene->IsCheckLogin();
  const auto ended = [mgr, asked] { mgr->_startup_done = std::max(mgr->_startup_done, asked); };
  // Nothing to do: such a scene (the title) does not wait behind a chain that may wait for the
  // player (the download's install held for its confirmation, which leads back to the title).
  if (!is_install && !is_check_login) {
    ended();
    co_return;
  }
  if (mgr->_startup_chain_running) {
    co_await engine::WaitWhile{[mgr] { return mgr->_startup_chain_running; }};
  }
  if (mgr->_is_startup_ok) {
    ended();
    co_return;
  }
  mgr->_startup_chain_running = true;
  struct Running {
    GameMgr* mgr;
    ~Running() { mgr->_startup_chain_running = false; }
  } running{mgr};
  StartupAssetHooks& assets = StartupAssetHooks::Get();

  if (is_install && assets.IsInstallIdle()) {
    if (!Common::web_domain() || !Common::asset_domain()) {
      engine::Routine lookup = DomainRoutine(self);
      co_await lookup;
    }
    assets.StartInstall();
    for (;;) {
      const auto progress = assets.PollInstall();
      if (progress == StartupAssetHooks::InstallProgress::Complete) break;
      // An install error or stop ends the chain; the scenes keep waiting (the download
      // scene handles the install's outcome itself).
      if (progress == StartupAssetHooks::InstallProgress::Error) co_return;
      if (progress == StartupAssetHooks::InstallProgress::Stopped) {
        assets.SetInstallEscapeEnd();
        co_return;
      }
      co_await engine::NextFrame{};
    }
    if (!mgr->IsLoadedDbMaster()) {
      mgr->StartLoadMasterData();
      co_await engine::WaitUntil{
          [mgr] { return mgr->IsLoadedDbMaster() || mgr->IsMasterLoadFailed(); }};
      if (!mgr->IsLoadedDbMaster()) {
        engine::Routine failed = MasterLoadFailedRoutine(self);
        co_await failed;
        co_return;
      }
    }
    mgr->exeAfterInstallProcess();
    co_await engine::WaitUntil{[mgr] { return mgr->_is_install_end_func_ok; }};
  }

  if (is_check_login && !mgr->_is_user_check_cmp) {
    engine::Routine login = LoginRoutine(self);
    co_await login;
    if (!mgr->_is_user_check_cmp) co_return;
  }
  if (is_install && is_check_login) mgr->_is_startup_ok = true;
  ended();
  co_await engine::NextFrame{};
  engine::DesignedWaits::Mark();
}

engine::Routine GameMgr::MasterLoadFailedRoutine(std::shared_ptr<GameMgr> self) {
  GameMgr* mgr = self.get();
  const std::string report = mgr->MasterLoadError();
  engine::LogError("GameMgr: master data could not be loaded: " + report);
  StartupAssetHooks::Get().MarkFileExistCheck();
  CrashReport::AddTyousaMsg(report);
  CrashReport::ReportLocalLogicalError("MasterLoadError", report);
  // The damaged file is gone and the install record asks for an existence check, so the
  // next boot installs it again; the retry button clears the caches first.
  engine::Routine panel = mgr->StartError_Panel();
  co_await panel;
  mgr->exeDeleteCache();
  co_await engine::WaitUntil{[mgr] { return mgr->IsEndDeleteCache(); }};
  ErrorPanelCtrl::SystemReset();
}

void GameMgr::StartupGame() {
  StartupAssetHooks::Get().SetupDataLoader();
}

void GameMgr::StartupScene(CommonManager* cmn_mgr) {
  if (_is_startup_ok) return;
  // The chain runs on the system behaviour, made with the system object when none is yet.
  SystemObject();
  GameMgrSceneBehaviour* behaviour = GetSystemScenebehaviour();
  if (!behaviour) {
    engine::LogError("GameMgr::StartupScene: no system behaviour to run the start-up chain on");
    return;
  }
  behaviour->StartRoutine(StartupChain(shared_from_this(), cmn_mgr, ++_startup_asked),
                          "StartupChain");
}

}  // namespace GameLib

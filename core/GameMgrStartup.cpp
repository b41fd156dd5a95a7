// The process start-up chain of the game manager. The chain here has its final shape (one
// run per scene start until it has once succeeded, both scene settings deciding success);
// the domain lookup, install, master-data load, after-install work and login join it with the
// request road and the asset pipeline.

#include "core/CommonManager.h"
#include "core/GameMgr.h"
#include "core/GameMgrSceneBehaviour.h"
#include "engine/io/Log.h"

namespace GameLib {

engine::Routine GameMgr::StartupChain(std::shared_ptr<GameMgr> self,
                                      engine::ObjRef<CommonManager> cmn_mgr) {
  if (self->_is_startup_ok) co_return;
  // Both settings are on when no scene manager is given.
  const CommonManager* scene = cmn_mgr.get();
  const bool is_install = !scene || scene->IsInstall();
  const bool is_check_login = !scene || scene->IsCheckLogin();
  if (is_install && is_check_login) self->_is_startup_ok = true;
  self->_is_startup_FuncEnd = true;
  co_await engine::NextFrame{};
}

void GameMgr::StartupGame() {
  // The runtime data loader is readied here once the asset pipeline provides it.
}

void GameMgr::StartupScene(CommonManager* cmn_mgr) {
  if (_is_startup_ok) return;
  GameMgrSceneBehaviour* behaviour = GetSystemScenebehaviour();
  if (!behaviour) {
    engine::LogError("GameMgr::StartupScene: no system behaviour to run the start-up chain on");
    return;
  }
  _is_startup_FuncEnd = false;
  behaviour->StartRoutine(StartupChain(shared_from_this(), cmn_mgr), "StartupChain");
}

void GameMgr::UpdateSystemRespons(Dict& /*response*/) {
  // The system keys of a response are applied here by the system step, which comes with the
  // request road; until then responses pass through unchanged.
}

}  // namespace GameLib

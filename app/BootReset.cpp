/*
 * Rebuilds the process-wide objects in a fixed order: the old manager's back key goes off first,
 * the singletons and the scene switch are replaced, and the manager is reset before it is freed
 * and made again.
 */
#include "app/BootReset.h"

#include "core/game/GameMgr.h"
#include "data/UserData.h"
#include "data/UserInfo.h"
#include "foundation/common/Common.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/singleton/SingletonSceneBehaviour2.h"
#include "net/device/CrashReport.h"
#include "net/device/URLSchemeReader.h"
#include "net/request/DataRequestPool.h"
#include "net/request/HttpRequest2.h"
#include "net/store/PurchasePlugin.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/scene/FadeManager.h"

namespace app {

void BootReset::Run() {
  auto mgr = GameLib::GameMgr::GetInstance();
  if (BackButtonCtrl* back = mgr->GetBackButtonCtrl()) back->SetEnableBackButton(false);
  if (_isInit) {
    Common::ResetDomain();
  } else {
    // A damaged user file is logged by the store, which then keeps its defaults.
    UserData::LoadUserData_fromLoacalDB();
    CrashReport::Init();
    URLSchemeReader::Init();
    PurchasePlugin::SetupAfterBoot();
  }
  // Set after the branch above has read it, so only the first run takes the loading path.
  _isInit = true;

  SingletonSceneBehaviour2Destroyer::RemoveAllInheritancedClass();
  SingletonDestroyer::RemoveAllInheritancedClass();
  FadeManager::InstanceRelease();
  FadeManager::GetInstance();
  mgr->ResetSystem();
  // Gives up this function's own hold on the manager, so the local handle does not outlast
  // FreeInstance.
  mgr.reset();
  GameLib::GameMgr::FreeInstance();

  HttpRequest2::SystemSyncFlagReset();
  UserInfo::GetInstance()->Init();
  // The result is dropped on purpose: the call is here to create the new manager.
  GameLib::GameMgr::GetInstance();
  GameLib::DataRequestPool::Reset();
}

}  // namespace app

// The boot scene's system reset: what goes, in which order, and what is built again.

#include "app/run/BootReset.h"

#include "assets/cache/DataCache.h"
#include "assets/cache/FileCache.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/user/UserData.h"
#include "data/user/UserInfo.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/DelaySprite.h"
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

void BootReset::SetAdverId(std::string adver_id) {
  _adverId = std::move(adver_id);
  // Kept here as well as in the manager, because Run frees that manager and must hand the id to
  // the next one.
  GameLib::GameMgr::GetInstance()->SetAdverId(_adverId);
}

bool BootReset::Run() {
  auto mgr = GameLib::GameMgr::GetInstance();
  if (BackButtonCtrl* back = mgr->GetBackButtonCtrl()) back->SetEnableBackButton(false);
  const bool first = !_isInit;
  if (!first) {
    // Both checks avoid creating an object merely to reset it.
    if (AudioManager* audio = AudioManager::InstanceIfAny()) audio->Reset();
    if (GameLib::GameAssetMgr::IsCreated()) GameLib::GameAssetMgr::GetInstance()->ReleaseAll();
    Common::ResetDomain();
    // Stops the writer thread before the singletons go.
    GameLib::FileCache::ReleaseInstance();
  } else {
    // A damaged user file is logged by the store, which then keeps its defaults.
    UserData::LoadUserData_fromLoacalDB();
    // These set-ups belong to the first run only; later resets leave them standing.
    CrashReport::Init();
    URLSchemeReader::Init();
    PurchasePlugin::SetupAfterBoot();
  }
  _isInit = true;

  // The local pointer keeps the old manager alive through these removals, so that its own reset
  // can still be called after them.
  SingletonSceneBehaviour2Destroyer::RemoveAllInheritancedClass();
  SingletonDestroyer::RemoveAllInheritancedClass();
  FadeManager::InstanceRelease();
  FadeManager::GetInstance();
  mgr->ResetSystem();
  // Dropped before FreeInstance, or this reference would keep the old manager alive past its
  // release.
  mgr.reset();
  GameLib::GameMgr::FreeInstance();

  GameLib::GameAssetMgr::GetInstance()->ReleaseAll();
  AudioManager::Initialize();
  HttpRequest2::SystemSyncFlagReset();
  DataCache::GetInstance()->SetCacheTimeStamp();
  UserInfo::GetInstance()->Init();
  // Fetched only after the release above, so the id and the sprite set-up go to the new manager
  // and its behaviour, not to the freed one.
  const auto fresh = GameLib::GameMgr::GetInstance();
  fresh->SetAdverId(_adverId);
  DelaySprite::Init(fresh->GetSystemScenebehaviour());
  GameLib::FileCache::GetInstance();
  GameLib::DataRequestPool::Reset();
  // True for the first run and false for each later reset.
  return first;
}

}  // namespace app

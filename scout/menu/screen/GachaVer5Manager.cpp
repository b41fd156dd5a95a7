/*
 * Drives the scout scene through a controller it owns: the init step builds the controller and
 * starts its loading routine, the start check holds the scene until loading is done, the frame
 * step forwards to it, and the closing step releases it. The later steps test the controller
 * pointer, so they do nothing with it before init has run. The two free functions build the
 * scene's objects and register the scenes by name.
 */
#include "scout/menu/screen/GachaVer5Manager.h"

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "core/scene/SceneManager.h"
#include "data/scout/ScoutPlayData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/time/TimeManager.h"
#include "scout/menu/ScoutResultTutorial.h"
#include "scout/menu/older/GachaManager.h"
#include "startup/tutorial/SceneTutorialManager.h"

void GachaVer5Manager::InitScene() {
  const DateTime now = TimeManager::GetNowDateTime();
  const auto holder = SceneManager::GetInstance();
  const int32_t set_id = holder->_scout_init_id;
  // The requested set is used up here; left in place, the next entry to this scene would read the
  // same id again.
  holder->_scout_init_id = -1;
  const auto game = GameLib::GameMgr::GetInstance();
  game->RequestMenuResponse();
  game->InitFooterManager(kFooterType);
  _gachaVer5Controll = std::make_unique<GachaVer5Controll>();
  StartRoutine(_gachaVer5Controll->InitCoroutine(gameObject(), now, set_id, ASSET_KEY),
               "GachaVer5Init");
}

// Both sides load independently, so the menu's init and the controller's own loading must each
// have finished.
bool GachaVer5Manager::IsStartSceneOK() {
  return GameLib::GameMgr::GetInstance()->IsFinishInitMenu() && _gachaVer5Controll &&
         _gachaVer5Controll->IsLoadEnd();
}

void GachaVer5Manager::StartScene() {
  GameLib::GameMgr::GetInstance()->InitStartMenu();
  SceneTutorialManager::GetInstance()->SetUpdateFlg(false);
}

void GachaVer5Manager::UpdateAfter() {
  if (_gachaVer5Controll) _gachaVer5Controll->Update();
}

void GachaVer5Manager::DestoryScene() {
  // The controller lets go before the assets under the key it was given at init are released; the
  // base class closes last.
  if (_gachaVer5Controll) _gachaVer5Controll->Release();
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_KEY);
  MarkScoutResultTutorialSeen(GachaVer5DataManager::kSoraSetId);
  CommonManager::DestoryScene();
}

void GachaVer5Manager::BackButtonFuncSub() {
  // While an action is set it replaces the normal back handling completely.
  if (_backButtonAction) {
    _backButtonAction();
    return;
  }
  CommonManager::BackButtonFuncSub();
}

GachaVer5Manager* CreateGachaVer5Scene() {
  engine::SceneObject* root = engine::Instantiate(GachaVer5Manager::kLayoutTemplate);
  if (!root) root = engine::CreateObject("CommonManager");
  root->SetName("GachaVer5Manager");
  return root->AddComponent<GachaVer5Manager>();
}

void RegisterScoutMenuScenes() {
  engine::RegisterScene(GachaVer5Manager::kSceneName, [] { CreateGachaVer5Scene(); });
  engine::RegisterScene(Gacha::GachaManager::kSceneName, [] { Gacha::CreateGachaScene(); });
}

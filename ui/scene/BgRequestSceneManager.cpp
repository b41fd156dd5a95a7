/*
 * Runs a scene's two loading steps, each with its own routine, and lets the scene start when the
 * second routine and the background load have both ended. The asset key ties load, readiness test
 * and release together.
 */
#include "ui/scene/BgRequestSceneManager.h"

#include "assets/load/GameAssetMgr.h"

// The routines run on the scene's manager, so none outlives the screen it fills.
void BgRequestSceneManager::InitScene() {
  StartRoutine(GetDataCoroutine(), "GetDataCoroutine");
}

void BgRequestSceneManager::InitScene_Step2() {
  // Both routines report through this flag, so the first one's mark is cleared before the second
  // starts; otherwise the scene could start without its rows.
  _loaded = false;
  LoadBGAsset(_asset_key);
  StartRoutine(LoadResourceCoroutine(), "LoadResourceCoroutine");
}

bool BgRequestSceneManager::IsStartSceneOK_Step2() {
  return _loaded && GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(_asset_key);
}

void BgRequestSceneManager::StartScene_Step2() {
  SetupBG();
  ParamInit();
}

void BgRequestSceneManager::DestoryScene() {
  CommonManager::DestoryScene();
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(_asset_key);
}

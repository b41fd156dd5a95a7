/*
 * Holds a scene's start until the menu is ready and `_loaded` is set.
 */
#include "core/scene/RequestSceneManager.h"

#include "core/game/GameMgr.h"
#include "net/request/HttpLoader.h"

RequestSceneManager::RequestSceneManager() : _http_loader(std::make_shared<HttpLoader>()) {}
RequestSceneManager::~RequestSceneManager() = default;

bool RequestSceneManager::IsStartSceneOK() {
  // The base never sets `_loaded`; StartupRoutine waits until a derived scene does.
  return GameLib::GameMgr::GetInstance()->IsFinishInitMenu() && _loaded;
}

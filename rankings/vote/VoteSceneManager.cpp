/*
 * Creates a request loader per scene manager and holds the start back until the menu is
 * initialised and `_loaded` is set.
 */
#include "rankings/vote/VoteSceneManager.h"

#include "core/game/GameMgr.h"
#include "net/request/HttpLoader.h"

namespace RankingVote {

VoteSceneManager::VoteSceneManager() : _http_loader(std::make_shared<HttpLoader>()) {}
VoteSceneManager::~VoteSceneManager() = default;

bool VoteSceneManager::IsStartSceneOK() {
  return GameLib::GameMgr::GetInstance()->IsFinishInitMenu() && _loaded;
}

}  // namespace RankingVote

/*
 * Wraps the web loader, the back key and the busy indicator for the training dialogs. Send returns
 * a loader that is already started, and the caller shares its ownership.
 */
#include "chara/detail/training/TrainingWeb.h"

#include "core/game/GameMgr.h"
#include "foundation/common/Common.h"
#include "net/request/HttpLoader.h"
#include "ui/back/BackButtonCtrl.h"

namespace Chara::Training {

std::shared_ptr<HttpLoader> Send(const std::string& key, const char* url, const Dict* form) {
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest(key, Common::GetWebServerURL(url), form);
  loader->StartRequest();
  return loader;
}

BackButtonCtrl* BackKey() {
  // The manager is asked for only once it exists; otherwise the result is null and EnableBackKey
  // does nothing.
  return GameLib::GameMgr::IsCreated() ? GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()
                                       : nullptr;
}

void EnableBackKey(bool enable) {
  if (BackButtonCtrl* back = BackKey()) back->SetEnableBackButton(enable);
}

void StartIndicator() {
  GameLib::GameMgr::ShowIndicator(true);
}

void EndIndicator() {
  GameLib::GameMgr::ShowIndicator(false);
}

}  // namespace Chara::Training

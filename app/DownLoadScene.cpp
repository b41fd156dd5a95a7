// The download scene's placeholder: follows the install, consents to the download, goes on.

#include "app/DownLoadScene.h"

#include <string>

#include "app/PlaceholderScreen.h"
#include "assets/install/InstallMgr.h"
#include "core/game/GameMgr.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "ui/scene/FadeManager.h"

namespace app {

DownLoadSceneManager::DownLoadSceneManager() {
  _install_start = true;
  _check_login = false;
}

void DownLoadSceneManager::AwakeAfter() {
  _screen = ShowPlaceholder(gameObject(), "downloading ダウンロード");
}

// Moves on by at most one state per call: FIRST waits for the file lists, SECOND for the download,
// END for the after-install work. An install with nothing to fetch therefore still passes through
// all three states, in three calls at the least.
void DownLoadSceneManager::UpdateAfter() {
  // Once the next scene has been asked for, later updates must not ask for it again.
  if (_isProcessEnd) return;
  GameLib::InstallMgr* install = GameLib::InstallMgr::GetInstance();
  switch (_state) {
    case DOWNLOAD_STATE::FIRST:
      if (!install->IsInstallFirstStepEnd()) return;
      // With zero files there is no download to release, but the state still advances.
      if (install->GetDownloadFileNum() > 0) StartInstall();
      _state = DOWNLOAD_STATE::SECOND;
      return;
    case DOWNLOAD_STATE::SECOND:
      // Drawn before the end is tested, so the call that sees the download finish also shows the
      // final count.
      ShowProgress();
      if (install->IsInstallSecondStepEnd()) _state = DOWNLOAD_STATE::END;
      return;
    case DOWNLOAD_STATE::END:
      AfterInstall();
      return;
  }
}

// Stands in for the size confirmation, whose OK releases the held download.
void DownLoadSceneManager::StartInstall() {
  GameLib::InstallMgr::GetInstance()->SetWaitForConfirm(false);
}

void DownLoadSceneManager::AfterInstall() {
  // Tried again on each update in END until the after-install work is done.
  if (!GameLib::GameMgr::GetInstance()->isEndAfterInstall()) return;
  _isProcessEnd = true;
  FadeManager::GetInstance()->LoadLevel(kAfterDownloadScene, FadeManager::FADE_SPEED_DEF,
                                        -FadeManager::FADE_SPEED_DEF, false);
}

void DownLoadSceneManager::ShowProgress() {
  const GameLib::InstallMgr* install = GameLib::InstallMgr::GetInstance();
  // With 3 of 12 files done the label reads "downloading ダウンロード 3 / 12".
  SetPlaceholderLabel(_screen, "downloading ダウンロード " +
                                   std::to_string(install->GetEndDownLoadFileNum()) + " / " +
                                   std::to_string(install->GetDownloadFileNum()));
}

void RegisterDownLoadScene() {
  engine::RegisterScene(kDownloadScene, [] {
    engine::CreateObject("CommonManager")->AddComponent<DownLoadSceneManager>();
  });
}

}  // namespace app

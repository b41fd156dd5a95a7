/*
 * Drives the button that leaves the download scene. Awake attaches a handler that ignores presses
 * until IsInstallDone holds, then hides the game and calls PushButton. PushButton copies the mini
 * game's result into the user data, saves it and starts the fade to the next scene. It does not
 * test the install state itself, so a direct caller has to do that.
 */
#include "startup/download/DownLoadingBtn.h"

#include "assets/install/InstallMgr.h"
#include "core/game/GameMgr.h"
#include "data/user/UserData.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "startup/download/DownloadingManager.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

PITCH_REGISTER_COMPONENT(DownLoadingBtn)
PITCH_REGISTER_COMPONENT(DownLoadProgressManager)

bool DownLoadingBtn::IsInstallDone() {
  // Without an install manager the answer is false. GetInstance is reached only after IsCreated
  // has confirmed that the game manager exists.
  const GameLib::InstallMgr* install = GameLib::InstallMgr::InstanceIfAny();
  // The caution scene reads what the after-install step prepares (sounds, scene tutorials).
  return install && install->IsInstallFirstStepEnd() && install->IsInstallSecondStepEnd() &&
         GameLib::GameMgr::IsCreated() && GameLib::GameMgr::GetInstance()->isEndAfterInstall();
}

void DownLoadingBtn::Awake() {
  // Uses a button already on the object and adds one only if there is none.
  _button = gameObject()->GetComponent<ButtonAction>();
  if (!_button) _button = gameObject()->AddComponent<ButtonAction>();
  _button->SetDecisionState(ButtonAction::State::NONE);
  _button->_scale_flg = false;
  _button->SetActionFunction([this] {
    if (!IsInstallDone()) {
      engine::LogWarning("DownLoadingBtn: the download has not ended; the press is ignored");
      return;
    }
    if (Downloading::DownloadingManager* game = Downloading::DownloadingManager::Instance())
      game->minigameHide();
    HideAll();
    PushButton();
  });
}

void DownLoadingBtn::HideAll() {
  for (const auto& obj : {downloding_obj, progress_obj, hide_oj_1, hide_oj_2})
    if (obj) obj->SetActive(false);
}

// Without a mini game nothing is stored, but the scene change still happens. A failed save is
// logged and does not hold the player back.
void DownLoadingBtn::PushButton() {
  if (Downloading::DownloadingManager* game = Downloading::DownloadingManager::Instance()) {
    if (game->checkPointReward() && !UserData::SetGetMinigameRewardFlag(true))
      engine::LogError("DownLoadingBtn: the mini game reward flag was not saved");
    UserData::setMinigameVHeart(game->getHeartNum());
    UserData::setMinigameScore(game->getPoint());
    // Comes after the setters, so that one save covers the reward flag, hearts and score.
    if (!UserData::UpdateUserData())
      engine::LogError("DownLoadingBtn: the user file was not saved");
    game->minigameHide();
  }
  HideAll();
  FadeManager::GetInstance()->LoadLevel(kNextScene, FadeManager::FADE_SPEED_DEF,
                                        -FadeManager::FADE_SPEED_DEF, false);
}

void DownLoadingBtn::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("downloding", downloding_obj);
  reader.Bind("progress", progress_obj);
  reader.Bind("hide1", hide_oj_1);
  reader.Bind("hide2", hide_oj_2);
}

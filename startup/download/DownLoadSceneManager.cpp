/*
 * Runs the download screen as a small state machine over the install manager's progress.
 * UpdateAfter waits for the first install step, sets up the confirmation if there are files to
 * fetch, waits for the second step and finally for the after-install work. The confirm button lets
 * the install continue and starts the mini game; the close button returns to the title. Loading
 * and indicator panels changed here are put back at the latest in DestoryScene.
 */
#include "startup/download/DownLoadSceneManager.h"

#include <cmath>

#include "assets/install/InstallMgr.h"
#include "core/StartupSceneHooks.h"
#include "core/game/GameMgr.h"
#include "display/text/TextUnit.h"
#include "display/widget/Progress.h"
#include "engine/draw/components/Camera.h"
#include "engine/io/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "startup/download/DownloadingManager.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"
#include "ui/window/YesNoWindow.h"

namespace {

// Logs a missing object or component and returns an empty reference, so the scene goes on without
// that part.
template <class T>
engine::ObjRef<T> Part(engine::SceneObject* root, const char* path) {
  engine::SceneObject* obj = root->Find(path);
  T* part = obj ? obj->GetComponent<T>() : nullptr;
  if (!part) engine::LogError(std::string("DownLoadSceneManager: no ") + path);
  return part;
}

void LoadScene(const char* scene) {
  FadeManager::GetInstance()->LoadLevel(scene, FadeManager::FADE_SPEED_DEF,
                                        -FadeManager::FADE_SPEED_DEF, false);
}

// One decimal, rounded half away from zero, with group separators.
std::string N1(double value) {
  // Working in whole tenths lets rounding carry into the integer part: 1023.999 becomes 10240
  // tenths and prints as 1,024.0, not 1,023.10.
  const long long tenths = std::llround(value * 10.0);
  return CommonText::GetValueCommaStr(static_cast<int32_t>(tenths / 10)) + "." +
         std::to_string(tenths % 10);
}

}  // namespace

// The unit is chosen from the exact byte count, before rounding. 1536 bytes give "1.5KB", 1048575
// still give "1,024.0KB", and 1048576 give "1.0MB".
std::string DownLoadSceneManager::SizeText(int64_t total_bytes) {
  const double bytes = static_cast<double>(total_bytes);
  if (total_bytes > 0xFFFFF) return N1(bytes / 1024.0 / 1024.0) + "MB";
  return N1(bytes / 1024.0) + "KB";
}

std::string DownLoadSceneManager::ConfirmText(int64_t total_bytes) {
  return "A download of approximately\n " + SizeText(total_bytes) +
         " is required.\n\nStart download?";
}

DownLoadSceneManager::DownLoadSceneManager() {
  _install_start = true;
  _check_login = false;
}

void DownLoadSceneManager::FindParts() {
  engine::SceneObject* root = gameObject();
  _progrress_object = root->Find("progress");
  _camera = root->Find("Interface Camera");
  _disp_obj = root->Find("disp");
  _text_obj = root->Find("disp/text");
  _confirm_obj = root->Find("confirm");
  _btnOK = Part<ButtonAction>(root, "confirm/btn_ok");
  _btnClose = Part<ButtonAction>(root, "confirm/btn_close");
  _confirm_Text = Part<TextUnit>(root, "confirm/text");
  if (!_progrress_object || !_disp_obj || !_confirm_obj)
    engine::LogError(
        "DownLoadSceneManager: the layout lacks its progress, display or confirmation");
}

void DownLoadSceneManager::InitScene() {
  FindParts();
  if (_disp_obj) _disp_obj->SetActive(false);
  if (_confirm_obj) _confirm_obj->SetActive(false);
  GameLib::GameMgr::GetInstance()->StartLoadingPanel();
  // Records that the loading panel is still up and this scene has to end it: UpdateAfter does so
  // when the confirmation appears, DestoryScene in the remaining cases.
  _isEndLoadingPanel = false;
}

void DownLoadSceneManager::StartScene() {
  SetupBG();
}

// Moves at most one state per call and does nothing once _isProcessEnd is set.
void DownLoadSceneManager::UpdateAfter() {
  if (_isProcessEnd) return;
  GameLib::InstallMgr* install = GameLib::InstallMgr::GetInstance();
  switch (_state) {
    case DOWNLOAD_STATE::FIRST:
      if (!install->IsInstallFirstStepEnd()) return;
      // With no files to fetch the confirmation is skipped and the loading panel stays up until
      // the scene is destroyed. Otherwise the confirmation is set up first, so it is in place when
      // the panel goes.
      if (install->GetDownloadFileNum() > 0) {
        StartInstall();
        GameLib::GameMgr::GetInstance()->EndLoadingPanel();
        _isEndLoadingPanel = true;
      }
      _state = DOWNLOAD_STATE::SECOND;
      return;
    case DOWNLOAD_STATE::SECOND:
      if (install->IsInstallSecondStepEnd()) _state = DOWNLOAD_STATE::END;
      return;
    case DOWNLOAD_STATE::END:
      AfterInstall();
      return;
  }
}

void DownLoadSceneManager::StartInstall() {
  const auto mgr = GameLib::GameMgr::GetInstance();
  // Stays off until DestoryScene turns it on again. It comes before the _start_flg test, so a
  // repeated call still switches it off but does not set the screen up twice.
  mgr->SetEnableIndicatorPanal(false);
  if (_start_flg) return;
  _start_flg = true;
  if (_progrress_object) {
    _progrress_object->SetActive(true);
    if (auto* progress = _progrress_object->GetComponent<Progress>())
      progress->Initialize(Progress::eType::GAUGE);
  }
  if (_camera)
    if (auto* camera = _camera->GetComponent<engine::Camera>())
      camera->SetCullingMask(1u << engine::Layers::NameToLayer("Interface"));
  if (_disp_obj) _disp_obj->SetActive(true);
  Downloading::DownloadingManager* game =
      _disp_obj ? _disp_obj->GetComponentInChildren<Downloading::DownloadingManager>() : nullptr;
  engine::ObjRef<engine::SceneObject> game_obj = game ? game->gameObject() : nullptr;
  // The mini game stays hidden behind the confirmation until the player accepts.
  if (game_obj) game_obj->SetActive(false);
  if (_confirm_Text)
    _confirm_Text->SetText(ConfirmText(GameLib::InstallMgr::GetInstance()->GetTotalSize()));
  if (_confirm_obj) _confirm_obj->SetActive(true);
  engine::ObjRef<Downloading::DownloadingManager> game_ref = game;
  if (_btnOK)
    _btnOK->SetActionFunction([this, game_obj, game_ref] {
      if (_confirm_obj) _confirm_obj->SetActive(false);
      if (game_obj) game_obj->SetActive(true);
      if (game_ref)
        game_ref->setState(static_cast<int32_t>(Downloading::DownloadingManager::GAME_STATE::NOW));
      if (_text_obj) _text_obj->SetActive(true);
      // Releases the install, which waits for the player's answer; it comes last, when the mini
      // game and the text are already showing.
      GameLib::InstallMgr::GetInstance()->SetWaitForConfirm(false);
    });
  if (_btnClose) _btnClose->SetActionFunction([] { LoadScene("title"); });
}

// Called again on later updates until the after-install work has ended. With a file count of 0 it
// loads the next scene itself; otherwise it just marks the process finished. The mark also keeps
// UpdateAfter from requesting the scene change a second time.
void DownLoadSceneManager::AfterInstall() {
  if (!GameLib::GameMgr::GetInstance()->isEndAfterInstall()) return;
  if (GameLib::InstallMgr::GetInstance()->GetDownloadFileNum() == 0) LoadScene(kNextScene);
  _isProcessEnd = true;
}

void DownLoadSceneManager::StartAfterInstallProcess() {
  GameLib::GameMgr::GetInstance()->exeAfterInstallProcess();
}

void DownLoadSceneManager::CallbackBeforeBackButton() {
  // Asks the install to stop; IsAllowBackButton then watches for InstallEscapeEnd.
  GameLib::InstallMgr::GetInstance()->SetInstallEscape(true);
}

// An install that has ended has nothing left to stop.
bool DownLoadSceneManager::IsAllowBackButton() {
  const GameLib::InstallMgr* install = GameLib::InstallMgr::GetInstance();
  return install->InstallEscapeEnd() || install->IsInstallSecondStepEnd();
}

void DownLoadSceneManager::BackButtonFuncSub() {
  WindowBackToTitle* window = WindowBackToTitle::CreateOpen(this);
  // During a tutorial the window and its children move to the "TutorialSprite" layer. The window
  // can be null, so it is tested first.
  if (window && GameLib::StartupSceneHooks::Get().IsTutorialNow())
    window->gameObject()->SetLayerRecursively(engine::Layers::NameToLayer("TutorialSprite"));
}

void DownLoadSceneManager::DestoryScene() {
  const auto mgr = GameLib::GameMgr::GetInstance();
  mgr->SetEnableIndicatorPanal(true);
  // Ends the panel begun in InitScene unless UpdateAfter already has, so that start and end stay
  // paired.
  if (!_isEndLoadingPanel) mgr->EndLoadingPanel();
  CommonManager::DestoryScene();
  Downloading::DownloadingManager::ForgetInstance();
}

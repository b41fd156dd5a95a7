// Building the process's error panel for each case (retry, back to top, maintenance, ban,
// update), its answers, and the system reset.
#include "net/panel/ErrorPanelCtrl.h"

#include <string>
#include <utility>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "net/panel/ErrorPanel.h"
#include "net/request/ErrorId.h"
#include "net/request/HttpRequest2.h"

namespace GameLib {

namespace {

// Keeps one error panel at a time and the answers owed when the user reacts to it. An opening call
// queues its actions, replaces the panel object, wires the new one and shows it. The lists outlive
// that replacement, so one tap answers the callers whose panels were replaced as well. RetryAnswer
// and CancelAnswer run a list first and then call EndErrorPanel, which empties both; a cancel goes
// on to SystemReset. The hooks live in a function-local static, so they exist from the first use
// on.
ErrorPanelHooks& HookSlot() {
  static ErrorPanelHooks hooks;
  return hooks;
}

// The buttons reach the controller of the moment: a panel outlives no reset.
void RetryAnswer() {
  auto ctrl = ErrorPanelCtrl::GetInstance();
  ErrorPanelCtrl::exeCallback(ctrl->RetryList());
  ctrl->EndErrorPanel();
}

void CancelAnswer(bool run_list) {
  auto ctrl = ErrorPanelCtrl::GetInstance();
  // The list has to run before EndErrorPanel, which clears it. The ban panel passes false, so its
  // queued actions are dropped unrun.
  if (run_list) ErrorPanelCtrl::exeCallback(ctrl->CancelList());
  ctrl->EndErrorPanel();
  ErrorPanelCtrl::SystemReset();
}

}  // namespace

void ErrorPanelCtrl::SetHooks(ErrorPanelHooks hooks) {
  // Replaces the whole set: a hook left empty in the new struct is gone even if it was installed
  // before.
  HookSlot() = std::move(hooks);
}

const ErrorPanelHooks& ErrorPanelCtrl::Hooks() {
  return HookSlot();
}

engine::SceneObject* ErrorPanelCtrl::CreateSysObj(std::string_view path) {
  if (const auto& create = Hooks().create_sys_obj) return create(path);
  engine::SceneObject* obj = engine::Instantiate(path);
  if (obj) engine::DontDestroyOnLoad(obj);
  return obj;
}

void ErrorPanelCtrl::SystemReset() {
  // The boot scene's load is asked for first (it still happens after the reset steps, at the
  // end of the next frame), so the request runner holds every request from here on, the reset
  // steps' own included, until the boot scene's reset has run.
  HttpRequest2::HoldUntilLoaded(engine::LoadSceneAsync(std::string(kBootScene)));
  if (const auto& reset = Hooks().reset_system) {
    reset();
  } else {
    // Stands in for the installed reset, covering only the state this layer can reach itself.
    HttpRequest2::SystemSyncFlagReset();
    HttpRequest2::SetServerVersion("");
  }
}

void ErrorPanelCtrl::exeCallback(const std::vector<Action>& list) {
  // By index against the live count: an action may append to the list.
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Openers may queue an empty action, which is skipped. The copy stays valid when the action
    // appends and the vector reallocates, or when it clears the list, which also ends the loop.
    if (Action action = list[i]) action();
  }
}

engine::SceneObject* ErrorPanelCtrl::CreatePanelObject(std::string_view path) {
  if (_error_panel) engine::Destroy(_error_panel.get());
  // Cleared before the build, so that after a failed one IsErrorPanel() reports no panel. The
  // action lists are left alone.
  _error_panel.reset();
  engine::SceneObject* obj = CreateSysObj(path);
  if (!obj) {
    engine::LogError("ErrorPanelCtrl: could not build the panel \"" + std::string(path) + "\"");
    return nullptr;
  }
  _error_panel = obj;
  return obj;
}

ErrorPanel* ErrorPanelCtrl::tmp_CreateErrorPanel(std::string_view path) {
  engine::SceneObject* obj = CreatePanelObject(path);
  if (!obj) return nullptr;
  auto* panel = obj->GetComponent<ErrorPanel>();
  if (!panel) engine::LogError("ErrorPanelCtrl: \"" + std::string(path) + "\" has no ErrorPanel");
  return panel;
}

void ErrorPanelCtrl::StartErrorPanel(Action retry, Action cancel) {
  // Queued before the panel is built. If two requests fail in turn, the second panel replaces the
  // first, the list holds two retries, and one tap runs both.
  _retryFuncList.push_back(std::move(retry));
  _cancelFuncList.push_back(std::move(cancel));
  ErrorPanel* panel = tmp_CreateErrorPanel(kPanelPath);
  if (!panel) return;
  panel->Setup(
      true, [] { RetryAnswer(); }, [] { CancelAnswer(true); });
  panel->StartErrorPanel();
}

void ErrorPanelCtrl::StartErrorPanel_gotoTop(int error_id, Action cancel) {
  _cancelFuncList.push_back(std::move(cancel));
  ErrorPanel* panel = tmp_CreateErrorPanel(kPanelPath);
  if (!panel) return;
  panel->SetErrorCode(error_id);
  panel->Setup(false, nullptr, [] { CancelAnswer(true); });
  panel->StartErrorPanel();
}

void ErrorPanelCtrl::StartUnreadableAnswerPanel(std::string_view why) {
  engine::LogError(std::string(why));
  // The null cancel is queued as an empty entry; the button still closes the panel and resets the
  // system.
  StartErrorPanel_gotoTop(HttpRequest2Codes::ERROR_ID::RESPONSE_ERROR, nullptr);
}

void ErrorPanelCtrl::StartCustomErrorPanel_gotoTop(int /*error_id*/, Action cancel,
                                                   std::string_view text) {
  _cancelFuncList.push_back(std::move(cancel));
  ErrorPanel* panel = tmp_CreateErrorPanel(kCustomPath);
  if (!panel) return;
  panel->Setup(false, nullptr, [] { CancelAnswer(true); });
  panel->StartErrorPanel();
  panel->SetMsg(text);
}

void ErrorPanelCtrl::StartSaveErrorPanel(Action retry, std::string_view text) {
  _retryFuncList.push_back(std::move(retry));
  ErrorPanel* panel = tmp_CreateErrorPanel(kSavePath);
  if (!panel) return;
  // Without a cancel answer the panel hides its title button and ignores the back key, leaving
  // retry as the one answer.
  panel->Setup(
      true, [] { RetryAnswer(); }, nullptr);
  panel->StartErrorPanel();
  panel->SetMsg(text);
}

void ErrorPanelCtrl::StartErrorPanel_Mainte(Action cancel, std::string_view text) {
  _cancelFuncList.push_back(std::move(cancel));
  ErrorPanel* panel = tmp_CreateErrorPanel(kMaintePath);
  if (!panel) return;
  panel->SetMsg(text);
  panel->Setup(false, nullptr, [] { CancelAnswer(true); });
  panel->StartErrorPanel();
}

void ErrorPanelCtrl::StartErrorPanel_Ban(std::string_view text) {
  ErrorPanel* panel = tmp_CreateErrorPanel(kBanPath);
  if (!panel) return;
  // The back key takes this same answer, since ErrorPanel routes it to cancel.
  panel->Setup(false, nullptr, [] { CancelAnswer(false); });
  panel->StartErrorPanel();
  panel->SetMsg(text);
}

void ErrorPanelCtrl::StartErrorPanel_Update(std::string_view text) {
  engine::SceneObject* obj = CreatePanelObject(kUpdatePath);
  if (!obj) return;
  auto* panel = obj->GetComponent<ErrorPanelUpdate>();
  if (!panel) {
    engine::LogError("ErrorPanelCtrl: \"" + std::string(kUpdatePath) +
                     "\" has no ErrorPanelUpdate");
    return;
  }
  // No answers are wired here: the panel sets up its own button in Awake, and the action lists are
  // not touched.
  panel->SetMsg(text);
  panel->StartErrorPanel();
}

void ErrorPanelCtrl::BackButtonFunc() {
  engine::SceneObject* obj = _error_panel.get();
  if (!obj) return;
  // The update panel carries ErrorPanelUpdate instead, so the lookup gives null and the back key
  // leaves it open.
  if (auto* panel = obj->GetComponent<ErrorPanel>()) panel->BackButtonFunc();
}

void ErrorPanelCtrl::EndErrorPanel() {
  if (_error_panel) engine::Destroy(_error_panel.get());
  _error_panel.reset();
  _retryFuncList.clear();
  _cancelFuncList.clear();
}

}  // namespace GameLib

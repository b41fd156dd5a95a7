/*
 * Runs named loading tasks one after another behind a mask and the loading indicator, and passes
 * error panel calls on to the panel object. The first task added shows the mask and starts the
 * indicator; a task stays listed until it is removed by name, which starts the next one or, with
 * none left, hides both. A task's action must therefore lead to RemoveLoadingTask, or the mask
 * stays up.
 */
#include "ui/loading/Loading.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "net/panel/ErrorPanel.h"
#include "ui/loading/Indicator.h"

Loading* Loading::GetLoading(bool /*a_debug*/) {
  if (_loading) return _loading.get();
  engine::SceneObject* obj = engine::Instantiate(kTemplate);
  if (!obj) {
    engine::LogError(std::string("Loading: cannot build ") + kTemplate);
    return nullptr;
  }
  Loading* loading = obj->AddComponent<Loading>();
  loading->_obj_mask = obj->Find(kMaskPath);
  loading->_error_panel = obj->Find(kErrorPanelPath);
  loading->ShowMask(false);
  loading->_indicator = Indicator::GetIndicator();
  _loading = loading;
  return loading;
}

void Loading::AddLoadingTask(const std::string& a_task_name, Task a_func) {
  Loading* loading = GetLoading();
  if (!loading) return;
  auto& tasks = loading->_loading_task;
  if (tasks.empty()) {
    loading->ShowMask(true);
    if (Indicator* indicator = loading->_indicator.get()) {
      indicator->ExeClear();
      indicator->SetIndicator(Indicator::INDICATOR_TYPE::TYPE2, "", "Loading...");
      indicator->StartIndicator();
    }
  }
  const bool known = std::any_of(tasks.begin(), tasks.end(),
                                 [&](const auto& task) { return task.first == a_task_name; });
  if (known) {
    engine::LogError("Loading: the task \"" + a_task_name + "\" is already registered");
  } else {
    tasks.emplace_back(a_task_name, std::move(a_func));
  }
  // Runs the front action, not the new one: if A is still listed when B is added, A's action is
  // called a second time, and B's first runs once A is removed.
  StartLoadingTask();
}

void Loading::RemoveLoadingTask(const std::string& a_task_name) {
  Loading* loading = GetLoading();
  if (!loading) return;
  std::erase_if(loading->_loading_task,
                [&](const auto& task) { return task.first == a_task_name; });
  // A name that is not listed removes nothing, yet the front action still runs again.
  if (StartLoadingTask()) return;
  loading->ShowMask(false);
  if (Indicator* indicator = loading->_indicator.get()) indicator->StopIndicator();
}

void Loading::SetLoadingTask(const std::string& a_task_name, bool /*a_task*/) {
  // The flag is ignored: either value removes the task.
  RemoveLoadingTask(a_task_name);
}

// True means a task was listed on entry, even if its action has removed it since; that nested
// removal has then already started the next task or hidden the mask.
bool Loading::StartLoadingTask() {
  Loading* loading = GetLoading();
  if (!loading || loading->_loading_task.empty()) return false;
  // A copy: the action may add or remove tasks.
  const Task first = loading->_loading_task.front().second;
  if (first) first();
  return true;
}

ErrorPanel* Loading::Panel() const {
  ErrorPanel* panel = _error_panel ? _error_panel->GetComponent<ErrorPanel>() : nullptr;
  if (!panel) engine::LogError("Loading: the panel has no error panel");
  return panel;
}

void Loading::SetupErrorPanel(bool is_retry, Task retry_btn_func, Task cancel_btn_func) {
  if (ErrorPanel* panel = Panel())
    panel->Setup(is_retry, std::move(retry_btn_func), std::move(cancel_btn_func));
}

void Loading::StartErrorPanel() {
  if (ErrorPanel* panel = Panel()) panel->StartErrorPanel();
}

void Loading::EndErrorPanel() {
  if (ErrorPanel* panel = Panel()) panel->EndErrorPanel();
}

bool Loading::IsMaskShown() const {
  return _obj_mask && _obj_mask->activeSelf();
}

void Loading::ShowMask(bool shown) {
  if (_obj_mask) _obj_mask->SetActive(shown);
}

#pragma once

// The shared loading panel: made on first use in the current scene from its template, it shows
// its dimming mask and the now-loading indicator exactly while at least one named loading task
// is registered, and passes its error panel's operations on.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"

class ErrorPanel;
class Indicator;

class Loading : public engine::Component {
 public:
  using Task = std::function<void()>;
  static constexpr const char* kTemplate = "Prefabs/Common/Loading";
  // Children of the template.
  static constexpr const char* kMaskPath = "Mask";
  static constexpr const char* kErrorPanelPath = "ErrorPanel";

  // The shared panel; null (logged) when the template cannot be built. a_debug is not used.
  static Loading* GetLoading(bool a_debug = false);

  // The first task shows the mask and starts the indicator ("Loading..."); a name already
  // registered is refused (logged). Then the oldest task's action runs.
  static void AddLoadingTask(const std::string& a_task_name, Task a_func);
  // Removes the task when registered; with none left the mask and the indicator go.
  static void RemoveLoadingTask(const std::string& a_task_name);
  static void SetLoadingTask(const std::string& a_task_name, bool a_task);
  // Runs the oldest task's action; false when none is registered.
  static bool StartLoadingTask();

  void SetupErrorPanel(bool is_retry, Task retry_btn_func, Task cancel_btn_func);
  void StartErrorPanel();
  void EndErrorPanel();

  bool IsMaskShown() const;
  size_t TaskCount() const { return _loading_task.size(); }
  Indicator* GetIndicator() const { return _indicator.get(); }

 private:
  ErrorPanel* Panel() const;
  void ShowMask(bool shown);

  static inline engine::ObjRef<Loading> _loading;
  engine::ObjRef<engine::SceneObject> _error_panel;
  engine::ObjRef<engine::SceneObject> _obj_mask;
  engine::ObjRef<Indicator> _indicator;
  // In order of registration.
  std::vector<std::pair<std::string, Task>> _loading_task;
};

#pragma once

// The scout history as the scout screen sees it: fetched once, its window made on the first
// opening, the remaining icons loaded while it is open, and closed by its button or the back
// key along the same path.

#include <memory>

#include "engine/EngineFwd.h"
#include "engine/time/Routine.h"
#include "scout/menu/log/ScoutLogLoader.h"
#include "scout/menu/log/ScoutLogResponse.h"
#include "scout/menu/log/ScoutLogViewer.h"
#include "ui/back/BackButtonInterfaceClass.h"

class ScoutLog {
 public:
  static constexpr const char* kTemplate = "Prefabs/ScoutLog/ScoutLog";

  ScoutLog() = default;
  ~ScoutLog();
  ScoutLog(const ScoutLog&) = delete;
  ScoutLog& operator=(const ScoutLog&) = delete;

  // Before each opening: the icon loading waits for it.
  void Init() { _canUpdate = false; }
  // Fetches the first time, shows the window filled and puts its close on the back key. The
  // window is made under `parent`.
  engine::Routine OpenCoroutine(engine::SceneObject* parent);
  // The remaining icons while the window stays open; ends at once when it closes.
  engine::Routine UpdateLoadCoroutine();
  void Close();
  void CloseByBackBtn();
  bool IsOpen() const;
  // Lets the icons loaded for the history go.
  void Release();

  const ScoutLogDataManager& GetDataManager() const { return _scoutLogDataManager; }
  const ScoutLogLoader& GetLoader() const { return _scoutLogLoader; }
  const ScoutLogViewer* GetViewer() const { return _scoutLogViewer.get(); }

 private:
  BackButtonAction BackAction();

  ScoutLogDataManager _scoutLogDataManager;
  ScoutLogLoader _scoutLogLoader;
  std::unique_ptr<ScoutLogViewer> _scoutLogViewer;
  std::shared_ptr<BackButtonInterfaceClass> _backButtonInterfaceClass;
  bool _canUpdate = false;
};

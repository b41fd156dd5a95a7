#pragma once

// The scout history window: its frame, the note with the history's limit, the close button
// and the recycling list of rows.

#include <functional>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"

class ButtonAction2;
class CanvasScrollControlFixedRecordNum;
class ScoutLogDataManager;
class ScoutLogRecord;
class ScoutLogResponseRecordData;

// The list: seven pooled rows of "Prefabs/ScoutLog/ScoutLogRecord" over all rows of the log.
class ScoutLogScroll {
 public:
  static constexpr const char* kRecordTemplate = "Prefabs/ScoutLog/ScoutLogRecord";

  // The scroll view's object; the row template is made once, hidden, below it.
  void Init(engine::SceneObject* scroll_view);
  void Setup(const std::vector<ScoutLogResponseRecordData>& rows);
  void UpdateLoad();
  std::vector<ScoutLogRecord*> GetRecords() const;

 private:
  engine::ObjRef<engine::SceneObject> _recordObjBase;
  engine::ObjRef<CanvasScrollControlFixedRecordNum> _canvasScrollControlList;
  int _recordNum = 7;
};

class ScoutLogViewer {
 public:
  static constexpr const char* TEXT_STR =
      "*Acquisitions are shown newest first.\n*Only the past #NUM# will be shown.";

  void Init(engine::SceneObject* window, std::function<void()> close_action,
            const ScoutLogDataManager* data_manager);
  // The window's pictures, the note and the rows from the top.
  void Setup();
  // Icons that have loaded since appear.
  void UpdateLoad();
  engine::SceneObject* GetSceneObject() const { return _obj.get(); }
  const ScoutLogScroll& GetScroll() const { return _scoutLogScroll; }

 private:
  engine::ObjRef<engine::SceneObject> _obj;
  ScoutLogScroll _scoutLogScroll;
  engine::ObjRef<ButtonAction2> _btnClose;
  const ScoutLogDataManager* _scoutLogDataManager = nullptr;
};

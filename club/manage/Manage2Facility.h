#pragma once

// The facility view: own and staff bonus, level, staff count, level-up or construction with
// time saving, the gold and the facility's activity log; with the level-up and time-saving
// pop-ups.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "club/manage/Manage2Manager.h"
#include "club/manage/records/ManageLog.h"
#include "club/manage/records/ManageUserData.h"
#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"

class ConfirmBase;
class ScrollControlList;

namespace Manage2 {

// One log row ready for display.
struct ManageCharaActLogData {
  ManageLog::ManageLogUserDataI _logDataI;
  const Manage::ManageBuildLogTypeDataM* _logDataM = nullptr;
  std::string _act_day, _act_time, _act_message_01, _act_message_02, _act_message_03;
  // The row above; its day line is shown only when its time differs.
  const ManageCharaActLogData* _listAboveData = nullptr;
  bool ShowsDay() const {
    return !_listAboveData || _listAboveData->_logDataI._createTime != _logDataI._createTime;
  }
};

// A level-up or time-saving pop-up: a ConfirmBase window "Window/Dialog/Dialog0" with its
// inner "Dialog".
class FacilityPopup {
 public:
  void Init(engine::SceneObject* mainObject, std::string_view buttonPath, std::function<void()> ok);
  void Open();
  void HideWindow();
  bool IsShowWindow() const;
  engine::SceneObject* Dialog() const { return _naibuObject.get(); }

 private:
  engine::ObjRef<engine::SceneObject> _mainObject, _windowObject, _naibuObject;
  engine::ObjRef<ConfirmBase> _confirmBase;
};

class Manage2Facility : public Manage2ModeBase {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/Manage2/FacilityDetail";
  static constexpr const char* LOG_ROW_TEMPLATE = "Prefabs/Manage2/LogListUnit";
  static constexpr const char* LVUP_TEMPLATE = "Prefabs/Manage2/upgradeConfirm";
  static constexpr const char* TIME_SAVING_TEMPLATE = "Prefabs/Manage2/timeSavingConfirm";
  // The log list's pooled rows.
  static constexpr int32_t LOG_ROWS = 8;

  void Init(Manage2Manager* manager) override;
  void SetupScene() override { UpdateScene(); }
  void SetVisible(bool isShow) override;
  void UpdateSceneEveryFrame() override;
  std::string GetMneuMarqueeString() const override;

  void UpdateScene();
  static ManageCharaActLogData fncCharaActLogDataCreate(
      const ManageTables& tables, const ManageLog::ManageLogUserDataI& logDataI);
  void OpenLvUPFacilityWindow();
  void OpenTimeSavingWindow();
  void CallbackExpand();
  void CallbackTimeSaveing();
  const FacilityPopup& LvupWindow() const { return _lvupWindow; }
  const FacilityPopup& TimeSavingWindow() const { return _timeSavingWindow; }

 private:
  void SetupLeft(const Manage::ManageUserData::Facility& facility);
  void SetupRight();
  void UpdateList();
  void SetupFacilityInfo(engine::SceneObject* panel, const Manage::ManageBuildDataM& row,
                         bool isBefore) const;

  engine::ObjRef<engine::SceneObject> _leftArea, _rightArea;
  engine::ObjRef<ScrollControlList> _list;
  std::vector<std::shared_ptr<ManageCharaActLogData>> _rows;
  FacilityPopup _lvupWindow, _timeSavingWindow;
};

}  // namespace Manage2

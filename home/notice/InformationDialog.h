// The notice dialog: four tabs, the banner carousel, up to 30 notice rows with their "new"
// signs, the close button and the detail pane, over the window
// "Prefabs/Information_v570/Canvas_information".
#pragma once

// A plain class driving the window's objects by path. Its per-frame routine, the tab changes
// and the carousel's slides run on the game manager's persistent behaviour; Close stops them
// and destroys the window. A window that goes with its scene closes the dialog the same way on
// the next frame. The back key closes the detail pane when it is open, else the
// dialog.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "home/notice/InfoListDataM.h"
#include "home/notice/InformationDefine.h"
#include "home/notice/InformationDetail.h"
#include "home/notice/InformationDialogBannerControll.h"

class BackButtonInterfaceClass;
class ButtonAction2;
class InformationControll;

class InformationDialog {
 public:
  static constexpr int RECORD_MAX = 30;
  static constexpr const char* kContentPath = "info_list/mask/Scroll View/Viewport/Content";
  static constexpr const char* kRecordTemplate = "Prefabs/Information_v570/InformationRecord";

  struct InformationTab {
    void Init(engine::SceneObject* tab, InformationDefine::TabType type);
    void SetSelectAction(std::function<void(InformationDefine::TabType)> action);
    void ChangeSelectState(bool selected);
    engine::ObjRef<engine::SceneObject> _sceneObject;
    engine::ObjRef<engine::SceneObject> _objSelected;
    engine::ObjRef<ButtonAction2> _btnNotSelected;
    InformationDefine::TabType _tabType = InformationDefine::TabType::All;
  };
  struct InformationRecord {
    void Init(engine::SceneObject* row);
    void SetAction(std::function<void(const InfoListDataM&)> action);
    void Setup(const InfoListDataM& notice, bool is_new);
    void SetActive(bool active);
    engine::ObjRef<engine::SceneObject> _sceneObject;
    engine::ObjRef<ButtonAction2> _btn;
    engine::ObjRef<engine::SceneObject> _objNew;
    engine::ObjRef<engine::TextLabel> _textTitle;
    InfoListDataM _infoListDataM;
  };

  InformationDialog() = default;
  ~InformationDialog();
  InformationDialog(const InformationDialog&) = delete;
  InformationDialog& operator=(const InformationDialog&) = delete;

  void Init(engine::SceneObject* window, InformationControll* controll);
  void ChangeTab(InformationDefine::TabType tab);
  // The callback of a tab's load.
  void Setup(const std::vector<InfoListDataM>& notices,
             const std::vector<InfoListBannerDataM>& banners);
  // Through the back-key entry when it exists (which also closes what lies above it).
  void CallClose();
  void Close();
  bool IsClosed() const { return _closed; }

  InformationDefine::TabType GetNowTabType() const { return _nowTabType; }
  InformationDetail& GetInformationDetail() { return _informationDetail; }
  InformationDialogBannerControll& GetBannerControll() { return _informationDialogBannerControll; }
  const std::vector<InformationRecord>& GetRecords() const { return _informationRecordList; }
  // The address of a notice's page.
  std::string NoticeAddress(const InfoListDataM& notice) const;

 private:
  void OpenNotice(const InfoListDataM& notice);
  engine::Routine UpdateCoroutine();
  engine::Routine ChangeTabCoroutine(InformationDefine::TabType tab);

  InformationControll* _informationControll = nullptr;
  engine::ObjRef<engine::SceneObject> _sceneObject;
  engine::ObjRef<ButtonAction2> _btnClose;
  std::shared_ptr<BackButtonInterfaceClass> _backButtonInterfaceClass;
  InformationDialogBannerControll _informationDialogBannerControll;
  std::map<InformationDefine::TabType, InformationTab> _informationTabDic;
  std::vector<InformationRecord> _informationRecordList;
  InformationDetail _informationDetail;
  InformationDefine::TabType _nowTabType = InformationDefine::TabType::All;
  engine::RoutineHandle _changeTabCoroutine;
  engine::RoutineHandle _updateCoroutine;
  bool _closed = false;
};

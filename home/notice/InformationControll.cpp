/*
 * Runs one opening of the notice list and owns its three parts: the data, the loader that is given
 * that data, and the dialog. Open prepares data and loader before the dialog, because the dialog
 * asks for its first tab during its own Init. Tab requests come back here, wait for the loader and
 * end in either the callback or an error panel. Close may be reached from several sides and acts
 * once per opening.
 */
#include "home/notice/InformationControll.h"

#include "data/user/UserData.h"
#include "data/user/UserInfo.h"
#include "engine/io/Log.h"
#include "engine/scene/Templates.h"
#include "foundation/time/TimeManager.h"
#include "home/notice/InformationDataManager.h"
#include "home/notice/InformationDialog.h"
#include "home/notice/InformationLoader.h"
#include "net/panel/ErrorPanelGeneralPurpose.h"
#include "ui/window/DialogLayer.h"

InformationControll::InformationControll()
    : _informationDataManager(std::make_shared<InformationDataManager>()),
      _informationLoader(std::make_unique<InformationLoader>()) {}

// The dialog is the first member and so is destroyed last, after the data and loader. Closing it
// here, while they still exist, leaves its destructor nothing to do.
InformationControll::~InformationControll() {
  if (_informationDialog) _informationDialog->Close();
  Close();
}

// One time is taken for the last-seen time, the stored view time and the boot day, so they cannot
// disagree around midnight.
void InformationControll::MarkNoticesSeen() {
  const DateTime now = TimeManager::GetNowDateTime();
  UserInfo::GetInstance()->LastSawInformationTime = now;
  UserData::setViewInfoDatetime(now);
  UserInfo::GetInstance()->InformationNum = 0;
  UserData::setBootTime(TimeManager::DateTime2String(now, "yyyyMMdd"));
}

void InformationControll::Open() {
  if (_isOpen) return;
  MarkNoticesSeen();
  // Set before the window is made: Close in the failure branch below returns early unless this is
  // true.
  _isOpen = true;
  // The rows get their "new" signs by comparison with this record, so it is loaded before the
  // dialog starts.
  _informationDataManager->GetInformationLocalData().Load();
  _informationLoader->Init(_informationDataManager);
  engine::SceneObject* window = engine::Instantiate(kWindowTemplate);
  if (!window) {
    engine::LogError(std::string("InformationControll: cannot open ") + kWindowTemplate);
    Close();
    return;
  }
  _informationDialog = std::make_unique<InformationDialog>();
  _informationDialog->Init(window, this);
  // Over the whole home screen, and over a tutorial running on it.
  DialogLayer::Raise(window);
}

void InformationControll::Close() {
  if (!_isOpen) return;
  _isOpen = false;
  _informationDataManager->GetInformationLocalData().Save();
  _informationLoader->Close();
}

engine::Routine InformationControll::CallBackAfterLoadCoroutine(int32_t tab, TabCallback callback) {
  if (!_informationLoader->IsLoaded(tab)) {
    const engine::RoutineHandle load = _informationLoader->StartLoad(tab);
    co_await engine::WaitWhile{[&load] { return load.IsRunning(); }};
  }
  const InformationResponse& response = _informationDataManager->GetInformationResponse();
  if (!response.IsError()) {
    callback(response.GetInfoListDataMList(tab), response.GetInfoListBannerDataMList());
    co_return;
  }
  engine::Routine panel =
      ErrorPanelGeneralPurpose::StartMsgWnd_Coroutine(response.GetErrorMessage());
  co_await panel;
  // Closing the dialog stops the tab routine that awaits this one, so this has to stay the last
  // step.
  if (_informationDialog) _informationDialog->CallClose();
}

/*
 * Drives the notice window from Init to Close. Init finds the objects, creates a fixed pool of
 * rows and selects the first tab; a tab change starts a routine that waits for the controller's
 * load and then hands the lists to Setup. A pressed row opens its page in the detail pane and is
 * noted as read. Buttons, the back key, a failed load, a lost window and the destructor all end in
 * Close, which does its work once.
 */
#include "home/notice/InformationDialog.h"

#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "home/notice/InformationControll.h"
#include "home/notice/InformationDataManager.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction2.h"

namespace {

// Both callers test the result for null, and then start no routine.
GameLib::GameMgrSceneBehaviour* Behaviour() {
  return GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour();
}

// A missing object is logged and passed on as null; the tab, row and detail Init methods accept
// that, so one missing part doesn't stop the others.
engine::SceneObject* FindOrLog(engine::SceneObject* root, const std::string& path) {
  engine::SceneObject* found = root ? root->Find(path) : nullptr;
  if (!found) engine::LogError("InformationDialog: the window has no \"" + path + "\"");
  return found;
}

}  // namespace

void InformationDialog::InformationTab::Init(engine::SceneObject* tab,
                                             InformationDefine::TabType type) {
  _sceneObject = tab;
  _tabType = type;
  if (!tab) return;
  _objSelected = tab->Find("selected");
  engine::SceneObject* off = tab->Find("notSelected");
  _btnNotSelected = off ? off->GetComponent<ButtonAction2>() : nullptr;
}

// Call after Init, which sets the button and the type used here. The type is copied into the
// action, so a press doesn't read the tab object.
void InformationDialog::InformationTab::SetSelectAction(
    std::function<void(InformationDefine::TabType)> action) {
  if (!_btnNotSelected) return;
  const InformationDefine::TabType type = _tabType;
  _btnNotSelected->SetActionFunction([action = std::move(action), type] { action(type); });
}

// Shows one of the two looks and hides the other. The selected tab's button is hidden with its
// look, so it can't be pressed again.
void InformationDialog::InformationTab::ChangeSelectState(bool selected) {
  if (_objSelected) _objSelected->SetActive(selected);
  if (_btnNotSelected) _btnNotSelected->gameObject()->SetActive(!selected);
}

void InformationDialog::InformationRecord::Init(engine::SceneObject* row) {
  _sceneObject = row;
  if (!row) return;
  _btn = row->GetComponent<ButtonAction2>();
  _objNew = row->Find("new");
  engine::SceneObject* title = row->Find("Image/Text");
  _textTitle = title ? title->GetComponent<engine::TextLabel>() : nullptr;
}

void InformationDialog::InformationRecord::SetAction(
    std::function<void(const InfoListDataM&)> action) {
  if (!_btn) return;
  // The action holds this row's address and reads its notice at the time of the press. It is
  // therefore set once and serves whatever notice Setup stores later, but the row must not move in
  // memory.
  _btn->SetActionFunction([this, action = std::move(action)] {
    // The sign goes out at once, without waiting for the list to be filled again.
    if (_objNew) _objNew->SetActive(false);
    action(_infoListDataM);
  });
}

// The row keeps its own copy of the notice, so a later press doesn't depend on the list passed
// here.
void InformationDialog::InformationRecord::Setup(const InfoListDataM& notice, bool is_new) {
  _infoListDataM = notice;
  if (_textTitle) _textTitle->SetText(notice._title);
  if (_objNew) _objNew->SetActive(is_new);
}

void InformationDialog::InformationRecord::SetActive(bool active) {
  if (_sceneObject) _sceneObject->SetActive(active);
}

InformationDialog::~InformationDialog() {
  Close();
}

// Call once, with a controller that outlives the dialog's use of it. The controller must have its
// loader initialised and the read record loaded, as the ChangeTab near the end already starts a
// load.
void InformationDialog::Init(engine::SceneObject* window, InformationControll* controll) {
  _sceneObject = window;
  _informationControll = controll;
  InformationDataManager& data = controll->GetInformationDataManager();
  const std::string content = kContentPath;
  _informationDialogBannerControll.Init(FindOrLog(window, content + "/grp_banners/mask"),
                                        FindOrLog(window, content + "/grp_points"), &data);
  _informationDialogBannerControll.SetBannerCallBack(
      [this](const std::string& url) { _informationDetail.Open(url); });
  static constexpr std::pair<InformationDefine::TabType, const char*> kTabs[] = {
      {InformationDefine::TabType::All, "tab1"},
      {InformationDefine::TabType::Important, "tab2"},
      {InformationDefine::TabType::Event, "tab3"},
      {InformationDefine::TabType::Scout, "tab4"}};
  for (const auto& [type, name] : kTabs) {
    InformationTab& tab = _informationTabDic[type];
    tab.Init(FindOrLog(window, content + "/grp_tab/" + name), type);
    // Each tab's button reports its own type, so one handler serves the four.
    tab.SetSelectAction([this](InformationDefine::TabType chosen) { ChangeTab(chosen); });
  }
  engine::SceneObject* close = FindOrLog(window, "btn_close");
  _btnClose = close ? close->GetComponent<ButtonAction2>() : nullptr;
  if (_btnClose) _btnClose->SetActionFunction([this] { CallClose(); });
  _informationDetail.Init(FindOrLog(window, "info_detail"), &data);
  engine::SceneObject* records = FindOrLog(window, content + "/grp_records");
  // Sized once, before the actions are set: they hold the addresses of the rows, so the vector
  // must not grow or be reallocated afterwards.
  _informationRecordList.resize(RECORD_MAX);
  for (InformationRecord& record : _informationRecordList) {
    record.Init(engine::Instantiate(kRecordTemplate, records));
    record.SetAction([this](const InfoListDataM& notice) { OpenNotice(notice); });
    record.SetActive(false);
  }
  // The list area stays hidden until Setup has filled it, so no empty list is seen during the
  // first load.
  if (engine::SceneObject* mask = window->Find("info_list/mask")) mask->SetActive(false);
  if (GameLib::GameMgrSceneBehaviour* behaviour = Behaviour())
    _updateCoroutine = behaviour->StartRoutine(UpdateCoroutine(), "InformationUpdate");
  ChangeTab(InformationDefine::TabType::All);
  if (!_backButtonInterfaceClass)
    _backButtonInterfaceClass =
        BackButtonInterfaceClass::Create({this, "InformationDialog", [this] {
                                            // Cleared before Close, which would otherwise remove
                                            // the entry that is just running.
                                            _backButtonInterfaceClass.reset();
                                            Close();
                                          }});
}

engine::Routine InformationDialog::UpdateCoroutine() {
  while (true) {
    // A scene change takes the window with it while this routine runs on: end as a close
    // does, so the controller reads closed, its waiter goes on and it can open again.
    if (!_sceneObject) {
      // Close also stops this routine's own handle, so nothing but the return may follow.
      Close();
      co_return;
    }
    // The carousel stands still while a detail page covers it and goes on once the pane is closed.
    if (!_informationDetail.IsOpen()) _informationDialogBannerControll.Update();
    co_await engine::NextFrame{};
  }
}

void InformationDialog::ChangeTab(InformationDefine::TabType tab) {
  // A press during a running change is dropped, not queued: choosing Event while Important still
  // loads leaves Important selected. This keeps the tab looks, _nowTabType and the list that
  // arrives in step.
  if (_changeTabCoroutine.IsRunning() || _closed) return;
  for (auto& [type, entry] : _informationTabDic) entry.ChangeSelectState(type == tab);
  _nowTabType = tab;
  if (GameLib::GameMgrSceneBehaviour* behaviour = Behaviour())
    _changeTabCoroutine = behaviour->StartRoutine(ChangeTabCoroutine(tab), "InformationTab");
}

engine::Routine InformationDialog::ChangeTabCoroutine(InformationDefine::TabType tab) {
  // The tab's enum value is the loader's tab number, so Scout asks for 3. The callback uses this
  // dialog, which is why Close has to stop the routine.
  engine::Routine load = _informationControll->CallBackAfterLoadCoroutine(
      static_cast<int32_t>(tab),
      [this](const std::vector<InfoListDataM>& notices,
             const std::vector<InfoListBannerDataM>& banners) { Setup(notices, banners); });
  co_await load;
}

void InformationDialog::Setup(const std::vector<InfoListDataM>& notices,
                              const std::vector<InfoListBannerDataM>& banners) {
  // The window goes with the scene it was opened over; a list that arrives after the player
  // has moved on has nothing left to fill.
  if (!_sceneObject) return;
  const InformationLocalData& read =
      _informationControll->GetInformationDataManager().GetInformationLocalData();
  // The pool of 30 rows is refilled in place. With 12 notices, rows 0 to 11 are shown and 12 to 29
  // hidden; with 45, the first 30 are shown and the rest left out.
  for (size_t i = 0; i < _informationRecordList.size(); ++i) {
    InformationRecord& record = _informationRecordList[i];
    if (i < notices.size()) {
      // A notice counts as new as long as the read record doesn't hold it.
      record.Setup(notices[i], !read.IsSaved(notices[i]));
      record.SetActive(true);
    } else {
      record.SetActive(false);
    }
  }
  // The carousel is filled by the first list that arrives; later tab changes leave it as it is.
  if (!_informationDialogBannerControll.IsSetuped())
    _informationDialogBannerControll.Setup(banners);
  if (engine::SceneObject* mask = _sceneObject ? _sceneObject->Find("info_list/mask") : nullptr)
    mask->SetActive(true);
}

// Joins base path, info path and page name with slashes and adds the id, so notice 7 gets
// "title_id=7". The platform is not added here but in the detail pane's Open.
std::string InformationDialog::NoticeAddress(const InfoListDataM& notice) const {
  const InformationResponse& response =
      _informationControll->GetInformationDataManager().GetInformationResponse();
  const std::string page =
      response.GetBasePath() + "/" + response.GetInfoPath() + "/" + response.GetInfoDetailPHP();
  return Common::AddURLGetQuery(page, "title_id=" + std::to_string(notice._id));
}

void InformationDialog::OpenNotice(const InfoListDataM& notice) {
  _informationDetail.Open(NoticeAddress(notice));
  // Notes the notice in the loaded record only; the controller saves it on Close. A tab change
  // before that already shows the notice without its sign.
  _informationControll->GetInformationDataManager()
      .GetInformationLocalData()
      .AddSaveInfoDataFromInfoListDataM(notice);
}

void InformationDialog::CallClose() {
  if (_backButtonInterfaceClass) {
    // The entry's action resets the member while it runs, so a local reference keeps the entry
    // alive until it returns.
    const std::shared_ptr<BackButtonInterfaceClass> entry = _backButtonInterfaceClass;
    entry->BackButtonFunc();
  } else {
    Close();
  }
}

void InformationDialog::Close() {
  if (_closed) return;
  // Set before anything else, so a second call, such as the destructor's after a normal close,
  // returns at once. ChangeTab tests it too and starts no load from here on.
  _closed = true;
  // The pane goes first, while its web view and back-key entry can still be taken down in order;
  // the window that holds it is destroyed last.
  if (_informationDetail.IsOpen()) _informationDetail.Close();
  _updateCoroutine.Stop();
  _changeTabCoroutine.Stop();
  // The entry is removed only while the game manager exists; otherwise the reference is just
  // dropped.
  if (_backButtonInterfaceClass && GameLib::GameMgr::IsCreated())
    BackButtonInterfaceClass::RemoveInterfaceClass(_backButtonInterfaceClass);
  _backButtonInterfaceClass.reset();
  // Saves the read record and stops the loads. It also turns the controller's IsOpen false, which
  // lets a polling screen go on.
  if (_informationControll) _informationControll->Close();
  _informationDialogBannerControll.Close();
  // Skipped when the window has already gone with its scene.
  if (_sceneObject) engine::Destroy(_sceneObject.get());
}

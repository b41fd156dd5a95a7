/*
 * Shows a page in a web view over the notice list and takes it away again. Whether it is open is
 * read from the pane's active flag, not from a flag of its own. While it is shown it holds one
 * back-key entry, and the pane's back button runs that entry, so both ways of leaving end in
 * Close.
 */
#include "home/notice/InformationDetail.h"

#include "core/game/GameMgr.h"
#include "engine/io/Http.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "home/widgets/WebView.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction2.h"

// An entry still on the back key would run a close of a pane that is gone.
InformationDetail::~InformationDetail() {
  if (_backButtonInterfaceClass && GameLib::GameMgr::IsCreated())
    BackButtonInterfaceClass::RemoveInterfaceClass(_backButtonInterfaceClass);
}

void InformationDetail::Init(engine::SceneObject* pane, InformationDataManager* data) {
  _sceneObject = pane;
  _informationDataManager = data;
  // Without a pane the members stay null: Open returns at once and IsOpen answers false.
  if (!pane) return;
  engine::SceneObject* web = pane->Find("WebView");
  _webView = web ? web->GetComponent<WebView>() : nullptr;
  engine::SceneObject* back = pane->Find("btnBack");
  _btnBack = back ? back->GetComponent<ButtonAction2>() : nullptr;
  if (!_webView || !_btnBack)
    engine::LogError("InformationDetail: the pane lacks \"WebView\" or \"btnBack\"");
  if (_btnBack) {
    _btnBack->SetActionFunction([this] {
      if (_backButtonInterfaceClass) {
        // The entry's action resets the member while it runs; this local reference keeps the entry
        // alive until the call returns.
        const std::shared_ptr<BackButtonInterfaceClass> entry = _backButtonInterfaceClass;
        entry->BackButtonFunc();
      }
    });
  }
  pane->SetActive(false);
}

void InformationDetail::Open(const std::string& address) {
  if (!_sceneObject) return;
  // The address may already carry a query, as a notice's does with title_id; the platform is added
  // to it.
  const std::string url = Common::AddURLGetQuery(
      address,
      "platform=" + engine::HttpForm::EncodeComponent(std::to_string(Common::GetPlatformType())));
  _sceneObject->SetActive(true);
  if (_webView) _webView->OpenWebPageWindow(url);
  // Opening another page while the pane is shown loads it into the same view and keeps the
  // existing entry, so one back press is enough to leave.
  if (!_backButtonInterfaceClass)
    _backButtonInterfaceClass =
        BackButtonInterfaceClass::Create({this, "InformationDetail", [this] {
                                            // Cleared first, so that Close doesn't try to remove
                                            // the entry that is just running.
                                            _backButtonInterfaceClass.reset();
                                            Close();
                                          }});
}

bool InformationDetail::IsOpen() const {
  return _sceneObject && _sceneObject->activeSelf();
}

void InformationDetail::Close() {
  if (_backButtonInterfaceClass) {
    BackButtonInterfaceClass::RemoveInterfaceClass(_backButtonInterfaceClass);
    _backButtonInterfaceClass.reset();
  }
  if (_webView) _webView->CloseWebView();
  if (_sceneObject) _sceneObject->SetActive(false);
}

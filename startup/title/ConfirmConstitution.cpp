#include "startup/title/ConfirmConstitution.h"

#include "assets/install/FileListNoFile.h"
#include "assets/install/InstallMgr.h"
#include "data/user/UserData.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "home/widgets/WebView.h"
#include "ui/control/ButtonAction.h"

PITCH_REGISTER_COMPONENT(ConfirmConstitution)

void ConfirmConstitution::Init() {
  gameObject()->SetActive(false);
  Tick(false);
  engine::SetShown(_confirm.get(), true);
  if (_web_view) _web_view->gameObject()->SetActive(true);
  if (_approval_off) _approval_off->SetActionFunction([this] { Tick(true); });
  if (_approval_on) _approval_on->SetActionFunction([this] { Tick(false); });
  if (_ok_btn) _ok_btn->SetActionFunction([this] { Accept(); });
  if (_ng_btn) _ng_btn->SetActionFunction([this] { Off(); });
  if (_close_btn) _close_btn->SetActionFunction([this] { Off(); });
  if (_web_view) _web_view->OpenWebPageWindow(_url);
}

void ConfirmConstitution::Tick(bool ticked) {
  engine::SetShown(_ok_btn ? _ok_btn->gameObject() : nullptr, ticked);
  engine::SetShown(_ok_btn_not_touch.get(), !ticked);
  engine::SetShown(_approval_on ? _approval_on->gameObject() : nullptr, ticked);
  engine::SetShown(_approval_off ? _approval_off->gameObject() : nullptr, !ticked);
}

// The tick has no field of its own: the visible "on" button is the state. Without that button the
// box counts as unticked.
bool ConfirmConstitution::IsTicked() const {
  return _approval_on && _approval_on->gameObject()->activeSelf();
}

void ConfirmConstitution::Accept() {
  if (_web_view) {
    _web_view->CloseWebView();
    _web_view->gameObject()->SetActive(false);
  }
  // The window closes before the OK action runs. The title relies on this order: its action hides
  // the choice window that the close has brought back.
  Off();
  // A failed save is only logged; the terms version is still recorded and the OK action still
  // runs.
  if (!UserData::SetReadConstitutionFlag(true))
    engine::LogError("ConfirmConstitution: the user file was not saved");
  {
    // The braces end the life of `record` before Release is called on the class below.
    const auto record = GameLib::FileListNoFile::GetInstance();
    record->SetTeamsOfServiceVer(GameLib::InstallMgr::GetInstance()->GetTeamsOfServiceVer());
    record->Save();
  }
  GameLib::FileListNoFile::Release();
  if (_okAction) _okAction();
}

void ConfirmConstitution::OffSub() {
  Tick(false);
  if (_web_view) {
    _web_view->CloseWebView();
    _web_view->gameObject()->SetActive(false);
  }
}

void ConfirmConstitution::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  reader.Bind("webView", _web_view);
  reader.Bind("closeBtn", _close_btn);
  reader.Bind("ngBtn", _ng_btn);
  reader.Bind("confirmBody", _confirm);
  reader.Bind("okBtn", _ok_btn);
  reader.Bind("okBtnNotTouch", _ok_btn_not_touch);
  reader.Bind("approvalOn", _approval_on);
  reader.Bind("approvalOff", _approval_off);
}

// The terms-of-use window: the terms page in the web view and a check box before accepting.
#pragma once

// Accepting records the terms as read in the user file and the install information's terms
// version as the accepted one, then runs the OK action; declining or closing records nothing.
// Every close unticks the box and hides the web view. Template properties beside the pop-up
// base's: "webView", "closeBtn", "ngBtn", "confirmBody", "okBtn", "okBtnNotTouch",
// "approvalOn", "approvalOff".

#include <functional>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "ui/window/ConfirmBase.h"

class ButtonAction;
class WebView;

class ConfirmConstitution : public ConfirmBase {
 public:
  static constexpr const char* kTermsPage = "web/html/terms/terms_of_use.html";

  void Init();
  void SetOKAction(std::function<void()> action) { _okAction = std::move(action); }
  const std::string& getUrl() const { return _url; }
  void OffSub() override;
  bool IsTicked() const;
  void ReadProperties(const engine::PropertyReader& reader) override;

  engine::ObjRef<WebView> _web_view;
  engine::ObjRef<ButtonAction> _close_btn;
  engine::ObjRef<ButtonAction> _ng_btn;
  std::string _url = kTermsPage;
  engine::ObjRef<engine::SceneObject> _confirm;
  engine::ObjRef<ButtonAction> _ok_btn;
  engine::ObjRef<engine::SceneObject> _ok_btn_not_touch;
  engine::ObjRef<ButtonAction> _approval_on;
  engine::ObjRef<ButtonAction> _approval_off;
  std::function<void()> _okAction;

 private:
  void Tick(bool ticked);
  void Accept();
};

// The error panels' template parts, label texts, button wiring, and showing and hiding them.
#include "net/panel/ErrorPanel.h"

#include <string>

#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/TextUnitBase.h"
#include "net/panel/ErrorPanelButton.h"
#include "net/panel/ErrorPanelCtrl.h"

// Turns template paths into live objects, label texts and tappable buttons for two panels.
// ReadProperties stores the paths, Resolve looks the objects up once, and Setup hands the buttons
// in use a lambda into the panel. A tap then runs from ErrorPanelButton to _onClickRetryBtn or
// _onClickCancelBtn, on to the stored action, and last hides the panel. The update panel takes no
// answers; its button opens the store page. The free functions serve the message window too.
PITCH_REGISTER_COMPONENT(ErrorPanel)
PITCH_REGISTER_COMPONENT(ErrorPanelUpdate)

void SetPanelLabelText(engine::SceneObject* label, std::string_view text) {
  // Null is a normal case: the part is absent from the template, or ResolvePanelParts has already
  // logged it.
  if (!label) return;
  if (auto* unit = label->GetComponent<TextUnitBase>()) {
    unit->SetText(text, 0, 0);
  } else if (auto* plain = label->GetComponent<engine::TextLabel>()) {
    plain->SetText(std::string(text));
  } else {
    engine::LogError("error panel: \"" + label->name() + "\" has no text label");
  }
}

void ReadPanelParts(const engine::PropertyReader& reader, std::initializer_list<PanelPart*> parts) {
  for (PanelPart* part : parts) part->path = reader.GetString(part->key, "");
}

void ResolvePanelParts(engine::SceneObject* root, std::initializer_list<PanelPart*> parts) {
  for (PanelPart* part : parts) {
    if (part->path.empty()) continue;  // a template may lack it
    part->obj = root->Find(part->path);
    if (!part->obj) {
      engine::LogError("error panel \"" + root->name() + "\": " + part->key + " \"" + part->path +
                       "\" not found");
    }
  }
}

void WirePanelButton(engine::SceneObject* button, std::function<void()> action) {
  if (!button) return;
  if (auto* press = button->GetComponent<ErrorPanelButton>()) {
    press->SetActionFunction(std::move(action));
  } else {
    engine::LogError("error panel: \"" + button->name() + "\" has no ErrorPanelButton");
  }
}

// ---- ErrorPanel ----

void ErrorPanel::ReadProperties(const engine::PropertyReader& reader) {
  ReadPanelParts(reader, {&_caseRetryObj, &_caseCancelObj, &_retry_btn, &_cancel_btn,
                          &_retry_title_btn, &_msg, &_errorId});
}

void ErrorPanel::Awake() {
  Resolve();
}

void ErrorPanel::Resolve() {
  if (_resolved) return;
  // Set before the lookup, so a part that is not found is logged once and not searched for again.
  _resolved = true;
  ResolvePanelParts(gameObject(), {&_caseRetryObj, &_caseCancelObj, &_retry_btn, &_cancel_btn,
                                   &_retry_title_btn, &_msg, &_errorId});
}

void ErrorPanel::Setup(bool /*is_retry*/, Action retry, Action cancel) {
  Resolve();
  _click_func_retry = std::move(retry);
  _click_func_cancel = std::move(cancel);
  // The two answers alone pick the layout. Retry and cancel both given: retry case with the title
  // button. Retry only, as on the save panel: retry case without it. Cancel only: cancel case.
  const bool retry_case = static_cast<bool>(_click_func_retry);
  if (_caseRetryObj) {
    _caseRetryObj->SetActive(retry_case);
    if (_caseCancelObj) _caseCancelObj->SetActive(!retry_case);
  }
  const bool has_way_out = static_cast<bool>(_click_func_cancel);
  if (_retry_title_btn) _retry_title_btn->SetActive(retry_case && has_way_out);
  if (retry_case) {
    WirePanelButton(_retry_btn.get(), [this] { _onClickRetryBtn(); });
    if (has_way_out) WirePanelButton(_retry_title_btn.get(), [this] { _onClickCancelBtn(); });
  } else {
    WirePanelButton(_cancel_btn.get(), [this] { _onClickCancelBtn(); });
  }
}

void ErrorPanel::BackButtonFunc() {
  // With no cancel answer the key does nothing, so a retry-only panel stays up.
  if (_click_func_cancel) _onClickCancelBtn();
}

void ErrorPanel::SetMsg(std::string_view text) {
  Resolve();
  if (!text.empty()) SetPanelLabelText(_msg.get(), text);
}

void ErrorPanel::SetErrorCode(int error_id) {
  Resolve();
  SetPanelLabelText(_errorId.get(), "Error Code: " + std::to_string(error_id));
}

void ErrorPanel::StartErrorPanel() {
  gameObject()->SetActive(true);
}

void ErrorPanel::EndErrorPanel() {
  gameObject()->SetActive(false);
}

void ErrorPanel::_onClickRetryBtn() {
  // Runs a copy, because the action may destroy this panel, and the stored function with it, while
  // it is still running.
  if (Action action = _click_func_retry) action();
  EndErrorPanel();
}

void ErrorPanel::_onClickCancelBtn() {
  if (Action action = _click_func_cancel) action();
  EndErrorPanel();
}

// ---- ErrorPanelUpdate ----

void ErrorPanelUpdate::ReadProperties(const engine::PropertyReader& reader) {
  ReadPanelParts(reader, {&_btn, &_btn_ok, &_msg});
}

void ErrorPanelUpdate::Awake() {
  // The controller does not call Setup on this panel, so the button gets its action here.
  Setup();
}

void ErrorPanelUpdate::Resolve() {
  if (_resolved) return;
  _resolved = true;
  ResolvePanelParts(gameObject(), {&_btn, &_btn_ok, &_msg});
}

void ErrorPanelUpdate::Setup() {
  Resolve();
  WirePanelButton(_btn.get(), [this] { _onClickBtn(); });
  if (_btn_ok) _btn_ok->SetActive(false);
}

void ErrorPanelUpdate::SetMsg(std::string_view text) {
  // The text may be set before Awake has run; without this the label would still be null and the
  // text lost.
  Resolve();
  if (!text.empty()) SetPanelLabelText(_msg.get(), text);
}

void ErrorPanelUpdate::StartErrorPanel() {
  gameObject()->SetActive(true);
}

void ErrorPanelUpdate::EndErrorPanel() {
  gameObject()->SetActive(false);
}

void ErrorPanelUpdate::_onClickBtn() {
  // The hook is looked up at the tap, and the panel is not hidden afterwards, so the button can be
  // pressed again.
  if (const auto& open = GameLib::ErrorPanelCtrl::Hooks().open_url) {
    open(kStoreUrl);
  } else {
    engine::LogError("error panel: no URL opener installed for " + std::string(kStoreUrl));
  }
}

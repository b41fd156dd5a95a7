/*
 * Runs the transfer window through two views: the password field with its send button, and the
 * "Password Set" view with its re-set button. Init wires the buttons and starts a search whose
 * answer supplies either the id already set or a newly made one. From then on the handlers mostly
 * change flags, and OnGUI picks the view from _set_take_over_flg on each pass. Send checks the
 * password and hands it to StdTakeOver, whose callbacks come back to TakeOverSuccess or
 * TakeOverError. _pass_re_setting decides which id and which request a send uses.
 */
#include "social/screens/account/TakeOverManager.h"

#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/World.h"
#include "net/request/HttpRequest2.h"
#include "social/screens/account/StdTakeOver.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"
#include "ui/window/ConfirmBase.h"

namespace {

void Text(const engine::ObjRef<TextUnit>& unit, std::string_view text) {
  if (unit) unit->SetText(text);
}

}  // namespace

void TakeOverManager::Init() {
  // Every callback holds this reference and tests it before use, since Close destroys the object
  // and an answer or tap may come later.
  engine::ObjRef<TakeOverManager> self(this);
  const BackButtonAction close{this, "Close", [self] {
                                 if (self) self->Close();
                               }};
  // The entry is kept so that Close can take exactly this one out again.
  _back_entry = BackButtonInterfaceClass::RegisterBackButtonFunc(close);
  if (_obj) {
    // The frame's own close (the back key reaches it first) closes the whole window: no
    // field or back-key entry of a window no one sees stays behind.
    _obj->SetFunctionCloseButton([self] {
      if (self) self->Close();
    });
    _obj->On();
  }
  // Reset before the search goes out, so that its answer has the last word on these flags.
  _set_take_over_flg = false;
  _pass_re_setting = false;
  TakeOver::StdTakeOver::exeTakeOverSetingSearch(
      [self](HttpRequest2& r) {
        if (self) self->TakeOverSearchErrorAction(r);
      },
      [self](HttpRequest2& r) {
        if (self) self->TakeOverSearchSuccessAction(r);
      });
  if (_send_button)
    _send_button->SetActionFunction([self] {
      if (self) self->Send();
    });
  if (_confirm_error_close)
    _confirm_error_close->SetActionFunction([self] {
      if (self) self->CloseError();
    });
  if (_re_pass_set)
    _re_pass_set->SetActionFunction([self] {
      if (self) self->RePassSet();
    });
  // The close button invokes the same action that was registered for the back key, so both run the
  // same code.
  if (_close)
    _close->SetActionFunction([close] { BackButtonInterfaceClass::InvokeBackButtonFunc(close); });
  engine::SetShown(_confirm_error, false);
  // Until this is set OnGUI returns at once and IsSendEnabled is false, so the field appears only
  // after the wiring above.
  _input = true;
  // The install ships no font of that name: the field uses the default font.
  _font.clear();
}

// An answer with a "setting" dictionary means a transfer is already set, and the window shows that
// id and the re-set view. If the dictionary has no "id", the id is empty and a later re-set cannot
// be sent, because IsSendEnabled asks for one.
void TakeOverManager::TakeOverSearchSuccessAction(HttpRequest2& request) {
  const Dict& answer = request.GetReturnData();
  if (const Value* setting = answer.Find("setting"); setting && setting->IsDict()) {
    const Value* id = setting->AsDict().Find("id");
    _set_take_over_flg = true;
    _set_take_over_id = id ? id->ToText() : std::string();
    Text(_takeover_id_text, _set_take_over_id);
    ShowRePassSet();
    return;
  }
  // An id is made only once per window; a further answer shows the same one.
  if (_takeover_id.empty()) {
    const auto made = TakeOver::StdTakeOver::MakeTakeOverId();
    if (!made) return;  // logged; without an id the send stays off
    _takeover_id = *made;
  }
  Text(_takeover_id_text, _takeover_id);
}

// A failed search leaves _takeover_id empty, so the field is drawn but the send button stays off.
void TakeOverManager::TakeOverSearchErrorAction(HttpRequest2&) {}

void TakeOverManager::TakeOverSuccess(HttpRequest2&) {
  _sending = false;
  // Must run before _pass_re_setting is cleared: after a re-set the id stays the same, while after
  // a first set the made id becomes the set one.
  _set_take_over_id = _pass_re_setting ? _set_take_over_id : _takeover_id;
  _set_take_over_flg = true;
  _pass_re_setting = false;
  // Emptied so that a later re-set starts with a blank field.
  _takeover_pass.clear();
  ShowRePassSet();
}

void TakeOverManager::TakeOverError(HttpRequest2&) {
  // The ids, the password and _pass_re_setting stay as they were, so the next OnGUI pass turns the
  // button on again and the same send can be repeated.
  _sending = false;
}

bool TakeOverManager::IsSendEnabled() const {
  const std::string& id = _pass_re_setting ? _set_take_over_id : _takeover_id;
  return _input && !_set_take_over_flg && !_sending && !id.empty();
}

void TakeOverManager::Send() {
  // Tested here as well as on the button, because Send can be called directly and the button
  // follows the state only when it is refreshed.
  if (!IsSendEnabled()) return;
  // "abc" fails for its length and "abc-123" for its hyphen; both get the same message and an
  // emptied field.
  if (!TakeOver::StdTakeOver::IsSendablePassword(_takeover_pass)) {
    _takeover_pass.clear();
    engine::SetShown(_confirm_error, true);
    Text(_confirm_error_text, BAD_PASSWORD_MESSAGE);
    // Holds OnGUI back, so the field is not drawn while the message is up; CloseError lets it go
    // on.
    _error = true;
    return;
  }
  engine::ObjRef<TakeOverManager> self(this);
  auto fail = [self](HttpRequest2& r) {
    if (self) self->TakeOverError(r);
  };
  auto success = [self](HttpRequest2& r) {
    if (self) self->TakeOverSuccess(r);
  };
  // Set before the request starts: an answer arriving during the call clears it, and setting it
  // afterwards would leave sending blocked.
  _sending = true;
  SetSendEnabled(false);
  if (_pass_re_setting) {
    TakeOver::StdTakeOver::exeReTakeOver(_set_take_over_id, _takeover_pass, fail, success);
  } else {
    TakeOver::StdTakeOver::exeTakeOver(_takeover_id, _takeover_pass, fail, success);
  }
}

void TakeOverManager::CloseError() {
  if (_confirm_error_close) _confirm_error_close->ResetState();
  engine::SetShown(_confirm_error, false);
  _error = false;
}

void TakeOverManager::RePassSet() {
  // The two flags change together because OnGUI clears _pass_re_setting whenever
  // _set_take_over_flg is on. The field itself appears on the next OnGUI pass.
  _pass_re_setting = true;
  _set_take_over_flg = false;
}

void TakeOverManager::SetSendEnabled(bool on) {
  if (!_send_button) return;
  // The flag and the button's state are changed as a pair, so that both say the same.
  _send_button->_invalid_flg = !on;
  if (on) {
    _send_button->ChangeStateNone();
  } else {
    _send_button->ChangeStateInvalid();
  }
}

// Called by the answers and again on every OnGUI pass while a transfer is set, so it must stay
// harmless to repeat.
void TakeOverManager::ShowRePassSet() {
  engine::SetShown(_field, false);
  engine::SetShown(_re_pass_set_button, true);
  engine::SetShown(_re_pass_set_text, true);
  if (_re_pass_set) _re_pass_set->SetActive(true);
  SetSendEnabled(false);
  Text(_re_pass1, "Password Set");
  if (_re_pass2) _re_pass2->gameObject()->SetActive(false);
  if (_re_pass3) _re_pass3->gameObject()->SetActive(false);
  Text(_re_pass4, "(Tap to reset)");
}

void TakeOverManager::ShowField() {
  engine::SetShown(_field, true);
  engine::SetShown(_re_pass_set_button, false);
  engine::SetShown(_re_pass_set_text, false);
  if (_re_pass_set) _re_pass_set->SetActive(false);
  // Worked out anew on each pass, so the button comes on once the search has supplied an id, with
  // no further call from the handler.
  SetSendEnabled(IsSendEnabled());
}

void TakeOverManager::OnGUI() {
  if (!_input || _error) return;
  if (_set_take_over_flg) {
    ShowRePassSet();
    _pass_re_setting = false;
    return;
  }
  ShowField();
  // The box and font sizes are given for a 1138 by 640 screen and scaled from there; at a rate of
  // 1.5 the font size 36 becomes 54.
  a_scaler.Calc(1138.0f, 640.0f, false);
  engine::GuiStyle style;
  style.font = _font;
  style.fontSize =
      static_cast<int>(TakeOver::StdTakeOver::INPUT_FONT_SIZE * a_scaler.GetScaleRate());
  style.textColor = engine::Color::White();
  style.alignment = engine::TextAnchor::MiddleCenter;
  const engine::Rect rect = a_scaler.GetRect(
      TakeOver::StdTakeOver::INPUT_BOX_X, TakeOver::StdTakeOver::INPUT_BOX_Y,
      TakeOver::StdTakeOver::INPUT_BOX_WIDTH, TakeOver::StdTakeOver::INPUT_BOX_HEIGHT);
  // Masked: the password never shows on screen.
  if (auto typed = engine::Gui::PasswordField(
          rect, _takeover_pass, TakeOver::StdTakeOver::INPUT_STRING_LIMIT, "*", style)) {
    // Stored without a check: the password rule runs only in Send, so a half-typed password raises
    // no message.
    _takeover_pass = GuiScaler::SetNoLineBreakString(*typed);
  }
}

void TakeOverManager::Close() {
  if (_closed) return;
  // Set before anything else, so a second call returns at once, even one set off by Off below.
  _closed = true;
  _input = false;
  if (_back_entry) BackButtonInterfaceClass::RemoveInterfaceClass(_back_entry);
  _back_entry.reset();
  if (_obj && _obj->IsActive()) _obj->Off();
  engine::Destroy(gameObject());
}

void TakeOverManager::ReadProperties(const engine::PropertyReader& reader) {
  // A part added to the header has to be listed here too, or its reference stays empty.
  PITCH_BIND_PARTS(reader, _takeover_id_text, _confirm_error, _confirm_error_text,
                   _confirm_error_close, _send_button, _re_pass_set_button, _re_pass_set_text,
                   _re_pass_set, _re_pass1, _re_pass2, _re_pass3, _re_pass4, _obj, _close, _field);
}

PITCH_REGISTER_COMPONENT(TakeOverManager)

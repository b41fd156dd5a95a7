// The title's account take-over: the new-game-or-take-over window, the input with its two
// fields, the check and its answer windows.
#include <memory>

#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/user/UserData.h"
#include "display/text/TextUnit.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "net/request/HttpRequest2.h"
#include "startup/title/StdTitle.h"
#include "startup/title/TitleGuiPass.h"
#include "startup/title/TitleManager2.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"
#include "ui/gui/KstGUIText.h"

namespace Title {

namespace {

// Registering and invoking both build the action here, so the two always agree on owner, name and
// function.
BackButtonAction InputAction(TitleManager2* self) {
  return {self, "ConfirmTakeOverInputClose", [self] { self->ConfirmTakeOverInputClose(); }};
}

void SetMessage(const engine::ObjRef<TextUnit>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void TitleGuiPass::OnGUI() {
  if (_owner) _owner->OnTakeOverGUI();
}

// Draws the two fields anew on each GUI pass while _take_input is set. The fields take the current
// text and return the edited one, so the members must be written back or typing would be lost.
void TitleManager2::OnTakeOverGUI() {
  if (!_take_input) return;
  _gui_scaler.Calc(1138.0f, 640.0f, false);
  // A copy, so that the scaled size does not build up in _input_style from pass to pass. At a
  // scale rate of 1.5 the font is one and a half times INPUT_FONT_SIZE, cut to a whole number.
  engine::GuiStyle style = _input_style;
  style.fontSize = static_cast<int>(StdTitle::INPUT_FONT_SIZE * _gui_scaler.GetScaleRate());
  const engine::Rect id_rect =
      _gui_scaler.GetRect(StdTitle::INPUT_BOX_X, StdTitle::INPUT_BOX_Y, StdTitle::INPUT_BOX_WIDTH,
                          StdTitle::INPUT_BOX_HEIGHT);
  const engine::Rect pass_rect =
      _gui_scaler.GetRect(StdTitle::INPUT_BOX_2_X, StdTitle::INPUT_BOX_2_Y,
                          StdTitle::INPUT_BOX_WIDTH, StdTitle::INPUT_BOX_HEIGHT);
  _input_id = GuiScaler::SetNoLineBreakString(
      KstGUIText::TextField(id_rect, _input_id, StdTitle::INPUT_STRING_LIMIT, style));
  _input_pass = GuiScaler::SetNoLineBreakString(
      engine::Gui::PasswordField(pass_rect, _input_pass, StdTitle::INPUT_STRING_LIMIT, "*", style)
          .value_or(""));
}

void TitleManager2::ConfirmTakeOverSelectClose() {
  if (_notBGObj) _notBGObj->SetActive(true);
  if (_confirm_take_over_select) _confirm_take_over_select->SetActive(false);
  if (_takeover_input_success && _takeover_input_success->activeSelf())
    _takeover_input_success->SetActive(false);
}

void TitleManager2::ConfirmTakeOverInputOpen() {
  if (_takeover_input) _takeover_input->SetActive(true);
  BackButtonInterfaceClass::RegisterBackButtonFunc(InputAction(this));
}

// Clears both texts, so the next opening starts with empty fields; a request already under way
// works on its own copies.
void TitleManager2::ConfirmTakeOverInputClose() {
  if (_takeover_input_close) _takeover_input_close->ResetState();
  _input_id.clear();
  _input_pass.clear();
  _take_input = false;
  if (_takeover_input) _takeover_input->SetActive(false);
}

// Closes by way of the back-button action that ConfirmTakeOverInputOpen registered. Clearing
// _take_input here as well stops the drawing even if the action did not run.
void TitleManager2::CloseInputThroughBack() {
  BackButtonInterfaceClass::InvokeBackButtonFunc(InputAction(this));
  _take_input = false;
}

// The callers here close the input first, so its back action is dealt with before this window
// registers its own.
void TitleManager2::ConfirmTakeoverInputErrorOpen() {
  if (_takeover_input_error) _takeover_input_error->SetActive(true);
  BackButtonInterfaceClass::RegisterBackButtonFunc(
      {this, "ConfirmTakeoverInputErrorClose", [this] { ConfirmTakeoverInputErrorClose(); }});
}

void TitleManager2::ConfirmTakeoverInputErrorClose() {
  if (_takeover_input_error) _takeover_input_error->SetActive(false);
}

void TitleManager2::ConfirmTakeoverInputSuccessOpen() {
  if (_takeover_input_success) _takeover_input_success->SetActive(true);
}

// An empty id or password goes straight to the error window without a request. Otherwise the
// routine runs on the system scene behaviour, and without one nothing is sent.
void TitleManager2::SendTakeOver() {
  if (_takeover_send) _takeover_send->ResetState();
  if (_input_id.empty() || _input_pass.empty()) {
    CloseInputThroughBack();
    SetMessage(_takeover_error_serihu, kTakeOverError);
    ConfirmTakeoverInputErrorOpen();
    return;
  }
  GameLib::GameMgrSceneBehaviour* behaviour =
      GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour();
  if (behaviour)
    behaviour->StartRoutine(ExeTakeover(_input_id, _input_pass, UserData::GetIv()), "ExeTakeover");
}

// The texts are taken by value because the routine can be suspended while the input is closed and
// its members cleared. The back key goes off here and comes on again in either answer handler.
engine::Routine TitleManager2::ExeTakeover(std::string id, std::string pass, std::string key) {
  SetBackKey(false);
  // The request needs both domains, so if either is unknown the lookup is awaited first.
  if (!Common::web_domain() || !Common::asset_domain()) {
    engine::Routine lookup = GameLib::GameMgr::GetInstance()->GetDomainCoroutine();
    co_await lookup;
  }
  // The answer comes later, so the callbacks hold a reference they can test instead of a bare
  // this.
  const engine::ObjRef<TitleManager2> self = this;
  StdTitle::chkTakeOver(
      id, pass, key, "",
      [self](HttpRequest2& request) {
        if (self) self->TakeOverSearchErrorAction(request);
      },
      [self](HttpRequest2& request) {
        if (self) self->TakeOverSearchSuccessAction(request);
      });
  // Overwrites this routine's own copy; _input_pass is a separate string, cleared when the input
  // closes.
  pass.assign(pass.size(), '\0');
}

// An answered request is not yet a take-over: it succeeds only if the reply holds an account
// record and that record reads. Everything else falls through to the error window.
void TitleManager2::TakeOverSearchSuccessAction(HttpRequest2& request) {
  SetBackKey(true);
  const Dict& reply = request.GetReturnData();
  const Value* account = reply.Find("get_take_over_user_data");
  if (account && UserData::SetUserData_fromResponseStr(account->ToText())) {
    CloseInputThroughBack();
    SetMessage(_takeover_input_success_serihu, kTakeOverSuccess);
    ConfirmTakeoverInputSuccessOpen();
    if (const Value* hearts = reply.Find("minigameHeart")) {
      // A heart count that is no number is logged, but the take-over still stands.
      if (const auto total = NumberText::ParseInt32(hearts->ToText()))
        UserData::setMinigameVHeart(*total);
      else
        engine::LogError("TitleManager2: the take-over's \"minigameHeart\" is no number");
    }
    UserData::SetReadConstitutionFlag(false);
    return;
  }
  if (account) engine::LogError("TitleManager2: the take-over's account record does not read");
  const Value* code = reply.Find("takeover_error");
  // At this point an account means one that did not read. That case, a missing code and
  // TAKEOVER_ERROR_CODE all get the general text.
  if (!code || code->ToText() == std::to_string(TAKEOVER_ERROR_CODE) || account)
    SetMessage(_takeover_error_serihu, kTakeOverError);
  CloseInputThroughBack();
  ConfirmTakeoverInputErrorOpen();
}

// For a request that failed outright; without SetBackKey the back key would stay off after
// ExeTakeover.
void TitleManager2::TakeOverSearchErrorAction(HttpRequest2&) {
  SetBackKey(true);
  CloseInputThroughBack();
  SetMessage(_takeover_error_serihu, kTakeOverError);
  ConfirmTakeoverInputErrorOpen();
}

}  // namespace Title

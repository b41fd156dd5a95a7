// The match scene's half-time skip and cancel dialogs.

#include "match/scene/game/LeagueGameDialogs.h"

#include <string>

#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextLabel.h"
#include "match/scene/game/HalfTimeSkipDlg.h"
#include "match/scene/game/LeagueGame2.h"
#include "ui/control/ButtonAction.h"

namespace LeagueGame2 {
namespace {

// A null root and a missing child end the same way, in one log line and a null result, so the
// later steps have to cope with a dialog that is not there.
engine::SceneObject* FindDialog(engine::SceneObject* ui_item, const char* name) {
  engine::SceneObject* dlg = ui_item ? ui_item->Find(name) : nullptr;
  if (dlg == nullptr) engine::LogError(std::string("LeagueGameDialogs: the layout has no ") + name);
  return dlg;
}

// A null dialog returns without a word because FindDialog has already logged it; a missing button
// in a dialog that does exist is logged here.
void Wire(engine::SceneObject* dlg, const char* path, std::function<void()> action) {
  engine::SceneObject* obj = dlg ? dlg->Find(path) : nullptr;
  auto* button = obj ? obj->GetComponent<ButtonAction>() : nullptr;
  if (button == nullptr) {
    if (dlg) engine::LogError(std::string("LeagueGameDialogs: no button at ") + path);
    return;
  }
  button->ResetActionFunction();
  button->SetActionFunction(std::move(action));
}

// Compares with the object's own active flag first, so SetActive is called on a real change and
// not on each request.
void SetShown(engine::SceneObject* dlg, bool show) {
  if (dlg && dlg->activeSelf() != show) dlg->SetActive(show);
}

}  // namespace

LeagueGameDialogs::LeagueGameDialogs(LeagueGame2& game, engine::SceneObject* ui_item,
                                     std::function<void()> on_cancel)
    : _game(game),
      _on_cancel(std::move(on_cancel)),
      _skip_dlg(FindDialog(ui_item, HALF_TIME_SKIP_DLG)),
      _cancel_dlg(FindDialog(ui_item, CANCEL_DLG)) {
  if (engine::SceneObject* dlg = _skip_dlg.get()) {
    engine::SceneObject* text = dlg->Find(SKIP_TEXT_TIME);
    _skip_text =
        engine::ObjRef<engine::TextLabel>(text ? text->GetComponent<engine::TextLabel>() : nullptr);
  }
  // The back key, the close button and the end of the countdown stop it the same way.
  _skip_back = {this, HALF_TIME_SKIP_DLG, [this] {
                  // The match's dialog is told first; the layout is then hidden and its back entry
                  // removed in the same step, without waiting for the next Update.
                  if (HalfTimeSkipDlg* dlg = _game.GetHalfTimeSkipDlg()) dlg->OnBackKey();
                  ShowSkipDlg(false);
                }};
  _cancel_back = {this, CANCEL_DLG, [this] {
                    _game.CloseCancelDlg();
                    ShowCancelDlg(false);
                  }};
  WireButtons();
  // Hides through SetShown and not ShowSkipDlg, since nothing has been put on the back key at this
  // point and there is no entry to take off.
  SetShown(_skip_dlg.get(), false);
  SetShown(_cancel_dlg.get(), false);
}

LeagueGameDialogs::~LeagueGameDialogs() {
  // The scene can end with a dialog still open. Both back actions capture `this`, so an entry left
  // registered could be called on a destroyed object.
  for (const BackButtonAction* action : {&_skip_back, &_cancel_back}) {
    BackButtonInterfaceClass::RemoveInterfaceClass(
        BackButtonInterfaceClass::GetRegistered(*action));
  }
}

void LeagueGameDialogs::WireButtons() {
  engine::SceneObject* skip = _skip_dlg.get();
  // The close button runs the back action itself, so a change to what closing does has to be made
  // in one place.
  Wire(skip, SKIP_CLOSE, [this] { BackButtonInterfaceClass::InvokeBackButtonFunc(_skip_back); });
  Wire(skip, SKIP_OK, [this] {
    // The match is asked for its dialog at each press, since it may have none by then; the layout
    // is hidden in either case.
    if (HalfTimeSkipDlg* dlg = _game.GetHalfTimeSkipDlg()) dlg->OnOk();
    ShowSkipDlg(false);
  });
  engine::SceneObject* cancel = _cancel_dlg.get();
  Wire(cancel, CANCEL_YES, [this] {
    // A press that comes when the match no longer has the dialog open is ignored: neither
    // ConfirmCancel nor the scene's callback runs for it.
    if (!_game.IsCancelDlgOpen()) return;
    _game.ConfirmCancel();
    ShowCancelDlg(false);
    // Runs last, so the scene's part starts with the match already told, the dialog hidden and its
    // back entry gone.
    if (_on_cancel) _on_cancel();
  });
  for (const char* path : {CANCEL_NO, CANCEL_CLOSE}) {
    Wire(cancel, path, [this] { BackButtonInterfaceClass::InvokeBackButtonFunc(_cancel_back); });
  }
}

// Visibility and the back key entry change together, so a hidden dialog does not keep taking the
// back key. Call it on a change, as Update does: each call with true registers again.
void LeagueGameDialogs::ShowSkipDlg(bool show) {
  SetShown(_skip_dlg.get(), show);
  if (show) {
    BackButtonInterfaceClass::RegisterBackButtonFunc(_skip_back);
  } else {
    BackButtonInterfaceClass::RemoveInterfaceClass(
        BackButtonInterfaceClass::GetRegistered(_skip_back));
  }
}

void LeagueGameDialogs::ShowCancelDlg(bool show) {
  SetShown(_cancel_dlg.get(), show);
  if (show) {
    BackButtonInterfaceClass::RegisterBackButtonFunc(_cancel_back);
  } else {
    BackButtonInterfaceClass::RemoveInterfaceClass(
        BackButtonInterfaceClass::GetRegistered(_cancel_back));
  }
}

void LeagueGameDialogs::Update() {
  const HalfTimeSkipDlg* skip = _game.GetHalfTimeSkipDlg();
  // A dialog object whose result is no longer OPEN counts as closed, so the layout hides even if
  // the match still holds the object.
  const bool is_skip_open = skip && skip->GetResult() == HalfTimeSkipDlg::RESULT::OPEN;
  // The comparison with activeSelf makes this act on a change, so a dialog open for 100 frames is
  // registered on the back key once and not 100 times.
  if (_skip_dlg && is_skip_open != _skip_dlg->activeSelf()) ShowSkipDlg(is_skip_open);
  if (is_skip_open) {
    // `skip` cannot be null here, because is_skip_open includes that test.
    if (engine::TextLabel* text = _skip_text.get()) text->SetText(skip->GetText());
  }
  const bool is_cancel_open = _game.IsCancelDlgOpen();
  if (_cancel_dlg && is_cancel_open != _cancel_dlg->activeSelf()) ShowCancelDlg(is_cancel_open);
}

}  // namespace LeagueGame2

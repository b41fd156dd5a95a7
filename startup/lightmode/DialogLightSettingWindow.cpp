/*
 * Lets the player switch the draw and sound flags kept by the owning manager, and shows the
 * changed notice after a save. A shared base ties each window's OK step to the back key through
 * one BackButtonAction. Init has to run before On, because On registers that action only when an
 * owner is set. The windows keep no copy of the flags: presses write to the manager, and the marks
 * are redrawn from it.
 */
#include "startup/lightmode/DialogLightSettingWindow.h"

#include "core/game/GameMgr.h"
#include "data/LocalData.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "startup/BackEntries.h"
#include "startup/lightmode/LightSettingManager.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"

PITCH_REGISTER_COMPONENT(DialogLightSettingWindow)
PITCH_REGISTER_COMPONENT(DialogSettingChangeWindow)

namespace {

// A missing button, or one without the "selected" child, is passed over.
void MarkSelected(const engine::ObjRef<ButtonAction>& button, bool selected) {
  engine::SceneObject* mark = button ? button->gameObject()->Find("selected") : nullptr;
  if (mark) mark->SetActive(selected);
}

}  // namespace

// The window and the step name are the same pair that OnDestroy hands to ForgetBackAction, there
// without a function.
BackButtonAction LightModeWindow::OkAction() {
  return {this, _step, [this] { OkStep(); }};
}

void LightModeWindow::RouteOkThroughBackKey() {
  // _btnOk is not tested here, so callers have to check it first, as both Init methods do.
  _btnOk->SetActionFunction([this] { BackButtonInterfaceClass::InvokeBackButtonFunc(OkAction()); });
}

void LightModeWindow::WireClose() {
  if (ButtonAction* close = GetButtonClose()) close->SetActionFunction([this] { Off(); });
}

void LightModeWindow::On() {
  ConfirmBase::On();
  // Above the window's own entry, so the back key takes the OK step rather than a close.
  if (_parentMgr && BackKeyTakesOk()) BackButtonInterfaceClass::RegisterBackButtonFunc(OkAction());
}

void LightModeWindow::OffSub() {
  // A window that is only being hidden has had its owner cleared by Forget, so the manager stays
  // alive.
  if (_parentMgr) _parentMgr->Release();
}

void LightModeWindow::OnDestroy() {
  ForgetBackAction({this, _step, nullptr});
  ConfirmBase::OnDestroy();
}

void LightModeWindow::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  reader.Bind("btnOk", _btnOk);
}

void DialogLightSettingWindow::Init(LightSettingManager* owner) {
  _parentMgr = owner;
  if (!owner) return;
  const GameLib::LocalData& settings = GameLib::GameMgr::GetInstance()->Loacl_data();
  // The saved flags replace whatever the owner held, so the window opens on the stored state.
  owner->SetDrawMode(settings._league_light_draw_mode);
  owner->SetSoundMode(settings._league_light_sound_mode);
  Mark();
  // The first argument picks the flag and the second is its new value: _drowBtnOff sends (true,
  // false), which turns drawing off. The owner is tested at each press because Forget may have
  // cleared it since Init.
  auto set = [this](bool draw, bool on) {
    if (!_parentMgr) return;
    if (draw)
      _parentMgr->SetDrawMode(on);
    else
      _parentMgr->SetSoundMode(on);
    Mark();
  };
  if (_drowBtnOn) _drowBtnOn->SetActionFunction([set] { set(true, true); });
  if (_drowBtnOff) _drowBtnOff->SetActionFunction([set] { set(true, false); });
  if (_soundBtnOn) _soundBtnOn->SetActionFunction([set] { set(false, true); });
  if (_soundBtnOff) _soundBtnOff->SetActionFunction([set] { set(false, false); });
  if (!_btnOk) return;
  if (LightSettingManager::IsOnTitle()) {
    RouteOkThroughBackKey();
  } else {
    // Away from the title OK saves nothing itself; it only opens the confirmation.
    _btnOk->SetActionFunction([this] {
      if (_parentMgr) _parentMgr->OpenConfirm(LightSettingManager::CONFIRM_TYPE::GOTITLE);
    });
  }
  WireClose();
}

// On the title the back key saves as OK does.
bool DialogLightSettingWindow::BackKeyTakesOk() const {
  return LightSettingManager::IsOnTitle();
}

void DialogLightSettingWindow::SaveAndNotify() {
  if (!_parentMgr) return;
  // Saving comes first, because OpenConfirm hides this window and thereby clears _parentMgr.
  _parentMgr->SaveLocalSettingData();
  _parentMgr->OpenConfirm(LightSettingManager::CONFIRM_TYPE::CHANGED);
}

void DialogLightSettingWindow::Mark() {
  if (!_parentMgr) return;
  // The two buttons of a pair get opposite values, so one mark replaces the other: with drawing
  // on, _drowBtnOn is marked and _drowBtnOff is cleared.
  MarkSelected(_drowBtnOn, _parentMgr->GetDrawMode());
  MarkSelected(_drowBtnOff, !_parentMgr->GetDrawMode());
  MarkSelected(_soundBtnOn, _parentMgr->GetSoundMode());
  MarkSelected(_soundBtnOff, !_parentMgr->GetSoundMode());
}

void DialogLightSettingWindow::ReadProperties(const engine::PropertyReader& reader) {
  LightModeWindow::ReadProperties(reader);
  reader.Bind("drawOn", _drowBtnOn);
  reader.Bind("drawOff", _drowBtnOff);
  reader.Bind("soundOn", _soundBtnOn);
  reader.Bind("soundOff", _soundBtnOff);
}

void DialogSettingChangeWindow::Init(LightSettingManager* owner) {
  _parentMgr = owner;
  if (!owner || !_btnOk) return;
  RouteOkThroughBackKey();
  WireClose();
}

void DialogSettingChangeWindow::Proceed() {
  LightSettingManager* owner = _parentMgr.get();
  if (!owner) return;
  if (_downLoadFlg) {
    FadeManager::GetInstance()->LoadLevel(kDownloadScene, FadeManager::FADE_SPEED_DEF,
                                          -FadeManager::FADE_SPEED_DEF, false);
  } else {
    owner->gameObject()->SetActive(false);
  }
  // Release comes last in both branches, since it leads to the destruction of the manager's object
  // and owner must not be used afterwards.
  owner->Release();
}

void DialogSettingChangeWindow::ReadProperties(const engine::PropertyReader& reader) {
  LightModeWindow::ReadProperties(reader);
  _downLoadFlg = reader.GetBool("downLoadFlg", _downLoadFlg);
}

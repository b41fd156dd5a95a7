/*
 * Wires the settings window's buttons and opens the window behind each. The name and volume
 * dialogs share one path: OpenDialog shows an existing dialog at once or starts a routine that
 * loads its sheets, creates it and keeps it in its member slot, and ShowDialog then links its
 * close button and the back key to one action. The other windows are instantiated per tap and not
 * kept here. Button actions and the loading routine hold a checked reference to the window, so
 * they do nothing once it is gone.
 */
#include "social/screens/settings/MenuWindowSetting.h"

#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "display/sound/VolumeSettingDialog.h"
#include "display/sprite/DelaySprite.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "social/screens/account/NameChangeDialog.h"
#include "social/screens/account/TakeOverManager.h"
#include "social/screens/settings/SettingPushInfo.h"
#include "social/screens/settings/SettingsWindowHooks.h"
#include "social_data/posting/PostingMenuDlg.h"
#include "startup/caution/CautionManager.h"
#include "startup/lightmode/LightSettingManager.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/ButtonAction2.h"

namespace {

constexpr const char* kLightSettingTemplate = "Prefabs/Other/DialogLightSetting";

// Returns null, with a log line, when either the template or the expected component is missing, so
// callers test the result before using it.
template <class T>
T* Made(const char* path) {
  engine::SceneObject* obj = engine::Instantiate(path);
  T* part = obj ? obj->GetComponent<T>() : nullptr;
  if (!part) engine::LogError(std::string("MenuWindowSetting: no window from ") + path);
  return part;
}

// These overloads, with the CloseDialog pair below, let the dialog templates treat both families
// alike: the owner and team dialogs bind to the NameChangeDialog version, the volume dialog to its
// own.
engine::SceneObject* DialogObject(const NameChangeDialog& dialog) {
  return dialog.GetObj();
}
engine::SceneObject* DialogObject(const VolumeSettingDialog& dialog) {
  return dialog.GetSceneObject();
}

// Both dialog templates put their close button here.
constexpr const char* kDialogClosePath = "Canvas_dialog/window_dialog/btn_close";

// The name dialogs hide; the volume one saves the settings first.
void CloseDialog(NameChangeDialog& dialog) {
  dialog.SetActive(false);
}
void CloseDialog(VolumeSettingDialog& dialog) {
  dialog.Close();
}

// A dialog's close, one path for its button and the back key: whichever comes first takes the
// back-key entry with it.
template <class Dialog>
BackButtonAction DialogClose(Dialog* dialog) {
  // The action captures a raw pointer to the dialog, so its back-key entry must not outlive the
  // dialog.
  return {dialog, "MenuWindowSetting::CloseDialog", [dialog] { CloseDialog(*dialog); }};
}

template <class Dialog>
void ForgetDialogClose(const std::unique_ptr<Dialog>& dialog) {
  // A dialog never opened has no entry to drop. For the others, an action rebuilt from the same
  // pointer and name serves to look up the registered one.
  if (dialog)
    BackButtonInterfaceClass::RemoveInterfaceClass(
        BackButtonInterfaceClass::GetRegistered(DialogClose(dialog.get())));
}

}  // namespace

MenuWindowSetting::~MenuWindowSetting() {
  // The dialogs go with the window: so do their back-key entries.
  ForgetDialogClose(_ownerNameChangeDialog);
  // The destructor body runs before the members are destroyed, so the dialogs still exist while
  // their entries are looked up and removed.
  ForgetDialogClose(_teamNameChangeDialog);
  ForgetDialogClose(_volumeSettingDialog);
}

void MenuWindowSetting::FindObj() {
  engine::SceneObject* window = Common::GetFindGameObj_formPath(gameObject(), "window");
  // A button missing from the template leaves an empty reference, which the binding in Init skips.
  _btnTeamName = FindButton(window, "button_teamName");
  _btnOwnerName = FindButton(window, "button_ownerName");
  _btnLeagueSetting = FindButton(window, "button_leagueSetting");
  _btnLeagueUniformSetting = FindButton(window, "button_uniformSetting");
  _btnTakeOver = FindButton(window, "button_takeover");
  _btnTwitter = FindButton(window, "button_twitter");
  _btnNotification = FindButton(window, "button_notification");
  _btnVolume = FindButton(window, "button_volume");
  _btnLightWeight = FindButton(window, "button_lightweight");
  // Relative to the window, which the menu moves after Init.
  if (_btnTeamName)
    _btnPosZ = _btnTeamName->gameObject()->position().z - gameObject()->position().z;
}

void MenuWindowSetting::Init() {
  gameObject()->SetActive(true);
  // Has to come before the binding below, which works on the references found here.
  FindObj();
  engine::ObjRef<MenuWindowSetting> self(this);
  // Skips a missing button, so a template without one of them still gets the rest wired.
  const auto bind = [](const engine::ObjRef<ButtonAction2>& button, std::function<void()> action) {
    if (!button) return;
    InitBtnChildrenImage(*button);
    button->SetActionFunction(std::move(action));
  };
  bind(_btnTeamName, [self] {
    if (self) self->OpenDialog(&MenuWindowSetting::_teamNameChangeDialog);
  });
  bind(_btnOwnerName, [self] {
    if (self) self->OpenDialog(&MenuWindowSetting::_ownerNameChangeDialog);
  });
  bind(_btnTakeOver, [self] {
    if (self) self->OpenTakeOver();
  });
  bind(_btnNotification, [self] {
    if (self) self->OpenPushInfo();
  });
  bind(_btnVolume, [self] {
    if (self) self->OpenDialog(&MenuWindowSetting::_volumeSettingDialog);
  });
  bind(_btnLightWeight, [self] {
    if (self) self->OpenLightSetting();
  });
  const SettingsWindowHooks& hooks = SettingsWindowHooks::Installed();
  // The two league buttons depend on hooks installed when Init runs; a hook installed later has no
  // effect until Init runs again.
  for (const auto& [button, open] :
       {std::pair{_btnLeagueSetting, hooks.open_league_others_setting},
        std::pair{_btnLeagueUniformSetting, hooks.open_league_uniform_setting}}) {
    if (button) button->gameObject()->SetActive(static_cast<bool>(open));
    if (!open) continue;
    // The opener is copied into the action because the pairs this loop walks over are temporaries
    // that end with it.
    bind(button, [self, opener = open] {
      if (self) opener(self->gameObject());
    });
  }
  bind(_btnTwitter, [self] {
    if (self)
      self->StartRoutine(PostingMenuDlg::CreatePostingMenuDlg_Coroutine(self->gameObject()));
  });
  _btnReturn = BindReturnButton();
}

template <class Dialog>
void MenuWindowSetting::OpenDialog(std::unique_ptr<Dialog> MenuWindowSetting::*held) {
  // One flag covers all three dialogs, so while one loads, a tap for another is dropped too, even
  // if that other one already exists.
  if (_dialog_loading) return;
  if (Dialog* dialog = (this->*held).get()) {
    ShowDialog(*dialog);
    return;
  }
  // The routine runs on the game manager's behaviour when there is one, so the wait does not hang
  // on this window; the window itself is the fallback.
  const auto game = GameLib::GameMgr::GetInstance();
  engine::Component* runner = game ? game->GetSystemScenebehaviour() : nullptr;
  if (!runner) runner = this;
  _dialog_loading = true;
  runner->StartRoutine(MakeAndOpenDialog<Dialog>(engine::ObjRef<MenuWindowSetting>(this), held));
}

// Static, with the window passed as a reference, so that it can resume after the window has gone.
// The member pointer tells it which slot to fill.
template <class Dialog>
engine::Routine MenuWindowSetting::MakeAndOpenDialog(
    engine::ObjRef<MenuWindowSetting> self, std::unique_ptr<Dialog> MenuWindowSetting::*held) {
  for (const char* sheet : Dialog::USE_DELAY_SPRITE_PATH_ARY) DelaySprite::RequestLoadImg(sheet);
  while (DelaySprite::isNowLoading()) co_await engine::NextFrame{};
  // The window may have been destroyed during the wait; past this check there is no further
  // suspension, so self stays valid to the end.
  if (!self) co_return;
  // Cleared before the dialog is created, so a failed creation does not block later taps.
  self->_dialog_loading = false;
  std::unique_ptr<Dialog>& slot = self.get()->*held;
  if (!slot) {
    slot = Dialog::Create();
    engine::SceneObject* obj = slot ? DialogObject(*slot) : nullptr;
    if (!obj) {
      // Emptying the slot makes the next tap try the creation again instead of showing a dialog
      // without an object.
      slot.reset();
      co_return;
    }
    self->Adopt(obj);
  }
  self->ShowDialog(*slot);
}

template <class Dialog>
void MenuWindowSetting::ShowDialog(Dialog& dialog) {
  // Setup runs at every showing, not just the first, since the dialog is kept and reused.
  dialog.Setup();
  dialog.SetActive(true);
  const BackButtonAction close = DialogClose(&dialog);
  BackButtonInterfaceClass::RegisterBackButtonFunc(close);
  if (auto* button = Common::GetFindGameObjComponent_formPath<ButtonAction2>(DialogObject(dialog),
                                                                             kDialogClosePath)) {
    // The button goes through the back-key registry instead of closing the dialog directly, so
    // closing by tap leaves no entry behind for the next back press.
    button->SetActionFunction([close] { BackButtonInterfaceClass::InvokeBackButtonFunc(close); });
  }
}

void MenuWindowSetting::Adopt(engine::SceneObject* obj) const {
  obj->SetParent(gameObject(), false);
  Common::SetLayer2(obj, gameObject()->layer());
}

void MenuWindowSetting::PlaceInFront(engine::SceneObject* obj) const {
  Adopt(obj);
  engine::Vec3 pos = obj->localPosition();
  // Replaces the z while keeping x and y. With the buttons at z -3 relative to the window, the new
  // child lands at -4.
  pos.z = _btnPosZ - 1.0f;
  obj->SetLocalPosition(pos);
}

void MenuWindowSetting::OpenTakeOver() {
  if (auto* window = Made<TakeOverManager>(TakeOverManager::TEMPLATE)) {
    PlaceInFront(window->gameObject());
    window->Init();
  }
}

void MenuWindowSetting::OpenPushInfo() {
  if (auto* window = Made<SettingPushInfo>(SettingPushInfo::TEMPLATE)) {
    // Init receives this window's object; unlike the transfer and light-mode windows, this one is
    // not passed to PlaceInFront, and just its layer is matched here.
    window->Init(gameObject());
    Common::SetLayer(window->gameObject(), gameObject());
  }
}

void MenuWindowSetting::OpenLightSetting() {
  if (auto* window = Made<LightSettingManager>(kLightSettingTemplate)) {
    window->Init(false);
    PlaceInFront(window->gameObject());
  }
}

PITCH_REGISTER_COMPONENT(MenuWindowSetting)

void InstallPushConsentOpener() {
  // The scene object handed to the opener is ignored, since the consent window is made without a
  // parent here.
  Caution::CautionManager::SetPushConsentOpener([](engine::SceneObject&) {
    if (auto* window = Made<SettingPushInfo>(SettingPushInfo::TEMPLATE)) window->Init(nullptr);
  });
}

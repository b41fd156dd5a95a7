// The menu's settings window: a hub of buttons that open the name dialogs, the account
// transfer, the push consent, the volume and the light-mode settings, and a return button.
#pragma once

// On "Prefabs/MenuVer5/MenuWindow/MenuWindowSetting" (buttons by name under "window"; "return"
// anywhere below). The name and volume dialogs are made on first use, kept as children of the
// window and shown again later, their close buttons and the back key closing them alike; every
// other window is made anew on each tap on the window's layer (the transfer and light-mode
// ones as its children, in front of its buttons). The league
// options button opens its dialog through SettingsWindowHooks (hidden until one is installed);
// the uniform and posting buttons are hidden: their windows live in folders above this one.

#include <memory>

#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "home/menu/windows/MenuWindowBase.h"

class ButtonAction2;
class OwnerNameChangeDialog;
class TeamNameChangeDialog;
class VolumeSettingDialog;

class MenuWindowSetting : public MenuWindowBase {
 public:
  static constexpr const char* resourcesPath = "Prefabs/MenuVer5/MenuWindow/MenuWindowSetting";

  using MenuWindowBase::Init;
  ~MenuWindowSetting() override;
  OwnerNameChangeDialog* OwnerDialog() const { return _ownerNameChangeDialog.get(); }
  TeamNameChangeDialog* TeamDialog() const { return _teamNameChangeDialog.get(); }

  engine::ObjRef<ButtonAction2> _btnTeamName;
  engine::ObjRef<ButtonAction2> _btnOwnerName;
  engine::ObjRef<ButtonAction2> _btnLeagueSetting;
  engine::ObjRef<ButtonAction2> _btnLeagueUniformSetting;
  engine::ObjRef<ButtonAction2> _btnTakeOver;
  engine::ObjRef<ButtonAction2> _btnTwitter;
  engine::ObjRef<ButtonAction2> _btnNotification;
  engine::ObjRef<ButtonAction2> _btnVolume;
  engine::ObjRef<ButtonAction2> _btnLightWeight;
  engine::ObjRef<ButtonAction2> _btnReturn;
  // The team-name button's z relative to the window.
  float _btnPosZ = 0.0f;

 protected:
  void Init() override;

 private:
  void FindObj();
  // Makes `obj` a child of the window on its layer: drawn and hit through the menu's camera,
  // not the screen's below it.
  void Adopt(engine::SceneObject* obj) const;
  // Adopts a window made here and places it in front of the buttons.
  void PlaceInFront(engine::SceneObject* obj) const;
  // A dialog of the window: made once, after its picture sheets have loaded, as a child of
  // the window on its layer, then shown. The loading wait runs on the game manager's
  // persistent behaviour; a press while one runs is dropped.
  template <class Dialog>
  void OpenDialog(std::unique_ptr<Dialog> MenuWindowSetting::*held);
  template <class Dialog>
  static engine::Routine MakeAndOpenDialog(engine::ObjRef<MenuWindowSetting> self,
                                           std::unique_ptr<Dialog> MenuWindowSetting::*held);
  template <class Dialog>
  void ShowDialog(Dialog& dialog);
  void OpenTakeOver();
  void OpenPushInfo();
  void OpenLightSetting();

  std::unique_ptr<OwnerNameChangeDialog> _ownerNameChangeDialog;
  std::unique_ptr<TeamNameChangeDialog> _teamNameChangeDialog;
  std::unique_ptr<VolumeSettingDialog> _volumeSettingDialog;
  bool _dialog_loading = false;
};

// The caution scene's push consent, opened without a parent.
void InstallPushConsentOpener();

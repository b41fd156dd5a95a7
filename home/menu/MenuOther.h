#pragma once

// The menu's other panel: the news button with its unread count and, in the home only, the
// switch that hides the interface (the show button fades after two idle seconds), the
// navigator change and the background change.

#include <memory>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "home/widgets/NotificationIcon.h"
#include "ui/back/BackButtonInterfaceClass.h"

class ButtonAction2;
class InformationControll;
class MenuVer5;
namespace OwnerRoomVer5 {
class OwnerRoomVer5Manager;
}

class MenuOther : public engine::Component {
 public:
  static constexpr int kStayFrames = 120;
  static constexpr int kFadeFrames = 30;

  MenuOther();
  ~MenuOther() override;

  void Init(MenuVer5* menu);
  void SetActiveOwnerRoomBtn(bool active);
  void OpenInfomation(std::function<void()> close = {});
  void InitOwnerRoomSetting(OwnerRoomVer5::OwnerRoomVer5Manager* home);
  void ResetOwnerRoomSetting() { SetActiveOwnerRoomBtn(false); }
  void BtnWindowOffAction();
  void BtnWindowOnAction();
  void UpdateImageAlpha(float alpha);
  bool IsInterfaceHidden() const { return _isHidden; }

  // The show button's alpha after `frames` untouched frames.
  static float FadeAlpha(int frames);

  void OnDestroy() override;

 private:
  engine::Routine OpenInfomationRoutine(std::function<void()> close);
  engine::Routine HideUIRoutine();
  void SetShowButtonUsable(bool usable);
  // The menu's window and the parts beside it, the hide and show buttons the other way round.
  void ShowWindowParts(bool shown);

  engine::ObjRef<engine::SceneObject> _imageBtnParent;
  NotificationBtn _btnNews;
  engine::ObjRef<engine::SceneObject> _objWindow;
  engine::ObjRef<ButtonAction2> _btnWindowOn;
  engine::ObjRef<ButtonAction2> _btnWindowOff;
  engine::ObjRef<engine::SceneObject> _objChangeChara;
  engine::ObjRef<ButtonAction2> _btnChangeChara;
  engine::ObjRef<engine::SceneObject> _objChangeBG;
  engine::ObjRef<ButtonAction2> _btnChangeBGEfectOn;
  engine::ObjRef<ButtonAction2> _btnChangeBGEfectOff;
  MenuVer5* _menu = nullptr;
  bool _enableBtnChangeBG = false;
  // The back-key entry while the interface is hidden: the show button takes its path.
  BackButtonAction _showAction;
  bool _isHidden = false;
  std::unique_ptr<InformationControll> _information;
  bool _isOpeningInformation = false;
};

#pragma once

// The one menu panel of the application, kept across scenes: hidden in feature scenes until
// their footer opens it, always shown in the home (owner-room mode) without a back button.
// Opened over a feature scene it is raised as a pop-up is (ui/window/DialogLayer.h), so it
// dims and takes the taps of everything the scene draws, its lists' cameras included; the
// home draws it with its own camera, under the home's tutorial and pop-ups.

#include <functional>
#include <string>

#include "core/BackButtonInterface.h"
#include "core/MenuHooks.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "home/menu/data/MenuDataManager.h"

class ButtonAction2;
class MenuBanner;
class MenuFooter;
class MenuNotification;
class MenuOther;
class MenuOwnerInfo;
namespace OwnerRoomVer5 {
class OwnerRoomVer5Manager;
}
namespace engine {
class Canvas;
}  // namespace engine

class MenuVer5 : public engine::Component,
                 public GameLib::MenuInterface,
                 public BackButtonInterface {
 public:
  // The menu the game manager keeps, or null.
  static MenuVer5* Find();

  void Init(engine::SceneObject* parent, std::function<void()> close_action) override;
  bool IsFinishInit() const override;
  void CloseWindow() override;
  void Show() override;
  void StopMyCoroutine() override;
  void UpdateNotification() override;
  void ShowNotification() override;

  void CloseMenu();
  void BackButtonFunc() override { CloseMenu(); }
  void InitOwnerRoomSetting(OwnerRoomVer5::OwnerRoomVer5Manager* home);
  void ResetOwnerRoomSetting();
  void SwitchWindowDraw(bool is_draw);
  void OpenInfomation(std::function<void()> close = {});
  // Marks the big banners looked at and opens their window; `close` runs when it closes.
  void OpenMenuWindowBanner(std::function<void()> close = {});
  void SetHelpUrl(std::string url) { _helpUrl = std::move(url); }
  const std::string& GetHelpUrl() const { return _helpUrl; }
  bool IsOwnerRoom() const { return _is_ownerroom; }

  MenuFooter* GetMenuFooter() const { return _menuFooter.get(); }
  MenuNotification* GetMenuNotification() const { return _menuNotification.get(); }
  MenuOwnerInfo* GetOwnerInfo() const { return _ownerInfo.get(); }
  MenuOther* GetMenuOther() const { return _menuOther.get(); }
  MenuBanner* GetMenuBanner() const { return _menuBanner.get(); }
  engine::SceneObject* GetWindowParent() const { return _windowParent.get(); }
  MenuDataManager& GetMenuDataManager() { return _menuDataManager; }
  const MenuDataManager& GetMenuDataManager() const { return _menuDataManager; }
  int GetCanvasOrderInLayer() const;

  // Feature scenes call these; the menu has no use for them.
  void SetMessageText(const std::string&) {}
  void SetReturnScene(const std::string&) {}
  void SetReturnActionFunction(std::function<void()>) {}

 private:
  void FindParts();
  void SetBackButtonShown(bool shown);
  bool HasBigBanners() const;
  // Hides the banner area and drops its carousel (outside the home).
  void CloseBannerArea();
  // Back from the dialog layer to the scene's own camera, at the template's depth.
  void Lower();

  engine::ObjRef<MenuOwnerInfo> _ownerInfo;
  engine::ObjRef<MenuBanner> _menuBanner;
  engine::ObjRef<MenuNotification> _menuNotification;
  engine::ObjRef<MenuFooter> _menuFooter;
  engine::ObjRef<MenuOther> _menuOther;
  engine::ObjRef<engine::SceneObject> _windowParent;
  engine::ObjRef<engine::Canvas> _canvas;
  engine::ObjRef<ButtonAction2> _btnBack;
  std::function<void()> _closeMenuFunc;
  std::string _helpUrl;
  bool _is_ownerroom = false;
  engine::ObjRef<ButtonAction2> _btnBigBanner;
  bool _found = false;
  // The template's local z, which raising moves.
  float _rest_z = 0.0f;
  MenuDataManager _menuDataManager;
};

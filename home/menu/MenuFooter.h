#pragma once

// The home menu's bottom bar: match, team and other open a menu window; shop, scout and home
// load their scene; the close button closes the menu. Badges are recomputed on every opening.

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/time/DateTime.h"
#include "home/widgets/NotificationIcon.h"

class HomeHooks;

class ButtonAction2;
class MenuVer5;
namespace engine {
class SceneObject;
class TextLabel;
}  // namespace engine
namespace GameLib::ExpeditionData {
class ExditionUserData;
}

class MenuFooter : public engine::Component {
 public:
  using WindowFunc = std::function<void()>;

  static constexpr const char* kWindowMatch = "Prefabs/MenuVer5/MenuWindow/MenuWindowMatch";
  static constexpr const char* kWindowTeam = "Prefabs/MenuVer5/MenuWindow/MenuWindowTeam";
  static constexpr const char* kWindowOther = "Prefabs/MenuVer5/MenuWindow/MenuWindowOther";

  // A button with its badge "unread_bg" (hidden when built) and, for some, "Text_overlay".
  struct FooterBtnCls {
    FooterBtnCls() = default;
    FooterBtnCls(engine::SceneObject* button, bool has_overlay);
    void SetBadge(bool shown);
    void SetOverlay(const std::string* text) const;  // null hides it
    engine::ObjRef<ButtonAction2> _btn;
    // The badge shows a mark, not a count.
    NotificationIcon _exclamationObj;
    engine::ObjRef<engine::SceneObject> _overlayObj;
    engine::ObjRef<engine::TextLabel> _overlayText;
  };

  // Step 1 Init, a frame, then finished.
  engine::Routine InitCoroutine(MenuVer5* menu, engine::SceneObject* window_parent,
                                std::function<void()> close);
  void Init(MenuVer5* menu, engine::SceneObject* window_parent, std::function<void()> close);
  bool IsFinishInit() const { return _isFinishInit; }
  void UpdateNotification();
  void InitOwnerRoomSetting();
  void ResetOwnerRoomSetting();
  void SetOpenWindowFunc(WindowFunc func) { _openWindow = std::move(func); }
  void SetCloseWindowFunc(WindowFunc func) { _closeWindow = std::move(func); }
  void OpenWindow();
  void CloseWindow();

  // The team button's badge: hidden only while an expedition runs whose end has not been
  // announced and is less than a whole second past.
  static bool IsTeamBadgeShown(const GameLib::ExpeditionData::ExditionUserData* expedition,
                               DateTime now);
  // The other button's badge: a vote left today, a free skill-mixer turn or new exchange goods.
  static bool IsOtherBadgeShown(const HomeHooks& hooks);

 private:
  void OpenMenuWindow(const std::string& window);
  void UpdateTeamBadge();

  FooterBtnCls _btnMatch, _btnTeam, _btnOther, _btnShop, _btnScout, _btnOwnerroom;
  engine::ObjRef<ButtonAction2> _btnClose;
  MenuVer5* _menu = nullptr;
  engine::ObjRef<engine::SceneObject> _windowParent;
  bool _isFinishInit = false;
  WindowFunc _openWindow, _closeWindow;
};

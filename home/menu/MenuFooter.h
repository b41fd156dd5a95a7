#pragma once

// The home menu's bottom bar: match, team and other open a menu window; shop, scout and home
// load their scene; the close button closes the menu. Badges are recomputed on every opening.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/time/DateTime.h"
#include "home/widgets/NotificationIcon.h"

class HomeHooks;

class ButtonAction2;
class ExpeditionBaseInfo;
class MenuDataManager;
class MenuMatchData;
class MenuVer5;
namespace Shop {
class UserVipInfo;
}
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
    // Shown with the text when there is one (the template's text otherwise), else hidden.
    void SetOverlay(bool shown, const std::string* text = nullptr) const;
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
  // A vote period is in force at the menu's set-up and today's votes are known and below its
  // daily maximum.
  static bool IsVoteLeftToday(const MenuDataManager& data, const HomeHooks& hooks);
  // The other button's badge: a vote left today, a free skill-mixer turn or new exchange goods.
  static bool IsOtherBadgeShown(const MenuDataManager& data, const HomeHooks& hooks);

  // The match button's badge and its team-battle overlay over the menu's match tiles at `now`
  // (the menu data's last set-up): the badge while an open event waits for the owner's first
  // points, the overlay while a team battle takes registrations or runs.
  struct MatchNotice {
    bool badge = false;
    std::optional<std::string> overlay;  // the text while shown
  };
  static MatchNotice ComputeMatchNotice(const std::vector<std::shared_ptr<MenuMatchData>>& tiles,
                                        DateTime now);
  // The scout button's overlay: hidden while a scene tutorial is still to come, else the free
  // scout campaign's text or the usable scout pass.
  static std::optional<std::string> ScoutOverlayText(const HomeHooks& hooks,
                                                     const std::string& scene);
  // The shop button's badge: free line-up resets left at the VIP level, the limit from the
  // first expedition level row of that level (0 without one).
  static bool IsShopBadgeShown(const std::map<int32_t, ExpeditionBaseInfo>& levels,
                               const Shop::UserVipInfo& vip);

 private:
  void OpenMenuWindow(const std::string& window);
  void UpdateMatchNotice();
  void UpdateScoutText();
  void UpdateShopNotice();
  void UpdateTeamBadge();

  FooterBtnCls _btnMatch, _btnTeam, _btnOther, _btnShop, _btnScout, _btnOwnerroom;
  engine::ObjRef<ButtonAction2> _btnClose;
  MenuVer5* _menu = nullptr;
  engine::ObjRef<engine::SceneObject> _windowParent;
  bool _isFinishInit = false;
  WindowFunc _openWindow, _closeWindow;
};

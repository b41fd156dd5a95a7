#pragma once

// The menu's side bar: shortcuts to presents, challenges, bingo, friends, injured players and
// unread scenarios with their counts, and the event button while an event shows its results.
// It slides in and out ("notification_show", "notification_hide"); when out, the open button
// carries the total.

#include <array>
#include <functional>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "home/widgets/NotificationIcon.h"

class ButtonAction2;
class MenuDataManager;
class MenuVer5;
class UserInfo;

class MenuNotification : public engine::Component {
 public:
  static constexpr const char* kShow = "notification_show";
  static constexpr const char* kHide = "notification_hide";

  struct Shortcut {
    const char* path;
    const char* scene;
    int32_t (*count)(UserInfo& info);
  };
  // The six counted shortcuts, in the order of their buttons.
  static const std::array<Shortcut, 6> kShortcuts;

  void Init(MenuVer5* menu);
  // The scene the event button leads to: the first event of the menu's event list in its
  // result period at the menu's set-up time whose result link is a scene link, without its
  // "scene://"; empty (no event button) when there is none.
  static std::string EventResultScene(const MenuDataManager& data);
  void UpdateNotification();
  void ShowNotification();
  void ChangeScene(const std::string& scene);
  void StopMyCoroutine();
  bool IsAnimating() const { return _isAnim; }

  void OnEnable() override;
  void OnDestroy() override;

 private:
  void PlayAnimation(const std::string& state, std::function<void()> end);
  engine::Routine AnimCoroutine(std::string state);
  void SetBarIn(bool in);
  void InitEventButton(const MenuVer5* menu);

  std::array<NotificationBtn, 6> _buttons;
  NotificationBtn _btnEvent;
  engine::ObjRef<ButtonAction2> _btnClose;
  engine::ObjRef<ButtonAction2> _btnOpen;
  NotificationIcon _notificationIcon;
  engine::ObjRef<engine::Animator> _animNotification;
  bool _isAnim = false;
  std::string _animStateName;
  bool _isOnEnableAnime = false;
  std::function<void()> _animeEndFunc;
  bool _found = false;
};

#pragma once

// The count badge of a menu button: hidden below 1, the number up to 999, "!" above; the
// button that carries one, and the help button that does.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"

class ButtonAction2;

class NotificationIcon {
 public:
  static constexpr int32_t kMaxShown = 999;

  NotificationIcon() = default;
  // Finds "Text_unread" and "exclamation" under the badge.
  explicit NotificationIcon(engine::SceneObject* badge);
  NotificationIcon(engine::SceneObject* badge, engine::TextLabel* text,
                   engine::SceneObject* exclamation);

  void SetNum(int32_t num);
  void EnableNum();
  void EnableExclamation();
  void SetActive(bool active);
  int32_t Num() const { return _num; }

 private:
  engine::ObjRef<engine::SceneObject> _notificationObj;
  engine::ObjRef<engine::TextLabel> _text;
  engine::ObjRef<engine::SceneObject> _exclamationObj;
  int32_t _num = 0;
};

// A button ("button_content") with its badge ("unread_bg").
class NotificationBtn {
 public:
  NotificationBtn() = default;
  explicit NotificationBtn(engine::SceneObject* button);

  void Init(std::function<void()> action, int32_t num);
  void SetNum(int32_t num) { _notificationIcon.SetNum(num); }
  void EnableExclamation() { _notificationIcon.EnableExclamation(); }
  void SetActive(bool active);
  engine::SceneObject* Object() const { return _obj.get(); }
  ButtonAction2* Button() const { return _btn.get(); }

 private:
  engine::ObjRef<engine::SceneObject> _obj;
  engine::ObjRef<ButtonAction2> _btn;
  NotificationIcon _notificationIcon;
};

// A help button ("button_content", the social screens' help button, reached through
// `HomeHooks`) with its badge ("unread_bg"): pressing it marks the notices seen.
class NotificationHelpBtn : public NotificationBtn {
 public:
  NotificationHelpBtn() = default;
  explicit NotificationHelpBtn(engine::SceneObject* button) : NotificationBtn(button) {}

  // The help page to show; a press also marks the notices seen and clears the badge.
  void Init(const std::string& help_path, int32_t num);
  // The badge shows the unread notices, then the help page opens.
  void OpenHelp();
  bool IsOpenHelp() const;
};

#pragma once

// The count badge of a menu button: hidden below 1, the number up to 999, "!" above.

#include <cstdint>
#include <functional>

#include "engine/scene/ObjRef.h"

namespace engine {
class SceneObject;
class TextLabel;
}  // namespace engine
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

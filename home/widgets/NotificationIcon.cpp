/*
 * Drives a count badge and the buttons that carry one. A new count goes through SetNum, which
 * picks one of three looks: hidden, number or exclamation mark. The badge holds only references to
 * scene objects, so copies of it act on the same picture, which the help button's press action
 * relies on. Parts missing from the layout are skipped.
 */
#include "home/widgets/NotificationIcon.h"

#include <string>

#include "data/user/UserInfo.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/text/TextLabel.h"
#include "home/HomeHooks.h"
#include "home/notice/InformationControll.h"
#include "ui/control/ButtonAction2.h"

NotificationIcon::NotificationIcon(engine::SceneObject* badge) : _notificationObj(badge) {
  if (!badge) return;
  if (engine::SceneObject* text = badge->Find("Text_unread"))
    _text = text->GetComponent<engine::TextLabel>();
  _exclamationObj = badge->Find("exclamation");
}

NotificationIcon::NotificationIcon(engine::SceneObject* badge, engine::TextLabel* text,
                                   engine::SceneObject* exclamation)
    : _notificationObj(badge), _text(text), _exclamationObj(exclamation) {}

void NotificationIcon::SetNum(int32_t num) {
  _num = num;
  // The label gets the count even when it ends up hidden, so a later EnableNum shows the last
  // count set.
  if (_text) _text->SetText(std::to_string(num));
  if (num < 1)
    SetActive(false);
  else if (num > kMaxShown)
    EnableExclamation();
  else
    EnableNum();
}

// Number and mark exclude each other: a count falling from 1000 to 999 has to switch the mark off
// again.
void NotificationIcon::EnableNum() {
  SetActive(true);
  if (_text) _text->gameObject()->SetActive(true);
  engine::SetShown(_exclamationObj, false);
}

void NotificationIcon::EnableExclamation() {
  SetActive(true);
  if (_text) _text->gameObject()->SetActive(false);
  engine::SetShown(_exclamationObj, true);
}

void NotificationIcon::SetActive(bool active) {
  engine::SetShown(_notificationObj, active);
}

NotificationBtn::NotificationBtn(engine::SceneObject* button) : _obj(button) {
  if (!button) return;
  if (engine::SceneObject* content = button->Find("button_content"))
    _btn = content->GetComponent<ButtonAction2>();
  // Only logged: the badge is still looked up and counts still show, but Init then has nothing to
  // attach the action to.
  if (!_btn) engine::LogError("NotificationBtn: no button under '" + button->Path() + "'");
  _notificationIcon = NotificationIcon(button->Find("unread_bg"));
}

void NotificationBtn::Init(std::function<void()> action, int32_t num) {
  if (_btn) _btn->SetActionFunction(std::move(action));
  SetNum(num);
}

void NotificationBtn::SetActive(bool active) {
  if (_obj) _obj->SetActive(active);
}

void NotificationHelpBtn::Init(const std::string& help_path, int32_t num) {
  // The constructor looks for the button only under Object(), so a button found here means there
  // was an object to search for the badge.
  if (ButtonAction2* button = Button()) {
    HomeHooks::Get().SetHelpButtonPage(button, help_path);
    // The badge by its objects: this record may be copied or gone when the button is pressed.
    NotificationIcon badge(Object()->Find("unread_bg"));
    button->AddActionFunction(
        ButtonAction2::DelegateFunc(button, "MarkNoticesSeen", [badge]() mutable {
          // The lambda is mutable because SetNum also stores the count in the captured copy.
          InformationControll::MarkNoticesSeen();
          badge.SetNum(0);
        }));
  }
  SetNum(num);
}

void NotificationHelpBtn::OpenHelp() {
  // The count is read afresh, since it may have changed since Init.
  SetNum(UserInfo::GetInstance()->InformationNum);
  if (ButtonAction2* button = Button()) HomeHooks::Get().OpenHelpButton(button);
}

bool NotificationHelpBtn::IsOpenHelp() const {
  const ButtonAction2* button = Button();
  return button && HomeHooks::Get().IsHelpButtonOpen(button);
}

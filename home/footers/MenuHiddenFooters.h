#pragma once

// The scene footers: the bar a feature scene shows while the home menu is closed, in five
// kinds. Every button and line is optional per kind; an operation on one the kind lacks does
// nothing.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "home/widgets/NotificationIcon.h"

class ButtonAction2;

class MenuHiddenFooterBase : public engine::Component {
 public:
  // Finds the kind's parts and binds them; the menu button hides the footer and opens the menu.
  void Init(std::function<void()> open_menu);
  void SetMessageText(const std::string& text);
  // The back button runs `action`; its visibility stays.
  void SetReturnActionFunction(std::function<void()> action);
  // The scene-back button loads `scene`, or goes back without one.
  void SetReturnScene(std::optional<std::string> scene);
  void InvalidBtnBack();
  virtual void EnableBtnBack();
  virtual void EnableBtnSceneBack();
  virtual void ActiveBtnCover() {}
  virtual void NotActiveBtnCover() {}

  bool HasMenuButton() const { return static_cast<bool>(_btnMenu); }

 protected:
  virtual void FindObj() {}
  virtual void InitSub() {}
  ButtonAction2* ButtonAt(std::string_view path) const;
  // The footer hides, then the scene loads.
  std::function<void()> HideAndLoad(std::string scene);

  engine::ObjRef<ButtonAction2> _btnMenu;
  engine::ObjRef<ButtonAction2> _btnBack;
  engine::ObjRef<ButtonAction2> _btnSceneBack;
  engine::ObjRef<engine::TextLabel> _marquee;
};

class MenuHiddenFooter : public MenuHiddenFooterBase {
 public:
  void EnableBtnBack() override;
  void EnableBtnSceneBack() override;
  void ActiveBtnCover() override;
  void NotActiveBtnCover() override;
  // The home button shows; both back buttons hide.
  void EnableOwnerroomBack();

 protected:
  void FindObj() override;

 private:
  engine::ObjRef<ButtonAction2> _btnOwnerroom;
  engine::ObjRef<engine::SceneObject> _objBtnCover;
};

class MenuHiddenFooter_Chara : public MenuHiddenFooterBase {
 public:
  // The badge buttons under "bar_black/buttons", in the order of the character screen's tabs
  // they lead to.
  enum Badge { PLAYERSBOOK, TRAINING, SCENARIO, PRESENT, EX_STATUS, SKILL, COSTUME, kBadges };
  static constexpr std::array<const char*, kBadges> kBadgeChildren = {
      "footerButton_directory", "footerButton_training", "footerButton_scenario",
      "footerButton_present",   "footerButton_exStatus", "footerButton_skill",
      "footerButton_clothes"};

  // What the character screen's hub binds: the list button and one action per badge button.
  struct HubActions {
    std::function<void()> list;
    std::array<std::function<void()>, kBadges> badges;
    int32_t scenario_badge = 0;
  };

  void SetActiveExStatusBtn(bool active) { _badges[EX_STATUS].SetActive(active); }
  // Binds the buttons to one card's hub; the scenario badge shows its unread count.
  void UpdateBtn(const HubActions& actions);
  // The training button runs `action`; its badge becomes 0.
  void SetTrainingBtnAction(std::function<void()> action);
  NotificationBtn& GetBadgeButton(Badge badge) { return _badges[badge]; }

 protected:
  void FindObj() override;

 private:
  std::array<NotificationBtn, kBadges> _badges;
  engine::ObjRef<ButtonAction2> _btnCharaList;
};

class MenuHiddenFooter_BackAndText : public MenuHiddenFooterBase {
 protected:
  void FindObj() override;
};

class MenuHiddenFooter_Playersbook : public MenuHiddenFooterBase {
 public:
  void ActiveBtnCover() override;
  void NotActiveBtnCover() override;

 protected:
  void FindObj() override;
  void InitSub() override { NotActiveBtnCover(); }

 private:
  engine::ObjRef<engine::SceneObject> _objBtnCover;
};

class MenuHiddenFooter_Scout : public MenuHiddenFooterBase {
 public:
  void ActiveBtnCover() override;
  void NotActiveBtnCover() override;
  void SetActive_ScoutBtn(bool active) { _btnScout.SetActive(active); }

 protected:
  void FindObj() override;

 private:
  NotificationBtn _btnShop;
  NotificationBtn _btnScout;
  engine::ObjRef<ButtonAction2> _btnOwnerroom;
  engine::ObjRef<engine::SceneObject> _objBtnCover;
};

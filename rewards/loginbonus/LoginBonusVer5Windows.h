#pragma once

// The login bonus's three small windows: today's reward with the calendar's title (the
// receive window, "today" below each flow), and the item and heroine details a tapped day
// opens ("detail", "detail_chara"). The details' close button, backdrop and the back key
// share one back-key entry, and closing runs the window's close action once.

#include <functional>
#include <memory>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "navi/navi/NaviChara.h"
#include "rewards/loginbonus/LoginBonusData.h"
#include "ui/back/BackButtonInterfaceClass.h"

class ButtonAction;

class TextUnit;

class LoginBonusVer5ReceiveAnime {
 public:
  void Init(engine::SceneObject* root);
  void Setup(const LoginBonusVer5DataManager::LoginBonusDataContainer& container);
  void Open();
  void Close();
  bool IsOpen() const;
  // The reward's name as the window shows it: a heroine with her costume in brackets, an
  // item or gold with "×" and the count.
  static std::string RewardName(const LoginBonusRewardDataM& row);

 private:
  engine::ObjRef<engine::SceneObject> _obj;
  engine::ObjRef<engine::SpriteRenderer> _imageTitle;
  engine::ObjRef<engine::SceneObject> _imageIconBG;
  engine::ObjRef<engine::SceneObject> _imageIcon;
  engine::ObjRef<engine::SceneObject> _imageIconOver;
  engine::ObjRef<TextUnit> _textName;
  engine::ObjRef<engine::SceneObject> _specialEffect;
};

class LoginBonusVer5DetailBase {
 public:
  virtual ~LoginBonusVer5DetailBase() = default;
  void Init(engine::SceneObject* root);
  virtual void Setup(const LoginBonusRewardDataM& row) = 0;
  void Open();
  void Close();
  bool IsOpen() const;
  void SetCloseFunc(std::function<void()> action) { _closeFunc = std::move(action); }

 protected:
  virtual void FindObj() = 0;
  engine::ObjRef<engine::SceneObject> _obj;
  engine::ObjRef<ButtonAction> _btnClose;
  engine::ObjRef<ButtonAction> _btnBack;
  engine::ObjRef<TextUnit> _textDetail;
  std::function<void()> _closeFunc;

 private:
  BackButtonAction CloseAction();
};

class LoginBonusVer5DetailItem : public LoginBonusVer5DetailBase {
 public:
  void Setup(const LoginBonusRewardDataM& row) override;

 private:
  void FindObj() override;
  engine::ObjRef<engine::SceneObject> _imageIcon;
  engine::ObjRef<TextUnit> _textName;
};

class LoginBonusVer5DetailChara : public LoginBonusVer5DetailBase {
 public:
  static constexpr const char* DETAIL_TEXT_FORMAT =
      "<color=#88FFFF>Name\n</color>#NAME#\n<color=#88FFFF>Outfit\n</color>#COSTUME#";
  void Setup(const LoginBonusRewardDataM& row) override;

 private:
  void FindObj() override;
  engine::ObjRef<NaviChara> _naviChara;
};

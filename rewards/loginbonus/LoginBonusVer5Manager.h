#pragma once

// The scene "login_bonus_v5": for each calendar the server names, in its order, the window
// of today's reward, then the calendar with today's day stamped; after the last one, the
// home. The normal calendar (id 1) and the special ones each have their own flow; special
// calendars take turns on the one special flow. No menu, no footer, no music.
//
// Layout "Prefabs/LoginVer5/LoginBonusVer5": the manager on the root; under "Canvas" the flows
// "basic" and "special" (each with "cover", "button_next", "today" and "calender"), the
// details "detail" and "detail_chara", and the navigator "_naviChara" with
// "name_base/_dytext_charaname", "name_base/_dytext_furigana" and "name_base/btn_talk".

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/scene/CommonManager.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "navi/navi/NaviChara.h"
#include "rewards/loginbonus/LoginBonusData.h"
#include "rewards/loginbonus/LoginBonusVer5Calender.h"
#include "rewards/loginbonus/LoginBonusVer5Loader.h"
#include "rewards/loginbonus/LoginBonusVer5Windows.h"
#include "ui/back/BackButtonInterfaceClass.h"

class ButtonAction;

class TextUnit;
class LoginBonusVer5Manager;

class LoginBonusVer5FlowBase {
 public:
  using Container = LoginBonusVer5DataManager::LoginBonusDataContainer;
  using Row = LoginBonusVer5CalenderBase::Row;
  // Seconds between the calendar's showing and today's stamp.
  static constexpr float kStampDelaySeconds = 0.6f;

  virtual ~LoginBonusVer5FlowBase() = default;
  void Init(engine::SceneObject* root, engine::Component* runner, std::function<void()> finish,
            std::function<void(const Row&)> detail);
  void Setup(const Container& container);
  void Open();
  void Close();
  void Update();
  void SetupEffect();
  void SetupDelaySprite();
  void SetNaviChara(NaviChara* navi) { _naviChara = navi; }
  void OpenCover();
  void CloseCover();

  LoginBonusVer5CalenderBase* Calender() const { return _loginBonusVer5Calender.get(); }
  const LoginBonusVer5ReceiveAnime& Receive() const { return _loginBonusVer5ReceiveAnime; }
  bool IsCoverShown() const;
  bool IsOpen() const;
  // The next button's press (also what the back key does while no window is above).
  void PressNext();

 protected:
  virtual std::unique_ptr<LoginBonusVer5CalenderBase> MakeCalender() const = 0;

 private:
  void FindObj();
  void StepOne();
  void StepTwo();
  BackButtonAction Action(const char* name, void (LoginBonusVer5FlowBase::*step)());
  engine::Routine OpenCalenderCoroutine();

  engine::ObjRef<engine::SceneObject> _obj;
  engine::ObjRef<engine::SceneObject> _objCover;
  std::optional<Container> _loginBonusDataContainer;
  std::unique_ptr<LoginBonusVer5CalenderBase> _loginBonusVer5Calender;
  LoginBonusVer5ReceiveAnime _loginBonusVer5ReceiveAnime;
  engine::ObjRef<ButtonAction> _nextBtn;
  std::function<void()> _finishFunc;
  std::function<void(const Row&)> _openDetail;
  engine::ObjRef<NaviChara> _naviChara;
  engine::Component* _runner = nullptr;
  BackButtonAction _nextAction;
};

class LoginBonusVer5FlowNormal : public LoginBonusVer5FlowBase {
 protected:
  std::unique_ptr<LoginBonusVer5CalenderBase> MakeCalender() const override {
    return std::make_unique<LoginBonusVer5CalenderNormal>();
  }
};

class LoginBonusVer5FlowSpecial : public LoginBonusVer5FlowBase {
 protected:
  std::unique_ptr<LoginBonusVer5CalenderBase> MakeCalender() const override {
    return std::make_unique<LoginBonusVer5CalenderSpecial>();
  }
};

class LoginBonusVer5Controll {
 public:
  static constexpr const char* kHomeScene = "ownerroom";
  static constexpr const char* kDetailCharaKey = "OpenDetailCharaCoroutine";
  static constexpr int32_t kDetailWaitFrames = 900;

  void Init(LoginBonusVer5Manager* manager, std::string key);
  bool IsFinishInit() const { return _isFinishInit; }
  bool IsFinishStart() const { return _isFinishStart; }
  void Setup();
  void StepUpToNext();
  void Finish();
  void Open();
  void Update();
  void OpenDetail(const LoginBonusVer5FlowBase::Row& row);

  LoginBonusVer5FlowBase* FlowNow() const { return _loginBonusVer5FlowNow; }
  LoginBonusVer5FlowNormal& FlowNormal() { return _loginBonusVer5FlowNormal; }
  LoginBonusVer5FlowSpecial& FlowSpecial() { return _loginBonusVer5FlowSpecial; }
  LoginBonusVer5DetailItem& DetailItem() { return _loginBonusVer5DetailItem; }
  LoginBonusVer5DetailChara& DetailChara() { return _loginBonusVer5DetailChara; }
  const LoginBonusVer5DataManager& Data() const { return _loginBonusVer5DataManager; }
  int32_t Index() const { return _indexLoginBonusResponseKey; }

 private:
  void FindObj();
  engine::Routine InitCoroutine();
  engine::Routine OpenDetailCharaCoroutine(LoginBonusVer5FlowBase::Row row);
  void SetupNavi();

  LoginBonusVer5Manager* _loginBonusVer5Manager = nullptr;
  LoginBonusVer5DataManager _loginBonusVer5DataManager;
  LoginBonusVer5Loader _loader;
  LoginBonusVer5FlowNormal _loginBonusVer5FlowNormal;
  LoginBonusVer5FlowSpecial _loginBonusVer5FlowSpecial;
  LoginBonusVer5FlowBase* _loginBonusVer5FlowNow = nullptr;
  LoginBonusVer5DetailItem _loginBonusVer5DetailItem;
  LoginBonusVer5DetailChara _loginBonusVer5DetailChara;
  engine::ObjRef<NaviChara> _naviChara;
  engine::ObjRef<TextUnit> _textCharaName;
  engine::ObjRef<TextUnit> _textCharaNameFurigana;
  engine::ObjRef<ButtonAction> _btnCharaVoice;
  int32_t _indexLoginBonusResponseKey = 0;
  bool _isFinishInit = false;
  bool _isFinishStart = false;
  std::string _loadKey;
};

class LoginBonusVer5Manager : public CommonManager {
 public:
  static constexpr const char* SCENE_NAME = "login_bonus_v5";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/LoginVer5/LoginBonusVer5";
  static constexpr const char* LOAD_CTRL_KEY = "login_bonus";

  void InitScene() override;
  bool IsStartSceneOK() override;
  void StartScene() override;
  bool IsStartSceneOK_Step2() override;
  void UpdateAfter() override;
  void DestoryScene() override;

  LoginBonusVer5Controll& Controll() { return _loginBonusVer5Controll; }

 private:
  LoginBonusVer5Controll _loginBonusVer5Controll;
  bool _isFinishStart = false;
};

void RegisterLoginBonusScene();

#pragma once

// The login bonus calendars: a row of cells, one a day, with the reward, the day plate, a
// stamp on the days reached and a highlight on special days; today's stamp is pressed with
// an animation when the calendar opens. The normal calendar shows the page of 8 that holds
// today; a special calendar shows 10 a page with its period and title, its pages turned by
// the arrows or a flick, the old page sliding out as the new one slides in.
//
// Cell layout ("Prefabs/LoginVer5/pre_item", "…/pre_item_s"): "chara" (button) with
// "_iconchara" (icon, "icon_flash") and "_Text"; "item" (button) with "_icon" (icon,
// "icon_flash") and "_Text"; "days_back/_day"; "stamp" (animator, "icon");
// "Particle_twincle". A cell parent marks the cells' places with empty objects "slot0"….
// The sheets' pictures go on "item/item_back", "chara/item_back", "chara/icon_chara_back",
// "chara/_iconchara/icon_chara_front", both flashes, the day plate, the stamp and its mark.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "rewards/loginbonus/LoginBonusData.h"
#include "ui/touch/Flick.h"

class ButtonAction;
class TextUnit;
class TransUnit2D;

class LoginBonusVer5CalenderBase {
 public:
  using Row = std::shared_ptr<const LoginBonusRewardDataM>;
  using Container = LoginBonusVer5DataManager::LoginBonusDataContainer;
  using OpenRewardDetailFunc = std::function<void(const Row&)>;

  struct InitData {
    OpenRewardDetailFunc _openRewardDetailFunc;
    std::function<void()> _openCoverFunc;
    std::function<void()> _closeCoverFunc;
    // Runs the stamp and slide routines; they end with it (the scene's manager).
    engine::Component* _runner = nullptr;
  };

  class LoginBonusVer5CalenderRewardOne {
   public:
    static constexpr const char* TEXT_DATE_FORMAT = "<size=24>#NUM#</size> days";
    // Frames the stamp's animation may take before its end actions run anyway.
    static constexpr int32_t kStampWaitFrames = 300;

    struct InitData {
      std::function<void(const Row&)> _openDetail;
      std::function<void()> _endStampCallback;
      engine::Component* _runner = nullptr;
    };
    struct Holder {
      engine::ObjRef<engine::SceneObject> _obj;
      engine::ObjRef<engine::SceneObject> _imageIcon;
      engine::ObjRef<TextUnit> _textName;
      engine::ObjRef<engine::SceneObject> _flash;
      engine::ObjRef<ButtonAction> _btn;
    };

    void Init(engine::SceneObject* root, InitData data);
    void Setup(const Row& row,
               const std::optional<LoginBonusVer5Response::LoginResponseData>& record);
    void SetupNone();
    void SetupDelaySprite();
    void SetupEffect();
    void EffectOff();
    // Drawn above the other cells while it plays: moved under `parent` keeping its place,
    // and back under the holder shown once it has landed.
    void StampAnimeOn(engine::SceneObject* parent);
    void StampOff();
    void AddEndStampCallback(std::function<void()> action);
    engine::Routine StampCoroutine();

    engine::SceneObject* obj() const { return _obj.get(); }
    engine::SceneObject* stamp() const { return _stamp.get(); }
    const Row& row() const { return _loginBonusRewardDataM; }
    bool IsStampShown() const;
    static std::string DayText(int32_t day);

   private:
    void FindObj();
    // Under the holder shown, keeping its place on screen.
    void StampToHolder();
    engine::ObjRef<engine::SceneObject> _obj;
    Holder _charaIcon;
    Holder _itemIcon;
    engine::ObjRef<engine::SceneObject> _stamp;
    engine::ObjRef<engine::Animator> _stampAnimator;
    std::vector<std::function<void()>> _endStampCallbackList;
    engine::ObjRef<engine::SceneObject> _objDate;
    engine::ObjRef<TextUnit> _textDate;
    engine::ObjRef<engine::SceneObject> _specialEffect;
    Row _loginBonusRewardDataM;
    InitData _initData;
  };
  using Cell = LoginBonusVer5CalenderRewardOne;

  virtual ~LoginBonusVer5CalenderBase() = default;

  void Init(engine::SceneObject* root, InitData data);
  void Setup(const Container& container);
  void SetupDelaySprite();
  void SetupEffect();
  void EffectOff();
  void TodayStampAnimOn();
  void TodayStampOff();
  void Update() { UpdateSub(); }
  void Open();
  void Close();
  bool IsOpen() const;

  int32_t PageNow() const { return _pageNow; }
  int32_t PageCount() const { return _pageCount; }
  const std::vector<std::unique_ptr<Cell>>& Cells() const { return _rewardList; }
  // The cell of today on its page: (day count - 1) mod cells a page; none below day 1.
  Cell* TodayCell() const;
  // The page holding a day (counted from 1); page 0 for a day below 1.
  static int32_t PageOfDay(int32_t day, int32_t per_page);

 protected:
  virtual int32_t DrawRewardNum() const = 0;
  virtual void FindObj() = 0;
  virtual const char* GetRewardOneBaseObj() const = 0;
  virtual void InitSub() = 0;
  virtual void SetupSub() {}
  virtual void SetupDelaySpriteSub() {}
  virtual void UpdateSub() {}

  void InitRewardList(engine::SceneObject* parent, std::vector<std::unique_ptr<Cell>>& list);
  void SetupReward(int32_t page, const std::vector<std::unique_ptr<Cell>>& cells);

  engine::ObjRef<engine::SceneObject> _obj;
  engine::ObjRef<engine::SceneObject> _objRewardParent;
  std::vector<std::unique_ptr<Cell>> _rewardList;
  std::optional<Container> _loginBonusDataContainer;
  int32_t _pageNow = 0;
  int32_t _pageCount = 1;
  InitData _initData;
};

class LoginBonusVer5CalenderNormal : public LoginBonusVer5CalenderBase {
 public:
  static constexpr int32_t DRAW_REWARD_NUM = 8;
  static constexpr const char* kCellTemplate = "Prefabs/LoginVer5/pre_item";

 protected:
  int32_t DrawRewardNum() const override { return DRAW_REWARD_NUM; }
  void FindObj() override;
  const char* GetRewardOneBaseObj() const override { return kCellTemplate; }
  void InitSub() override;
};

class LoginBonusVer5CalenderSpecial : public LoginBonusVer5CalenderBase {
 public:
  static constexpr int32_t DRAW_REWARD_NUM = 10;
  static constexpr const char* kCellTemplate = "Prefabs/LoginVer5/pre_item_s";
  static constexpr const char* TIME_TEXT_FORMAT = "#START_TIME# ~ #END_TIME#";
  // The screen's design width in pixels, a page's slide.
  static constexpr float kSlidePixels = 1138.0f;
  static constexpr float kSlideSeconds = 0.3f;
  enum class DIR : int32_t { RIGHT = 1, LEFT = -1 };

  void SlideLeft();
  void SlideRight();
  void SetupArrow();
  bool IsEnableSlide() const { return _isEnableSlide; }
  bool IsSliding() const { return _isSliding; }

 protected:
  int32_t DrawRewardNum() const override { return DRAW_REWARD_NUM; }
  void FindObj() override;
  const char* GetRewardOneBaseObj() const override { return kCellTemplate; }
  void InitSub() override;
  void SetupSub() override;
  void SetupDelaySpriteSub() override;
  void UpdateSub() override;

 private:
  void InitFlick();
  void StartSlide(DIR dir);
  engine::Routine SlideCoroutine(DIR dir);

  engine::ObjRef<TransUnit2D> _transUnit2D;
  engine::ObjRef<engine::SceneObject> _objRewardParentBack;
  std::vector<std::unique_ptr<Cell>> _rewardListBack;
  engine::ObjRef<TransUnit2D> _transUnit2DBack;
  engine::ObjRef<engine::SceneObject> _objDialog;
  engine::ObjRef<engine::SpriteRenderer> _imageTitle;
  engine::ObjRef<ButtonAction> _btnArrowL;
  engine::ObjRef<ButtonAction> _btnArrowR;
  engine::ObjRef<TextUnit> _textTime;
  FlickClass _flick;
  bool _flickOn = true;
  bool _isEnableSlide = false;
  bool _isSliding = false;
};

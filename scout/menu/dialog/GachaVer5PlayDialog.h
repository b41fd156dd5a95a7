#pragma once

// The confirmation between a draw button and the draw: what the draw costs and what the user
// holds, or the free-draw title; a draw the user cannot pay gets no play button (hearts: the
// shop link), and a scout whose period ends while it is open turns into "Time is up.". The
// play button calls the play action once.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/BackButtonInterface.h"
#include "data/scout/ScoutPlayData.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "ui/control/ButtonAction2.h"

class ScoutCampaignDataM;
class TextUnit;

class GachaVer5PlayDialog : public engine::Component, public BackButtonInterface {
 public:
  using PlayAction = std::function<void(std::shared_ptr<GameLib::ScoutPlayData>)>;
  static constexpr const char* kShopScene = "shop";

  // The cost confirmation.
  class UseItemConfirm {
   public:
    static constexpr const char* TEXT_HEAD_STR = "Use #NUM# #NAME# to Scout!";
    static constexpr const char* TEXT_NOT_ENOUGH_STR = "Not enough #NAME#.";
    static constexpr const char* TEXT_DISCOUNT = "*Resets every morning at 5AM.";

    void Init(engine::SceneObject* obj);
    void Open(const std::shared_ptr<GameLib::ScoutPlayData>& play_data, PlayAction play_action);
    void SetActive(bool active);
    // "Pt" for rental points, "G" for gold, else nothing.
    static std::string GetItemUnitStr(int32_t item_id);

   private:
    engine::ObjRef<engine::SceneObject> _obj;
    engine::ObjRef<TextUnit> _headText;
    engine::ObjRef<ButtonAction2> _playBtn;
    engine::ObjRef<ButtonAction2> _playBtnLune;
    engine::ObjRef<engine::UIImage> _itemIcon;
    engine::ObjRef<TextUnit> _itemNumText;
    engine::ObjRef<TextUnit> _usedItemNumText;
    engine::ObjRef<ButtonAction2> _buyNovaHeartBtn;
    engine::ObjRef<TextUnit> _notEnoughText;
    engine::ObjRef<engine::SceneObject> _compensation;
    bool _enableBtnAction = true;
  };

  // The free-draw confirmation.
  class UseFreeScoutConfirm {
   public:
    void Init(engine::SceneObject* obj);
    void Open(const std::shared_ptr<GameLib::ScoutPlayData>& play_data, PlayAction play_action);
    void SetTitleText(const std::string& str);
    void Invalid();
    void SetActive(bool active);

   private:
    engine::ObjRef<engine::SceneObject> _obj;
    engine::ObjRef<ButtonAction2> _playBtn;
    engine::ObjRef<TextUnit> _titleText;
    bool _enableBtnAction = true;
  };

  class TimeOutConfirm {
   public:
    void Init(engine::SceneObject* obj);
    void Open(const std::string& str);
    void SetActive(bool active);

   private:
    engine::ObjRef<engine::SceneObject> _obj;
    engine::ObjRef<TextUnit> _text;
  };

  // Hidden, with its parts found and the close button wired.
  void Init();
  void SetScoutCampaignDataM(std::shared_ptr<const ScoutCampaignDataM> row) {
    _scoutCampaignDataM = std::move(row);
  }
  void Open(std::shared_ptr<GameLib::ScoutPlayData> play_data, PlayAction play_action);
  void Close();
  void Timeout();
  bool IsOpen() const;

  void Update() override;
  void BackButtonFunc() override { Close(); }
  // "headScoutPass": the free title without a campaign row.
  void ReadProperties(const engine::PropertyReader& reader) override;

  std::string TEXT_HEAD_SCOUT_PASS = "Use 30 Scout Passes to Scout!";

 private:
  // The play action behind a part's play button: once per part.
  static ButtonAction2::DelegateFunc OncePlay(bool* enable,
                                              std::shared_ptr<GameLib::ScoutPlayData> play_data,
                                              PlayAction play_action);
  bool InPeriodNow() const;

  engine::ObjRef<ButtonAction2> _closeBtn;
  UseItemConfirm _useItemConfirm;
  UseFreeScoutConfirm _useFreeScoutConfirm;
  TimeOutConfirm _timeOutConfirm;
  std::shared_ptr<GameLib::ScoutPlayData> _playData;
  std::shared_ptr<const ScoutCampaignDataM> _scoutCampaignDataM;
  bool _isInvald = true;
};

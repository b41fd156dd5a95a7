#pragma once

// The draw-again offer of the scout result: the scout's name in a question, its draw buttons
// with the remaining count the draw just left, the hearts and the price item's stock, the
// detail links, the free-scout badge and the host picture. A draw goes through the scout
// screen's confirmation and loads the draw scene of the set's kind.

#include <functional>
#include <memory>
#include <string>

#include "data/scout/ScoutPlayData.h"
#include "data/scout/ScoutResultData.h"
#include "engine/EngineFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "scout/menu/button/GachaVer5Btn.h"
#include "scout/menu/counter/GachaVer5ScoutCampaignObject.h"
#include "scout/menu/counter/GachaVer5ScoutPassObject.h"

class BackButtonInterfaceClass;
class CanvasItemNum;
class CanvasUserNovaHeartDialog;
class GachaVer5Data;
class GachaVer5PlayDialog;
class ScoutCampaignDataM;
class ScoutOnceMoreData;
class TextUnit;

class ScoutOnceMore : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/GachaVer5/ScoutOnceMore";
  static constexpr const char* SCOUT_NAME =
      "Do you want to #DO#\n<color=#ff0055>#NAME#</color> again?";
  static constexpr const char* kLuneScene = "scout";

  // Opens a detail page by its path.
  using OpenDetail = std::function<void(const std::string& url)>;

  // The fountain's own parts.
  struct LuneData {
    GachaVer5Btn _gachaBtn_Single;
    GachaVer5VariableBtn _gachaBtn_Multi;
    engine::ObjRef<engine::SceneObject> _aboutParent;
    engine::ObjRef<ButtonAction2> _detailBtn;
    engine::ObjRef<engine::SceneObject> _soldOutObj;
    engine::ObjRef<engine::SceneObject> _charaObj;
    engine::ObjRef<ButtonAction2> _luneSceneBtn;
  };

  // The result scene's draw-again button: the scene's dialog (made from the template on the
  // first call) prepared for the set, set up once its pictures are in, and opened.
  static void OfferOnceMore(std::shared_ptr<GameLib::ScoutGachaData> set,
                            std::shared_ptr<GameLib::ScoutResultData> result);

  // Once, before anything else: finds the parts, takes the remaining count from the result,
  // looks up the running free-scout campaign's row and queues the pictures.
  void Init(std::shared_ptr<GachaVer5Data> set, std::shared_ptr<GameLib::ScoutResultData> result);
  // No sprite sheet and no image still loading.
  bool IsInitEnd() const;
  // Fills the dialog; the data object is made on the first call.
  void Setup();
  // Each opening registers a new back-key entry.
  void Open();
  void Close();
  void CloseForBackButton();
  bool IsOpen() const;
  void OpenPlayDialog(std::shared_ptr<GameLib::ScoutPlayData> play_data);
  // Stores the play and loads the draw scene of its set's kind.
  static void PlayGacha(std::shared_ptr<GameLib::ScoutPlayData> play_data);
  void UpdateScoutPass();
  void SetOpenDetail(OpenDetail open_detail) { _openDetail = std::move(open_detail); }

  void Update() override;

  const std::shared_ptr<ScoutOnceMoreData>& GetData() const { return _scoutOnceMoreData; }
  GachaVer5PlayDialog* GetPlayDialog() const { return _gachaVer5PlayDialog.get(); }
  CanvasUserNovaHeartDialog* NovaHeartDialog() const { return _canvasUserNovaHeartDialog.get(); }

 private:
  void SetupUseItem();
  void SetupDetailBtn(ButtonAction2* btn, const std::string& url);
  void SetupLune();
  void SetupName();
  void SetupSoldOut();
  void SetupCharaObj();
  void SetupFreeScout();

  engine::ObjRef<engine::SceneObject> _dialog;
  engine::ObjRef<GachaVer5PlayDialog> _gachaVer5PlayDialog;
  engine::ObjRef<CanvasUserNovaHeartDialog> _canvasUserNovaHeartDialog;
  GachaVer5Btn _gachaBtn_Single;
  GachaVer5Btn _gachaBtn_Single2;
  GachaVer5DiscountBtn _gachaBtn_SingleDiscount;
  GachaVer5VariableBtn _gachaBtn_Multi;
  GachaVer5Btn _gachaBtn_Sora;
  engine::ObjRef<engine::UIImage> _imageSoldOut;
  GachaVer5ScoutPassObject _scoutPassObject;
  GachaVer5ScoutCampaignObject _scoutCampaignObject;
  engine::ObjRef<TextUnit> _textFreeNovaHeartNum;
  engine::ObjRef<TextUnit> _textPayNovaHeartNum;
  engine::ObjRef<ButtonAction2> _btnNovaHeart;
  engine::ObjRef<CanvasItemNum> _canvasItemNum;
  engine::ObjRef<engine::SceneObject> _scoutAboutParent;
  engine::ObjRef<ButtonAction2> _detailBtn;
  engine::ObjRef<ButtonAction2> _detailBtn2;
  LuneData _luneData;
  engine::ObjRef<engine::SceneObject> _charaObj;
  engine::ObjRef<ButtonAction2> _closeBtn;
  engine::ObjRef<TextUnit> _nameText;
  engine::ObjRef<engine::SceneObject> _objCompensation;
  std::shared_ptr<ScoutOnceMoreData> _scoutOnceMoreData;
  std::shared_ptr<GachaVer5Data> _gachaVer5Data;
  std::shared_ptr<GameLib::ScoutResultData> _scoutResultData;
  std::shared_ptr<const ScoutCampaignDataM> _scoutCampaignDataM;
  std::shared_ptr<BackButtonInterfaceClass> _backButtonInterfaceCls;
  OpenDetail _openDetail;
  bool _isSetup = false;
  // Set by OfferOnceMore: set up and open once the pictures are in.
  bool _openWhenReady = false;
};

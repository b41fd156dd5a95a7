#pragma once

// The scout screen's big panel: one scout set's picture, draw buttons, detail links and text,
// remaining count, closing time and marks. Filled again for each chosen set; a new picture
// cross-fades in over ten frames.

#include <functional>
#include <memory>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/time/DateTime.h"
#include "scout/menu/button/GachaVer5Btn.h"
#include "scout/menu/counter/GachaVer5ScoutCampaignObject.h"
#include "scout/menu/counter/GachaVer5ScoutPassObject.h"

class GachaVer5DataManager;
class GachaVer5UnitData;
class ScoutCampaignDataM;
class TextUnit;

class GachaVer5Unit {
 public:
  static constexpr const char* REQUIRED_NUM_STR = "<color=#ffff00ff>#NUM#</color> left";
  static constexpr const char* TIME_LIMIT_STR = "Kickoff Scout closes in: #HOUR#:#MINUTE#";
  static constexpr int32_t kFadeFrames = 10;

  // Opens a detail page by its path; the scout screen points it at its web page window.
  using OpenDetail = std::function<void(const std::string& url)>;

  explicit GachaVer5Unit(engine::SceneObject* unit_obj);
  ~GachaVer5Unit();

  void Setup(std::shared_ptr<GachaVer5UnitData> unit_data, const GachaVer5DataManager& manager);
  // The pass badge and the closing time follow the clock; the screen calls both each frame.
  void UpdateFreeScout();
  void UpdateTimeLimit();
  void SetOpenDetail(OpenDetail open_detail) { _openDetail = std::move(open_detail); }

  // The closing-time text from `now` to `limit`: whole hours and minutes, 0 and 0 once passed.
  static std::string TimeLimitText(DateTime now, DateTime limit);

 private:
  void SetupDetailBtn(ButtonAction2* btn, const std::string& url);
  void StartCrossFade(std::shared_ptr<engine::Sprite> sprite);
  engine::Routine CrossFade(std::shared_ptr<engine::Sprite> sprite);

  std::shared_ptr<GachaVer5UnitData> _unitData;
  engine::ObjRef<engine::SceneObject> _unitObj;
  engine::ObjRef<engine::UIImage> _mainImage;
  engine::ObjRef<engine::UIImage> _backImage;
  GachaVer5Btn _gachaBtn_Single;
  GachaVer5VariableBtn _gachaBtn_Multi;
  GachaVer5Btn _gachaBtn_Single2;
  GachaVer5DiscountBtn _gachaBtn_SingleDiscount;
  GachaVer5Btn _gachaBtn_Sora;
  engine::ObjRef<engine::UIImage> _imageSoldOut;
  engine::ObjRef<ButtonAction2> _detailBtn;
  engine::ObjRef<ButtonAction2> _detailBtn2;
  GachaVer5ScoutPassObject _scoutPassObject;
  GachaVer5ScoutCampaignObject _scoutCampaignObject;
  engine::ObjRef<engine::SceneObject> _objEffectTwinkle;
  std::shared_ptr<const ScoutCampaignDataM> _scoutCampaignDataM;
  engine::ObjRef<TextUnit> _detailText;
  engine::ObjRef<TextUnit> _requiredNumText;
  engine::ObjRef<TextUnit> _timeLimitText;
  engine::ObjRef<engine::SceneObject> _objCompensation;
  engine::RoutineHandle _fade;
  OpenDetail _openDetail;
};

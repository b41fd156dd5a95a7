#pragma once

// The home menu's banner area: a carousel of the ordinary banners that turns along an arc by
// itself (every 240 frames) and by a vertical flick, the event banner of the running event
// with the highest sort key, the last collaboration banner and the web-controlled banner.
// The menu starts the set-up on the game manager's persistent behaviour when the home has its
// first response; the pictures come from the asset server's "cmn/".
//
// Template properties: "radius" (world units) and "angle" (radians) of the turn.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "home/menu/banners/MenuBannerData.h"
#include "ui/touch/Flick.h"

class MenuVer5;
namespace engine {
class Material;
}  // namespace engine

// The carousel's touch: a tap, or a flick up or down during the hold.
using MenuBannerFlick = FlickObject;

class MenuBanner : public engine::Component {
 public:
  static constexpr int32_t _autoMoveCntMax = 240;
  static constexpr int32_t kTurnSteps = 7;
  static constexpr const char* kMainBannerTemplate = "Prefabs/MenuVer5/MenuMainBanner";

  using ConvertBannerData = MenuBannerRecords::ConvertBannerData;
  using ConvertEventBannerData = MenuBannerRecords::ConvertEventBannerData;

  // The first response's forced banners and its web-controlled banner (-1: none).
  struct AddBannerIdPack {
    std::vector<int32_t> _bannerIdList;
    int32_t _webControllBannerId = -1;
  };

  // Resets the state and wires the flick component.
  void Init();
  engine::Routine InitCoroutine(MenuVer5* menu, AddBannerIdPack pack);
  bool IsFinishInit() const { return _isFinishInit; }
  void ClearBanner();
  void StopMyCoroutine();

  void FlickAction(bool isNext);
  void TouchAction();
  void TouchStart();
  void TouchRelease();
  // A picture that came is kept in its record; a failed one leaves the record without.
  static void onEndLoadBannerImg(bool isSuccess, const std::any& loaded,
                                 const std::shared_ptr<ConvertBannerData>& record);
  static void onEndLoadEventBannerImg(bool isSuccess, const std::any& loaded,
                                      const std::shared_ptr<ConvertEventBannerData>& record);

  void Update() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  int32_t NowMainBannerIndex() const { return _nowMainBannerIndex; }
  int32_t MainBannerCount() const { return static_cast<int32_t>(_menuBannerDataMainList.size()); }
  bool IsMove() const { return _isMove; }
  int32_t AutoMoveCount() const { return _autoMoveCnt; }
  engine::SceneObject* MainBanner() const { return _mainBanner.get(); }
  const SubBannerData* GetSubBannerData() const { return _menuBannerDataSub.get(); }

 private:
  void InitMainBanner(const std::vector<std::shared_ptr<ConvertBannerData>>& banners);
  void InitSubBanner(const std::vector<std::shared_ptr<ConvertEventBannerData>>& events);
  void InitCollaboBanner(const std::vector<std::shared_ptr<ConvertBannerData>>& banners);
  void InitWebControllBanner(const std::shared_ptr<ConvertBannerData>& banner);
  // The side banners shown take the template's places of the column from the first (beside
  // the carousel) on, so one alone never floats apart from the banner area.
  void StackSideBanners();
  void StartChange(bool isNext);
  engine::Routine BannerChangeCoroutine(bool isNext);
  engine::Routine BannerChangeAnimationCoroutine(bool isNext);
  void SetMaterial(engine::SceneObject* banner, const std::shared_ptr<engine::Material>& material);

  engine::ObjRef<MenuBannerFlick> _flick;
  float _mainBackBannerAngle = 0.6f;
  float _mainBannerRadius = 3.0f;
  std::vector<std::unique_ptr<MenuBannerData>> _menuBannerDataMainList;
  engine::ObjRef<engine::SceneObject> _mainBannerParent;
  engine::ObjRef<engine::SceneObject> _mainBanner;
  engine::ObjRef<engine::SceneObject> _mainBackBanner;
  engine::ObjRef<engine::SceneObject> _subBanner;
  // The template's places of the event, collaboration and web-controlled banners, read once.
  std::vector<engine::Vec3> _sideBannerPlaces;
  std::unique_ptr<SubBannerData> _menuBannerDataSub;
  std::unique_ptr<MenuBannerCollabo> _collaboBannerData;
  std::unique_ptr<MenuBannerWebControll> _bannerWebControll;
  int32_t _nowMainBannerIndex = 0;
  bool _isMove = false;
  int32_t _autoMoveCnt = 0;
  bool _isFinishInit = false;
  std::shared_ptr<engine::Material> _normalMaterial;
  std::shared_ptr<engine::Material> _actionMaterial;
  engine::RoutineHandle _bannerChangeCoroutine;
  MenuVer5* _menu = nullptr;
};

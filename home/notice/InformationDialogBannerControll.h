// The notice dialog's banner carousel: pages in a ring, page icons, a timed and a flicked
// page change, a tap opening the banner's link.
#pragma once

// The front banner shows the current page; a page change slides it and the back banner by
// the banner's width, one step per page passed (0.4 s divided by the steps, at least 0.1 s
// each). Left alone for 120 frames the carousel goes on to the next page of the ring; a
// flick goes one page on or back without wrapping. Per-frame work comes from the dialog's
// routine (Update), the slides from a routine on the persistent behaviour.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "home/notice/InfoListDataM.h"

class ButtonAction2;
class FlickObject;
class InformationDataManager;

class InformationDialogBannerControll {
 public:
  static constexpr int32_t kTimeMax = 120;

  struct InfoListBannerDataMLinked {
    int32_t _index = 0;
    InfoListBannerDataM _infoListBannerDataM;
    InfoListBannerDataMLinked* _prev = nullptr;
    InfoListBannerDataMLinked* _next = nullptr;
  };
  struct Banner {
    engine::ObjRef<engine::SceneObject> _sceneObject;
    engine::ObjRef<engine::UIImage> _image;
    InfoListBannerDataMLinked* _infoListBannerDataMLinked = nullptr;
  };
  struct PageIcon {
    engine::ObjRef<engine::UIImage> _image;
    engine::ObjRef<ButtonAction2> _btn;
    InfoListBannerDataMLinked* _infoListBannerDataMLinked = nullptr;
  };

  ~InformationDialogBannerControll();

  void Init(engine::SceneObject* banner_parent, engine::SceneObject* icon_parent,
            InformationDataManager* data);
  void SetBannerCallBack(std::function<void(const std::string& url)> callback) {
    _bannerCallBack = std::move(callback);
  }
  void Setup(const std::vector<InfoListBannerDataM>& banners);
  bool IsSetuped() const { return _isSetuped; }
  void Update();
  void ChangePage(InfoListBannerDataMLinked* target);
  void BannerAction(const InfoListBannerDataM& banner);
  void Close();

  // The shown page's index; -1 before set-up.
  int32_t ShownIndex() const;
  bool IsChangingPage() const { return _changePageCoroutine.IsRunning(); }
  // A banner link with "../" and "./" replaced by the response's paths.
  static std::string LinkAddress(const std::string& link, const std::string& base_path,
                                 const std::string& info_path);

 private:
  engine::Routine ChangePageCoroutine(InfoListBannerDataMLinked* target);
  void Show(Banner& banner, InfoListBannerDataMLinked* page);
  void SelectIcon(const InfoListBannerDataMLinked* page);

  engine::ObjRef<engine::SceneObject> _objBannerParent;
  engine::ObjRef<engine::SceneObject> _objPageIconParent;
  Banner _bannerFront;
  Banner _bannerBack;
  std::vector<PageIcon> _pageIconList;
  std::vector<std::unique_ptr<InfoListBannerDataMLinked>> _pages;
  InformationDataManager* _informationDataManager = nullptr;
  engine::ObjRef<FlickObject> _flick;
  std::function<void(const std::string&)> _bannerCallBack;
  int32_t _timer = 0;
  engine::RoutineHandle _changePageCoroutine;
  bool _isSetuped = false;
};

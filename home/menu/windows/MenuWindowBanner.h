#pragma once

// The big-banner window: the home's big banners one page at a time, sliding left or right,
// with a not-today check box, a close button and the navigator beside them. A banner's press
// follows its link (a scene a player goes to, or an outside page).

#include <memory>
#include <string>
#include <string_view>

#include "engine/EngineFwd.h"
#include "engine/math/Math.h"
#include "engine/scene/ObjRef.h"
#include "home/menu/windows/MenuWindowBase.h"

class BigBannerDataM;
class BigBannerDataMManager;
class NaviChara;
class TransUnit2D;

class MenuWindowBanner : public MenuWindowBase {
 public:
  static constexpr const char* resourcesPath = "Prefabs/MenuVer5/MenuWindow/MenuWindowBanner";

  // One banner view: picture, title, detail, the tween that moves it.
  class BannerCls {
   public:
    BannerCls() = default;
    explicit BannerCls(engine::SceneObject* obj);
    void Set(const BigBannerDataMManager& table, const BigBannerDataM& row);
    engine::SceneObject* Obj() const { return _obj.get(); }
    TransUnit2D* Trans() const { return _transUnit.get(); }

   private:
    engine::ObjRef<engine::SceneObject> _obj;
    engine::ObjRef<ButtonAction2> _btn;
    engine::ObjRef<engine::SceneObject> _image;
    engine::ObjRef<engine::TextLabel> _textTitle;
    engine::ObjRef<engine::TextLabel> _textDetail;
    engine::ObjRef<TransUnit2D> _transUnit;
  };

  class NoLookTodayCls {
   public:
    NoLookTodayCls() = default;
    explicit NoLookTodayCls(engine::SceneObject* obj);
    void SetCheck(bool checked) const;
    bool IsNoLookToday() const;
    void AddBtnAction(DelegateFunc action) const;

   private:
    engine::ObjRef<ButtonAction2> _btn;
    engine::ObjRef<engine::SceneObject> _objCheck;
  };

  struct MoveBannerCls {
    static constexpr float _moveTime = 0.4f;
    static constexpr engine::Vec2 _bannrePosCenter{0.98f, 0.0f};
    static constexpr engine::Vec2 _bannrePosLeft{-11.38f, 0.0f};
    static constexpr engine::Vec2 _bannrePosRight{11.38f, 0.0f};
    void MoveStart(const BannerCls& front, const BannerCls& back, bool next) const;
  };

  // "1/3 page" for index 0 of 3.
  static std::string PageText(int32_t page_index, int32_t page_count);
  // Follows a banner link: a scene ("scout"/"scout_ver5" with a scout id stores it and loads
  // the scene alone), an "http" page in the browser; anything else is ignored.
  static void OpenUrl(std::string_view link);

  void SetPageText(int32_t page_index, int32_t page_count) const;
  void StartChangeBanner(bool next);
  bool IsChangeBannner() const { return _isChangeBanner; }
  void EndChangeBanner();
  int32_t PageNow() const { return _pageNow; }

 protected:
  void Init() override;

 private:
  const BigBannerDataMManager* Table() const;

  engine::ObjRef<ButtonAction2> _btnClose, _btnArrowRight, _btnArrowLeft;
  engine::ObjRef<engine::TextLabel> _textPageNum;
  int32_t _pageCount = 0;
  int32_t _pageNow = 0;
  bool _isChangeBanner = false;
  engine::ObjRef<engine::SceneObject> _objCover;
  NoLookTodayCls _noLookTodayCls;
  BannerCls _bannerCls, _bannerClsBack;
  MoveBannerCls _moveBannerCls;
  engine::ObjRef<NaviChara> _naviChara;
};

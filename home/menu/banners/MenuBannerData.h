#pragma once

// The four banner kinds of the home's banner area: the carousel banners, the event banner,
// the collaboration banner and the web-controlled banner. Each puts its picture and texts on
// its object and follows its link when tapped (a scene of the game or an outside page).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/EngineFwd.h"
#include "engine/scene/ObjRef.h"
#include "foundation/time/DateTime.h"
#include "home/menu/data/MenuDataManager.h"

class BannerDataM;

namespace MenuBannerRecords {

// An ordinary, collaboration or web-controlled banner row with its loaded picture.
struct ConvertBannerData {
  std::shared_ptr<BannerDataM> _bannerDataM;
  std::shared_ptr<engine::Texture> _img;
};

// An event row, the link of its phase at the set-up and its loaded picture.
struct ConvertEventBannerData {
  MenuDataManager::EventRow _eventDataM;
  std::string _nowTransition;
  std::shared_ptr<engine::Texture> _img;
};

}  // namespace MenuBannerRecords

// A carousel banner: its picture on "banner_", its text on "Text_bunnerDetail"; a tap sends
// the row's tap notice, then follows the link ("scout" links open "scout_ver5", only the
// first piece's scene loads).
class MenuBannerData {
 public:
  MenuBannerData(engine::SceneObject* obj, const MenuBannerRecords::ConvertBannerData& banner);
  void TouchAction() const;
  engine::SceneObject* GetObj() const { return _bannerObj.get(); }

 private:
  engine::ObjRef<engine::SceneObject> _bannerObj;
  std::string _url;
  std::string _backUrl;
};

// The event banner: the text and lock of the event's phase at `now`, hidden in the result
// phase; a tap follows the phase's link, marking a league link as coming from the banner.
class SubBannerData {
 public:
  // The lock's text; "#LEVEL#" becomes the owner level the banner needs.
  static constexpr const char* kLockText = "Unlocks at owner Lv.#LEVEL#";

  SubBannerData(engine::SceneObject* obj, const MenuBannerRecords::ConvertEventBannerData& event,
                DateTime now);
  // Its button calls back into it: the area keeps it in one place.
  SubBannerData(const SubBannerData&) = delete;
  SubBannerData& operator=(const SubBannerData&) = delete;
  void TouchAction() const;
  engine::SceneObject* GetObj() const { return _bannerObj.get(); }
  int32_t EventId() const { return _eventId; }

 private:
  engine::ObjRef<engine::SceneObject> _bannerObj;
  std::string _url;
  int32_t _eventId = 0;
};

// The collaboration banner: the picture on the object itself; an empty link switches its
// button off; a tap sends the tap notice, then follows the whole link.
class MenuBannerCollabo {
 public:
  MenuBannerCollabo(engine::SceneObject* obj, const MenuBannerRecords::ConvertBannerData& banner);
  MenuBannerCollabo(const MenuBannerCollabo&) = delete;
  MenuBannerCollabo& operator=(const MenuBannerCollabo&) = delete;
  void TouchAction() const;
  engine::SceneObject* GetObj() const { return _obj.get(); }

 private:
  engine::ObjRef<engine::SceneObject> _obj;
  std::string _url;
  std::string _backUrl;
};

// The web-controlled banner looks and links as the collaboration banner does; the area holds
// one of each on its own object.
class MenuBannerWebControll final : public MenuBannerCollabo {
 public:
  using MenuBannerCollabo::MenuBannerCollabo;
};

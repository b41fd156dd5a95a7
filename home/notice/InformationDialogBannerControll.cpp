/*
 * Turns a list of banner records into a ring of linked pages and slides between them with two
 * scene objects: a front one that holds the current page and a back one that is visible during a
 * slide. Init comes before Setup, which draws into the banners Init found and takes pictures from
 * its data manager. The timer in Update, the flicks and the icon buttons lead to ChangePage, which
 * starts one sliding routine at a time. That routine's running state is the lock: while it lasts,
 * page changes, banner links and the timer are held off.
 */
#include "home/notice/InformationDialogBannerControll.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "display/sound/AudioManager.h"
#include "engine/Engine.h"
#include "engine/draw/components/RectTransform.h"
#include "engine/draw/components/UIImage.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/Strings.h"
#include "home/notice/InformationDataManager.h"
#include "ui/control/ButtonAction2.h"
#include "ui/touch/Flick.h"

namespace {

constexpr const char* kPageIconTemplate = "Prefabs/Information_v570/InformationPageIcon";
constexpr engine::Color kSelected{0.96862745f, 0.5019608f, 0.6784314f, 1.0f};
constexpr engine::Color kNotSelected{0.4f, 0.39607844f, 0.5294118f, 1.0f};
constexpr float kChangeSeconds = 0.4f;
constexpr float kMinStepSeconds = 0.1f;

engine::RectTransform* RectOf(const engine::ObjRef<engine::SceneObject>& obj) {
  return obj ? obj->GetComponent<engine::RectTransform>() : nullptr;
}

// Reads the same coordinate SetX writes: the anchored position when there is a RectTransform,
// otherwise the local one. The slide adds to what it reads here, so the two have to choose alike.
float XOf(const engine::ObjRef<engine::SceneObject>& obj) {
  if (engine::RectTransform* rect = RectOf(obj)) return rect->anchoredPosition().x;
  return obj ? obj->localPosition().x : 0.0f;
}

void SetX(const engine::ObjRef<engine::SceneObject>& obj, float x) {
  if (engine::RectTransform* rect = RectOf(obj)) {
    rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
  } else if (obj) {
    engine::Vec3 p = obj->localPosition();
    p.x = x;
    obj->SetLocalPosition(p);
  }
}

}  // namespace

InformationDialogBannerControll::~InformationDialogBannerControll() {
  Close();
}

void InformationDialogBannerControll::Init(engine::SceneObject* banner_parent,
                                           engine::SceneObject* icon_parent,
                                           InformationDataManager* data) {
  _objBannerParent = banner_parent;
  _objPageIconParent = icon_parent;
  _informationDataManager = data;
  if (!banner_parent) return;
  _bannerFront._sceneObject = banner_parent->Find("frontBanner");
  _bannerBack._sceneObject = banner_parent->Find("backBanner");
  for (Banner* banner : {&_bannerFront, &_bannerBack})
    if (banner->_sceneObject)
      banner->_image = banner->_sceneObject->GetComponent<engine::UIImage>();
  _flick =
      _bannerFront._sceneObject ? _bannerFront._sceneObject->GetComponent<FlickObject>() : nullptr;
  if (_flick) {
    _flick->SetClickCallback([this] {
      AudioManager::PlaySe("se_0001");
      if (_bannerFront._infoListBannerDataMLinked)
        BannerAction(_bannerFront._infoListBannerDataMLinked->_infoListBannerDataM);
    });
    // Flicks do not wrap: the last page has no next one, the first no previous one.
    _flick->AddFlickCallback(
        [this] {
          InfoListBannerDataMLinked* shown = _bannerFront._infoListBannerDataMLinked;
          // The ring's seam shows as an index that does not rise: with three pages, page 2 has
          // page 0 as its next, and 0 > 2 fails. A single page is its own neighbour and fails too.
          if (shown && shown->_next->_index > shown->_index) ChangePage(shown->_next);
        },
        FlickObject::Direction::Minus);
    _flick->AddFlickCallback(
        [this] {
          InfoListBannerDataMLinked* shown = _bannerFront._infoListBannerDataMLinked;
          if (shown && shown->_prev->_index < shown->_index) ChangePage(shown->_prev);
        },
        FlickObject::Direction::Plus);
  }
  if (_bannerBack._sceneObject) _bannerBack._sceneObject->SetActive(false);
}

void InformationDialogBannerControll::Setup(const std::vector<InfoListBannerDataM>& banners) {
  // With no banners the area is hidden and _isSetuped is not set, which keeps Update from reaching
  // for a page.
  if (banners.empty()) {
    if (_objBannerParent) _objBannerParent->SetActive(false);
    return;
  }
  if (_objBannerParent) _objBannerParent->SetActive(true);
  for (size_t i = 0; i < banners.size(); ++i) {
    // Pages are allocated one by one because banners, icons and neighbours point at them; their
    // addresses stay put when _pages grows.
    auto page = std::make_unique<InfoListBannerDataMLinked>();
    page->_index = static_cast<int32_t>(i);
    page->_infoListBannerDataM = banners[i];
    _pages.push_back(std::move(page));
  }
  for (size_t i = 0; i < _pages.size(); ++i) {
    InfoListBannerDataMLinked* next = _pages[(i + 1) % _pages.size()].get();
    // One pass closes both directions of the ring. With three pages, i = 2 makes page 0 the next
    // of page 2 and page 2 the previous of page 0; one page alone is linked to itself.
    _pages[i]->_next = next;
    next->_prev = _pages[i].get();
    PageIcon icon;
    icon._infoListBannerDataMLinked = _pages[i].get();
    // Without its row an icon would be made at the top of the scene, where its collider
    // covers whatever screen comes next.
    engine::SceneObject* icon_parent = _objPageIconParent.get();
    if (engine::SceneObject* obj =
            icon_parent ? engine::Instantiate(kPageIconTemplate, icon_parent) : nullptr) {
      icon._image = obj->GetComponent<engine::UIImage>();
      icon._btn = obj->GetComponent<ButtonAction2>();
      InfoListBannerDataMLinked* page = _pages[i].get();
      if (icon._btn) icon._btn->SetActionFunction([this, page] { ChangePage(page); });
    }
    // The entry is kept even without an object; SelectIcon passes over icons that have no image.
    _pageIconList.push_back(icon);
  }
  SelectIcon(_pages[0].get());
  Show(_bannerFront, _pages[0].get());
  _isSetuped = true;
}

void InformationDialogBannerControll::Show(Banner& banner, InfoListBannerDataMLinked* page) {
  // The page is recorded even when there is no image, since the sliding loop ends on the recorded
  // page and not on the picture. The sprite is fetched at this moment, so a picture that arrives
  // later is seen at the next Show.
  banner._infoListBannerDataMLinked = page;
  if (!banner._image) return;
  banner._image->SetSprite(_informationDataManager->GetInformationResourceManager().GetSprite(
      page->_infoListBannerDataM._imgPath));
}

void InformationDialogBannerControll::SelectIcon(const InfoListBannerDataMLinked* page) {
  for (PageIcon& icon : _pageIconList)
    if (icon._image)
      icon._image->SetColor(icon._infoListBannerDataMLinked == page ? kSelected : kNotSelected);
}

int32_t InformationDialogBannerControll::ShownIndex() const {
  return _bannerFront._infoListBannerDataMLinked ? _bannerFront._infoListBannerDataMLinked->_index
                                                 : -1;
}

void InformationDialogBannerControll::Update() {
  // A touch or a slide pauses the count without clearing it. With one page the next page is the
  // shown one, so ChangePage turns it down and the count starts over.
  if (!_isSetuped || IsChangingPage() || (_flick && _flick->IsTouch())) return;
  if (++_timer < kTimeMax) return;
  _timer = 0;
  ChangePage(_bannerFront._infoListBannerDataMLinked->_next);
}

void InformationDialogBannerControll::ChangePage(InfoListBannerDataMLinked* target) {
  // Refusing the shown page keeps the step count that the routine divides by from being zero.
  if (!target || IsChangingPage() || target == _bannerFront._infoListBannerDataMLinked) return;
  _timer = 0;
  GameLib::GameMgrSceneBehaviour* behaviour =
      GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour();
  if (!behaviour) return;
  _changePageCoroutine = behaviour->StartRoutine(ChangePageCoroutine(target), "InformationBanner");
}

engine::Routine InformationDialogBannerControll::ChangePageCoroutine(
    InfoListBannerDataMLinked* target) {
  InfoListBannerDataMLinked* shown = _bannerFront._infoListBannerDataMLinked;
  const int32_t steps = std::abs(target->_index - shown->_index);
  // The direction follows the indices, not the shorter way round the ring: with four pages, the
  // timed change from page 3 to page 0 runs back through pages 2 and 1.
  const bool left = target->_index > shown->_index;
  // Two steps get 0.4 / 2 = 0.2 s each; eight would get 0.05 s and are held at 0.1 s, 0.8 s in
  // total.
  const float step_seconds = std::max(kChangeSeconds / static_cast<float>(steps), kMinStepSeconds);
  const engine::Engine* engine = engine::Engine::Current();
  // At 30 frames a second, a step of 0.4 s takes 12 frames. The floor of one keeps a rate of zero
  // or below out of the division that follows.
  const float frames =
      std::max(1.0f, static_cast<float>(engine ? engine->targetFrameRate() : 30) * step_seconds);
  engine::RectTransform* front_rect = RectOf(_bannerFront._sceneObject);
  const float width = front_rect ? front_rect->rect().w : 0.0f;
  // Going left means x falls. With a width of 640 the range is -640, the back banner starts at
  // base + 640, and over 12 frames both move by about -53.3 a frame.
  const float range = left ? -width : width;
  const float per_frame = range / frames;
  const float base = XOf(_bannerFront._sceneObject);
  auto incoming = [left](InfoListBannerDataMLinked* page) {
    return left ? page->_next : page->_prev;
  };
  if (_bannerBack._sceneObject) _bannerBack._sceneObject->SetActive(true);
  Show(_bannerBack, incoming(shown));
  SetX(_bannerBack._sceneObject, base - range);
  while (_bannerFront._infoListBannerDataMLinked != target) {
    co_await engine::NextFrame{};
    // The routine runs on the system behaviour and can outlast the banner's scene object, so that
    // object is checked again after each wait.
    if (!_bannerFront._sceneObject) co_return;
    SetX(_bannerFront._sceneObject, XOf(_bannerFront._sceneObject) + per_frame);
    SetX(_bannerBack._sceneObject, XOf(_bannerBack._sceneObject) + per_frame);
    const float moved = XOf(_bannerFront._sceneObject) - base;
    // The tolerance absorbs rounding in the repeated additions, which could leave the sum a hair
    // short and cost one more frame. With a width of zero the test passes at once, so the loop
    // still advances one page a frame.
    if (std::fabs(moved) + 1e-3f < std::fabs(range)) continue;
    // The front banner takes over the page that has just slid in and jumps back to base, so the
    // picture in view stays the same. The back banner gets the following page; after the last step
    // it is hidden without another wait.
    Show(_bannerFront, _bannerBack._infoListBannerDataMLinked);
    Show(_bannerBack, incoming(_bannerFront._infoListBannerDataMLinked));
    SetX(_bannerFront._sceneObject, base);
    SetX(_bannerBack._sceneObject, base - range);
  }
  if (_bannerBack._sceneObject) _bannerBack._sceneObject->SetActive(false);
  // The icons change once, at the end, so pages passed on the way are not lit.
  SelectIcon(target);
}

std::string InformationDialogBannerControll::LinkAddress(const std::string& link,
                                                         const std::string& base_path,
                                                         const std::string& info_path) {
  std::string address = link;
  // "../" has to go first because it contains "./". With base "b" and info "i", "../x" becomes
  // "b/x"; in the other order it would become ".b/i/x".
  engine::ReplaceAll(address, "../", base_path + "/");
  engine::ReplaceAll(address, "./", base_path + "/" + info_path + "/");
  return address;
}

void InformationDialogBannerControll::BannerAction(const InfoListBannerDataM& banner) {
  // During a slide the front banner still holds the page that is leaving, so a tap is dropped.
  if (IsChangingPage() || !_bannerCallBack) return;
  const InformationResponse& response = _informationDataManager->GetInformationResponse();
  _bannerCallBack(LinkAddress(banner._link, response.GetBasePath(), response.GetInfoPath()));
}

void InformationDialogBannerControll::Close() {
  // The sliding routine uses this object's members while running on another object, so it has to
  // be stopped before this one is destroyed.
  _changePageCoroutine.Stop();
}

/*
 * Builds and runs the home's banner area: a carousel that turns by itself or on a flick, and up to
 * three side banners. InitCoroutine gathers the rows, requests their pictures, waits for the
 * loader and then creates the banners that got one. Update and FlickAction both go through
 * StartChange, and _isMove keeps a second turn from starting while one runs. InitMainBanner
 * appends to the carousel list, so ClearBanner has to run before the banners are set up again.
 */
#include "home/menu/banners/MenuBanner.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "assets/load/DataLoaderMgr.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "display/motion/ColorSetter.h"
#include "display/sound/AudioManager.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateReader.h"
#include "engine/scene/Templates.h"
#include "engine/text/Strings.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "home/menu/MenuVer5.h"
#include "home/menu/banners/BannerDataM.h"
#include "home/menu/banners/BannerDataMManager.h"
#include "ui/control/ButtonMaterials.h"

PITCH_REGISTER_COMPONENT(MenuBanner)

namespace {

constexpr const char* kChangeRoutine = "MenuBannerChange";

// "banner/ownerroom/0007.png" for the image id "7"; empty when the id is not a whole number.
std::string BannerPicturePath(const std::string& img_id) {
  int32_t id = 0;
  const auto [end, error] = std::from_chars(img_id.data(), img_id.data() + img_id.size(), id);
  // The number must use up the whole text: "7a", "" and "-1" all give an empty path. The width of
  // 4 below is a minimum, so 12345 keeps its five digits.
  if (error != std::errc() || end != img_id.data() + img_id.size() || id < 0) return "";
  char name[32];
  std::snprintf(name, sizeof name, "%04d", id);
  return std::string("banner/ownerroom/") + name + ".png";
}

// The callback runs only while somebody still holds the record; the request itself does not keep
// it alive.
template <class Record, class Done>
void RequestPicture(const std::string& path, const std::shared_ptr<Record>& record, Done done) {
  const std::weak_ptr<Record> held = record;
  DataLoaderMgr::GetInstance()->requestLoad(
      DataLoaderMgr::IMG, Common::GetDataServerURL(path, "cmn/"), std::any(),
      [held, done](bool ok, int32_t, const std::string&, const std::any& loaded, const std::any&) {
        if (const auto kept = held.lock()) done(ok, loaded, kept);
      },
      true);
}

// A record without a usable picture number gets no request, so its picture stays unset and the
// set-up leaves the banner out.
void RequestBannerPicture(const std::shared_ptr<MenuBanner::ConvertBannerData>& record) {
  const std::string path = BannerPicturePath(record->_bannerDataM->ImgId());
  if (path.empty()) {
    engine::LogWarning("MenuBanner: banner " + std::to_string(record->_bannerDataM->BannerId()) +
                       " has no picture number \"" + record->_bannerDataM->ImgId() + "\"");
    return;
  }
  RequestPicture(path, record, &MenuBanner::onEndLoadBannerImg);
}

// Null for a failed load as well as for content that is not a texture.
std::shared_ptr<engine::Texture> TextureOf(bool ok, const std::any& loaded) {
  const auto* texture = std::any_cast<std::shared_ptr<engine::Texture>>(&loaded);
  return ok && texture ? *texture : nullptr;
}

void SetBannerAlpha(engine::SceneObject* banner, float alpha) {
  if (auto* group = banner ? banner->GetComponent<ColorSetter>() : nullptr)
    group->SetColor(1.0f, 1.0f, 1.0f, alpha);
}

void SetXY(engine::SceneObject* banner, float x, float y) {
  if (!banner) return;
  // The depth is kept, so moving a banner does not change its place in front of or behind others.
  engine::Vec3 p = banner->localPosition();
  banner->SetLocalPosition({x, y, p.z});
}

}  // namespace

void MenuBanner::onEndLoadBannerImg(bool isSuccess, const std::any& loaded,
                                    const std::shared_ptr<ConvertBannerData>& record) {
  // A failed load leaves the record's picture as it was.
  if (auto texture = TextureOf(isSuccess, loaded)) record->_img = std::move(texture);
}

void MenuBanner::onEndLoadEventBannerImg(bool isSuccess, const std::any& loaded,
                                         const std::shared_ptr<ConvertEventBannerData>& record) {
  if (auto texture = TextureOf(isSuccess, loaded)) record->_img = std::move(texture);
}

void MenuBanner::ReadProperties(const engine::PropertyReader& reader) {
  _mainBannerRadius = reader.GetFloat("radius", _mainBannerRadius);
  _mainBackBannerAngle = reader.GetFloat("angle", _mainBackBannerAngle);
}

void MenuBanner::Init() {
  _isMove = false;
  _autoMoveCnt = 0;
  _nowMainBannerIndex = 0;
  _isFinishInit = false;
  _flick = gameObject()->GetComponent<MenuBannerFlick>();
  // A second Init finds the component added by the first and reuses it.
  if (!_flick) _flick = gameObject()->AddComponent<MenuBannerFlick>();
  _mainBannerParent = gameObject()->Find("carousel");
  ButtonMaterials::Setup();
  _normalMaterial = ButtonMaterials::Normal();
  _actionMaterial = ButtonMaterials::Action();
  _flick->SetDirectionType(MenuBannerFlick::FlickDirectionType::UpAndDown);
  // Flick callbacks are added, not replaced, so the old ones go first; otherwise one flick after a
  // second Init would act twice.
  _flick->ClearFlickCallback();
  _flick->AddFlickCallback([this] { FlickAction(true); }, MenuBannerFlick::Direction::Minus);
  _flick->AddFlickCallback([this] { FlickAction(false); }, MenuBannerFlick::Direction::Plus);
  _flick->SetClickCallback([this] { TouchAction(); });
  _flick->SetTouchStartCallBack([this] { TouchStart(); });
  _flick->SetTouchReleaseCallBack([this] { TouchRelease(); });
}

engine::Routine MenuBanner::InitCoroutine(MenuVer5* menu, AddBannerIdPack pack) {
  // The component may be destroyed during the wait below; this reference then turns null, and the
  // routine ends before touching a member.
  const engine::ObjRef<MenuBanner> self = this;
  _menu = menu;
  Init();
  const DateTime now = TimeManager::GetNowDateTime();
  MenuDataManager& data = menu->GetMenuDataManager();
  BannerDataMManager* banners = data.GetBannerDataMManager();
  if (banners) {
    // Has to come before the lists are read, so that forced banners are among them. The ids
    // already shown are erased from this routine's own copy of the pack.
    banners->AddBanner(pack._bannerIdList);
    banners->SetupWebControllBanner(pack._webControllBannerId);
  }
  std::vector<std::shared_ptr<ConvertBannerData>> common;
  std::vector<std::shared_ptr<ConvertBannerData>> collabo;
  std::shared_ptr<ConvertBannerData> web;
  std::vector<std::shared_ptr<ConvertEventBannerData>> events;
  const std::vector<MenuDataManager::EventRow> event_rows = data.GetEventDataMList();
  if (!banners || (banners->GetBannerDataMCommonList().empty() && event_rows.empty() &&
                   banners->GetBannerDataMCollaboList().empty())) {
    // Having nothing to show also counts as finished, so whoever waits for the flag is not held
    // up.
    _isFinishInit = true;
    co_return;
  }
  // The vectors of this routine hold the records through the wait. The load callbacks keep weak
  // references, so without these holders the pictures would be dropped on arrival.
  auto convert = [](const BannerDataMManager::Row& row) {
    auto record = std::make_shared<ConvertBannerData>();
    record->_bannerDataM = row;
    RequestBannerPicture(record);
    return record;
  };
  for (const auto& row : banners->GetBannerDataMCommonList()) common.push_back(convert(row));
  for (const auto& row : event_rows) {
    const std::string* picture = nullptr;
    const std::string* link = nullptr;
    // The first matching phase decides both picture and link; an event in none of the three phases
    // is skipped.
    if (row->IsTeaser(now)) {
      picture = &row->_banner_teaser;
      link = &row->_transition_teaser;
    } else if (row->IsOpen(now)) {
      picture = &row->_banner_open;
      link = &row->_transition_open;
    } else if (row->IsResult(now)) {
      picture = &row->_banner_result;
      link = &row->_transition_result;
    } else {
      continue;
    }
    auto record = std::make_shared<ConvertEventBannerData>();
    record->_eventDataM = row;
    record->_nowTransition = *link;
    // A copy, so that changing the size folder does not alter the shared event row:
    // "a/320x160/b.png" becomes "a/ownerroom_event/b.png".
    std::string path = *picture;
    engine::ReplaceAll(path, "320x160", "ownerroom_event");
    RequestPicture(path, record, &MenuBanner::onEndLoadEventBannerImg);
    events.push_back(std::move(record));
  }
  for (const auto& row : banners->GetBannerDataMCollaboList()) collabo.push_back(convert(row));
  if (const auto& row = banners->GetBannerDataMWebControll()) web = convert(row);

  // Waits for the loader as a whole. The steps below look at each picture once, so one arriving
  // after them would not bring its banner back.
  co_await engine::WaitUntil{[] { return DataLoaderMgr::GetInstance()->isLoadingEnd(); }};
  if (!self) co_return;
  InitMainBanner(common);
  InitSubBanner(events);
  InitCollaboBanner(collabo);
  InitWebControllBanner(web);
  // Comes last because it reads which side banners the three steps above left active.
  StackSideBanners();
  _isFinishInit = true;
}

void MenuBanner::InitMainBanner(const std::vector<std::shared_ptr<ConvertBannerData>>& banners) {
  if (!_mainBannerParent) {
    engine::LogError("MenuBanner: no \"carousel\" under '" + gameObject()->Path() + "'");
    return;
  }
  for (const auto& banner : banners) {
    // A banner whose picture did not come (its number unreadable) is left out.
    if (!banner->_img) continue;
    engine::SceneObject* obj = engine::Instantiate(kMainBannerTemplate, _mainBannerParent.get());
    if (!obj) continue;
    // Created hidden; at rest just the banner at the current index is active, and a turn activates
    // the incoming one.
    obj->SetActive(false);
    _menuBannerDataMainList.push_back(std::make_unique<MenuBannerData>(obj, *banner));
  }
  if (_menuBannerDataMainList.empty()) return;
  // Init has set the index to 0, so this is the first banner whose picture came.
  _mainBanner = _menuBannerDataMainList[_nowMainBannerIndex]->GetObj();
  _mainBanner->SetActive(true);
  SetBannerAlpha(_mainBanner.get(), 1.0f);
}

void MenuBanner::InitSubBanner(const std::vector<std::shared_ptr<ConvertEventBannerData>>& events) {
  _subBanner = gameObject()->Find("banner_event");
  _menuBannerDataSub.reset();
  if (!_subBanner) return;
  const ConvertEventBannerData* chosen = nullptr;
  for (const auto& event : events) {
    if (event->_eventDataM->IsTeamBtl() || !event->_img) continue;
    // The highest sort key wins and a tie stays with the earlier event: of keys 3, 5, 5 the first
    // 5 is chosen.
    if (!chosen || event->_eventDataM->_banner_view_sort > chosen->_eventDataM->_banner_view_sort)
      chosen = event.get();
  }
  if (!chosen) {
    _subBanner->SetActive(false);
    return;
  }
  _menuBannerDataSub = std::make_unique<SubBannerData>(
      _subBanner.get(), *chosen, _menu->GetMenuDataManager().GetInitDateTime());
}

void MenuBanner::InitCollaboBanner(const std::vector<std::shared_ptr<ConvertBannerData>>& banners) {
  engine::SceneObject* obj = gameObject()->Find("banner_cropro");
  _collaboBannerData.reset();
  if (!obj) return;
  // The last collaboration row is the one considered. If its picture is missing the object is
  // hidden, and no earlier row steps in.
  const bool shown = !banners.empty() && banners.back()->_img;
  if (shown) _collaboBannerData = std::make_unique<MenuBannerCollabo>(obj, *banners.back());
  obj->SetActive(shown);
}

void MenuBanner::InitWebControllBanner(const std::shared_ptr<ConvertBannerData>& banner) {
  engine::SceneObject* obj = gameObject()->Find("banner_web_controll");
  _bannerWebControll.reset();
  if (!obj) return;
  // No banner and a banner without a picture are treated alike: the object is hidden.
  const bool shown = banner && banner->_img;
  if (shown) _bannerWebControll = std::make_unique<MenuBannerWebControll>(obj, *banner);
  obj->SetActive(shown);
}

void MenuBanner::StackSideBanners() {
  constexpr const char* kSideBanners[] = {"banner_event", "banner_cropro", "banner_web_controll"};
  // The places are recorded on the first call, before anything has moved. Later calls must not
  // read them again, since the objects may by then stand in each other's places.
  if (_sideBannerPlaces.empty())
    for (const char* name : kSideBanners)
      if (engine::SceneObject* obj = gameObject()->Find(name))
        _sideBannerPlaces.push_back(obj->localPosition());
  size_t place = 0;
  for (const char* name : kSideBanners) {
    engine::SceneObject* obj = gameObject()->Find(name);
    if (!obj || !obj->activeSelf() || place >= _sideBannerPlaces.size()) continue;
    // Active banners close up towards the first place: with the event banner hidden, the other two
    // take places 0 and 1.
    obj->SetLocalPosition(_sideBannerPlaces[place++]);
  }
}

void MenuBanner::ClearBanner() {
  // The objects are destroyed through the list, so this has to happen before the list is cleared.
  for (const auto& banner : _menuBannerDataMainList)
    if (engine::SceneObject* obj = banner->GetObj()) engine::Destroy(obj);
  _menuBannerDataMainList.clear();
  _mainBanner = nullptr;
  _mainBackBanner = nullptr;
}

void MenuBanner::StopMyCoroutine() {
  if (_bannerChangeCoroutine) _bannerChangeCoroutine.Stop();
  // A stopped routine does not reach its own reset of this flag, and with the flag left set no
  // further turn would start.
  _isMove = false;
}

void MenuBanner::Update() {
  // While a turn runs or a finger is down the counter stands still, and it goes on from there
  // afterwards. It counts frames, not seconds.
  if (_isMove || MainBannerCount() < 2 || (_flick && _flick->IsTouch())) return;
  if (++_autoMoveCnt >= _autoMoveCntMax) StartChange(true);
}

void MenuBanner::FlickAction(bool isNext) {
  // A flick during a turn is dropped, not queued, and makes no sound.
  if (_isMove || MainBannerCount() < 2) return;
  AudioManager::PlaySe("se_0050");
  StartChange(isNext);
}

void MenuBanner::StartChange(bool isNext) {
  // The turn runs on the system scene's behaviour, not on this component, so it can outlive the
  // component; the routines therefore check their self reference after waiting.
  auto* behaviour = GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour();
  if (!behaviour) return;
  // Set before the routine's first step, so a flick in the frame of an automatic change
  // starts no second one.
  _isMove = true;
  _autoMoveCnt = 0;
  _bannerChangeCoroutine = behaviour->StartRoutine(BannerChangeCoroutine(isNext), kChangeRoutine);
}

engine::Routine MenuBanner::BannerChangeCoroutine(bool isNext) {
  const engine::ObjRef<MenuBanner> self = this;
  const int32_t count = MainBannerCount();
  // Wraps at both ends: with 3 banners, next from 2 gives 3 and so 0, previous from 0 gives -1 and
  // so 2.
  int32_t target = _nowMainBannerIndex + (isNext ? 1 : -1);
  if (target < 0) target = count - 1;
  if (target >= count) target = 0;
  _mainBackBanner = _menuBannerDataMainList[target]->GetObj();
  engine::Routine turn = BannerChangeAnimationCoroutine(isNext);
  co_await turn;
  if (!self) co_return;
  engine::SceneObject* former = _mainBanner.get();
  _mainBanner = _mainBackBanner.get();
  _mainBackBanner = former;
  if (_mainBanner) _mainBanner->SetActive(true);
  // Relies on at least two banners, which the callers check: with one, the former banner would
  // also be the new one and would be hidden here.
  if (former) former->SetActive(false);
  // Moves on only after the turn, so until then the index names the banner that is leaving.
  _nowMainBannerIndex = target;
  _isMove = false;
}

engine::Routine MenuBanner::BannerChangeAnimationCoroutine(bool isNext) {
  const engine::ObjRef<MenuBanner> self = this;
  const engine::ObjRef<engine::SceneObject> shown = _mainBanner;
  const engine::ObjRef<engine::SceneObject> incoming = _mainBackBanner;
  if (!shown || !incoming) co_return;
  const float r = _mainBannerRadius;
  const float a = _mainBackBannerAngle;
  // The circle's centre lies one radius left of the resting place, so rest is angle 0. For next, s
  // is -1: halfway with an angle of 1 radian, the shown banner is at -0.5 and the incoming one at
  // (0.5 - 1) * -1 = 0.5, both moving towards smaller angles.
  const float s = isNext ? -1.0f : 1.0f;
  const engine::Vec3 start = shown->localPosition();
  const float cx = start.x - r;
  const float cy = start.y;
  incoming->SetActive(true);
  // A banner pressed when the turn begins would otherwise keep the pressed look, as TouchRelease
  // resets whichever banner is the main one by then.
  SetMaterial(shown.get(), _normalMaterial);
  SetMaterial(incoming.get(), _normalMaterial);
  // The first frame only prepares; the last one puts both banners where they rest.
  for (int32_t step = 0;; ++step) {
    co_await engine::NextFrame{};
    // ClearBanner may destroy the banners between two frames. Leaving here is enough, because the
    // calling routine still clears _isMove.
    if (!self || !shown || !incoming) co_return;
    if (step == kTurnSteps) break;
    const float p = static_cast<float>(step) / kTurnSteps;
    SetXY(shown.get(), cx + r * std::cos(a * p * s), cy + r * std::sin(a * p * s));
    SetXY(incoming.get(), cx + r * std::cos((a * p - a) * s), cy + r * std::sin((a * p - a) * s));
    SetBannerAlpha(shown.get(), 1.0f - p);
    SetBannerAlpha(incoming.get(), p);
  }
  SetBannerAlpha(shown.get(), 0.0f);
  SetBannerAlpha(incoming.get(), 1.0f);
  SetXY(shown.get(), cx + r * std::cos(a * s), cy + r * std::sin(a * s));
  // Exactly the point where the former banner started. The next turn takes its centre from this
  // position, so any remainder would make the carousel drift from turn to turn.
  SetXY(incoming.get(), cx + r, cy);
}

void MenuBanner::SetMaterial(engine::SceneObject* banner,
                             const std::shared_ptr<engine::Material>& material) {
  if (!banner) return;
  for (auto* image : banner->GetComponentsInChildren<engine::SpriteRenderer>(true))
    image->SetSharedMaterial(material);
}

void MenuBanner::TouchStart() {
  // The press look goes to the main banner alone; the side banners are not touched.
  if (!_menuBannerDataMainList.empty()) SetMaterial(_mainBanner.get(), _actionMaterial);
}

void MenuBanner::TouchRelease() {
  if (!_menuBannerDataMainList.empty()) SetMaterial(_mainBanner.get(), _normalMaterial);
}

void MenuBanner::TouchAction() {
  // During a turn the index still names the leaving banner, so a tap then is ignored rather than
  // opening the wrong link.
  if (_isMove || _menuBannerDataMainList.empty()) return;
  AudioManager::PlaySe("se_0001");
  _menuBannerDataMainList[_nowMainBannerIndex]->TouchAction();
}

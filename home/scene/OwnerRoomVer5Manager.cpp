/*
 * Runs the home scene from loading to teardown. InitScene either prepares a jump to the login
 * bonus or starts the routine that gets the first response, from the cache or the server, and then
 * loads the menu, background, character and sounds until _isLoadEnd is set. StartScene then lets
 * the interrupts claim the visit, and only if none does so starts the notification queue. Startup
 * loads and later character or background changes share ASSET_LOAD_KEY, so a wait on that key
 * covers whatever is loading under it. StartEndScene stops the queue and drops the banner data,
 * and DestoryScene releases the rest.
 */
#include "home/scene/OwnerRoomVer5Manager.h"

#include <any>
#include <memory>

#include "assets/cache/DataCache.h"
#include "assets/load/GameAssetMgr.h"
#include "core/StartupSceneHooks.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/StdChara.h"
#include "data/event/EventDataMgr.h"
#include "data/story/StoryStart.h"
#include "data/user/UserData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserInfo.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/BGFromAssetBundle.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "home/HomeHooks.h"
#include "home/menu/MenuVer5.h"
#include "navi/navi/NaviChara.h"
#include "net/request/DataRequestPool.h"
#include "net/request/HttpLoader.h"
#include "ui/scene/FadeManager.h"
#include "ui/window/YesNoWindow.h"

namespace OwnerRoomVer5 {

namespace {

// StartScene starts the queue under this name and StartEndScene stops it by the same one.
constexpr const char* kNotificationRoutine = "OwnerRoomNotification";
constexpr auto kHome = NaviChara::PLACE_ID::OWNER_ROOM;

GameLib::GameAssetMgr& Assets() {
  return *GameLib::GameAssetMgr::GetInstance();
}

void LoadScene(const std::string& scene) {
  FadeManager::GetInstance()->LoadLevel(scene, OwnerRoomVer5Manager::kFade,
                                        -OwnerRoomVer5Manager::kFade, false);
}

// The owner's choice and the login bonus come with their own screens: until one is registered
// the home stays (logged).
bool IsSceneThere(const char* scene) {
  engine::Engine* engine = engine::Engine::Current();
  if (engine && engine->scenes().IsRegistered(scene)) return true;
  engine::LogWarning(std::string("home: there is no scene \"") + scene + "\" yet");
  return false;
}

NaviChara::CharaLoadData HeroineLines(const StdChara::CharaDataEx& card) {
  NaviChara::CharaLoadData heroine;
  heroine._charaId = card._chara_id;
  heroine._pose = card._pose;
  heroine._costume = card._costume;
  heroine._placeId = static_cast<int32_t>(kHome);
  return heroine;
}

}  // namespace

std::string OwnerRoomVer5Manager::FirstResponseCacheKey() {
  // The domain is part of the key, so an answer held from one server is not taken for another's.
  return Common::RequestDomain() + kFirstRequest;
}

void OwnerRoomVer5Manager::Init() {
  // Without the object or its picture _bgAry stays empty, which is why its users test for empty as
  // well as for a null entry.
  if (engine::SceneObject* bg = gameObject()->Find("background")) {
    if (auto* picture = bg->GetComponent<BGFromAssetBundle>()) _bgAry.emplace_back(picture);
  }
}

void OwnerRoomVer5Manager::InitScene() {
  const DateTime now = TimeManager::GetNowDateTime();
  // A due login bonus leaves the home at once, so nothing is loaded: _isLoadEnd is set here and
  // the first interrupt of StartScene changes the scene. The emptied background entry makes
  // SetupLoadedBG return early.
  if (UserData::GetNextLoginBonusDate() < now && IsSceneThere(kLoginBonusScene)) {
    _isGotoLoginBonus = true;
    _isLoadEnd = true;
    if (!_bgAry.empty()) _bgAry.front() = {};
    return;
  }
  if (engine::SceneObject* navi = gameObject()->Find(kNaviPath))
    _naviChara = navi->GetComponent<NaviChara>();
  // The home goes on without her; SetUpChara and ChangeChara return early on a null navigator.
  if (!_naviChara) engine::LogError(std::string("home: no navigator at \"") + kNaviPath + "\"");
  StartRoutine(StartupRoutine(), "OwnerRoomStartup");
}

engine::Routine OwnerRoomVer5Manager::StartupRoutine() {
  co_await FirstResponseRoutine();
  // Without it the request layer's error panel has the screen; the home stays loading.
  if (!_hasFirstResponse) co_return;
  co_await DrawingDataRoutine();
}

// Takes the cached answer only if the menu marked nothing, the cache holds one and no data request
// is waiting; otherwise it asks the server. _hasFirstResponse stays false on failure, and
// StartupRoutine goes by that.
engine::Routine OwnerRoomVer5Manager::FirstResponseRoutine() {
  DataCache& cache = *DataCache::GetInstance();
  cache.clearExpiredCache();
  const std::string key = FirstResponseCacheKey();
  std::optional<Dict> cached;
  if (auto held = cache.getData(key)) {
    // The pointer form gives null for an entry of another type instead of throwing. The dictionary
    // is copied because `held` ends with this block.
    if (const Dict* dict = std::any_cast<Dict>(&*held)) cached = *dict;
  }
  const DateTime now = TimeManager::GetNowDateTime();
  // Must come before the IsExistRequest test below: a passed event time flags the event data, and
  // that flag rules out the cached answer.
  if (GameLib::EventDataMgr::GetInstance()->GetEventNearTime() < now)
    GameLib::DataRequestPool::SetFlag(
        static_cast<int32_t>(GameLib::UserDataManager::DataType::EVENT_DATA));
  const bool marked = GameLib::GameMgr::GetInstance()->RequestMenuResponse();
  if (!marked && cached && !GameLib::DataRequestPool::IsExistRequest()) {
    _ownerRoomVerResponseData = OwnerRoomVer5ResponseData(*cached);
    _hasFirstResponse = true;
    co_return;
  }
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest("php1", Common::GetWebServerURL(kFirstRequest));
  loader->StartRequest();
  // The loader may be captured by reference because it lives in this routine's frame for the whole
  // wait.
  co_await engine::WaitUntil{[&loader] { return loader->IsCmpAll(); }};
  const Dict* response = loader->GetResponceData("php1");
  if (!response) {
    engine::LogWarning("home: the first response did not come");
    co_return;
  }
  // Only an answer that came is stored, so a failed request is not replayed on the next visit.
  cache.addData(key, *response);
  _ownerRoomVerResponseData = OwnerRoomVer5ResponseData(*response);
  _hasFirstResponse = true;
}

// Loads the picture for the same entry the rental reward notice shows, the last one:
// "1,20,1|2,50,3" loads item 50. It uses the common load key, so the wait in DrawingDataRoutine
// covers it; an id that is missing, no number or not above 0 loads nothing.
void OwnerRoomVer5Manager::LoadRentalRewardPicture() {
  const auto pieces = Common::SplitText(UserInfo::GetInstance()->rental_reward_data, "|");
  if (pieces.empty()) return;
  const auto items = Common::SplitText(pieces.back(), ",");
  const auto image_id = items.size() > 1 ? NumberText::ParseInt32(items[1]) : std::nullopt;
  if (image_id && *image_id > 0) Assets().StartLoadAsset_Item(this, *image_id, ASSET_LOAD_KEY);
}

void OwnerRoomVer5Manager::SetBgFileId(int32_t file_id) {
  if (_bgAry.empty() || !_bgAry.front()) return;
  if (auto* bg = dynamic_cast<BGFromAssetBundle*>(_bgAry.front().get())) bg->_fileId = file_id;
}

// Starts every load before the first wait, so they run side by side and the visit waits only for
// the slowest. _isLoadEnd comes last, when all of them have ended.
engine::Routine OwnerRoomVer5Manager::DrawingDataRoutine() {
  LoadRentalRewardPicture();
  GameLib::GameMgr* mgr = GameLib::GameMgr::GetInstance().get();
  mgr->InitStartMenu();
  MenuVer5* menu = MenuVer5::Find();
  if (menu) {
    menu->InitOwnerRoomSetting(this);
    menu->Show();
    menu->ShowNotification();
  }
  const auto& bg_list = _ownerRoomVerResponseData._BGImageIdList;
  if (bg_list.empty()) {
    // Nothing to show: the background stays away.
    if (!_bgAry.empty()) _bgAry.front() = {};
  } else {
    // The id goes in before the load starts; SetupLoadedBG later checks the picture by the same
    // id.
    SetBgFileId(bg_list.front());
    LoadBGAsset(ASSET_LOAD_KEY);
  }
  for (const std::string& se : _load_se) AudioManager::LoadSe(se);
  _startCard = mgr->GetCharaData_fromFavoriteDesc();
  // Without a favourite card neither picture nor lines are loaded, and the navigator is not set
  // up.
  if (_startCard) {
    Assets().StartLoadAsset_Chara(this, _startCard->_chara_id, _startCard->_pose,
                                  _startCard->_costume, ASSET_LOAD_KEY);
    NaviChara::CharaLoadData master;
    master._isNaviChara = true;
    master._placeId = static_cast<int32_t>(kHome);
    NaviChara::LoadSerifData(this, {master, HeroineLines(*_startCard)});
  }
  // Polled a frame at a time, in this order; one that already holds costs no frame.
  while (!mgr->IsFinishInitMenu()) co_await engine::NextFrame{};
  while (!AudioManager::GetInstance()->IsLoadingEnd()) co_await engine::NextFrame{};
  while (NaviChara::IsLoadingSerifData()) co_await engine::NextFrame{};
  while (!Assets().IsEndLoadAsset(ASSET_LOAD_KEY)) co_await engine::NextFrame{};
  // Only after the asset wait, since SetUpChara leaves her out when the picture is not loaded.
  if (_startCard) SetUpChara(*_startCard);
  _isLoadEnd = true;
}

void OwnerRoomVer5Manager::SetUpChara(const StdChara::CharaDataEx& card) {
  NaviChara* navi = _naviChara.get();
  if (!navi) return;
  // The end of loading does not mean that the picture is there, so it is asked for by its path
  // before she is set and shown.
  if (!Assets().IsLoadAsset(
          GameLib::GameAssetMgr::GetPath_chara(card._chara_id, card._pose, card._costume))) {
    engine::LogWarning("home: the navigator's picture is not installed; she stays away");
    return;
  }
  navi->SetChara(card, static_cast<int32_t>(StdChara::FACE::BASIC), false);
  navi->SetSerifForList(static_cast<int32_t>(kHome), card._chara_id, nullptr);
  navi->HideWindow();
  navi->ShowChara();
}

void OwnerRoomVer5Manager::SetupLoadedBG() {
  if (_bgAry.empty() || !_bgAry.front()) return;
  const auto* bg = dynamic_cast<BGFromAssetBundle*>(_bgAry.front().get());
  // The same test for the background: a picture that did not load is logged and SetupBG is not
  // called.
  if (bg && !Assets().IsLoadAsset(GameLib::GameAssetMgr::GetPath_bg(bg->_fileId))) {
    engine::LogWarning("home: background " + std::to_string(bg->_fileId) + " is not installed");
    return;
  }
  SetupBG();
}

void OwnerRoomVer5Manager::StartScene() {
  SetupLoadedBG();
  // The first interrupt that answers true takes the visit: the later ones are not tested and no
  // notification queue is made. The cached first response is dropped, so the next visit asks the
  // server again.
  for (const InterruptFunc& interrupt : Interrupts()) {
    if (!interrupt()) continue;
    DataCache::GetInstance()->removeCache(FirstResponseCacheKey());
    return;
  }
  _notification = std::make_unique<OwnerroomVer5Notification>();
  StartRoutine(_notification->UpdateCoroutine(), kNotificationRoutine);
}

// The order is the priority. It also matters because some tests change state: the scenario one
// takes an entry off its list and the last one moves its next due time.
std::vector<OwnerRoomVer5Manager::InterruptFunc> OwnerRoomVer5Manager::Interrupts() {
  return {[this] { return ChkAndGotoLoginBonus(); }, [this] { return ChkAndStartTutorial(); },
          [this] { return ChkAndGotoScenario(); }, [this] { return ChkAndGotoMyStamem(); }};
}

bool OwnerRoomVer5Manager::ChkAndGotoLoginBonus() {
  if (!_isGotoLoginBonus) return false;
  LoadScene(kLoginBonusScene);
  return true;
}

bool OwnerRoomVer5Manager::ChkAndStartTutorial() {
  HomeHooks& hooks = HomeHooks::Get();
  // Goes on only if one of the two tutorials is listed and neither has a scene number of 1 or
  // more. No scene is loaded here; the true answer alone keeps the queue from starting.
  if (!hooks.IsTutorialListed("scout") && !hooks.IsTutorialListed("scout_ver5")) return false;
  const auto mgr = GameLib::GameMgr::GetInstance();
  if (mgr->GetTutorialSceneNum("scout") >= 1 || mgr->GetTutorialSceneNum("scout_ver5") >= 1)
    return false;
  hooks.KeepSceneTutorialUnseen();
  return true;
}

bool OwnerRoomVer5Manager::ChkAndGotoScenario() {
  auto& released = UserInfo::GetInstance()->ReleaseAdv;
  if (released.empty()) return false;
  // Copied before the erase, which destroys the string in the list. The entry goes before the
  // story is loaded, so a refused scenario is not offered again.
  const std::string first = released.front();
  released.erase(released.begin());
  // A scenario the player refuses (logged) leaves the visit to the next interrupt.
  return Adv::StoryStart::LoadLevel(first, std::string(FadeManager::kHomeScene), kFade, -kFade);
}

bool OwnerRoomVer5Manager::ChkAndGotoMyStamem() {
  if (!_ownerRoomVerResponseData._isGotoMyStamem) return false;
  const DateTime now = TimeManager::GetNowDateTime();
  // The scene is looked up last, so the log line is written only when the jump is due, and the due
  // time below moves only when the jump happens.
  if (!(now > UserData::GetGotoMyStamemNextTime()) || !IsSceneThere(kMyStamemScene)) return false;
  // The start of the present day plus one day, so it happens at most once a day: if the day starts
  // at 00:00, a visit at 15:00 sets the next time to 00:00 of the following day.
  UserData::SetGotoMyStamemNextTime(
      TimeManager::getDayStartTime(now).Add(TimeSpan(TimeSpan::TicksPerDay)));
  LoadScene(kMyStamemScene);
  return true;
}

void OwnerRoomVer5Manager::StartEndScene() {
  // Stopped before the banner data is released, because the big banner kind reads that table when
  // it is tested.
  StopRoutine(kNotificationRoutine);
  // The next visit builds its banners afresh from its own first response, so a banner the
  // server forced on this one does not stay while its period runs.
  if (_isGotoLoginBonus) return;
  if (MenuVer5* menu = MenuVer5::Find()) {
    menu->GetMenuDataManager().ReleaseBannerDataMManager();
    menu->GetMenuDataManager().ReleaseBigBannerDataMManager();
  }
}

void OwnerRoomVer5Manager::DestoryScene() {
  NaviChara::ReleaseAssetSerifData();
  Assets().ReleaseAsset(ASSET_LOAD_KEY);
  CommonManager::DestoryScene();
  StopAllRoutines();
}

void OwnerRoomVer5Manager::UpdateBefore() {
  engine::Engine* engine = engine::Engine::Current();
  // Skips the server's flag and the once-a-day time of ChkAndGotoMyStamem. The key is tested
  // before the scene, or a scene that is not registered would be logged on every call.
  if (engine && engine->input().GetKeyDown(engine::Key::Q) && IsSceneThere(kMyStamemScene))
    LoadScene(kMyStamemScene);
}

void OwnerRoomVer5Manager::BackButtonFuncSub() {
  WindowCloseApplication* window = WindowCloseApplication::CreateOpen(this);
  // Above a running scene tutorial.
  if (window && GameLib::StartupSceneHooks::Get().IsTutorialNow())
    window->gameObject()->SetLayerRecursively(engine::Layers::NameToLayer("TutorialSprite"));
}

void OwnerRoomVer5Manager::ChangeChara() {
  NaviChara* navi = _naviChara.get();
  if (!navi) return;
  // Asks for the card with the present character given, unlike the call at startup that gives
  // none; null is handled in the routine.
  auto card = GameLib::GameMgr::GetInstance()->GetCharaData_fromFavoriteDesc(navi->GetChara());
  NaviChara::StopNaviVoice();
  StartRoutine(ChangeCharaRoutine(std::move(card)), "OwnerRoomChangeChara");
}

// The card is passed by value so that the routine's frame keeps it alive over the waits. With a
// null card the indicator panel is still opened and closed, and the present character stays.
engine::Routine OwnerRoomVer5Manager::ChangeCharaRoutine(
    std::shared_ptr<StdChara::CharaDataEx> card) {
  const auto mgr = GameLib::GameMgr::GetInstance();
  mgr->StartIndicatorPanel(0.5f);
  co_await engine::NextFrame{};
  if (card) {
    Assets().StartLoadAsset_Chara(this, card->_chara_id, card->_pose, card->_costume,
                                  ASSET_LOAD_KEY);
    NaviChara::LoadSerifData(this, {HeroineLines(*card)});
    // The common key means this also waits for a background change under way, and the other way
    // round.
    co_await engine::WaitUntil{[] { return Assets().IsEndLoadAsset(ASSET_LOAD_KEY); }};
    co_await engine::WaitWhile{[] { return NaviChara::IsLoadingSerifData(); }};
    SetUpChara(*card);
  }
  mgr->EndIndicatorPanel();
}

void OwnerRoomVer5Manager::ChangeBG() {
  const auto& list = _ownerRoomVerResponseData._BGImageIdList;
  if (list.empty()) return;
  // Wraps at the end: with three pictures, index 2 is followed by 0. A list of one loads the same
  // picture again.
  _nowBgListIndex = (_nowBgListIndex + 1) % static_cast<int32_t>(list.size());
  StartRoutine(ChangeBGRoutine(list[_nowBgListIndex]), "OwnerRoomChangeBG");
}

engine::Routine OwnerRoomVer5Manager::ChangeBGRoutine(int32_t file_id) {
  SetBgFileId(file_id);
  LoadBGAsset(ASSET_LOAD_KEY);
  const auto mgr = GameLib::GameMgr::GetInstance();
  mgr->StartIndicatorPanel(0.5f);
  co_await engine::WaitUntil{[] { return Assets().IsEndLoadAsset(ASSET_LOAD_KEY); }};
  // Closes the indicator panel afterwards even if the picture is not installed, as SetupLoadedBG
  // only logs that and returns.
  SetupLoadedBG();
  mgr->EndIndicatorPanel();
}

}  // namespace OwnerRoomVer5

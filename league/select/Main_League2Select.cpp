/*
 * Runs the league select scene from start-up to teardown. InitScene reads the address and builds
 * the windows, then StartupCoroutine fetches the league data and loads pictures, animations and
 * sounds; only its last step lets StartScene run. StartScene either leaves for a prologue or moves
 * to the first window, and from then on windows change through one of two routines that share
 * _active_sub_wnd and one routine handle. Responses of the visit live in a single dictionary in
 * the data cache. Leaving sends the pending friendly-match entries, waits for that request and
 * then releases what the start-up loaded.
 */
#include "league/select/Main_League2Select.h"

#include <functional>
#include <utility>

#include "assets/cache/DataCache.h"
#include "assets/load/CharaAssetLoads.h"
#include "assets/load/DataLoaderMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/LocalData.h"
#include "data/chara/StdChara.h"
#include "data/event/EventDataMgr.h"
#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataI.h"
#include "data/league/division/League2DivisionDataM.h"
#include "data/league/division/League2Linking.h"
#include "data/league/exhibition/Exhibition2DataM.h"
#include "data/league/teambattle/TeamBtlDataM.h"
#include "data/user/UserDataManager.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/DelaySprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "foundation/time/TimeManager.h"
#include "league/select/SelectMenuHooks.h"
#include "league/select/SubWnd.h"
#include "league/select/SubWndRegistry.h"
#include "league/select/SymbolPicture.h"
#include "league/select/windows/SubWnd_EventTop.h"
#include "net/request/HttpLoader.h"
#include "story/info/AdvInfoData.h"
#include "ui/scene/FadeManager.h"

namespace League2Select {
namespace {

constexpr float kIndicatorAlpha = 0.5f;

}  // namespace

// The paths are looked up exactly as written, so their spelling must follow the object names in
// the layout, odd ones included. InitScene creates the windows in this order.
const std::vector<Main_League2Select::WndRow>& Main_League2Select::WndRows() {
  static const std::vector<WndRow> rows{
      {"League2Select", "SubWnd_LeagueSelect"},
      {"League2DivisionConfirm", "SubWnd_DivisionConfirm"},
      {"RentalSelect", "SubWnd_RentalSelect"},
      {"League2TeamEdit", "SubWnd_TeamEdit"},
      {"GameStarting", "SubWnd_GameStarting"},
      {"Exhivition Select", "SubWnd_ExhibitionSelect"},
      {"ExhibitionTop", "SubWnd_ExhibitionTop"},
      {"DragonLeague", "SubWnd_DragonLeagueTop"},
      {"EventTop", "SubWnd_EventTop"},
      {"FrendlyMatch_IDorFriend_select", "SubWnd_FriendMatchTop"},
      {"FriendlyMatch_ID", "SubWnd_FriendMatchRegist"},
      {"FriendlyMatch_friend", "SubWnd_FriendMatchFriend"},
      {"FriendlyMatch_history", "SubWnd_FriendMatchResult"},
      {"team_competition_entry", "SubWnd_TeamBtlTeamSelect"},
  };
  return rows;
}

Main_League2Select::Main_League2Select() = default;
Main_League2Select::~Main_League2Select() = default;

// A function-local static outlives the manager, so a flag set during one visit is still there for
// the next one.
bool& Main_League2Select::BeginHelp() {
  static bool is_begin_help = false;
  return is_begin_help;
}

void Main_League2Select::InitScene() {
  CommonManager::InitScene();
  if (Common::IS_RELEASE_NO_CATEGORY_ASSET)
    GameLib::GameAssetMgr::GetInstance()->ReleaeseNoCategoryAsset();
  GameLib::UserDataManager::GetInstance()->ClearAtBeforeMatch();
  engine::SceneObject* root = gameObject();
  for (const char* path : {"League2DivisionConfirm/LeagueRewardWindow",
                           "Items/LeagueExhibitionSymbolOne/LeagueRewardWindow"}) {
    if (engine::SceneObject* obj = root->Find(path)) Common::SetOffsetOrder_All(obj, 100);
  }
  // With parameters 0 and 12 the scene is in league mode and starts from league 12. With the flag
  // alone, the id comes from the device's stored choice, or stays 0 when there is no game manager.
  _is_exhibition_mode = GetParamInt(0, 0) != 0;
  if (GetParamNum() >= 2) {
    _start_league_id = GetParamInt(1, 0);
  } else if (auto* mgr = GameLib::GameMgr::IfCreated()) {
    _start_league_id = mgr->Loacl_data()._select_league_id;
  }
  // Becomes true only outside exhibition mode, for a known league row whose event is active now
  // and which is itself an event league. Once the event has ended, the same address opens the
  // ordinary league window.
  _is_event_league = false;
  if (!_is_exhibition_mode) {
    const auto row = GameLib::GameMgr::GetLeagueDataM(_start_league_id);
    if (row && GameLib::EventDataMgr::GetInstance()->GetActiveEventData(row->_event_id)) {
      _is_event_league = row->IsEvent();
    }
  }
  _is_play_scenario = false;
  _items_obj = root->Find("Items");
  // Hides the row templates themselves; the GetSrc... lookups hand them out.
  if (_items_obj) _items_obj->SetActive(false);
  for (const WndRow& row : WndRows()) {
    engine::SceneObject* obj = root->Find(row.path);
    const SubWndMaker* maker = FindSubWndMaker(row.class_name);
    if (!obj || !maker) continue;  // a window not in this build or not in the layout
    // A maker may return null, and then neither list grows. Both must always be extended together,
    // because GetSubWndByName pairs them by index.
    if (SubWnd* wnd = (*maker)(*obj, *this)) {
      _sub_wnd_list.emplace_back(wnd);
      _sub_wnd_names.emplace_back(row.class_name);
    }
  }
  _motivationDispObj = root->Find("Yaruki");
  _nova_heart_obj = root->Find("heart");
  // Cleared before the routine starts, since IsStartSceneOK reports this flag and the routine is
  // what sets it.
  _is_startup_cmp = false;
  StartRoutine(StartupCoroutine());
}

// The menu answer and the league request are asked for side by side and then both awaited, so the
// slower one sets the time. Without a game manager the menu steps are skipped.
engine::Routine Main_League2Select::StartupCoroutine() {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  if (mgr) mgr->RequestMenuResponse();
  _http_loader = std::make_shared<HttpLoader>();
  _http_loader->Startup();
  // Declared outside the branch so that the pointer handed to AddRequest still points at a living
  // object when StartRequest runs.
  Dict fields;
  if (_is_exhibition_mode) {
    _http_loader->AddRequest(League2SelectData::LEAGUE_DATA_KEY,
                             Common::GetWebServerURL(League2SelectData::EXHIBITION_DATA_PATH));
  } else {
    fields.Set("is_event_league", Value(_is_event_league ? 1 : 0));
    _http_loader->AddRequest(League2SelectData::LEAGUE_DATA_KEY,
                             Common::GetWebServerURL(League2SelectData::LEAGUE_DATA_PATH), &fields);
  }
  _http_loader->StartRequest();
  while (!_http_loader->IsCmpAll()) co_await engine::NextFrame{};
  while (mgr && !mgr->IsFinishInitMenu()) co_await engine::NextFrame{};
  // Done before the league answer is looked at, so the menu and footer are set up even when that
  // request failed.
  if (mgr) {
    mgr->InitStartMenu();
    mgr->InitFooterManager(0);
  }
  // On the early return below, _is_startup_cmp stays false and IsStartSceneOK keeps holding the
  // scene back.
  const Dict* response = _http_loader->GetResponceData(League2SelectData::LEAGUE_DATA_KEY);
  // A failed request is the error panel's: the scene does not start.
  if (!response) co_return;
  ReadStatus status;
  _data.tmp_SetupData(*response, status);
  // A read error is only logged; the start-up goes on with whatever was read into _data.
  if (!status) engine::LogError("League2Select: league data: " + status.error());
  _data.LinkMasters();
  // Only begins the loads; the last loop of LoadSceneAssets waits for them. DestoryScene unloads
  // the same list.
  for (const std::string& se : _load_se) AudioManager::LoadSe(se);
  engine::Routine symbols = LoadSymbolPictures();
  co_await symbols;
  engine::Routine assets = LoadSceneAssets();
  co_await assets;
  if (engine::SceneObject* back = gameObject()->Find("Back/Rotation Back")) back->SetActive(true);
  SetupBG();
  RequestDelayImages();
  co_await engine::NextFrame{};
  // The one place that sets the flag, after every awaited load. The images requested just above
  // are not waited for.
  _is_startup_cmp = true;
}

// Everything is requested under one key, so a single wait covers it and DestoryScene can release
// it with one call.
engine::Routine Main_League2Select::LoadSceneAssets() {
  auto assets = GameLib::GameAssetMgr::GetInstance();
  LoadBGAsset(ASSET_CTRL_KEY);
  for (const CharaSspBundle& bundle : CharaSspBundles())
    assets->StartLoadAsset_Ssp(this, bundle.ssp_id, ASSET_CTRL_KEY);
  assets->StartLoadAsset_Chara(this, static_cast<int32_t>(StdChara::CHARA_ID::NPC_DIRECTOR_SORA), 0,
                               0, ASSET_CTRL_KEY);
  while (!assets->IsEndLoadAsset(ASSET_CTRL_KEY)) co_await engine::NextFrame{};
  // Filled only with animations that loaded, so it can be shorter than the bundle table. With the
  // second of three missing, the third sits at index 1, which is why GetCharaSSPObj searches by
  // name.
  _chara_ssp_res_obj_lit.clear();
  for (const CharaSspBundle& bundle : CharaSspBundles()) {
    if (const engine::SceneObject* obj = assets->Load2_ssp(bundle.ssp_id, bundle.name)) {
      _chara_ssp_res_obj_lit.push_back(obj);
    } else {
      engine::LogWarning(std::string("League2Select: no animation ") + bundle.name);
    }
  }
  while (!AudioManager::GetInstance()->IsLoadingEnd()) co_await engine::NextFrame{};
}

const std::vector<Main_League2Select::CharaSspBundle>& Main_League2Select::CharaSspBundles() {
  static const std::vector<CharaSspBundle> bundles{{"ssp_player_run1", "player_run1"},
                                                   {"ssp_player_jump1", "player_jump1"},
                                                   {"ssp_player_jump2", "player_jump2"}};
  return bundles;
}

const engine::SceneObject* Main_League2Select::GetCharaSSPObj(const std::string& obj_name) const {
  for (const engine::SceneObject* obj : _chara_ssp_res_obj_lit) {
    if (obj && obj->name() == obj_name) return obj;
  }
  return nullptr;
}

void Main_League2Select::RequestDelayImages() {
  for (const char* image : DelayImages()) DelaySprite::RequestLoadImg(image);
  if (!_is_exhibition_mode) return;
  for (const char* image : ExhibitionDelayImages()) DelaySprite::RequestLoadImg(image);
}

const std::vector<const char*>& Main_League2Select::DelayImages() {
  static const std::vector<const char*> images{
      "common/c32_ui_v5.png",          "common/template_tab_Delay.png",
      "common/template_scroll_bar_Delay.png", "common/template_dialog0_Delay.png",
      "league/league2_Sp_CharaList_Delay.png", "league_arche/league_arche_select.png",
      "2year/reward_up.png",           "2year/condition_max.png"};
  return images;
}

const std::vector<const char*>& Main_League2Select::ExhibitionDelayImages() {
  static const std::vector<const char*> images{
      "league/league2_FriendlyMatch_symbol_Delay.png", "league/league2_FriendlyMatch_Delay.png",
      "league/team_competition_Delay.png", "league/team_competition2_Delay.png"};
  return images;
}

engine::Routine Main_League2Select::LoadSymbolPictures() {
  using Keep = std::function<void(std::shared_ptr<engine::Texture>)>;
  // Shared with every callback rather than kept as a plain local, so a callback that arrives after
  // this routine was stopped still has a valid counter to lower.
  auto pending = std::make_shared<int>(0);
  const auto request = [&](const std::string& image, Keep keep) {
    const auto path = GetSymbolPicturePath(image);
    // An empty name means a row without a picture and is passed over quietly; a name that yields
    // no path is logged. Neither is counted, so the wait below does not expect them.
    if (!path) {
      if (!image.empty())
        engine::LogWarning("League2Select: symbol picture \"" + image + "\" refused");
      return;
    }
    ++*pending;
    DataLoaderMgr::GetInstance()->requestLoad(
        DataLoaderMgr::IMG, Common::GetDataServerURL(*path, "cmn/"), std::any{},
        [keep = std::move(keep), pending](bool ok, int32_t, const std::string&,
                                          const std::any& data, const std::any&) {
          // The pointer form of any_cast gives null instead of throwing when the data holds
          // another type.
          const auto* tex = std::any_cast<std::shared_ptr<engine::Texture>>(&data);
          // A failed load leaves the row without a picture.
          if (ok && tex && *tex) keep(*tex);
          // Runs for failed loads too. With three requests and one failure the counter still goes
          // from 3 to 0; skipping the failure would leave it at 1 and the start-up waiting
          // forever.
          --*pending;
        },
        true);
  };
  for (const auto& league : _data._league_data_m_list) {
    if (!league) continue;
    // The callback captures its own copy of the row pointer, so it does not depend on the loop
    // variable, which is gone by the time the picture arrives.
    request(league->_image, [league](auto tex) { league->SetSymbolTexture(std::move(tex)); });
  }
  for (const auto& exhibition : _data._exhibition_data_m_list) {
    if (!exhibition) continue;
    request(exhibition->_image,
            [exhibition](auto tex) { exhibition->SetSymbolTexture(std::move(tex)); });
    // A team battle's side select shows its side-choice picture.
    const auto battle = exhibition->IsTeamBtl() ? exhibition->GetTeamBtlDataM() : nullptr;
    if (!battle) continue;
    request(battle->GetTeamSelectImageStr(),
            [battle](auto tex) { battle->SetTeamSelectImage(std::move(tex)); });
  }
  while (*pending > 0) co_await engine::NextFrame{};
}

// The event and exhibition flags are never both set, as InitScene looks for an event only outside
// exhibition mode. The event window is given its event id here, before the change to it starts.
// Null means the window was not built.
SubWnd* Main_League2Select::FirstWnd() {
  if (_is_event_league) {
    auto* top = GetSubWndClass<SubWnd_EventTop>();
    const auto row = GameLib::GameMgr::GetLeagueDataM(_start_league_id);
    if (top && row) top->InitWnd(row->_event_id);
    return top;
  }
  if (_is_exhibition_mode) return GetSubWndByName("SubWnd_ExhibitionSelect");
  return GetSubWndByName("SubWnd_LeagueSelect");
}

void Main_League2Select::StartScene() {
  // Each league's division in play, else its deepest recorded one, counts as in play.
  for (const auto& league : _data._league_data_m_list) {
    // Score-attack event leagues are left out of the marking. For the others the division in play
    // wins over the deepest one, and nothing is marked when the chosen division has no user
    // record.
    if (!league || league->IsEvent_ScoreAttack()) continue;
    auto division = GetPlayingDivisionDataM(*league);
    if (!division) division = GetDeepestDivisionDataM(*league);
    if (const auto record = division ? division->GetDivisionDataI() : nullptr) {
      record->SetPrePlaying(true);
    }
  }
  // The scene is already being left for the scenario, so no window is opened and no notice shown.
  if (StartPrologues()) return;
  StartupMotivation();
  // Comes before the first change so that the opening window already finds the rebuilt deck list.
  ResetUserDeck();
  SubWnd* first = FirstWnd();
  if (!first) engine::LogWarning("League2Select: the first window is not in the layout");
  // A null window is accepted: the change then only shows and hides the indicator and leaves no
  // window active.
  SetMoveWnd(first);
  SelectMenuHooks::Get().ShowStartNotices();
}

SubWnd* Main_League2Select::GetSubWndByName(const std::string& class_name) const {
  for (size_t i = 0; i < _sub_wnd_list.size(); ++i) {
    if (_sub_wnd_names[i] == class_name) return _sub_wnd_list[i].get();
  }
  return nullptr;
}

// --- window changes ---

void Main_League2Select::SetMoveWnd(SubWnd* next_wnd) {
  // The handle is kept so that IsMovingWnd can report the change and CancelMoveWnd can stop it.
  _next_move_coroutine = StartRoutine(MoveWndCoroutine(next_wnd));
}

void Main_League2Select::SetMoveWnd_Quick(SubWnd* next_wnd) {
  _next_move_coroutine = StartRoutine(MoveWndQuickCoroutine(next_wnd));
}

// The stopped routine can no longer hide its indicator, so that is done here. No window is started
// or ended and _prev_sub_wnd is untouched; the caller has to pass the window that is really on
// show.
void Main_League2Select::CancelMoveWnd(SubWnd* active_sub_wnd) {
  if (_next_move_coroutine.IsRunning()) _next_move_coroutine.Stop();
  GameLib::GameMgr::ShowIndicator(false);
  _active_sub_wnd = active_sub_wnd;
}

void Main_League2Select::ShowMotivation(SubWnd* wnd) {
  if (_motivationDispObj) _motivationDispObj->SetActive(wnd && wnd->IsShowMotivation());
}

engine::Routine Main_League2Select::MoveWndCoroutine(engine::ObjRef<SubWnd> next_wnd) {
  // Remembers the window to close, which stays open until the next one reports ready. References
  // are tested again after the waits because a window can go away in between.
  engine::ObjRef<SubWnd> now_wnd = _active_sub_wnd;
  if (auto* mgr = GameLib::GameMgr::IfCreated()) mgr->StartIndicatorPanel(kIndicatorAlpha);
  // Lets a frame pass with the indicator up before the next window begins its preparation.
  co_await engine::NextFrame{};
  if (next_wnd) {
    next_wnd->StartupWnd();
    while (next_wnd && !next_wnd->IsOKStartWnd()) co_await engine::NextFrame{};
  }
  if (now_wnd) now_wnd->EndWnd(false);
  if (next_wnd) {
    next_wnd->StartupMenu();
    next_wnd->StartWnd();
    ShowMotivation(next_wnd.get());
  }
  // The detail pop-up's pictures belong to the window that opened it.
  _assetLoadKeyCtrl.ReleaseAll();
  GameLib::GameMgr::ShowIndicator(false);
  // Going from window A to window B leaves A as previous and B as active. Until this point
  // ActiveSubWnd() still returns A, even though B has already started.
  _prev_sub_wnd = _active_sub_wnd;
  _active_sub_wnd = next_wnd;
}

// Works in the opposite order to the normal change: the current window ends first and the next
// becomes active before any wait. _prev_sub_wnd is not updated, so after a normal change from A to
// B and a quick one back to A, both references name A.
engine::Routine Main_League2Select::MoveWndQuickCoroutine(engine::ObjRef<SubWnd> next_wnd) {
  if (_active_sub_wnd) _active_sub_wnd->EndWnd(true);
  _active_sub_wnd = next_wnd;
  if (!next_wnd) co_return;
  next_wnd->StartupMenu();
  next_wnd->StartupWnd_Quick();
  // The indicator appears only for a window that is not ready at once, which spares an immediate
  // change the flicker.
  if (!next_wnd->IsOkStartWnd_Quick()) {
    if (auto* mgr = GameLib::GameMgr::IfCreated()) mgr->StartIndicatorPanel(kIndicatorAlpha);
    while (next_wnd && !next_wnd->IsOkStartWnd_Quick()) co_await engine::NextFrame{};
    GameLib::GameMgr::ShowIndicator(false);
  }
  // Tested a second time because the window may have gone during the wait; the indicator is
  // already hidden by then.
  if (!next_wnd) co_return;
  next_wnd->StartWnd_Quick();
  ShowMotivation(next_wnd.get());
}

// --- response cache ---

std::optional<Value> Main_League2Select::GetCacheData(const std::string& a_key) {
  // A working copy of the held dictionary. It stays empty when nothing is held or the held data is
  // no Dict, so the lookup simply misses.
  Dict dict;
  if (auto held = DataCache::GetInstance()->getData(DATA_CACHE_KEY)) {
    if (const Dict* d = std::any_cast<Dict>(&*held)) dict = *d;
  } else {
    DataCache::GetInstance()->addData(DATA_CACHE_KEY, Dict{});
  }
  const Value* value = dict.Find(a_key);
  if (!value) return std::nullopt;
  // Copies the value out, since the dictionary it was found in is local and ends with this call.
  return *value;
}

// Replaces the dictionary as a whole: with keys a and b held, setting b keeps a and overwrites b.
// Held data of another type is discarded and a new dictionary begun.
void Main_League2Select::SetCacheData(const std::string& a_key, Value a_data) {
  auto cache = DataCache::GetInstance();
  Dict dict;
  if (auto held = cache->getData(DATA_CACHE_KEY)) {
    if (const Dict* d = std::any_cast<Dict>(&*held)) dict = *d;
  }
  dict.Set(a_key, std::move(a_data));
  cache->removeCache(DATA_CACHE_KEY);
  cache->addData(DATA_CACHE_KEY, std::move(dict));
}

void Main_League2Select::RemoveCacheData(const std::string& a_key) {
  auto cache = DataCache::GetInstance();
  auto held = cache->getData(DATA_CACHE_KEY);
  if (!held) return;
  Dict* d = std::any_cast<Dict>(&*held);
  // An unknown key ends here, so the cache is written back only when something was really erased.
  if (!d || !d->Erase(a_key)) return;
  cache->setData(DATA_CACHE_KEY, std::move(*d));
}

// --- friendly matches ---

void Main_League2Select::AddFriendMatchRegist(const std::string& a_type, int64_t a_target_id) {
  const int64_t now = TimeManager::convDateTimeToUnixTime(TimeManager::GetNowDateTime());
  // A type "x" with target 42 at second 1000 becomes "x,42,1000". The type is written without
  // escaping, so it must contain neither the comma nor the "|" that separates entries.
  _friendmatch_regist_list.push_back(a_type + "," + std::to_string(a_target_id) + "," +
                                     std::to_string(now));
}

std::string Main_League2Select::TakeFriendMatchUpdateId() {
  std::string joined = Common::JoinTextEx(_friendmatch_regist_list, "|");
  // Each entry is handed out once. If the list was already taken during the visit, StartEndScene
  // sends only what was added since.
  _friendmatch_regist_list.clear();
  return joined;
}

std::shared_ptr<League2UserInfoData> Main_League2Select::GetUserDataCache(int64_t a_user_id) const {
  const auto it = _user_data_chaceh.find(a_user_id);
  return it == _user_data_chaceh.end() ? nullptr : it->second;
}

void Main_League2Select::SetUserDataCache(std::shared_ptr<League2UserInfoData> a_user_info_data) {
  if (!a_user_info_data) return;
  // std::move is only a cast, and the pointer is emptied inside the assignment, after the owner id
  // has been read for the key. A later summary of the same owner replaces the earlier one.
  _user_data_chaceh[a_user_info_data->GetOwnerUserId()] = std::move(a_user_info_data);
}

// --- leaving ---

void Main_League2Select::StartEndScene() {
  const std::string joined = TakeFriendMatchUpdateId();
  // With nothing pending the loader is left alone, and IsEndSceneOK goes by the start-up request.
  if (joined.empty()) return;
  if (!_http_loader) _http_loader = std::make_shared<HttpLoader>();
  _http_loader->Startup();
  Dict fields;
  fields.Set("update_id", Value(joined));
  _http_loader->AddRequest("get_data", Common::GetWebServerURL(FRIENDMATCH_DATA_PATH), &fields);
  _http_loader->StartRequest();
}

bool Main_League2Select::IsEndSceneOK() {
  // A scene that never made a loader has nothing to wait for and may end at once.
  return !_http_loader || _http_loader->IsCmpAll();
}

// Windows go first, then the assets they were using, and the base class last, the reverse of
// InitScene, which calls it first.
void Main_League2Select::DestoryScene() {
  if (_active_sub_wnd) {
    // The shown window gets its normal end before the loop destroys all windows, this one
    // included.
    _active_sub_wnd->EndWnd(false);
    _active_sub_wnd.reset();
  }
  for (const auto& wnd : _sub_wnd_list) {
    if (wnd) wnd->DestoryWnd();
  }
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_CTRL_KEY);
  _assetLoadKeyCtrl.ReleaseAll();
  // The banner flag is kept when leaving for a prologue, because the scene is returned to
  // afterwards.
  if (!_is_play_scenario) {
    if (auto* mgr = GameLib::GameMgr::IfCreated()) mgr->SetEventBannerFlg(false);
  }
  for (const std::string& se : _load_se) AudioManager::UnloadSe(se);
  // The match scene draws the heroines from the league bundles the options window loaded.
  const FadeManager* fade = FadeManager::InstanceIfAny();
  const std::string next = fade ? fade->getSceneNext() : std::string();
  // Compares only the first part of the next address, the scene name, so the match scene's
  // parameters do not matter.
  if (FadeManager::GetParseSceneParam(next).front() != MATCH_SCENE_NAME)
    GameLib::CharaAssetLoads::GetInstance()->ReleaseCharaLeague();
  League2Linking::DropUserRecordLinks();
  // Ends the visit's response cache, so the next visit starts with none of these answers.
  DataCache::GetInstance()->removeCache(DATA_CACHE_KEY);
  AdvInfoData::GetInstance()->ReleaseScenarioInfo();
  CommonManager::DestoryScene();
}

}  // namespace League2Select

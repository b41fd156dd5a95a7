/*
 * Drives the result scene through its lifecycle calls and the coroutines they start. InitScene
 * either marks a due story ready or runs PreStartupRoutine, which requests the result, reads it
 * into the record members and loads pictures and sounds. StartScene then opens the step path or
 * the skip path, whose windows hold this object as their root and are switched by SetActiveSubWnd.
 * On leaving, PreEndRoutine shows pop-ups and EndSceneRoutine reports the end to the server. The
 * engine learns of progress through the flags behind the OK methods, and the back-to-title flag
 * opens both exits at once.
 */
#include "league/result/Main_League2Result.h"

#include "assets/cache/DataCache.h"
#include "assets/load/GameAssetMgr.h"
#include "core/MenuHooks.h"
#include "core/game/GameMgr.h"
#include "data/LocalData.h"
#include "data/chara/CharaDataEx.h"
#include "data/deck/FormationMasterData.h"
#include "data/league/division/League2DataM.h"
#include "data/league/division/League2DivisionDataI.h"
#include "data/league/division/League2DivisionDataM.h"
#include "data/league/dragon/DragonLeague2Data.h"
#include "data/league/exhibition/Exhibition2DataM.h"
#include "data/league/records/ScoreAttackUserData.h"
#include "data/story/StoryStart.h"
#include "data/user/UserData.h"
#include "data/user/UserDataManager.h"
#include "data/user/UserInfo.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/DelaySprite.h"
#include "engine/anim/Animator.h"
#include "engine/io/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "league/result/records/StdLeagueResult.h"
#include "league/result/windows/Item_Event_Type5_Effect2.h"
#include "league/result/windows/Item_Lune2EvPt.h"
#include "league/result/windows/ResultStepWindows.h"
#include "league/result/windows/ResultText.h"
#include "league/result/windows/SubWnd_GameSkipSSP.h"
#include "league/select/lineup/RentalOffer.h"
#include "league/select/popup/LeaguePopUpWindow.h"
#include "match/scene/tutorial/TutorialHooks.h"
#include "net/codec/CastMethod.h"
#include "net/device/AnalyticsHelper.h"
#include "net/request/DataRequestPool.h"
#include "net/request/HttpLoader.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"
#include "ui/window/YesNoWindow.h"

namespace League2Result {

namespace {

// Can be null, so callers test it before use; without a manager the scene goes on without its menu
// and footer work.
GameLib::GameMgr* Mgr() {
  return GameLib::GameMgr::GetInstance().get();
}

// Every member value of an object of objects, in order; a member that is no object fails.
template <class F>
void EachObject(const Dict& answer, std::string_view key, ReadStatus& status, F&& take) {
  const Value* member = answer.Find(key);
  // An absent key is normal and leaves the status untouched; a key with the wrong type is recorded
  // as an error.
  if (!member) return;
  const Dict* rows = member->TryGetDict();
  if (!rows) {
    status.Fail(std::string(key) + ": no object");
    return;
  }
  for (const auto& entry : *rows) {
    const Dict* row = entry.second.TryGetDict();
    if (!row) {
      status.Fail(std::string(key) + ": member " + entry.first + " is no object");
      // One bad row costs only itself: the error is noted and the rows after it are still taken.
      continue;
    }
    take(*row);
  }
}

// Null stands for both an absent key and a wrong type; only the second marks the status as failed.
const Dict* ObjectOf(const Dict& answer, std::string_view key, ReadStatus& status) {
  const Value* member = answer.Find(key);
  if (!member) return nullptr;
  const Dict* dict = member->TryGetDict();
  if (!dict) status.Fail(std::string(key) + ": no object");
  return dict;
}

}  // namespace

// PreStartupRoutine loads from this list and DestoryScene unloads from it, so a sound added here
// is covered at both ends.
const std::vector<std::string>& Main_League2Result::LoadSeList() {
  static const std::vector<std::string> list = {
      "se_0005", "se_0044", "se_0065", "se_0066", "se_0067", "se_0069", "se_0080",
      "se_0101", "se_0102", "se_0104", "se_0106", "se_0107", "se_0115", "se_0008",
      "se_0107", "se_0108", "se_5002", "se_0045", "se_0114", "se_0115"};
  return list;
}

Main_League2Result::Main_League2Result() = default;
Main_League2Result::~Main_League2Result() = default;

// --- start ---

void Main_League2Result::InitScene() {
  _is_tutorial = LeagueGame2::TutorialHooks::Get().IsNowOpening();
  // A visit without a parameter counts as the first. The story comes back through RETURN_ADDRESS,
  // "league2_result%1", whose 1 skips this block, so the same story is not started in a loop.
  if (GetParamInt(0, 0) == 0) {
    const std::optional<std::string>& adv_id = League::StdLeagueResult::GetLeagueEndAdvId();
    // An empty id and "-1" both mean that no story is due.
    if (adv_id && !adv_id->empty() && *adv_id != "-1") {
      _end_adv_id = adv_id;
      // The record is not read yet: a due story always comes first on the first visit.
      if (!_league_result_data.IsUseGameSkipTicket()) {
        // Ready at once, with nothing requested or loaded: StartScene tries the story before it
        // builds any step window.
        _is_startup_cmp = true;
        return;
      }
    }
  }
  StartRoutine(PreStartupRoutine());
}

bool Main_League2Result::IsStartSceneOK() {
  GameLib::GameMgr* mgr = Mgr();
  return (!mgr || mgr->IsFinishInitMenu()) && _is_startup_cmp;
}

engine::Routine Main_League2Result::PreStartupRoutine() {
  GameLib::GameMgr* mgr = Mgr();
  if (mgr) mgr->RequestMenuResponse();
  GameLib::DataRequestPool::SetFlag(
      static_cast<int32_t>(GameLib::UserDataManager::DataType::EVENT_DATA));
  GameLib::DataRequestPool::SetFlag(
      static_cast<int32_t>(GameLib::UserDataManager::DataType::TEAM_BATTLE));
  // Held in a member so the loader lives on while this routine is suspended between frames.
  _http_loader = std::make_shared<HttpLoader>();
  _http_loader->Startup();
  _http_loader->AddRequest(RESULT_KEY, Common::GetWebServerURL(RESULT_PATH));
  _http_loader->StartRequest();
  while (!_http_loader->IsCmpAll()) co_await engine::NextFrame{};
  if (mgr) {
    mgr->InitStartMenu();
    mgr->InitFooterManager(0);
  }
  const Dict* answer = _http_loader->GetResponceData(RESULT_KEY);
  // A failed request is the error panel's: the scene is not shown.
  if (!answer) co_return;
  ReadStatus status;
  ReadResultAnswer(*answer, status);
  // A partly unreadable answer is logged, not fatal: the scene goes on with the records that could
  // be read.
  if (!status) engine::LogError("League2Result: result answer: " + status.error());
  LoadBGAsset(ASSET_CTRL_KEY);
  // The child routine is a named local, so it lives in this coroutine's frame for the whole wait;
  // the other nested waits in the scene follow the same form.
  engine::Routine pictures = LoadResultPictures();
  co_await pictures;
  auto assets = GameLib::GameAssetMgr::GetInstance();
  // Loaded for the step path too, as the ticket is not looked at here. It shares ASSET_CTRL_KEY
  // with the wait below and with the release in DestoryScene.
  assets->StartLoadAsset_Ssp(this, SubWnd_GameSkipSSP::SSP_ID, ASSET_CTRL_KEY);
  for (const std::string& se : LoadSeList()) AudioManager::LoadSe(se);
  while (!assets->IsEndLoadAsset(ASSET_CTRL_KEY)) co_await engine::NextFrame{};
  while (!AudioManager::GetInstance()->IsLoadingEnd()) co_await engine::NextFrame{};
  SetupBG();
  // Set last, because IsStartSceneOK must hold the scene back until records, pictures, sounds and
  // background are in place.
  _is_startup_cmp = true;
}

// Keys are optional and errors collect in the status while reading goes on. Meant to run once per
// scene object, since several lists are appended to without being cleared first.
void Main_League2Result::ReadResultAnswer(const Dict& answer, ReadStatus& status) {
  if (const Dict* obj = ObjectOf(answer, "league_result_data", status)) {
    _league_result_data.SetData_fromMetaObj(*obj, status);
  }
  if (const Dict* obj = ObjectOf(answer, "my_user_info_data", status)) {
    _my_user_data.SetData_fromMetaObj(*obj, status);
  }
  if (const Dict* obj = ObjectOf(answer, "target_user_info_data", status)) {
    _target_user_data.SetData_fromMetaObj(*obj, status);
  }
  auto link_division = [this](std::shared_ptr<League2DivisionDataI> record) {
    _division_data_i = record;
    // Both masters are dropped before the exhibition check, so an exhibition is left with null
    // masters and not with those of a record linked earlier. Users of _division_data_m must expect
    // null.
    _division_data_m.reset();
    _league_data_m.reset();
    if (record->IsExhibition()) return;
    _division_data_m =
        GameLib::GameMgr::GetLeagueDivisionDataM(record->_league_id, record->_division_id);
    _league_data_m = GameLib::GameMgr::GetLeagueDataM(record->_league_id);
    if (_division_data_m) {
      // The division master is given its league and the player's record, so a window holding only
      // the master can reach both.
      _division_data_m->SetLeagueDataM(_league_data_m);
      _division_data_m->SetDivisionDataI(record);
    }
  };
  if (const Dict* obj = ObjectOf(answer, "division_data_i", status)) {
    auto record = std::make_shared<League2DivisionDataI>();
    record->SetData_fromMetaObj(*obj, status);
    link_division(record);
  }
  // The text form is read after the object form and goes through the same linking, so it wins when
  // an answer carries both.
  if (const Value* text = answer.Find("division_data_i_vStr")) {
    auto record = std::make_shared<League2DivisionDataI>();
    record->SetData_fromString(CastMethod::TextForm(*text).text, status);
    link_division(record);
  }
  if (const Dict* obj = ObjectOf(answer, "exhibition_data", status)) {
    _exhibition_data_m = std::make_shared<Exhibition2DataM>();
    _exhibition_data_m->SetData_fromMetaObj(*obj, status);
  }
  if (const Dict* obj = ObjectOf(answer, "rental_owner_data", status)) {
    _rental_owner_data = std::make_shared<League2UserInfoData>();
    _rental_owner_data->SetData_fromMetaObj(*obj, status);
  }
  if (const Dict* obj = ObjectOf(answer, "rental_point_data", status)) {
    _rental_point_data = std::make_shared<RentalPointData>();
    _rental_point_data->SetData_fromMetaObj(*obj, status);
  }
  EachObject(answer, "rental_reward_data_ary", status, [&](const Dict& row) {
    RentalRewardDataM reward;
    reward.SetData_fromMetaObj(row, status);
    // std::move is only a cast here: GetRewardId still reads the filled record before the
    // assignment moves it. When an id comes twice, the later row stays.
    _rental_reward_data_dic[reward.GetRewardId()] = std::move(reward);
  });
  EachObject(answer, "rental_chara_data_ary", status, [&](const Dict& row) {
    _rental_chara_data_list.push_back(std::make_shared<StdChara::CharaDataEx>(row, status));
  });
  if (const Dict* obj = ObjectOf(answer, "rental_user_id_deepest_division_id_map", status)) {
    for (const auto& entry : *obj) {
      // The user ids arrive as member names, so they are text: "120" becomes the key 120, while a
      // name that is no number is noted as an error and only that entry is skipped.
      const std::optional<int32_t> user_id = NumberText::ParseInt32(entry.first);
      if (!user_id) {
        status.Fail("rental_user_id_deepest_division_id_map: user \"" + entry.first + "\"");
        continue;
      }
      _rental_user_id_deepest_division_id_map[*user_id] = entry.second.ToText();
    }
  }
  if (answer.Contains("event_point_reward_data_ary")) {
    EachObject(answer, "event_point_reward_data_ary", status, [&](const Dict& row) {
      EventPointRewardData reward;
      reward.SetData_fromMetaObj(row, status);
      _event_point_reward_data_list.push_back(std::move(reward));
    });
    // Runs after league_result_data was read at the top, because the items are added to that
    // record's own reward list.
    for (const EventPointRewardData& reward : _event_point_reward_data_list) {
      if (!reward._item_data_list.empty()) {
        _league_result_data.AddEventRewardToRewardAllList(reward._item_data_list);
      }
    }
  }
  if (const Dict* obj = ObjectOf(answer, "friend_data", status)) {
    // Starts from a fresh record, so no field of an earlier one survives where the answer leaves
    // it out.
    _result_friend_data = ResultFrindData();
    _result_friend_data.SetData_fromMetaObj(*obj, status);
  }
  if (const Dict* obj = ObjectOf(answer, "score_attack_user_data_i_cls", status)) {
    _score_attack_user_data_i_cls = ScoreAttackUserDataICls::Create();
    _score_attack_user_data_i_cls->SetData_fromMetaObj(*obj, status);
  }
  if (const Dict* obj = ObjectOf(answer, "dragon_league_data", status)) {
    _dragon_league_data = std::make_shared<DragonLeague2Data>();
    _dragon_league_data->SetDragonLeagueData(*obj, status);
  }
  if (const Dict* obj = ObjectOf(answer, "dragon_league_result_data", status)) {
    _dragon_league_result_data = std::make_shared<DragonLeague2ResultData>();
    _dragon_league_result_data->SetData_fromMetaObj(*obj, status);
  }
  EachObject(answer, "event_point_cnv_data_m_ary", status, [&](const Dict& row) {
    EventPointCnvDataM cnv;
    cnv.SetData_fromMetaObj(row, status);
    _event_point_cnv_m_list.push_back(cnv);
  });
  _enable_2year_bonus_reward = false;
  if (const Value* flag = answer.Find("enable_2year_bonus_reward")) {
    // Any number but zero switches the bonus on: "1" and "2" give true, while "0", unreadable text
    // and a missing key give false.
    _enable_2year_bonus_reward = NumberText::ParseInt32(flag->ToText()).value_or(0) != 0;
  }
}

// Unlike the first read, which adds to the rewards, this one replaces them, so a reward of the
// earlier answer is not listed a second time.
void Main_League2Result::ReadPickAnswer(const Dict& answer, ReadStatus& status) {
  if (const Dict* obj = ObjectOf(answer, "result_data_i", status)) {
    _league_result_data.SetData_fromMetaObj(*obj, status);
  }
  // Without the key the earlier event rewards stay; with the key and no rows they are replaced by
  // empty lists.
  if (!answer.Contains("event_point_reward_data_ary")) return;
  std::vector<EventPointRewardData> records;
  std::vector<RewardNode> items;
  EachObject(answer, "event_point_reward_data_ary", status, [&](const Dict& row) {
    EventPointRewardData reward;
    reward.SetData_fromMetaObj(row, status);
    // The items are copied before the next line moves the record away and leaves its list
    // unspecified.
    items.insert(items.end(), reward._item_data_list.begin(), reward._item_data_list.end());
    records.push_back(std::move(reward));
  });
  SetEventPointRewardData(std::move(records));
  _league_result_data.SetEventPointRewardList(std::move(items));
}

// --- showing ---

const std::vector<const char*>& Main_League2Result::DelayImages() {
  static const std::vector<const char*> images{"bg/bg.png", "2year/reward_up.png"};
  return images;
}

template <class T>
T* Main_League2Result::AddSubWnd(const char* path) {
  // A missing layout object gives null and a warning instead of a stop; SetActiveSubWnd accepts
  // that null and then shows no window.
  engine::SceneObject* obj = gameObject()->Find(path);
  if (!obj) {
    engine::LogWarning(std::string("League2Result: no window object \"") + path + "\"");
    return nullptr;
  }
  T* wnd = obj->AddComponent<T>();
  _sub_wnd_list.emplace_back(wnd);
  // Startup hands over the root before the window can be opened, so StartWnd may rely on _root.
  // The window is then hidden until SetActiveSubWnd picks it.
  wnd->Startup(*this);
  wnd->SetActive(false);
  return wnd;
}

void Main_League2Result::StartScene() {
  for (const char* image : DelayImages()) DelaySprite::RequestLoadImg(image);
  if (_league_result_data.IsUseGameSkipTicket()) {
    StartSkipPath();
  } else {
    // Once the story is loading this scene is on its way out, so neither the windows nor the
    // league state are touched. If the story does not start, the steps are shown as usual.
    if (StartADV()) return;
    StartStepPath();
  }
  if (engine::SceneObject* paper = gameObject()->Find("paper")) {
    paper->SetActive(_league_result_data.IsWinResult());
  }
  if (GameLib::GameMgr* mgr = Mgr()) mgr->SetLeagueState(LEAGUE_STATE_END);
}

void Main_League2Result::StartSkipPath() {
  SetupEventWindows();
  // The scene shows its two skip windows instead of the steps; the score step comes shown.
  for (const char* step :
       {"GameEndSet 1", "CharaConfirmSet", "RewardConfirmSet", "FriendRequestSet 2"}) {
    ShowAt(gameObject(), step, false);
  }
  if (!_end_adv_id) AddSubWnd<SubWnd_GameSkip>("SkipGameResult");
  // Back from the story the match unlocked, the animation has been seen.
  SubWnd* first = IsJumpAdv() ? static_cast<SubWnd*>(GetSubWnd<SubWnd_GameSkip>())
                              : AddSubWnd<SubWnd_GameSkipSSP>("SkipGameResultSsp");
  SetActiveSubWnd(first);
  // The flag is static and outlives this scene object. It is written only after the choice above
  // has used the value left by the last visit.
  IsJumpAdv() = _end_adv_id.has_value();
}

Item_Lune2EvPt* Main_League2Result::GetEventPointPanel() const {
  return _item_lune2_ev_pt_wnd.get();
}

Item_Event_Type5_Effect2* Main_League2Result::GetPanelPick() const {
  engine::SceneObject* obj = gameObject()->Find("Event_Type5_Effect2");
  return obj ? obj->GetComponent<Item_Event_Type5_Effect2>() : nullptr;
}

void Main_League2Result::SetupEventWindows() {
  for (const char* name : {"Event_result", "TeamBtl_result", "Event_point_reward",
                           "Event_LuneLeague", "Event_DragonLeague", "DialogRewardDetail"}) {
    ShowAt(gameObject(), name, false);
  }
  if (engine::SceneObject* rarity =
          gameObject()->Find("DialogRewardDetail/item_name/texts/Rarity")) {
    // The rarity mark's position in the layout, kept before any shift by RARITY_SHIFT so that
    // there is a fixed point to measure from.
    _chara_rarity_obj_base_pos = rarity->localPosition();
  }
  if (engine::SceneObject* panel = gameObject()->Find("Event_Lune2EvPt")) {
    // GetOrAddComponent takes a component the layout already carries, so the panel does not end up
    // with two.
    _item_lune2_ev_pt_wnd = panel->GetOrAddComponent<Item_Lune2EvPt>();
    panel->SetActive(false);
  }
  if (engine::SceneObject* pick = gameObject()->Find("Event_Type5_Effect2")) {
    pick->GetOrAddComponent<Item_Event_Type5_Effect2>()->Startup(*this);
    pick->SetActive(false);
  }
}

void Main_League2Result::StartStepPath() {
  SetupEventWindows();
  AddSubWnd<SubWnd1>("GameEndSet 1");
  AddSubWnd<SubWnd2>("CharaConfirmSet");
  AddSubWnd<SubWnd3>("RewardConfirmSet");
  AddSubWnd<SubWnd4>("FriendRequestSet 2");
  SetActiveFooterMenu(false);
  if (engine::SceneObject* dialog = gameObject()->Find("dialog_league")) {
    // Set only on this path. It stays null on the skip path or without the dialog object, which
    // PromotionPopUpRoutine allows for.
    _pop_up_window = dialog->GetComponent<League::LeaguePopUpWindow>();
    dialog->SetActive(false);
  }
  // Comes last because it runs the first window's StartWnd at once, and that may use the other
  // windows or the hidden footer.
  SetActiveSubWnd(GetSubWnd<SubWnd1>());
}

void Main_League2Result::SetActiveSubWnd(SubWnd* next_wnd) {
  if (SubWnd* active = _active_sub_wnd.get()) active->SetActive(false);
  // The new window is recorded before its StartWnd runs, so a StartWnd that itself switches
  // windows hides the right one. Passing null just closes the current window; passing the active
  // window hides it and starts it again.
  _active_sub_wnd = next_wnd;
  if (!next_wnd) return;
  next_wnd->SetActive(true);
  next_wnd->StartWnd();
}

void Main_League2Result::SetActiveFooterMenu(bool active) {
  GameLib::GameMgr* mgr = Mgr();
  GameLib::FooterManagerInterface* footer = mgr ? mgr->GetFooterManager() : nullptr;
  if (engine::SceneObject* now = footer ? footer->GetNowFooter() : nullptr) now->SetActive(active);
}

void Main_League2Result::MoveNextScene(const std::string& scene_name) {
  FadeManager::GetInstance()->LoadLevel(scene_name, 0.2f, -0.2f, false);
}

void Main_League2Result::MoveNextScene_FromAppLocalURL(const std::string& scene_app_local_url) {
  FadeManager::GetInstance()->LoadLevel_FromAppLocalURL(scene_app_local_url);
}

bool Main_League2Result::StartADV() {
  if (!_end_adv_id) return false;
  // True obliges the caller to stop, as the scene is being left. False means no story was due or
  // the load was not started.
  return Adv::StoryStart::LoadLevel(*_end_adv_id, std::string(RETURN_ADDRESS), 0.2f, -0.2f);
}

// --- lookups ---

const RentalRewardDataM* Main_League2Result::GetRentalRewardData(int32_t reward_id) const {
  const auto it = _rental_reward_data_dic.find(reward_id);
  // The pointer leads into the member map, so it is good only as long as this scene and that entry
  // exist; an unknown id gives null.
  return it == _rental_reward_data_dic.end() ? nullptr : &it->second;
}

std::shared_ptr<League2DivisionDataM> Main_League2Result::GetRentalUserDeepestDivisionM(
    int32_t user_id) const {
  return League2Select::GetDeepestDivisionCopy(_rental_user_id_deepest_division_id_map, user_id);
}

std::shared_ptr<StdChara::CharaDataEx> Main_League2Result::GetCharaDataEx(
    int32_t owner_user_id, int32_t chara_man_id) const {
  // The player's own cards come from the manager; other owners' cards are searched in the rental
  // list of the answer. There both ids must match, and the first match is returned, null without
  // one.
  if (owner_user_id == UserData::GetUserId()) {
    GameLib::GameMgr* mgr = Mgr();
    return mgr ? mgr->GetCharaData(chara_man_id) : nullptr;
  }
  for (const auto& card : _rental_chara_data_list) {
    if (card && card->_user_id == owner_user_id && card->_man_id == chara_man_id) return card;
  }
  return nullptr;
}

// --- leaving ---

void Main_League2Result::CallbackBeforeBackButton() {
  CommonManager::CallbackBeforeBackButton();
  // This flag alone makes IsPreEndSceneOK and IsEndSceneOK true, so going back to the title skips
  // the pop-ups and the end report.
  _is_back_button_scene_move = true;
}

void Main_League2Result::BackButtonFuncSub() {
  WindowBackToTitle* window = WindowBackToTitle::CreateOpen(this);
  // Above the opening tutorial's overlays.
  if (window && _is_tutorial) {
    Common::SetLayer2(window->gameObject(), engine::Layers::NameToLayer("Loading"));
  }
}

void Main_League2Result::StartPreEndScene() {
  FadeManager* fade = FadeManager::GetInstance();
  fade->ResetBack();
  if (fade->IsBackToTitle()) {
    _is_back_button_scene_move = true;
    return;
  }
  // The routine is started only when the back route is not taken; that route has already opened
  // the gate and would not wait for it.
  if (!_is_back_button_scene_move) StartRoutine(PreEndRoutine());
}

engine::Routine Main_League2Result::PreEndRoutine() {
  if (FadeManager::GetInstance()->getSceneNext() == "_common") co_return;
  GameLib::GameMgr* mgr = Mgr();
  BackButtonCtrl* back = mgr ? mgr->GetBackButtonCtrl() : nullptr;
  // The back button is off while the owner pop-ups play, since each of them closes by itself when
  // its animation ends.
  if (back) back->SetEnableBackButton(false);
  engine::Routine owner = OwnerPopUpRoutine();
  co_await owner;
  if (back) back->SetEnableBackButton(true);
  const auto& row = _division_data_m;
  // The promotion is shown for the first championship of a division only: a count of 1 passes, a
  // count of 2 does not. The test of row also covers exhibitions, which have no division master.
  if (_league_result_data.IsWinChampionShip() && _division_data_i &&
      _division_data_i->_championship_num == 1 && row && !row->_popup_promote_title.empty() &&
      !row->_popup_promote_detail.empty()) {
    // A negative id means that nothing is unlocked. Otherwise the next league is preselected, so a
    // win in league 3 stores 4; a failed save is only logged and the pop-up still appears.
    if (row->_unlock_league_id >= 0 && mgr) {
      mgr->Loacl_data()._select_league_id = row->_league_id + 1;
      if (!mgr->Loacl_data().Save()) engine::LogError("League2Result: local settings not saved");
    }
    engine::Routine promotion = PromotionPopUpRoutine();
    co_await promotion;
  }
  _is_pre_end_scene = true;
  co_await engine::NextFrame{};
}

// Until the pop-up's animation has played through once; one frame without one.
engine::Routine Main_League2Result::WaitAnimation(engine::SceneObject* pop_up) {
  engine::SceneObject* base = pop_up->Find("animation_base");
  engine::Animator* animator = base ? base->GetComponent<engine::Animator>() : nullptr;
  // Gives the object just switched on a frame to enter its animation before its state is read. The
  // loop then waits at a time of 0.4 and ends past 1.0, or when there is no current state.
  co_await engine::NextFrame{};
  while (animator && !animator->currentState().empty() && animator->normalizedTime() <= 1.0f) {
    co_await engine::NextFrame{};
  }
}

engine::Routine Main_League2Result::OwnerPopUpRoutine() {
  // With a story still due nothing is shown here; the visit after the story has no pending id and
  // shows the pop-ups then.
  if (_end_adv_id) co_return;
  GameLib::GameMgr* mgr = Mgr();
  // The scene change has already begun, so the loading panel is taken away for the pop-ups and put
  // back at the end of the routine.
  if (mgr) mgr->EndLoadingPanel();
  const League2ResultEtcData& etc = _league_result_data.GetResultEtcData();
  auto show = [this](const char* path) {
    engine::SceneObject* obj = gameObject()->Find(path);
    if (obj) obj->SetActive(true);
    return obj;
  };
  if (etc.GetAfterOwnerLevel() != etc.GetBeforeOwnerLevel()) {
    AudioManager::PlaySe("se_0104");
    if (engine::SceneObject* obj = show("owner_lvup")) {
      SetTextAt(obj, "animation_base/OwnerLv/_dytext_owner_lv",
                std::to_string(etc.GetAfterOwnerLevel()));
      SetTextAt(obj, "animation_base/_dytext_actionP",
                std::to_string(UserData::GetMotivationNow()) + "/" +
                    std::to_string(UserData::GetMotivationMax()));
      engine::Routine wait = WaitAnimation(obj);
      co_await wait;
      obj->SetActive(false);
    }
    // The cached owner room answer dates from before the level change, so it is dropped, even when
    // the pop-up object is missing. The key must be built just as the request's address is.
    DataCache::GetInstance()->removeCache(Common::RequestDomain() + OWNER_ROOM_PATH);
  }
  if (etc.GetAfterOwnerFriendNum() != etc.GetBeforeOwnerFriendNum()) {
    AudioManager::PlaySe("se_0102");
    if (engine::SceneObject* obj = show("owner_lvup_addFriend")) {
      SetTextAt(obj, "animation_base/_dytext_frined_count_before",
                std::to_string(etc.GetBeforeOwnerFriendNum()));
      SetTextAt(obj, "animation_base/_dytext_friend_cound_after",
                std::to_string(etc.GetAfterOwnerFriendNum()));
      engine::Routine wait = WaitAnimation(obj);
      co_await wait;
      obj->SetActive(false);
    }
  }
  engine::Routine formations = tmp_unlcok_formation_popup_coroutine();
  co_await formations;
  if (mgr) mgr->StartLoadingPanel();
}

// One pop-up per unlocked formation that has a row, in the answer's order.
engine::Routine Main_League2Result::tmp_unlcok_formation_popup_coroutine() {
  ReadStatus status;
  const std::vector<int32_t> ids =
      _league_result_data.GetResultEtcData().GetUnlockFormationIdAry(status);
  if (!status) engine::LogError("League2Result: unlocked formations: " + status.error());
  const auto formations = GameLib::GameMgr::GetFormationMasterData();
  engine::SceneObject* obj = gameObject()->Find("owner_lvup_formationRelease");
  for (const int32_t id : ids) {
    const auto row = formations ? formations->GetFormationDataNode(id) : nullptr;
    // An id without a master row is passed over silently, before the sound. The one pop-up object
    // serves all ids in turn: shown, waited for and hidden before the next.
    if (!row || !obj) continue;
    AudioManager::PlaySe("se_0106");
    obj->SetActive(true);
    SetTextAt(obj, "animation_base/text_action", row->_type);
    engine::Routine wait = WaitAnimation(obj);
    co_await wait;
    obj->SetActive(false);
  }
}

engine::Routine Main_League2Result::PromotionPopUpRoutine() {
  GameLib::GameMgr* mgr = Mgr();
  if (mgr) mgr->EndLoadingPanel();
  // Cleared before the dialog opens, because its close callback is what ends the wait below. The
  // caller must have checked _division_data_m, which is used here without a test.
  _isClosePopupWindow = false;
  BackButtonCtrl* back = mgr ? mgr->GetBackButtonCtrl() : nullptr;
  if (back) back->SetEnableBackButtonChgScene(true);
  if (_pop_up_window) {
    _pop_up_window->gameObject()->SetActive(true);
    _pop_up_window->SetPopUpData2(_division_data_m->_popup_promote_title,
                                  _division_data_m->_popup_promote_detail, [this, back] {
                                    _isClosePopupWindow = true;
                                    if (back) back->SetEnableBackButtonChgScene(false);
                                  });
  } else {
    // Without the dialog (the skip path) there is nothing to close.
    _isClosePopupWindow = true;
  }
  while (!_isClosePopupWindow) co_await engine::NextFrame{};
  if (mgr) mgr->StartLoadingPanel();
  _is_pre_end_scene = true;
}

void Main_League2Result::StartEndScene() {
  if (engine::SceneObject* ssp = gameObject()->Find("SkipGameResultSsp")) {
    // Done ahead of the exits below, so the skip animation is deleted on the back and story routes
    // too.
    if (auto* wnd = ssp->GetComponent<SubWnd_GameSkipSSP>()) wnd->DeleteSSP();
  }
  if (FadeManager::GetInstance()->IsBackToTitle()) {
    _is_back_button_scene_move = true;
    return;
  }
  if (_is_back_button_scene_move) return;
  if (_end_adv_id) {
    // No end report while a story is due: the result is not finished until the visit after the
    // story.
    _is_end_scene = true;
    return;
  }
  // Only EndSceneRoutine raises it again, once the server has answered, so IsEndSceneOK holds the
  // scene until then.
  _is_end_scene = false;
  StartRoutine(EndSceneRoutine());
}

engine::Routine Main_League2Result::EndSceneRoutine() {
  GameLib::DataRequestPool::SetFlag(
      static_cast<int32_t>(GameLib::UserDataManager::DataType::EVENT_DATA));
  _http_loader = std::make_shared<HttpLoader>();
  _http_loader->Startup();
  Dict fields;
  fields.Set("league_man_id", Value(_league_result_data.GetLeagueManId()));
  fields.Set("is_tutorial", Value(_is_tutorial ? 1 : 0));
  _http_loader->AddRequest(END_KEY, Common::GetWebServerURL(END_PATH), &fields);
  _http_loader->StartRequest();
  while (!_http_loader->IsCmpAll()) co_await engine::NextFrame{};
  const League2ResultEtcData& etc = _league_result_data.GetResultEtcData();
  // Sent before the answer is looked at, so the level-up is counted even when the end request
  // failed.
  if (etc.GetAfterOwnerLevel() != etc.GetBeforeOwnerLevel()) {
    AnalyticsHelper::Send_user_level_up(etc.GetAfterOwnerLevel());
  }
  const Dict* answer = _http_loader->GetResponceData(END_KEY);
  if (!answer) co_return;
  if (const Value* review = answer->Find("is_go_review")) {
    // Unreadable text leaves the stored review flag as it was instead of turning it to zero.
    if (const auto flag = NumberText::ParseInt32(review->ToText())) {
      UserInfo::GetInstance()->ReviewFlg = *flag;
    }
  }
  if (GameLib::GameMgr* mgr = Mgr()) mgr->SetLeagueState(LEAGUE_STATE_END);
  _is_end_scene = true;
}

void Main_League2Result::DestoryScene() {
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_CTRL_KEY);
  // These are the keys handed out by GenerateLoadingKeyAndRelease; the scene's own key is released
  // separately above, and the base class cleans up last.
  _assetLoadKeyCtrl.ReleaseAll();
  for (const std::string& se : LoadSeList()) AudioManager::UnloadSe(se);
  CommonManager::DestoryScene();
}

void SubWnd::SetActive(bool enable) {
  gameObject()->SetActive(enable);
}

}  // namespace League2Result

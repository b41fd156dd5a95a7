/*
 * Runs the scene from its first request to its teardown. InitScene starts FetchRoutine, which
 * waits for the server's answer, hands it to Success and LoadSprite and then sets _success_flg,
 * the first thing IsStartSceneOK asks for. Preparation builds the lists and wires the buttons;
 * from then on UpdateList pairs the masters with _user_data_ary, and a collected reward first
 * moves a record's now_stage and then has the rows rebuilt. The new marks go their own way through
 * _new_flg_data_ary: showing a tab clears them, receive-all sets them, and DestoryScene sends what
 * is left.
 */
#include "missions/challenge/ChallengeSceneManager.h"

#include <algorithm>
#include <initializer_list>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/user/UserDataManager.h"
#include "display/sound/AudioManager.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonScene.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "missions/MissionParts.h"
#include "missions/challenge/ChallengeDialogs.h"
#include "missions/challenge/ChallengeList.h"
#include "missions/challenge/ChallengeRules.h"
#include "navi/navi/NaviChara.h"
#include "net/device/AnalyticsHelper.h"
#include "net/request/DataRequestPool.h"
#include "net/request/HttpLoader.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/TabControl.h"
#include "ui/list/ScrollControlListBar.h"
#include "ui/scene/FadeManager.h"
#include "ui/scene/LayoutScene.h"

namespace Challenge {

namespace {

constexpr int32_t kFooterTypeCommon = 0;
// The tab buttons in their row: daily, event, total.
constexpr std::array<int32_t, 3> kTabOfButton = {
    ChallengeSceneManager::DAILY, ChallengeSceneManager::EVENT, ChallengeSceneManager::TOTAL};

// Takes a number that arrives as an integer or as text, so 12 and "12" both give 12. Text that
// does not parse and values of other kinds count as 0.
int64_t SceneInt64Of(const Value& value) {
  if (auto number = value.TryGetInteger()) return *number;
  if (auto text = value.TryGetText()) return NumberText::ParseInt64(*text).value_or(0);
  return 0;
}

}  // namespace

ChallengeSceneManager* ChallengeSceneManager::Active() {
  return dynamic_cast<ChallengeSceneManager*>(CommonManager::Instance());
}

// --- start ----------------------------------------------------------------------------------

void ChallengeSceneManager::InitScene() {
  for (auto& list : _lists)
    if (list) list->SetChallengeSceneManager(this);
  const auto data = GameLib::UserDataManager::GetInstance();
  if (!data->Has(GameLib::UserDataManager::DataType::DURATION_PASS))
    GameLib::DataRequestPool::SetFlag(
        static_cast<int32_t>(GameLib::UserDataManager::DataType::DURATION_PASS));
  GameLib::GameMgr::GetInstance()->RequestMenuResponse();
  LoadBGAsset(ASSET_KEY);
  StartRoutine(FetchRoutine());
  AudioManager::LoadSe(RECIEVE_SE);
}

engine::Routine ChallengeSceneManager::FetchRoutine() {
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest("get_challenge", Common::GetWebServerURL(GET_URL));
  loader->StartRequest();
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  const Dict* answer = loader->GetResponceData("get_challenge");
  if (loader->IsError() || !answer) {
    // The error panel has been answered: without a state there is nothing to show.
    engine::LogError("ChallengeSceneManager: the challenge state did not arrive; going home");
    // _success_flg stays false on this path, so IsStartSceneOK keeps holding this scene back while
    // home is loaded.
    Missions::LoadScene(FadeManager::kHomeScene);
    co_return;
  }
  Success(*answer, TimeManager::GetNowDateTime());
  NaviChara::CharaLoadData navi;
  navi._placeId = NAVI_PLACE;
  navi._isNaviChara = true;
  NaviChara::LoadSerifData(this, {navi});
  const auto game = GameLib::GameMgr::GetInstance();
  game->InitStartMenu();
  game->InitFooterManager(kFooterTypeCommon);
  // Set last: by now Success has requested the icons and the serif load has been asked for, so
  // IsStartSceneOK cannot mistake loads that have not begun for finished ones.
  _success_flg = true;
}

void ChallengeSceneManager::Success(const Dict& answer, DateTime now) {
  // An answer without an exclusion list excludes nothing.
  std::vector<int32_t> excluded;
  if (const Value* out = answer.Find("out_challenge_id_ary")) {
    for (const auto& [key, id] : out->AsDict())
      excluded.push_back(static_cast<int32_t>(SceneInt64Of(id)));
  }
  _challenge_condition_data_m_manager = ChallengeCondiitonDataMManager::createData(
      ChallengeCondiitonDataM::LoadGetChallengeCondiitonDataMList_fromFile(now, excluded));
  // Adding seven days turns the latest Monday 03:00 into the coming one: for Wednesday 2015-11-18
  // 12:00 the search looks back from the 25th and finds Monday the 23rd at 03:00. A readable
  // weekly_reset_time replaces this value.
  DateTime week_end = GetWeeklyEndTime(now.Add(TimeSpan(7 * TimeSpan::TicksPerDay)));
  if (const Value* reset = answer.Find("weekly_reset_time")) {
    if (const auto read = TimeManager::TryString2DateTime2(reset->ToText()))
      week_end = *read;
    else
      engine::LogError("ChallengeSceneManager: weekly_reset_time \"" + reset->ToText() +
                       "\" is no time");
  }
  const std::string week_text = week_end.Format("yyyyMMddHHmmss");
  // Event rows end with the week, whatever end date they were loaded with.
  for (const StageRow& row :
       _challenge_condition_data_m_manager->_event_data_m_factory._data_m_list)
    row->_end_date = week_text;
  _challenge_type_data_m_dic.clear();
  for (const auto& type : ChallengeTypeDataM::LoadGetChallengeTypeDataMList_fromFile())
    _challenge_type_data_m_dic.emplace(type->_challenge_id, type);

  _user_data_ary = answer["user_challenge_data"].AsDict();
  _dailyEndHour = static_cast<int32_t>(SceneInt64Of(answer["daily_update_time"]));
  _dairyData = Dict();
  _totalData = Dict();
  _eventData = Dict();
  if (const Value* blocks = answer.Find("challenge_data")) {
    for (const auto& [id, stages] : blocks->AsDict()) {
      const Dict& all = stages.AsDict();
      if (all.empty()) continue;
      const int64_t wide = SceneInt64Of(all.EntryAt(0).second["challenge_wide_type"]);
      Dict* target = wide == 0   ? &_dairyData
                     : wide == 1 ? &_totalData
                     : wide == 2 ? &_eventData
                                 : nullptr;
      if (target) target->Set(id, stages);
    }
  }
  _new_flg_data_ary.clear();
  for (const auto& [id, record] : _user_data_ary) {
    // A key that is no int32 gets no flags, but its record stays in _user_data_ary.
    const auto number = NumberText::ParseInt32(id);
    if (!number) {
      engine::LogError("ChallengeSceneManager: user record \"" + id + "\" is no challenge id");
      continue;
    }
    // Both flags start from the server's value, so a mark is drawn and still pending until its tab
    // is shown.
    const bool is_new = SceneInt64Of(record["new_flg"]) != 0;
    _new_flg_data_ary.emplace_back(*number, NewFlgData{*number, is_new, is_new});
  }
  // Has to follow the masters' creation, because without challenge_data LoadSprite walks their
  // rows.
  LoadSprite(answer);
}

// Requests the reward icons under ASSET_KEY, the key that IsStartSceneOK waits on and DestoryScene
// releases. If the answer has challenge_data, it alone decides which icons are loaded; otherwise
// the masters' rewards do.
void ChallengeSceneManager::LoadSprite(const Dict& answer) {
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  auto load = [this, assets](int64_t type, int32_t id, int32_t pose, int32_t costume) {
    // Only type 1 uses pose and costume. Type 3 loads item 4 whatever id the reward names, and the
    // remaining types load their own id.
    if (type == 1)
      assets->StartLoadAsset_CharaIcon(this, id, pose, costume, ASSET_KEY);
    else
      assets->StartLoadAsset_Item(this, type == 3 ? 4 : id, ASSET_KEY);
  };
  if (const Value* blocks = answer.Find("challenge_data")) {
    for (const auto& [id, stages] : blocks->AsDict()) {
      for (const auto& [stage, block] : stages.AsDict()) {
        const Value& reward = block["reward_expand"]["0"];
        const int64_t type = SceneInt64Of(reward["type"]);
        if (type != 1) {
          load(type, static_cast<int32_t>(SceneInt64Of(reward["id"])), 0, 0);
          continue;
        }
        // A type 1 reward can list several looks, so each entry of appearance_data gets its own
        // icon.
        for (const auto& [key, look] : reward["extra"]["data"]["appearance_data"].AsDict())
          load(1, static_cast<int32_t>(SceneInt64Of(look["chara_id"])),
               static_cast<int32_t>(SceneInt64Of(look["pose"])),
               static_cast<int32_t>(SceneInt64Of(look["costume"])));
      }
    }
    return;
  }
  if (!_challenge_condition_data_m_manager) return;
  for (const StageRow& row : _challenge_condition_data_m_manager->_data_m_list) {
    if (const auto& reward = row->_reward_obj_data)
      load(reward->_type, reward->_id, reward->_chara_pose, reward->_chara_costume);
  }
}

bool ChallengeSceneManager::IsStartSceneOK() {
  const auto game = GameLib::GameMgr::GetInstance();
  return _success_flg && game->IsFinishInitMenu() && !NaviChara::IsLoadingSerifData() &&
         GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(ASSET_KEY);
}

void ChallengeSceneManager::StartScene() {
  SetupBG();
  if (NaviChara* navi = _navi_chara.get()) {
    navi->SetSerifForList(NAVI_PLACE, -1, nullptr);
    navi->UpdateComment(-1);
  }
}

// Fills all three lists before the first tab is shown, because UpdateList also decides whether the
// receive-all button is visible and armed. UpdateDrawNewFlg is not called here, so daily marks
// that ShowChallenge has just cleared stay drawn until ChangeTab.
void ChallengeSceneManager::Preparation() {
  UpdateAllList();
  if (_recieve_all) {
    _recieve_all->SetDecisionState(ButtonAction::State::NONE);
    engine::ObjRef<ChallengeSceneManager> self(this);
    // The handler keeps an ObjRef and tests it, so a press that comes after this component is gone
    // does nothing.
    _recieve_all->SetActionFunction([self] {
      if (self) self->RecieveAll();
    });
  }
  _now_tab_id = DAILY;
  UpdateTabNumber(DAILY);
  if (TabControl* tabs = _tab_control.get()) {
    tabs->ChangeTab(0);
    engine::ObjRef<ChallengeSceneManager> self(this);
    for (size_t button = 0; button < kTabOfButton.size(); ++button) {
      if (static_cast<int>(button) >= tabs->TabCount()) break;
      engine::ObjRef<TabControl> row(tabs);
      // Button index and tab id differ: the second button has index 1 but opens EVENT, which is 2.
      // The handler therefore passes the index to the TabControl and the id to this manager.
      const int32_t tab = kTabOfButton[button];
      auto* unit = CommonScene::GetFindGameObjComponent_formPath<TabUnit>(
          tabs->gameObject(), "tab" + std::to_string(button));
      if (ButtonAction* press = unit ? unit->GetButton() : nullptr) {
        press->SetDecisionState(ButtonAction::State::NONE);
        press->SetActionFunction([self, row, button, tab] {
          if (row) row->ChangeTab(static_cast<int>(button));
          if (self) self->ChangeTab(tab);
        });
      }
    }
  }
  for (int32_t tab = 0; tab < 3; ++tab)
    if (ChallengeTabList* list = List(tab)) list->gameObject()->SetActive(tab == _now_tab_id);
  if (_dialog_all_recieve) _dialog_all_recieve->Init();
  // The dialogs draw over the tab lists' camera through the scene's dialog camera; the
  // receive-all rows keep "ConfirmList" for the dialog's own list camera above that one.
  const int32_t dialog_layer = engine::Layers::NameToLayer("Dialog");
  for (engine::Component* dialog : std::initializer_list<engine::Component*>{
           _dialog_all_recieve.get(), _challenge_recieve_reward.get(), _challenge_detail.get()})
    if (dialog) CommonScene::SetLayer2(dialog->gameObject(), dialog_layer, "ConfirmList");
}

// The order matters for the new marks. UpdateList runs while the drawn flags still hold their old
// values, UpdateTabNumber then clears _new_flg for the opened tab, and UpdateDrawNewFlg copies
// that over the drawn flags. A challenge with both flags set is thus still new during this refresh
// and no longer new at the next one.
void ChallengeSceneManager::ChangeTab(int32_t tab) {
  _now_tab_id = tab;
  for (int32_t other = 0; other < 3; ++other)
    if (ChallengeTabList* list = List(other)) list->gameObject()->SetActive(other == tab);
  UpdateList(tab);
  UpdateTabNumber(_now_tab_id);
  UpdateDrawNewFlg();
}

// --- lists ----------------------------------------------------------------------------------

ChallengeTabList* ChallengeSceneManager::List(int32_t tab) const {
  return tab >= 0 && tab < 3 ? _lists[static_cast<size_t>(tab)].get() : nullptr;
}

ScrollControlListBar* ChallengeSceneManager::Bar(int32_t tab) const {
  return tab >= 0 && tab < 3 ? _bar[static_cast<size_t>(tab)].get() : nullptr;
}

void ChallengeSceneManager::ChangeClearTab(bool open_view) {
  for (int32_t tab = 0; tab < 3; ++tab)
    if (ChallengeTabList* list = List(tab)) list->ChangeScrollList(open_view, true);
  for (const auto& bar : _bar) {
    if (!bar) continue;
    bar->SetScale();
    bar->SetPos_fromRate(0.0f);
  }
}

DateTime ChallengeSceneManager::GetDailyEndTime(DateTime time) const {
  // The namespace has to be named: inside the class the bare name finds this one-argument member
  // and hides the free function.
  return Challenge::GetDailyEndTime(time, _dailyEndHour);
}

void ChallengeSceneManager::UpdateList(int32_t tab) {
  ChallengeTabList* list = List(tab);
  if (!list || !_challenge_condition_data_m_manager) return;
  const auto* factory = _challenge_condition_data_m_manager->Factory(tab);
  // Only the daily tab gets an end time. It is worked out anew at each refresh, so it moves on a
  // day once the reset hour has passed.
  const std::optional<DateTime> daily_end =
      tab == DAILY ? std::optional<DateTime>(GetDailyEndTime(TimeManager::GetNowDateTime()))
                   : std::nullopt;
  // The list's answer is kept per tab, so refreshing one tab leaves the say of the other two in
  // the receive-all button untouched.
  _recieve_all_chk[static_cast<size_t>(tab)] =
      list->InitItemList(*factory, _challenge_type_data_m_dic, _user_data_ary, daily_end);
  if (ScrollControlListBar* bar = Bar(tab)) bar->SetScale();
  ShowRecieveAll();
}

void ChallengeSceneManager::UpdateAllList() {
  for (int32_t tab = 0; tab < 3; ++tab) UpdateList(tab);
}

void ChallengeSceneManager::ShowRecieveAll() {
  const bool any =
      std::any_of(_recieve_all_chk.begin(), _recieve_all_chk.end(), [](bool flag) { return flag; });
  // This only arms the button; disarming is left to RecieveAll. With nothing to collect in the
  // three tabs the flag keeps its value, but the button is hidden and the disabled look takes its
  // place.
  if (any) _recieve_all_flg = true;
  if (_recieve_all) _recieve_all->gameObject()->SetActive(any);
  engine::SetShown(_recieve_all_disable.get(), !any);
}

// Writes the two counts as in "3/12", and also treats the tab as seen: ShowChallenge drops the
// pending new flags of its challenges.
void ChallengeSceneManager::UpdateTabNumber(int32_t tab) {
  ChallengeTabList* list = List(tab);
  if (!list) return;
  Missions::SetText(_clear_noclear_num.get(), std::to_string(list->GetClearNum()) + "/" +
                                                  std::to_string(list->GetNoClearNum()));
  ShowChallenge(tab);
}

void ChallengeSceneManager::ShowChallenge(int32_t tab) {
  if (!_challenge_condition_data_m_manager) return;
  const auto* factory = _challenge_condition_data_m_manager->Factory(tab);
  if (!factory) return;
  for (const auto& [id, stages] : factory->_data_dic_by_order_no_dic) {
    const Value* record = _user_data_ary.Find(std::to_string(id));
    if (!record) continue;
    // A challenge with no row for the user's now_stage keeps its flag, and so does one without a
    // user record.
    if (stages.GetData(static_cast<int32_t>(SceneInt64Of((*record)["now_stage"]))))
      SetNewFlg(id, false);
  }
}

void ChallengeSceneManager::UpdateDrawNewFlg() {
  for (auto& [id, flags] : _new_flg_data_ary) flags._draw_new_flg = flags._new_flg;
}

// --- new marks ------------------------------------------------------------------------------

ChallengeSceneManager::NewFlgData* ChallengeSceneManager::FindFlags(int32_t challenge_id) {
  for (auto& [id, flags] : _new_flg_data_ary)
    if (id == challenge_id) return &flags;
  return nullptr;
}

const ChallengeSceneManager::NewFlgData* ChallengeSceneManager::GetNewFlgData(
    int32_t challenge_id) const {
  for (const auto& [id, flags] : _new_flg_data_ary)
    if (id == challenge_id) return &flags;
  return nullptr;
}

void ChallengeSceneManager::SetNewFlg(int32_t challenge_id, bool flag) {
  if (NewFlgData* flags = FindFlags(challenge_id)) flags->_new_flg = flag;
}

// Answers the drawn flag, not _new_flg, so a mark can stay visible after ShowChallenge has cleared
// the pending one.
bool ChallengeSceneManager::GetNewFlg(int32_t challenge_id) const {
  const NewFlgData* flags = GetNewFlgData(challenge_id);
  return flags && flags->_draw_new_flg;
}

void ChallengeSceneManager::SetDrawNewFlg(int32_t challenge_id, bool flag) {
  if (NewFlgData* flags = FindFlags(challenge_id)) flags->_draw_new_flg = flag;
}

std::shared_ptr<const ChallengeTypeDataM> ChallengeSceneManager::GetChallengeTypeDataM(
    int32_t challenge_id) const {
  const auto it = _challenge_type_data_m_dic.find(challenge_id);
  return it == _challenge_type_data_m_dic.end() ? nullptr : it->second;
}

ChallengeDetail* ChallengeSceneManager::GetChallengeDetail() const {
  return _challenge_detail.get();
}

ChallengeRecieveReward* ChallengeSceneManager::GetChallengeRecieveReward() const {
  return _challenge_recieve_reward.get();
}

// Reports _new_flg for each entry, changed or not; the drawn flag is not sent. Nothing here waits
// for the answer, and without entries no request goes out.
void ChallengeSceneManager::SendNewFlg() {
  if (_new_flg_data_ary.empty()) return;
  std::vector<std::pair<int32_t, bool>> entries;
  for (const auto& [id, flags] : _new_flg_data_ary) entries.emplace_back(id, flags._new_flg);
  Dict fields;
  fields.Set("str_new_flg_datas", Value(NewFlgText(entries)));
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest("AfterChallenge", Common::GetWebServerURL(AFTER_URL), &fields);
  loader->StartRequest();
}

// --- collecting -----------------------------------------------------------------------------

void ChallengeSceneManager::AfterRecieve(int32_t tab, const std::string& challenge_id) {
  // The stage moves first because UpdateList reads the records. The counts are written for the tab
  // on show, which need not be `tab`.
  UpdateUserStage(challenge_id);
  UpdateList(tab);
  UpdateTabNumber(_now_tab_id);
}

// Repeats the server's step in the local record, so no new fetch is needed: a now_stage of 2, as
// number or text, becomes the number 3. An unknown id changes nothing.
void ChallengeSceneManager::UpdateUserStage(const std::string& challenge_id) {
  Value* record = _user_data_ary.Find(challenge_id);
  if (!record) return;
  record->Set("now_stage", Value(SceneInt64Of((*record)["now_stage"]) + 1));
}

// The flag is cleared before the request goes out, so a second press while it runs returns at
// once. It comes back through ShowRecieveAll, directly after a failure or by way of UpdateAllList
// after a success, if some tab still has something to collect.
void ChallengeSceneManager::RecieveAll() {
  if (!_recieve_all_flg) return;
  _recieve_all_flg = false;
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest("ChallengeRecieveAll", Common::GetWebServerURL(RECIEVE_ALL_URL));
  engine::ObjRef<ChallengeSceneManager> self(this);
  loader->SetCmpCallback([self](HttpLoader& done) {
    if (!self) return;
    const Dict* answer = done.GetResponceData("ChallengeRecieveAll");
    if (done.IsError() || !answer) {
      // Nothing was handed out: the lists stay, the button and the back key come back.
      Missions::SetBackKey(true);
      // _recieve_all_chk has not changed since the press, so this arms the button again.
      self->ShowRecieveAll();
      return;
    }
    self->SuccessRecieveAll(*answer);
  });
  loader->StartRequest();
  // The back key is off while the request runs; the failed and the successful path each turn it on
  // again.
  Missions::SetBackKey(false);
}

void ChallengeSceneManager::SuccessRecieveAll(const Dict& answer) {
  // The key goes to the analytics call, while the value is the challenge id. An id listed twice
  // moves its record two stages on.
  for (const auto& [key, value] : answer["update_ids"].AsDict()) {
    const std::string id = std::to_string(SceneInt64Of(value));
    UpdateUserStage(id);
    AnalyticsHelper::Send_user_challange_complete(key);
    // Both flags go up before the lists are rebuilt, so the next stage counts as new during the
    // rebuild. UpdateTabNumber then drops _new_flg for the tab on show, but its drawn flag stays.
    SetNewFlg(static_cast<int32_t>(SceneInt64Of(value)), true);
    SetDrawNewFlg(static_cast<int32_t>(SceneInt64Of(value)), true);
  }
  UpdateAllList();
  UpdateTabNumber(_now_tab_id);
  if (_dialog_all_recieve) _dialog_all_recieve->ShowWindow(answer["reward_data"].AsDict());
  Missions::SetBackKey(true);
}

void ChallengeSceneManager::DestoryScene() {
  // The rows are reset before ReleaseAsset lets go of the icons loaded under ASSET_KEY.
  for (auto& list : _lists)
    if (list) list->ResetList();
  SendNewFlg();
  AudioManager::UnloadSe(RECIEVE_SE);
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_KEY);
  NaviChara::ReleaseAssetSerifData();
  CommonManager::DestoryScene();
}

void ChallengeSceneManager::ReadProperties(const engine::PropertyReader& reader) {
  reader.Bind("_tab", _tab_control);
  reader.Bind("_navi_chara", _navi_chara);
  // The slots follow the tab ids, not the order of the buttons. The property names belong to the
  // layout: "_challenge_nova" below fills the EVENT slot, so a change of either side alone leaves
  // a list unbound.
  reader.Bind("_bar_daily", _bar[DAILY]);
  reader.Bind("_bar_total", _bar[TOTAL]);
  reader.Bind("_bar_event", _bar[EVENT]);
  PITCH_BIND_PARTS(reader, _clear_noclear_num, _recieve_all, _recieve_all_disable,
                   _dialog_all_recieve, _challenge_recieve_reward, _challenge_detail);
  reader.Bind("_challenge_daily", _lists[DAILY]);
  reader.Bind("_challenge_total", _lists[TOTAL]);
  reader.Bind("_challenge_nova", _lists[EVENT]);
}

PITCH_REGISTER_COMPONENT(ChallengeSceneManager)

void RegisterChallengeScene() {
  RegisterLayoutScene<ChallengeSceneManager>(ChallengeSceneManager::SCENE_NAME, ChallengeSceneManager::LAYOUT_TEMPLATE,
                                             "ChallengeSceneManager");
}

}  // namespace Challenge

/*
 * Runs the expedition scene as three states: choosing members, the trip under way, and its result.
 * The user's expedition record decides the state; fnc_setDBdata copies it into the scene and
 * ShowState turns on the matching screen. Server calls run as coroutines that wait frame by frame
 * with the back key locked, and flags tell the buttons and the scene start when to hold off.
 * Member edits stay in _expeditionMemberList until a trip starts or the scene ends, when they are
 * sent. The start and end productions hand over to the next step in UpdateAfter.
 */
#include "club/expedition/ExpeditionManager.h"

#include <algorithm>

#include "assets/load/DataLoaderMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "club/ClubHooks.h"
#include "club/ClubParts.h"
#include "club/manage/ManageImgLvControl.h"
#include "club/manage/records/ManageUserData.h"
#include "core/MenuHooks.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "data/chara/CharaMasterData.h"
#include "data/expedition/ExditionUserData.h"
#include "data/object/ObjectData.h"
#include "data/user/UserDataManager.h"
#include "display/sound/AudioManager.h"
#include "engine/anim/Animator.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/draw/pictures/Sprite.h"
#include "engine/draw/pictures/Texture.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/io/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "foundation/record/Value.h"
#include "foundation/time/TimeCounter.h"
#include "foundation/time/TimeManager.h"
#include "net/device/AnalyticsHelper.h"
#include "net/request/DataRequestPool.h"
#include "net/request/HttpLoader.h"
#include "ui/control/ButtonAction.h"
#include "ui/scene/FadeManager.h"
#include "ui/scene/LayoutScene.h"

namespace Expedition {

namespace {

using Club::CardName;

constexpr int32_t kFooterTypeCommon = 0;
// The order matters: code below passes the literal indexes 0, 1 and 2 to Screen for the selection,
// the trip under way and the result.
const char* const kScreens[] = {"expedition_main", "expedition_now", "expedition_result"};

using DataType = GameLib::UserDataManager::DataType;

// Returns as soon as the request is started. The caller keeps the loader, polls IsCmpAll once a
// frame and looks the answer up under the same key.
std::shared_ptr<HttpLoader> Send(const std::string& key, const char* url, const Dict& fields) {
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest(key, Common::GetWebServerURL(url), &fields);
  loader->StartRequest();
  return loader;
}

// An absent object, or one without a ButtonAction, is passed over silently, so a layout that lacks
// a button still sets up.
void OnPress(const engine::SceneObject* root, std::string_view path, std::function<void()> fn) {
  engine::SceneObject* obj = Club::Find(root, path);
  if (auto* button = obj ? obj->GetComponent<ButtonAction>() : nullptr)
    button->SetActionFunction(std::move(fn));
}

// A member slot of the result, from 1.
std::string SlotPath(int32_t n) {
  return "slots/" + std::string(ExpeditionManager::EXPEDITION_RESULT_ICON_OBJ_BASE_NAME) +
         std::to_string(n) + "/animation_root";
}

void ShowFooter(bool shown) {
  auto* footers = GameLib::GameMgr::GetInstance()->GetFooterManager();
  if (engine::SceneObject* footer = footers ? footers->GetNowFooter() : nullptr)
    footer->SetActive(shown);
}

}  // namespace

// --- the stop confirmation ------------------------------------------------------------------

void ExpeditionCancelConfirm::ReadProperties(const engine::PropertyReader& reader) {
  ConfirmBase::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _okBtn, _cancelBtn);
}

// The handlers test their ObjRef before touching the dialog, so a press after it is gone does
// nothing to it. The manager is held as a plain pointer and must live as long as the buttons can
// be pressed.
void ExpeditionCancelConfirm::Init(ExpeditionManager* manager) {
  engine::ObjRef<ExpeditionCancelConfirm> self(this);
  if (_okBtn)
    _okBtn->SetActionFunction([self, manager] {
      // The stop runs as a coroutine, so the dialog closes without waiting for the server's
      // answer.
      manager->OnStopExpedition();
      if (self) self->Off();
    });
  if (_cancelBtn)
    _cancelBtn->SetActionFunction([self] {
      if (self) self->Off();
    });
  gameObject()->SetActive(false);
}

// --- start ----------------------------------------------------------------------------------

ExpeditionManager* ExpeditionManager::Active() {
  // Null when the current manager is of another class, because the dynamic_cast then fails;
  // callers must test it.
  return dynamic_cast<ExpeditionManager*>(CommonManager::Instance());
}

// An index outside 0 to 2 gives null instead of reading past the end of kScreens.
engine::SceneObject* ExpeditionManager::Screen(int32_t state) const {
  return state >= 0 && state < 3 ? gameObject()->Find(kScreens[state]) : nullptr;
}

void ExpeditionManager::InitScene() {
  // Loaded before anything else because the setup that fnc_setDBdata starts further down looks
  // levels up in these rows.
  _expeditionDataMList = ExpeditionDataM::LoadGetExpeditionDataMList_fromFile();
  // All three screens stay dark until StartScene_Step2 picks one through ShowState.
  for (int32_t state = 0; state < 3; ++state)
    if (engine::SceneObject* screen = Screen(state)) screen->SetActive(false);
  engine::SceneObject* main = Screen(0);
  engine::SceneObject* now = Screen(1);
  OnPress(main, "btn_remove", [this] { RemoveMember(); });
  OnPress(main, "btn_start", [this] { OnStartButton(); });
  OnPress(main, "btn_can_put/btn_narrow", [this] { SetNarrowDown(true); });
  OnPress(main, "btn_can_put/btn_narrow-selected", [this] { SetNarrowDown(false); });
  engine::SceneObject* dialog = Club::Find(now, "dialog_cancel");
  auto* cancel = dialog ? dialog->GetComponent<ExpeditionCancelConfirm>() : nullptr;
  if (cancel) cancel->Init(this);
  // The reference is empty when the layout has no dialog, and the handler tests it, so the stop
  // button then does nothing.
  engine::ObjRef<ExpeditionCancelConfirm> confirm(cancel);
  OnPress(now, "stopBtn", [confirm] {
    if (confirm) confirm->On();
  });
  OnPress(Screen(2), "btn_expedition", [this] { OnResultButton(); });

  StartRoutine(InitListCoroutine());
  LoadBGAsset(ASSET_CTRL_KEY_SHARE);
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  assets->StartLoadAsset_Ssp(this, EXPEDITION_ACTION_SSP_NAME, ASSET_CTRL_KEY_SHARE);
  assets->StartLoadAsset_Ssp(this, EXPEDITION_SSP_NAME, ASSET_CTRL_KEY_SHARE);
  if (const auto& make = Club::ClubHooks::Get().make_uniform_cache) _chara_uniform_mgr = make();
  if (!_chara_uniform_mgr)
    engine::LogWarning("ExpeditionManager: no uniform cache; the tour walks undressed");
  const auto data = GameLib::UserDataManager::GetInstance();
  auto record = data->Get<Record>(DataType::EXPEDITION);
  // Called outside the condition below, so it runs on every entry, even when the record is missing
  // and the || would have skipped it.
  const bool marked = GameLib::GameMgr::GetInstance()->RequestMenuResponse();
  // A fetch is needed without a record, when the trip has ended, or when the menu response asks
  // for one. The result state must take this path: getExpeditionData also snapshots the cards, and
  // the result gauges start from that snapshot.
  if (!record ||
      ExpeditionRules::GetExpeditionState(*record) ==
          ExpeditionRules::EXPEDITION_SCENE_TYPE_RESULT ||
      marked) {
    _data_update_flg = false;
    StartRoutine(getExpeditionData());
  } else {
    // The record already held is good enough, so the flag goes up at once and no request is sent.
    _data_update_flg = true;
    _expeditionUserData = record;
    fnc_setDBdata();
  }
  for (const std::string& se : _load_se) AudioManager::LoadSe(se);
}

// Holds the scene back until the menu, sounds, shared assets, record, screen setup and character
// list are all ready. With no audio manager there is nothing to wait for, so that part counts as
// done.
bool ExpeditionManager::IsStartSceneOK() {
  const AudioManager* audio = AudioManager::InstanceIfAny();
  return GameLib::GameMgr::GetInstance()->IsFinishInitMenu() && (!audio || audio->IsLoadingEnd()) &&
         GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(ASSET_CTRL_KEY_SHARE) &&
         _data_update_flg && !_isNowSetup && _isListReady;
}

void ExpeditionManager::InitScene_Step2() {}

void ExpeditionManager::StartScene_Step2() {
  SetupBG();
  ListSortParamInit();
  ShowState();
  // The hook is optional and is tested because calling an empty std::function throws.
  if (const auto& notice = Club::ClubHooks::Get().start_notice) notice();
}

// Recomputes the state from the record and overwrites the working member list, so unsaved edits
// are lost here. It only prepares: for a trip or a result it starts the loading coroutine, and the
// caller switches the screen. Without a record nothing changes.
void ExpeditionManager::fnc_setDBdata() {
  if (!_expeditionUserData) return;
  _scene_type = ExpeditionRules::GetExpeditionState(*_expeditionUserData);
  _expeditionMemberList = _expeditionUserData->_memberList;
  // _isNowSetup keeps a second setup from starting while one is still loading.
  if (_scene_type == ExpeditionRules::EXPEDITION_SCENE_TYPE_NOW && !_isNowSetup)
    StartRoutine(ExpedtionNowSetupCoroutine());
  if (_scene_type == ExpeditionRules::EXPEDITION_SCENE_TYPE_RESULT && !_isNowSetup)
    StartRoutine(ExpedtionResultSetupCoroutine());
  const auto game = GameLib::GameMgr::GetInstance();
  game->InitStartMenu();
  game->InitFooterManager(kFooterTypeCommon);
}

// Any type other than the trip or the result, the selection included, lands on the selection
// screen.
void ExpeditionManager::ShowState() {
  switch (_scene_type) {
    case ExpeditionRules::EXPEDITION_SCENE_TYPE_NOW:
      SetSceneExpeditionNow();
      break;
    case ExpeditionRules::EXPEDITION_SCENE_TYPE_RESULT:
      SetSceneExpeditionResult();
      break;
    default:
      SetSceneExpeditionMain();
      break;
  }
}

// Null while no record is held. StartExpedition treats a null row as a failed start; the views
// fall back to zero slots or zero experience.
const ExpeditionDataM* ExpeditionManager::LevelRow() const {
  return _expeditionUserData
             ? ExpeditionRules::LevelRow(_expeditionUserData->_expeditionLv, _expeditionDataMList)
             : nullptr;
}

// --- requests -------------------------------------------------------------------------------

std::string ExpeditionManager::DeckManIdText(const std::vector<int32_t>& members) {
  // Writes slot numbers from 1, whatever the slots hold: {12, -1, 7} gives "1,2,3". The text pairs
  // by position with the one from CharaManIdText, so both must be built from the same list.
  std::string text;
  for (size_t i = 0; i < members.size(); ++i) text += (i ? "," : "") + std::to_string(i + 1);
  return text;
}

std::string ExpeditionManager::CharaManIdText(const std::vector<int32_t>& members) {
  // Any id below 1 is written as -1 and not left out, so an empty slot keeps its place: {12, 0, 7}
  // gives "12,-1,7".
  std::string text;
  for (size_t i = 0; i < members.size(); ++i)
    text += (i ? "," : "") + std::to_string(members[i] < 1 ? -1 : members[i]);
  return text;
}

engine::Routine ExpeditionManager::getExpeditionData() {
  Club::SetBackKey(false);
  _data_update_flg = false;
  // The cards are copied by value before the request goes out. setResultMemberView later fills
  // each gauge from the old copy to the current card; sharing the pointers could let new values
  // leak into the snapshot.
  _prevAllChara.clear();
  for (const auto& [man_id, card] : GameLib::GameMgr::GetInstance()->GetCharaDataArray())
    if (card) _prevAllChara.emplace(man_id, *card);
  auto loader = Send("scene_start", GET_URL, Dict{});
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  const Dict* answer = loader->GetResponceData("scene_start");
  const Value* text = answer ? answer->Find("expedition_data") : nullptr;
  ReadStatus status;
  auto record = text ? std::make_shared<Record>(text->ToText(), status) : nullptr;
  // Covers three failures alike: the request itself, an answer without "expedition_data", and text
  // that does not parse as a record.
  if (loader->IsError() || !record || !status) {
    // The error panel has been answered: without a record there is nothing to show.
    engine::LogError("ExpeditionManager: the expedition record did not arrive; going home" +
                     (status ? std::string() : ": " + status.error()));
    Club::SetBackKey(true);
    FadeManager::GetInstance()->LoadLevel(FadeManager::kHomeScene, FadeManager::FADE_SPEED_DEF,
                                          -FadeManager::FADE_SPEED_DEF, false);
    // _data_update_flg is still false here, so IsStartSceneOK keeps the scene closed while the
    // fade leads away.
    co_return;
  }
  GameLib::UserDataManager::GetInstance()->SetData(DataType::EXPEDITION, record);
  _expeditionUserData = record;
  fnc_setDBdata();
  // Raised only once the record and the scene type are in place, since IsStartSceneOK takes it as
  // leave to show the scene.
  _data_update_flg = true;
  Club::SetBackKey(true);
}

// Only plays the production and locks input; StartExpedition sends the request later. A press
// during a request or a running production is ignored.
void ExpeditionManager::OnStartButton() {
  if (_isNowLoading || _chk_anime_flg) return;
  // The tour starts once the production has stopped (UpdateAfter).
  fnc_PlaySSPAnime(EXPEDITION_SSP_NAME, START_ANIME_NAME, 1, false);
  StartRoutine(fnc_playSE(0));
  GameLib::GameMgr::GetInstance()->StartIndicatorPanel(0.0f);
  Club::SetBackKey(false);
  // Stays up through the production and the request until StartExpedition clears it, which also
  // makes OnStopExpedition return early in that time.
  _isNowLoading = true;
}

// Sends the chosen party and, on success, moves the scene to the trip. It also ends what
// OnStartButton began: the loading flag, the indicator panel and the back key lock are released on
// success and failure alike.
engine::Routine ExpeditionManager::StartExpedition() {
  Club::SetBackKey(false);
  if (engine::SceneObject* main = Screen(0)) main->SetActive(false);
  Dict fields;
  fields.Set("deck_man_id", Value(DeckManIdText(_expeditionMemberList)));
  fields.Set("chara_man_id", Value(CharaManIdText(_expeditionMemberList)));
  auto loader = Send("scene_start_expedition", START_URL, fields);
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  const auto game = GameLib::GameMgr::GetInstance();
  const ExpeditionDataM* row = LevelRow();
  if (loader->IsError() || !row || !_expeditionUserData) {
    // Not started: the record and the member selection stay as they were.
    engine::LogError("ExpeditionManager: the expedition did not start");
    if (engine::SceneObject* main = Screen(0)) main->SetActive(true);
  } else {
    AnalyticsHelper::Send_user_start_tour();
    // The end time is worked out here from the current time and the level's duration: a _need_time
    // of 3600 sets the end one hour from now.
    _expeditionUserData->StartExpedition(
        TimeManager::GetNowDateTime().AddSeconds(static_cast<double>(row->_need_time)));
    // Brings the record in line with the party just sent; UpdateChangeMemberData compares against
    // the record's list when the scene ends.
    _expeditionUserData->UpdateMember(_expeditionMemberList);
    _scene_type = ExpeditionRules::EXPEDITION_SCENE_TYPE_NOW;
    // Awaited, not started on its own, so the background and the members are loaded before the
    // screen appears. The indicator panel stays up meanwhile.
    co_await ExpedtionNowSetupCoroutine();
    SetSceneExpeditionNow();
  }
  _isNowLoading = false;
  game->EndIndicatorPanel();
  Club::SetBackKey(true);
}

void ExpeditionManager::OnStopExpedition() {
  if (_isNowLoading) return;
  // Set before the coroutine sends the stop request. That coroutine then takes the record from the
  // user data manager and does not parse one out of the answer itself.
  GameLib::DataRequestPool::SetFlag(static_cast<int32_t>(DataType::EXPEDITION));
  _isNowLoading = true;
  StartRoutine(OnStopExpeditionCoroutine());
}

engine::Routine ExpeditionManager::OnStopExpeditionCoroutine() {
  const auto game = GameLib::GameMgr::GetInstance();
  game->StartIndicatorPanel(0.5f);
  Club::SetBackKey(false);
  auto loader = Send("stop", STOP_URL, Dict{});
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  auto record = GameLib::UserDataManager::GetInstance()->Get<Record>(DataType::EXPEDITION);
  if (loader->IsError() || !record) {
    // Still running: the record is kept and the under-way screen stays.
    engine::LogError("ExpeditionManager: the expedition did not stop");
  } else {
    _expeditionUserData = record;
    // Takes the state and the member list afresh from the record, so the selection opens with the
    // saved party.
    fnc_setDBdata();
    co_await engine::NextFrame{};
    SetSceneExpeditionMain();
  }
  _isNowLoading = false;
  game->EndIndicatorPanel();
  Club::SetBackKey(true);
}

engine::Routine ExpeditionManager::UpdateChangeMemberData() {
  Club::SetBackKey(false);
  _data_update_flg = false;
  // With no record or no change there is nothing to save: the request is skipped, but the flag and
  // the back key are still restored.
  if (!_expeditionUserData || _expeditionMemberList == _expeditionUserData->_memberList) {
    _data_update_flg = true;
    Club::SetBackKey(true);
    co_return;
  }
  Dict fields;
  fields.Set("deck_man_id", Value(DeckManIdText(_expeditionMemberList)));
  fields.Set("chara_man_id", Value(CharaManIdText(_expeditionMemberList)));
  auto loader = Send("scene_change_member", CHANGE_URL, fields);
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  // After a failure the record keeps its old party and the edits are not stored. The flag below
  // goes up either way, so a wait on it ends.
  if (loader->IsError())
    engine::LogError("ExpeditionManager: the member change was not saved");
  else
    _expeditionUserData->UpdateMember(_expeditionMemberList);
  _data_update_flg = true;
  Club::SetBackKey(true);
}

// --- the member selection -------------------------------------------------------------------

void ExpeditionManager::SetSceneExpeditionMain() {
  // One loop switches all three, so the screen left behind goes off as the selection comes on.
  for (int32_t state = 0; state < 3; ++state)
    if (engine::SceneObject* screen = Screen(state)) screen->SetActive(state == 0);
  ShowFooter(true);
  fnc_createStaffList();
  InitMemverView();
  fnc_updateStaffList();
  fuc_view_selectChara();
}

void ExpeditionManager::InitMemverView() {
  engine::SceneObject* main = Screen(0);
  Club::SetText(
      main, "btn_start/_dytext_field_param",
      "Tour Lv." + std::to_string(_expeditionUserData ? _expeditionUserData->_expeditionLv : 0));
  // The slots are rebuilt on each visit; without this a return from a trip or a result would stack
  // a second set on the first.
  for (auto& slot : _staff_obj)
    if (slot) engine::Destroy(slot.get());
  _staff_obj.clear();
  engine::SceneObject* parent = Club::Find(main, "member_list");
  if (!parent) return;
  for (int32_t i = 0; i < ExpeditionRules::EXPEDITION_STAFF_MAX; ++i) {
    engine::SceneObject* slot = engine::Instantiate(SLOT_TEMPLATE, parent);
    if (!slot) return;
    slot->SetName("slot" + std::to_string(i));
    // Lays the slots out three to a row. Slot 4 gives 4 % 3 = 1 and 4 / 3 = 1, so it sits one step
    // across and one step down from the start position.
    slot->SetLocalPosition({START_POS_X + static_cast<float>(i % 3) * ADD_BASE_POS_X,
                            START_POS_Y + static_cast<float>(i / 3) * ADD_BASE_POS_Y, 0.0f});
    auto* control = slot->GetComponent<ExpeditionSetMemberControl>();
    if (!control) control = slot->AddComponent<ExpeditionSetMemberControl>();
    control->setMemberObjNo(i);
    if (auto* button = slot->GetComponent<ButtonAction>()) {
      button->SetPlaySe("se_0008");
      // The index is captured by value, so each button keeps its own slot number after the loop
      // moves on.
      button->SetActionFunction([this, i] { SelectSlot(i); });
    }
    _staff_obj.emplace_back(slot);
  }
  setMemberObjectData();
}

// Redraws all slots from the working list and changes no member data, so it can follow any edit or
// cursor move. It reads open_levels by slot index and so needs an entry for each slot.
void ExpeditionManager::setMemberObjectData() {
  const auto open_levels = ExpeditionRules::getMemberOpenLvData(_expeditionDataMList);
  const ExpeditionDataM* row = LevelRow();
  // Without a level row no slot counts as open, and all of them show as closed.
  const int32_t open = row ? row->_member_num : 0;
  const auto game = GameLib::GameMgr::GetInstance();
  for (size_t i = 0; i < _staff_obj.size(); ++i) {
    engine::SceneObject* slot = _staff_obj[i].get();
    if (!slot) continue;
    const auto index = static_cast<int32_t>(i);
    const bool is_open = index < open;
    // With 5 open slots and a list of 3, slot 2 has an entry, slot 3 is open but shows empty with
    // its button disabled, and slot 5 is closed.
    const bool has_entry = is_open && i < _expeditionMemberList.size();
    const int32_t man_id = has_entry ? _expeditionMemberList[i] : -1;
    // Used without a null test because InitMemverView gives every slot this component before
    // listing it.
    slot->GetComponent<ExpeditionSetMemberControl>()->setCharaManId(man_id);
    if (auto* button = slot->GetComponent<ButtonAction>()) button->_invalid_flg = !has_entry;
    ManageImgLvControl::SetLevel(Club::Find(slot, "Close/Lv"), open_levels[i]);
    // A member whose card is gone shows as an empty slot.
    const auto card = man_id >= 1 ? game->GetCharaData(man_id) : nullptr;
    Club::Show(slot, "Icon", card != nullptr);
    if (card)
      Club::ShowCardIcon(Club::Find(slot, "Icon"), card, ObjectIconKinds::SIZE::SIZE_76,
                         ObjectIconKinds::FRAME::TOUCH);
    // Just one of the three looks applies: a card shows the icon, an open slot without one the
    // empty panel, a closed slot the lock part. A card implies an open slot, since man_id stays -1
    // otherwise.
    Club::Show(slot, "btn_paneled_empty", !card && is_open);
    Club::Show(slot, "Close", !card && !is_open);
    Club::Show(slot, "Cursor_c76", index == _scelectMenberNumber);
  }
  bool any = std::any_of(_expeditionMemberList.begin(), _expeditionMemberList.end(),
                         [](int32_t id) { return id >= 1; });
  // The start button appears once at least one slot holds a real id, so a party of only -1 entries
  // cannot be sent from here.
  Club::Show(Screen(0), "btn_start", any);
}

void ExpeditionManager::SelectSlot(int32_t slot) {
  _scelectMenberNumber = slot;
  setMemberObjectData();
  fuc_view_selectChara();
}

void ExpeditionManager::ChangeMemberData(int32_t man_id) {
  // The cast turns a negative selection into a huge number, so the one comparison below rejects
  // both "none selected" and a slot past the list.
  const auto slot = static_cast<size_t>(_scelectMenberNumber);
  if (slot >= _expeditionMemberList.size()) {
    engine::LogError("ExpeditionManager: slot " + std::to_string(slot) + " takes no member");
    return;
  }
  // An earlier place of the card empties, so she stands in one slot only.
  std::replace(_expeditionMemberList.begin(), _expeditionMemberList.end(), man_id, -1);
  // Must follow the replace, which would otherwise wipe the slot just filled. With {12, -1, 7},
  // slot 1 and card 12, the list becomes {-1, -1, 7} and then {-1, 12, 7}.
  _expeditionMemberList[slot] = man_id;
  _isDispCharaListUpdate = true;
  setMemberObjectData();
  fnc_updateStaffList();
  fuc_view_selectChara();
}

void ExpeditionManager::RemoveMember() {
  const auto slot = static_cast<size_t>(_scelectMenberNumber);
  if (slot < _expeditionMemberList.size() && _expeditionMemberList[slot] >= 1) {
    // The entry is blanked, not erased: erasing would shift later members into other slots and
    // shorten the list, leaving the last slot without an entry.
    _expeditionMemberList[slot] = -1;
    _isDispCharaListUpdate = true;
  }
  setMemberObjectData();
  fnc_updateStaffList();
  fuc_view_selectChara();
}

// --- under way and result -------------------------------------------------------------------

engine::Routine ExpeditionManager::ExpedtionNowSetupCoroutine() {
  // Up for the whole load. IsStartSceneOK waits for it to fall, and fnc_setDBdata starts no other
  // setup meanwhile.
  _isNowSetup = true;
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  // Drops the previous party's assets before StartMemberLoads asks for the new ones; the other way
  // round, anything newly loaded under this key would go too.
  assets->ReleaseAsset(ASSET_CTRL_KEY_NOW);
  if (auto* dialog = Club::Find(Screen(1), "dialog_cancel")) dialog->SetActive(false);
  const std::vector<int32_t> members =
      _expeditionUserData ? ExpeditionRules::getUseExpeditionMemberData(*_expeditionUserData)
                          : std::vector<int32_t>{};
  StartMemberLoads(members);
  // The picture is chosen with a random source, so it is requested once and kept for the life of
  // the manager; a later trip in the same scene reuses it.
  if (!_ssp_bg_data) {
    const int32_t lv = _expeditionUserData ? _expeditionUserData->_expeditionLv : 0;
    const std::string path = ExpeditionRules::GetEnseiBackBG(
        lv, static_cast<int32_t>(members.size()), _expeditionDataMList, engine::Random::Shared());
    auto data = std::make_shared<BgData>();
    // The callback holds its own shared pointer to this block and never touches the manager, so a
    // load that finishes after the scene is gone still writes to live memory.
    _ssp_bg_data = data;
    // A failed load ends the wait too: the screen goes on without a picture.
    DataLoaderMgr::GetInstance()->requestLoad(
        DataLoaderMgr::IMG, Common::GetDataServerURL(path, "cmn/"), {},
        [data](bool success, int32_t, const std::string& url, const std::any& loaded,
               const std::any&) {
          // The pointer form of any_cast yields null for an unexpected type instead of throwing,
          // and the picture then stays empty.
          const auto* texture = std::any_cast<std::shared_ptr<engine::Texture>>(&loaded);
          if (success && texture) data->img = *texture;
          if (!success) engine::LogError("ExpeditionManager: no background from " + url);
          data->isLoadEnd = true;
        },
        true, "");
  }
  // When a finished picture is already held, this wait falls straight through and only the member
  // loads are waited for.
  const std::shared_ptr<BgData> data = _ssp_bg_data;
  while (!data->isLoadEnd) co_await engine::NextFrame{};
  while (!IsMemberUniformsLoaded()) co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  while (!GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(ASSET_CTRL_KEY_NOW))
    co_await engine::NextFrame{};
  _isNowSetup = false;
}

void ExpeditionManager::SetSceneExpeditionNow() {
  for (int32_t state = 0; state < 3; ++state)
    if (engine::SceneObject* screen = Screen(state)) screen->SetActive(state == 1);
  ShowFooter(true);
  fnc_SetNowSceneData();
}

void ExpeditionManager::fnc_SetNowSceneData() {
  engine::SceneObject* now = Screen(1);
  const std::vector<int32_t> members =
      _expeditionUserData ? ExpeditionRules::getUseExpeditionMemberData(*_expeditionUserData)
                          : std::vector<int32_t>{};
  const int32_t lv = _expeditionUserData ? _expeditionUserData->_expeditionLv : 0;
  const auto count = static_cast<int32_t>(members.size());
  // The animation follows the level that the party's size earns, worked out from the tour level,
  // the head count and the master rows.
  _nowAnimeName = ExpeditionRules::NowAnimeName(
      ExpeditionRules::getExpeditionMemberLv(lv, count, _expeditionDataMList));
  if (engine::SceneObject* img = Club::Find(now, "ssp_bg/img")) {
    auto* renderer = img->GetComponent<engine::SpriteRenderer>();
    // The sprite is made only while the renderer has none, so showing this screen again keeps the
    // first one. A failed load leaves img empty and the step is skipped.
    if (renderer && !renderer->sprite() && _ssp_bg_data && _ssp_bg_data->img) {
      const auto& texture = _ssp_bg_data->img;
      renderer->SetSprite(engine::Sprite::Create(
          texture,
          {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
          {0.5f, 0.5f}, 100.0f, "expedition_background"));
    }
  }
  Club::Show(now, "ssp_bg", true);
  // The named timer may still be running from an earlier visit to this screen; the test prevents a
  // second start. Its callback checks the manager reference before use.
  if (!TimeCounter::IsTimer(TIMER_NAME)) {
    engine::ObjRef<ExpeditionManager> self(this);
    TimeCounter::StartTimer(
        TIMER_NAME, 1,
        [self] {
          if (self) self->UpdateExpeditionTime();
        },
        true);
  }
  // Writes the remaining time at once, so the text is not stale until the next tick.
  UpdateExpeditionTime();
  SetNowMemberIcons();
  fnc_ExpeditionAnime(_nowAnimeName);
}

void ExpeditionManager::SetNowMemberIcons() {
  engine::SceneObject* list = Club::Find(Screen(1), "member_list");
  if (!list || !_expeditionUserData) return;
  // Every layout is hidden first and the chosen one is turned on at the very end, so an early
  // return leaves the list blank and not showing an old party.
  for (int32_t i = 0; i < list->childCount(); ++i) list->GetChild(i)->SetActive(false);
  const std::vector<int32_t> members =
      ExpeditionRules::getUseExpeditionMemberData(*_expeditionUserData);
  const auto count = static_cast<int32_t>(members.size());
  // A party smaller than the first row's has no face level of its own: the first layout fits it.
  const int32_t face =
      std::max(1, ExpeditionRules::getExpeditionMemberFaceLv(_expeditionUserData->_expeditionLv,
                                                             count, _expeditionDataMList));
  // The face level picks both the layout and its capacity: level 2 uses child "lv2" and as many
  // places as row 2's _member_num.
  engine::SceneObject* layout = Club::Find(list, "lv" + std::to_string(face));
  const ExpeditionDataM* row = ExpeditionRules::LevelRow(face, _expeditionDataMList);
  if (!layout || !row) return;
  const auto game = GameLib::GameMgr::GetInstance();
  for (int32_t c = 0; c < row->_member_num; ++c) {
    // The first place has no number: the names run "Icon", "Icon1", "Icon2", and the same for the
    // name texts.
    const std::string suffix = c == 0 ? "" : std::to_string(c);
    engine::SceneObject* icon = Club::Find(layout, "Icon" + suffix);
    engine::SceneObject* name = Club::Find(layout, "_dytext_name" + suffix);
    // Both parts are hidden before the card is looked up, so places beyond the party or without a
    // card do not keep an earlier member.
    if (icon) icon->SetActive(false);
    if (name) name->SetActive(false);
    const auto card = c < count ? game->GetCharaData(members[static_cast<size_t>(c)]) : nullptr;
    if (!icon || !card) continue;
    Club::ShowCardIcon(icon, card, ObjectIconKinds::SIZE::SIZE_76,
                       ObjectIconKinds::FRAME::NOT_TOUCH);
    icon->SetActive(true);
    // Without the heroine's picture the name stands in for her face.
    if (name && !GameLib::GameAssetMgr::GetInstance()->Load2_chara_icon(
                    card->_chara_id, card->_pose, card->_costume)) {
      Club::SetText(layout, "_dytext_name" + suffix, CardName(*card));
      name->SetActive(true);
    }
  }
  layout->SetActive(true);
}

void ExpeditionManager::UpdateExpeditionTime() {
  // OnStopExpedition does not stop the timer, so a tick can arrive with no trip running; the text
  // is then left alone.
  if (!_expeditionUserData || !_expeditionUserData->IsNowExpedition() ||
      !_expeditionUserData->_endTime)
    return;
  // The cast drops the fraction: an end at 12:00:00 seen at 11:58:30.5 leaves 89.5 seconds and is
  // shown as 89.
  const double left =
      (*_expeditionUserData->_endTime - TimeManager::GetNowDateTime()).TotalSeconds();
  Club::SetText(Screen(1), "timer/_dytext_expedition_time",
                Common::GetTimeLeftStr(static_cast<int64_t>(left), false));
}

// First half of the result: it plays the end production with the contents hidden and the back key
// locked. SetSceneExpeditionResult2 undoes both when UpdateAfter sees the production stop.
void ExpeditionManager::SetSceneExpeditionResult() {
  for (int32_t state = 0; state < 3; ++state)
    if (engine::SceneObject* screen = Screen(state)) screen->SetActive(state == 2);
  ShowFooter(false);
  // The contents come once the end production has stopped (UpdateAfter).
  _chk_anime_flg = true;
  fnc_PlaySSPAnime(EXPEDITION_SSP_NAME, END_ANIME_NAME, 1, false);
  StartRoutine(fnc_playSE(1));
  Club::SetBackKey(false);
  ShowResultParts(false);
  // The record's end flag is cleared as the result opens, not when the player leaves it.
  if (_expeditionUserData) _expeditionUserData->ClearExpeditonEndFlag();
}

void ExpeditionManager::ShowResultParts(bool shown) {
  // "Chara" is not in this list; setResultMemberView shows and hides its slots one by one.
  for (const char* part : {"alpha_dark", "result_title", "EXP", "btn_expedition", "Item"})
    Club::Show(Screen(2), part, shown);
}

void ExpeditionManager::SetSceneExpeditionResult2() {
  ShowResultParts(true);
  Club::SetBackKey(true);
  fnc_SetResultSceneData();
}

void ExpeditionManager::fnc_SetResultSceneData() {
  engine::SceneObject* result = Screen(2);
  const ExpeditionDataM* row = LevelRow();
  Club::SetText(
      result, "result_title/_dytext_expeditionLv",
      "Tour Lv." + std::to_string(_expeditionUserData ? _expeditionUserData->_expeditionLv : 0));
  Club::SetText(result, "Chara/_dytext_exp",
                "EXP Gained(+" + std::to_string(row ? row->_reward_exp : 0) + " exp)");
  setResultMemberView();
}

// Fills the result slots and builds the gauge list in the same order. That order matters, because
// ResultAnmCallback starts gauges by counting through the list, not by slot name.
void ExpeditionManager::setResultMemberView() {
  engine::SceneObject* area = Club::Find(Screen(2), "Chara");
  if (!area) return;
  if (auto* root = area->GetComponent<ResultAnmRoot>()) root->Init(this);
  if (auto* back = Club::Find(Screen(2), "alpha_dark"))
    if (auto* behaviour = back->GetComponent<ResultBackBehaviour>()) behaviour->Init(this);
  for (int32_t n = 1; n <= RESULT_SLOTS; ++n) Club::Show(area, SlotPath(n), false);
  _resultAnimationList = std::make_shared<ResultGauges>();
  const auto game = GameLib::GameMgr::GetInstance();
  const std::vector<int32_t> members =
      _expeditionUserData ? ExpeditionRules::getUseExpeditionMemberData(*_expeditionUserData)
                          : std::vector<int32_t>{};
  int32_t slot = 0;
  for (const int32_t man_id : members) {
    const auto card = game->GetCharaData(man_id);
    // A member whose card is gone takes no slot, so no gap appears: for members 5, 6 and 7 with 6
    // missing, 5 gets slot 1 and 7 gets slot 2.
    if (!card || slot >= RESULT_SLOTS) continue;
    engine::SceneObject* root = Club::Find(area, SlotPath(++slot));
    if (!root) continue;
    if (engine::SceneObject* icon = Club::Find(root, "Icon")) {
      Club::ShowCardIcon(icon, card, ObjectIconKinds::SIZE::SIZE_120,
                         ObjectIconKinds::FRAME::TOUCH);
      auto* control = icon->GetComponent<ExpeditionSetMemberControl>();
      if (!control) control = icon->AddComponent<ExpeditionSetMemberControl>();
      control->setCharaManId(man_id);
      if (!icon->GetComponent<engine::BoxCollider2D>()) icon->AddComponent<engine::BoxCollider2D>();
      // The handler is attached once and reads the id from the control when pressed. A button kept
      // from an earlier result therefore opens the member set this time.
      if (!icon->GetComponent<ButtonAction>()) {
        auto* button = icon->AddComponent<ButtonAction>();
        button->SetPlaySe("se_0008");
        engine::ObjRef<ExpeditionSetMemberControl> held(control);
        button->SetActionFunction([this, held] {
          if (held) ShowCharaDetailWindow(held->getCharaManId());
        });
      }
    }
    // A card that was not held before the fetch fills from where it stands now.
    const auto before = _prevAllChara.find(man_id);
    _resultAnimationList->push_back(std::make_shared<ResultAnimationInfo>(
        root, *card, before != _prevAllChara.end() ? before->second : *card));
    root->SetActive(true);
  }
  // Reset before the animation plays, since its events index the gauge list from 0.
  _callbackCnt = 0;
  StartRoutine(RunResultGauges(_resultAnimationList));
  // The member area's animation brings the slots in one after another and starts each
  // member's gauge as her slot lands (its events call ResultAnmRoot).
  if (auto* animation = area->GetComponent<engine::Animator>()) {
    animation->Play(RESULT_MEMBERS_STATE);
  } else {
    engine::LogError("ExpeditionManager: the result's member area has no animation");
    // Stands in for the animation's events: one call per gauge, so all of them start together.
    for (size_t i = 0; i < _resultAnimationList->size(); ++i) ResultAnmCallback();
  }
  setResultRewardItemView();
}

void ExpeditionManager::ResultAnmCallback() {
  // The animation can send more events than there are members. With three gauges, a fourth and
  // fifth call only raise the counter.
  if (_callbackCnt < static_cast<int32_t>(_resultAnimationList->size()))
    (*_resultAnimationList)[static_cast<size_t>(_callbackCnt)]->SetBarAnimationStart();
  ++_callbackCnt;
}

void ExpeditionManager::SetResultAnmEnd() {
  // Needs the list that setResultMemberView makes. The dark backdrop and btn_expedition, which
  // lead here, stay hidden until SetSceneExpeditionResult2 runs.
  EndResultGauges(*_resultAnimationList);
  // A skip shows every member at once: the animation stands at its end.
  engine::SceneObject* area = Club::Find(Screen(2), "Chara");
  auto* animation = area ? area->GetComponent<engine::Animator>() : nullptr;
  // The state is checked first so that only a members' animation still in place is moved, to
  // normalized time 1, its last frame.
  if (animation && animation->IsInState(RESULT_MEMBERS_STATE))
    animation->Play(RESULT_MEMBERS_STATE, 1.0f);
}

void ExpeditionManager::OnResultButton() {
  SetResultAnmEnd();
  ShowFooter(true);
  // The result is shown: the members come back to the selection.
  _scene_type = ExpeditionRules::EXPEDITION_SCENE_TYPE_MAIN;
  fnc_setDBdata();
  // Set again because fnc_setDBdata has just recomputed the type from the record and may have
  // replaced it.
  _scene_type = ExpeditionRules::EXPEDITION_SCENE_TYPE_MAIN;
  SetSceneExpeditionMain();
}

void ResultAnmRoot::AnimationCallback() {
  if (_mgr) _mgr->ResultAnmCallback();
}

bool ResultAnmRoot::OnMessage(std::string_view method, const engine::MessageArg& /*arg*/) {
  // The name arrives as text, so this string must stay equal to the one the animation's events
  // carry. False tells the sender that the message was not handled here.
  if (method != "AnimationCallback") return false;
  AnimationCallback();
  return true;
}

void ResultBackBehaviour::OnPointerUpAsButton(const engine::PointerEvent&) {
  if (_mgr) _mgr->SetResultAnmEnd();
}

// Both productions end here, and the scene type tells them apart: in the result state the contents
// appear, in the selection state the start request goes out. Nothing happens while a production
// still plays or once the scene is ending.
void ExpeditionManager::UpdateAfter() {
  CommonManager::UpdateAfter();
  if (!_chk_anime_flg || IsSSPAnimePlaying() || _isSceneEnd) return;
  // A production that has stopped would stay on its last frame over the screen.
  DeleteSSPAnime();
  if (_scene_type == ExpeditionRules::EXPEDITION_SCENE_TYPE_RESULT) {
    // Lowered before the next step, in both branches, so that step runs once and not again on the
    // following frame.
    _chk_anime_flg = false;
    SetSceneExpeditionResult2();
  } else if (_scene_type == ExpeditionRules::EXPEDITION_SCENE_TYPE_MAIN) {
    _chk_anime_flg = false;
    StartRoutine(StartExpedition());
  }
}

// --- end ------------------------------------------------------------------------------------

void ExpeditionManager::DestoryScene() {
  // The timer service outlives the scene: its callback must not.
  TimeCounter::StopTimer(TIMER_NAME);
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  // All four keys are released whichever screens were visited, so no path through the scene needs
  // its own cleanup.
  for (const char* key :
       {ASSET_CTRL_KEY_SHARE, ASSET_CTRL_KEY_BEFORE, ASSET_CTRL_KEY_NOW, ASSET_CTRL_KEY_RESULT})
    assets->ReleaseAsset(key);
  // Pairs with the LoadSe loop in InitScene, over the same list.
  for (const std::string& se : _load_se) AudioManager::UnloadSe(se);
  if (_chara_uniform_mgr) _chara_uniform_mgr->ReleaseAll();
  _detailKeys.ReleaseAll();
  // The base class tears down last, after this scene has let go of its own resources.
  CommonManager::DestoryScene();
}

void ExpeditionManager::StartEndScene() {
  // Raised before the production is deleted: otherwise UpdateAfter could take its disappearance
  // for a normal finish and send the start request while the scene closes.
  _isSceneEnd = true;
  DeleteSSPAnime();
  const FadeManager* fade = FadeManager::InstanceIfAny();
  // On the way back to the title the member changes are not sent; the flag is raised directly, as
  // if the save were done.
  if (fade && fade->IsBackToTitle()) {
    _data_update_flg = true;
    return;
  }
  // The one place where edits made without starting a trip reach the server; it sends nothing when
  // the party is unchanged.
  StartRoutine(UpdateChangeMemberData());
}

PITCH_REGISTER_COMPONENT(ExpeditionManager)
PITCH_REGISTER_COMPONENT(ExpeditionCancelConfirm)
PITCH_REGISTER_COMPONENT(ExpeditionSetMemberControl)
PITCH_REGISTER_COMPONENT(ResultAnmRoot)
PITCH_REGISTER_COMPONENT(ResultBackBehaviour)

void RegisterExpeditionScene() {
  RegisterLayoutScene<ExpeditionManager>(ExpeditionManager::SCENE_NAME,
                                         ExpeditionManager::LAYOUT_TEMPLATE, "ExpeditionManager");
}

}  // namespace Expedition

/*
 * Runs the treatment scene from its first request to the release of its assets. InitScene starts
 * the data request, whose routine builds the three lists and only then lets IsStartSceneOK pass;
 * the second step loads icons and sounds for those lists, then builds rows and tabs. A dialog's
 * confirm calls back with ids, and a routine sends the request, updates the list concerned and
 * refills its rows. _busy spans each such request, so one runs at a time and the three request
 * dialogs cannot be opened meanwhile.
 */
#include "social/screens/treatment/TreatmentManager.h"

#include "assets/load/CharaAssetLoads.h"
#include "assets/load/GameAssetMgr.h"
#include "core/MenuHooks.h"
#include "core/game/GameMgr.h"
#include "data/item/UserItemHolder.h"
#include "data/user/UserData.h"
#include "display/sound/AudioManager.h"
#include "display/widget/NumberDisp.h"
#include "engine/anim/Animator.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/common/Common.h"
#include "navi/navi/NaviChara.h"
#include "net/request/HttpLoader.h"
#include "social/screens/treatment/TreatmentDialogs.h"
#include "social/screens/treatment/TreatmentRows.h"
#include "social_data/gauge/MotivationManager.h"
#include "social_data/treatment/TreatmentLists.h"
#include "social_data/treatment/TreatmentRequests.h"
#include "startup/tutorial/OpeningTutorial.h"
#include "startup/tutorial/SceneTutorialManager.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/TabControl.h"
#include "ui/list/ScrollControl.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListObject.h"
#include "ui/scene/FadeManager.h"
#include "ui/scene/LayoutScene.h"
#include "ui/window/DialogLayer.h"
#include "ui/window/YesNoWindow.h"

namespace Treatment {

namespace {

constexpr int kFooterTypeCommon = 0;
constexpr const char* kLoadSe[] = {"se_0100", "se_0108"};
constexpr float kEffectLoops = 3.0f;
// An effect without an animation still stays up long enough to be seen.
constexpr float kEffectFallbackSeconds = 1.5f;

bool IsOpening() {
  return OpeningTutorial::GetInstance()->IsNowOpening();
}

// The treatment's answer about the player `man_id`; none (logged) when it does not read.
std::optional<TreatAnswer> ReadTreatAnswer(Dict& response, int32_t man_id, bool friends_player) {
  // The error text is only logged. The callers stop on an empty result, and ExeTreatment then
  // still gives the back key and _busy back.
  ReadStatus status;
  auto answer = TreatAnswer::Read(response, man_id, friends_player, status);
  if (!answer)
    engine::LogError("TreatmentManager: the treatment answer does not read: " + status.error());
  return answer;
}

// Data objects of a list: records of a list the scene holds, kept alive by it.
template <class List>
std::vector<std::shared_ptr<void>> DataOf(const std::shared_ptr<List>& list) {
  // Each pointer addresses one record but shares ownership of the whole list. Rows built from a
  // list therefore stay valid when the manager replaces its own pointer, until the scroll list
  // gets new data. A missing list gives no rows.
  std::vector<std::shared_ptr<void>> data;
  if (!list) return data;
  for (auto& [index, record] : list->FindAll()) data.emplace_back(list, &record);
  return data;
}

// Row data travels as an untyped pointer and is cast back unchecked, so Record must be the type
// held by the list that fills this scroll list. Pairing the self rows with friend records would
// compile and misread memory.
template <class Row, class Record>
ScrollControlListObject::DelegateFunc RowCallback(TreatmentManager* manager) {
  engine::ObjRef<TreatmentManager> owner(manager);
  return [owner](ScrollControlListObject* row, const ScrollControlListObject::Data& data) {
    // The manager is held by a tested reference, as a callback may come after the scene is gone.
    if (!row || !owner) return;
    // The row is copied from a cell that StartScene hides, so it has to be switched on here.
    row->gameObject()->SetActive(true);
    // A copy made while the row template was hidden kept its parts off the list's layer.
    Common::SetLayer(row->gameObject(), "List");
    if (auto* item = row->gameObject()->GetComponent<Row>())
      item->Init(owner.get(), static_cast<Record*>(data.get()));
  };
}

}  // namespace

TreatmentManager::TreatmentManager() = default;
TreatmentManager::~TreatmentManager() = default;

// --- start-up ----------------------------------------------------------------------------------

void TreatmentManager::InitScene() {
  // Cleared before the request starts, since IsStartSceneOK reads it to know that the lists exist.
  _is_load = false;
  if (_number_disp_heart) _number_disp_heart->updateDisp();
  if (_yarukiInfo) _yarukiInfo->Init();
  GameLib::GameMgr::GetInstance()->RequestMenuResponse();
  // Both routines run side by side. The data routine reports through _is_load, the comment data
  // through the loading flag that IsStartSceneOK_Step2 polls.
  StartRoutine(LoadNaviData(), "LoadNaviData");
  StartRoutine(GetTreatmentData(), "GetTreatmentData");
  // A scroll that is absent, or inactive through itself or a parent, is left uninitialised.
  if (ScrollControl* scroll = _scroll.get(); scroll && scroll->gameObject()->activeInHierarchy()) {
    scroll->Init(0, true);
    scroll->ScrollIn(0);
  }
}

engine::Routine TreatmentManager::LoadNaviData() {
  NaviChara::CharaLoadData navi;
  navi._placeId = NAVI_PLACE;
  navi._isNaviChara = true;
  NaviChara::LoadSerifData(this, {navi});
  while (NaviChara::IsLoadingSerifData()) co_await engine::NextFrame{};
}

engine::Routine TreatmentManager::GetTreatmentData() {
  // Owned by the routine, so the loader and the response taken from it live across the frames
  // spent waiting.
  auto loader = std::make_shared<HttpLoader>();
  TreatmentRequests::StartGet(*loader);
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  // A failed request has shown the shared error panel, which resets the system.
  const Dict* response = loader->GetResponceData(TreatmentRequests::GET_KEY);
  // Leaves _is_load false, so the scene does not start behind the error panel.
  if (loader->IsError() || !response) co_return;
  ReadStatus status;
  auto answer = TreatmentDataAnswer::Read(*response, status);
  if (!answer) {
    // The scene opens with no friends' or log rows rather than wait for ever.
    engine::LogError("TreatmentManager: the treatment data does not read: " + status.error());
    answer = TreatmentDataAnswer{};
  }
  // Built without the server's answer, unlike the other two lists, so own injured players are
  // still listed when the answer does not read.
  _treatment_injury_self_list = std::make_shared<TreatmentInjurySelfList>();
  _treatment_injury_friend_list = std::make_shared<TreatmentInjuryFriendList>(
      answer->injury_friend_response, answer->use_act_ver_response);
  _treatment_injury_log_list =
      std::make_shared<TreatmentInjuryLogList>(answer->injury_log_response);
  const auto game = GameLib::GameMgr::GetInstance();
  game->InitStartMenu();
  // Has to come before SetFooterViewData, which asks for the current footer.
  game->InitFooterManager(kFooterTypeCommon);
  SetFooterViewData();
  // Set last, when the lists and the footer call are done, because the start-up steps that follow
  // rely on them.
  _is_load = true;
}

void TreatmentManager::SetFooterViewData() {
  GameLib::FooterManagerInterface* footers = GameLib::GameMgr::GetInstance()->GetFooterManager();
  engine::SceneObject* footer = footers ? footers->GetNowFooter() : nullptr;
  // No footer manager or no current footer is accepted; there is then nothing to hide.
  if (!footer) return;
  // During the opening tutorial the footer is hidden, so the user cannot leave by it.
  footer->SetActive(!IsOpening());
}

// Needs both the menu set-up and the scene's own data, which finish independently.
bool TreatmentManager::IsStartSceneOK() {
  return GameLib::GameMgr::GetInstance()->IsFinishInitMenu() && _is_load;
}

void TreatmentManager::StartScene() {
  // The cells are the templates the rows are copied from, so they must not show as rows
  // themselves.
  for (const auto& cell : {_list_self_cell_obj, _list_friend_cell_obj, _list_log_cell_obj}) {
    if (cell) cell->SetActive(false);
  }
  // The opening also goes without the heart count and the action point display.
  if (IsOpening()) {
    if (_number_disp_heart) _number_disp_heart->gameObject()->SetActive(false);
    if (_yarukiInfo) _yarukiInfo->gameObject()->SetActive(false);
  }
}

// Called at start-up and again after a friend's player is healed, as the new list may hold
// characters whose icons were not loaded.
void TreatmentManager::StartFriendIcons() {
  auto assets = GameLib::GameAssetMgr::GetInstance();
  if (_treatment_injury_friend_list) {
    for (auto& [index, record] : _treatment_injury_friend_list->FindAll()) {
      assets->StartLoadAsset_CharaIcon(this, record.CharaId(), record.Pose(), record.CostumeId(),
                                       ASSET_CTRL_KEY);
    }
  }
}

void TreatmentManager::InitScene_Step2() {
  // The background and the list icons share one key: IsEndLoadAsset waits for all of them, and
  // DestoryScene releases them in one call.
  LoadBGAsset(ASSET_CTRL_KEY);
  // The own players' icons go through a separate loader, which is why the second readiness check
  // asks it separately.
  GameLib::CharaAssetLoads::GetInstance()->StartLoad_CharaIcon(this);
  StartFriendIcons();
  auto assets = GameLib::GameAssetMgr::GetInstance();
  // Icons of the rental players shown in the log rows and in the friend request dialog.
  if (_treatment_injury_log_list) {
    for (auto& [index, record] : _treatment_injury_log_list->FindAll()) {
      assets->StartLoadAsset_CharaIcon(this, record.RentalCharaId(), record.RentalCharaPose(),
                                       record.RentalCharaCostumeId(), ASSET_CTRL_KEY);
    }
  }
  for (const char* se : kLoadSe) AudioManager::LoadSe(se);
}

bool TreatmentManager::IsStartSceneOK_Step2() {
  const AudioManager* audio = AudioManager::InstanceIfAny();
  // Waits for own icons, comment data, sounds and keyed assets together. Without an audio manager
  // the sounds count as loaded, so the scene does not wait for something that cannot finish.
  return !GameLib::CharaAssetLoads::GetInstance()->IsLoading_CharaIcon() &&
         !NaviChara::IsLoadingSerifData() && (!audio || audio->IsLoadingEnd()) &&
         GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(ASSET_CTRL_KEY);
}

void TreatmentManager::StartScene_Step2() {
  if (NaviChara* navi = _navi_chara.get()) {
    navi->SetSerifForList(NAVI_PLACE, -1, nullptr);
    navi->UpdateComment(-1);
  }
  SetupBG();
  // The lists were built by GetTreatmentData and their icons are loaded by now, so rows can be
  // filled at once.
  InitScrollList();
  // Each tab's button shows its list; the first two also refresh what that tab spends.
  if (_tab_control) {
    // The order is the tab number: 0 own players, 1 friends' players, 2 log. ShowList uses the
    // same order, so a change here needs one there.
    const TabCheck* badges[] = {_tab_check_treatment_self.get(), _tab_check_treatment_friend.get(),
                                _tab_check_treatment_log.get()};
    for (int32_t tab = 0; tab < 3; ++tab) {
      engine::SceneObject* badge = badges[tab] ? badges[tab]->gameObject() : nullptr;
      // The button is found by way of the badge: it is the object \"Off\" under the badge's
      // parent. A tab whose badge, object or button is missing is skipped, and the others still
      // work.
      engine::SceneObject* off =
          badge ? Common::GetFindGameObj_formPath(badge->parent(), "Off") : nullptr;
      auto* button = off ? off->GetComponent<ButtonAction>() : nullptr;
      if (!button) continue;
      engine::ObjRef<TreatmentManager> self(this);
      button->SetActionFunction([self, tab] {
        if (!self) return;
        self->ShowList(tab);
        // Hearts pay for own players, action points for friends' players, so each tab refreshes
        // its own currency; the log tab has none.
        if (tab == 0 && self->_number_disp_heart) self->_number_disp_heart->updateDisp();
        if (tab == 1 && self->_yarukiInfo) {
          self->_yarukiInfo->UpdateMotivation();
          self->_yarukiInfo->SetAccountItemData(UserItemHolder::GetInstance()->GetItemNum("1"), 1);
        }
      });
    }
    _tab_control->SetTab(0);
  }
  SetTabsNum();
}

// Switches the tab's look and the list panels together. For tab 1 the friends' panel is switched
// on and the other two off.
void TreatmentManager::ShowList(int32_t tab) {
  if (_tab_control) _tab_control->ChangeTab(tab);
  ScrollControlList* lists[] = {_list_self.get(), _list_friend.get(), _list_log.get()};
  for (int32_t i = 0; i < 3; ++i) {
    // A list sits under an anchor, and the anchor under the panel. It is the panel that is
    // switched, so the empty note on it goes with the list.
    engine::SceneObject* anchor = lists[i] ? lists[i]->gameObject()->parent() : nullptr;
    if (anchor && anchor->parent()) anchor->parent()->SetActive(i == tab);
  }
}

// --- lists -------------------------------------------------------------------------------------

void TreatmentManager::InitScrollList() {
  // The same callback is given for both hooks, so a row is initialised in the same way whichever
  // of them the list calls.
  if (_list_self)
    _list_self->CreateBaseObject(_list_self_cell_obj.get(), POOL_SIZE,
                                 RowCallback<TreatmentListItemSelf, TreatmentInjurySelf>(this),
                                 RowCallback<TreatmentListItemSelf, TreatmentInjurySelf>(this));
  if (_list_friend)
    _list_friend->CreateBaseObject(
        _list_friend_cell_obj.get(), POOL_SIZE,
        RowCallback<TreatmentListItemFriend, TreatmentInjuryFriend>(this),
        RowCallback<TreatmentListItemFriend, TreatmentInjuryFriend>(this));
  if (_list_log)
    _list_log->CreateBaseObject(_list_log_cell_obj.get(), POOL_SIZE,
                                RowCallback<TreatmentListItemLog, TreatmentInjuryLog>(this),
                                RowCallback<TreatmentListItemLog, TreatmentInjuryLog>(this));
  // Filled only after the row objects exist, since the filling works on them.
  FillSelf();
  FillFriend();
  FillLog();
}

void TreatmentManager::FillSelf() {
  SetScrollList(_list_self.get(), DataOf(_treatment_injury_self_list));
}
void TreatmentManager::FillFriend() {
  SetScrollList(_list_friend.get(), DataOf(_treatment_injury_friend_list));
}
void TreatmentManager::FillLog() {
  SetScrollList(_list_log.get(), DataOf(_treatment_injury_log_list));
}

void TreatmentManager::SetScrollList(ScrollControlList* list,
                                     const std::vector<std::shared_ptr<void>>& data) {
  // Empties the list before giving it the new data, then updates positions and rows. It serves the
  // first fill and every refill after an answer.
  if (!list) return;
  list->SetNum(0);
  list->SetUseBaseObject(true);
  list->SetReverseOffset(1);
  list->SetBaseObjectList(data);
  list->UpdatePos();
  list->UpdateBaseObject(true, true);
  // The empty note sits on the list's panel, which holds the content's anchor.
  engine::SceneObject* anchor = list->gameObject()->parent();
  engine::SceneObject* panel = anchor ? anchor->parent() : nullptr;
  if (engine::SceneObject* empty = panel ? panel->Find("IfEmptyList") : nullptr) {
    // Set on each fill in both directions: with 0 records the note appears, with 1 or more it goes
    // away again.
    empty->SetActive(data.empty());
  }
}

// Counts the records, not the rows on screen, so it must be called after a list changes. A missing
// list counts as 0.
void TreatmentManager::SetTabsNum() {
  const auto count = [](const auto& list) {
    return list ? static_cast<int>(list->FindAll().size()) : 0;
  };
  if (_tab_check_treatment_self)
    _tab_check_treatment_self->SetNum(count(_treatment_injury_self_list));
  if (_tab_check_treatment_friend)
    _tab_check_treatment_friend->SetNum(count(_treatment_injury_friend_list));
  if (_tab_check_treatment_log) _tab_check_treatment_log->SetNum(count(_treatment_injury_log_list));
}

// --- dialogs -----------------------------------------------------------------------------------

void TreatmentManager::OpenDialogTreatmentSelf(TreatmentInjurySelf& record) {
  // Refused while a request runs, as the dialog would otherwise be refilled with another record
  // before the answer is in.
  if (_busy || !_dialog_self_obj) return;
  _dialog_self_obj->SetDialogDetail(this, record);
  _dialog_self_obj->Show();
}

void TreatmentManager::OpenDialogTreatmentFriend(TreatmentInjuryFriend& record) {
  if (_busy || !_dialog_friend_obj) return;
  _dialog_friend_obj->SetDialogDetail(this, record);
  _dialog_friend_obj->Show();
}

void TreatmentManager::OpenDialogTreatmentApplicate(TreatmentInjuryLog& record) {
  if (_busy || !_dialog_applicate_obj) return;
  _dialog_applicate_obj->SetDialogDetail(this, record);
  _dialog_applicate_obj->Show();
}

// Does not test _busy, unlike the three above: it is opened from inside the treatment routine,
// while _busy is still set.
void TreatmentManager::OpenDialogTreatmentComplete() {
  if (!_dialog_complete_obj) return;
  _dialog_complete_obj->SetDialogDetail();
  _dialog_complete_obj->Show();
}

// Opened while the friend request still holds _busy, so it must not be refused for that.
void TreatmentManager::OpenDialogApplicateResult(const std::string& message) {
  if (!_dialog_applicate_result_obj) return;
  _dialog_applicate_result_obj->SetDialogDetail(message);
  _dialog_applicate_result_obj->Show();
}

void TreatmentManager::OpenDialogRecoveryAct() {
  if (_yarukiInfo) _yarukiInfo->OpenConfirm();
}

// --- requests ----------------------------------------------------------------------------------

void TreatmentManager::SetBackKey(bool on) {
  // The switch acts on the whole back key, so each routine that turns it off has to turn it on
  // again.
  if (BackButtonCtrl* back = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl())
    back->SetEnableBackButton(on);
}

void TreatmentManager::StartExeTreatment(int32_t user_id, int32_t card_id) {
  if (_busy) return;
  // Set before the routine starts, so a second press cannot start another request.
  _busy = true;
  StartRoutine(ExeTreatment(user_id, card_id), "ExeTreatment");
}

// Sends one heal and hands the answer to the routine for own or friends' players. _busy stays set
// until that routine has ended, its effect included.
engine::Routine TreatmentManager::ExeTreatment(int32_t user_id, int32_t card_id) {
  SetBackKey(false);
  GameLib::GameMgr::ShowIndicator(true);
  auto loader = std::make_shared<HttpLoader>();
  TreatmentRequests::StartTreat(*loader, user_id, card_id);
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  const Dict* response = loader->GetResponceData(TreatmentRequests::TREAT_KEY);
  if (!loader->IsError() && response) {
    // The response is copied because the card id is added to it; the result routines take that id
    // from the dictionary.
    Dict answer = *response;
    answer.Set("chara_man_id", Value(card_id));
    // The owner decides the branch: an own player changes the heart count and own list, another
    // user's player the action points and the friends' list.
    if (user_id == UserData::GetUserId()) {
      co_await ResultTreatmentSelf(std::move(answer));
    } else {
      co_await ResultTreatmentFriend(std::move(answer));
    }
  }
  // Reached on success, on a failed request and on an unreadable answer alike, because the result
  // routines end only themselves. Leaving earlier would keep the back key off and _busy set.
  GameLib::GameMgr::ShowIndicator(false);
  SetBackKey(true);
  _busy = false;
}

engine::Routine TreatmentManager::ResultTreatmentSelf(Dict response) {
  // Relies on ExeTreatment having added the id; the entry is used without a test. The dictionary
  // is taken by value, so it lives as long as the routine.
  const int32_t man_id = response.Find("chara_man_id")->AsInt32();
  const auto answer = ReadTreatAnswer(response, man_id, false);
  if (!answer) co_return;
  if (_number_disp_heart) _number_disp_heart->updateDisp();
  if (_treatment_injury_self_list) {
    // The treated card gets the server's injury and time first; the pass over the injury times
    // then works on the new values.
    _treatment_injury_self_list->UpdateListItemByCharaManId(man_id, answer->injury,
                                                            answer->injury_time);
    _treatment_injury_self_list->UpdateListItemFromInjuryTime();
  }
  // The rows and the tab number are refreshed whether or not the player is healed, since the list
  // may have changed either way.
  FillSelf();
  SetTabsNum();
  if (!CloseTreatDialog(_dialog_self_obj.get(), answer->IsHealed())) co_return;
  co_await PlayResult(_user_result_obj.get());
  // In the opening, the heal is one step of the tutorial, which goes on in the next scene once the
  // effect has ended.
  if (IsOpening()) FadeManager::GetInstance()->LoadLevel("tutorial_chara", 0.2f, -0.2f, false);
}

engine::Routine TreatmentManager::ResultTreatmentFriend(Dict response) {
  const int32_t man_id = response.Find("chara_man_id")->AsInt32();
  const auto answer = ReadTreatAnswer(response, man_id, true);
  if (!answer) co_return;
  if (_yarukiInfo) _yarukiInfo->UpdateMotivation();
  // The answer brings a whole new friends' list, so this one is replaced where the own list is
  // edited. The old rows keep their old list alive until FillFriend gives them the new data.
  _treatment_injury_friend_list = std::make_shared<TreatmentInjuryFriendList>(
      answer->injury_friend_response, answer->use_act_ver_response);
  StartFriendIcons();
  // The new rows are built once their icons are held; one the server lacks ends empty.
  while (!GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(ASSET_CTRL_KEY))
    co_await engine::NextFrame{};
  FillFriend();
  SetTabsNum();
  if (!CloseTreatDialog(_dialog_friend_obj.get(), answer->IsHealed())) co_return;
  // The reward is written while the effect is still hidden, so it is right when PlayResult shows
  // it.
  if (_firend_result_obj)
    Common::SetFindTextVal(_firend_result_obj.get(), "_dytext_get_ball",
                           std::to_string(answer->rental_point));
  co_await PlayResult(_firend_result_obj.get());
}

// Passes healed back, so the caller knows whether to play the effect. The indicator is taken down
// here already, as ExeTreatment does so only after the effect and it would otherwise cover it.
bool TreatmentManager::CloseTreatDialog(TreatmentDialog* dialog, bool healed) {
  if (dialog) dialog->Hide();
  GameLib::GameMgr::ShowIndicator(false);
  if (!healed) OpenDialogTreatmentComplete();
  return healed;
}

// Shows the effect, waits for it and hides it again; the caller resumes afterwards. Without an
// effect object it ends at once.
engine::Routine TreatmentManager::PlayResult(engine::SceneObject* effect) {
  if (!effect) co_return;
  // The object may be destroyed during the wait, so the tested reference and not the raw pointer
  // is used afterwards.
  engine::ObjRef<engine::SceneObject> shown(effect);
  effect->SetActive(true);
  // Over the lists, whose rows their cameras draw above the screen.
  DialogLayer::Raise(effect);
  AudioManager::PlaySe("se_0108");
  _effect_anim_controller = effect->GetComponentInChildren<engine::Animator>();
  if (_effect_anim_controller) {
    // The time counts plays of the animation: at 2.9 the third is still running, at 3.0 the wait
    // ends. The animator is tested each frame, so its loss ends the wait too.
    while (_effect_anim_controller && _effect_anim_controller->normalizedTime() < kEffectLoops)
      co_await engine::NextFrame{};
  } else {
    engine::LogError("TreatmentManager: the result effect has no animation");
    co_await engine::WaitSeconds{kEffectFallbackSeconds};
  }
  if (shown) shown->SetActive(false);
}

// Shares _busy with the treatments, so a friend request and a heal cannot overlap.
void TreatmentManager::StartExeFriendApplicate(int32_t target_user_id) {
  if (_busy) return;
  _busy = true;
  StartRoutine(ExeFriendApplicate(target_user_id), "ExeFriendApplicate");
}

engine::Routine TreatmentManager::ExeFriendApplicate(int32_t target_user_id) {
  SetBackKey(false);
  GameLib::GameMgr::ShowIndicator(true);
  auto loader = std::make_shared<HttpLoader>();
  TreatmentRequests::StartFriendApplicate(*loader, target_user_id);
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  const Dict* response = loader->GetResponceData(TreatmentRequests::FRIEND_KEY);
  ReadStatus status;
  // Read is skipped when the request failed. The status then stays untouched, and the branch below
  // logs only an answer that came but does not read.
  const auto answer = !loader->IsError() && response
                          ? FriendApplicateAnswer::Read(*response, status)
                          : std::nullopt;
  if (answer) {
    // A state of -1 means that the relation is unchanged, so the row is left as it is. Any other
    // value is stored for the target user and the log rows are refilled to show it.
    if (answer->update_state != -1 && _treatment_injury_log_list) {
      _treatment_injury_log_list->UpdateFriendStateByTargetUserId(target_user_id,
                                                                  answer->update_state);
      FillLog();
    }
    // Closed only when an answer was read; otherwise the request dialog stays open and the user
    // can try again.
    if (_dialog_applicate_obj) _dialog_applicate_obj->Hide();
    // Turned on before the result dialog opens, so the back key can close it. The call further
    // down covers the paths without an answer.
    SetBackKey(true);
    OpenDialogApplicateResult(answer->message);
  } else if (!status.ok()) {
    engine::LogError("TreatmentManager: the friend request answer does not read: " +
                     status.error());
  }
  SetBackKey(true);
  GameLib::GameMgr::ShowIndicator(false);
  _busy = false;
}

// --- leaving -----------------------------------------------------------------------------------

void TreatmentManager::BackButtonFuncSub() {
  // Outside a tutorial, back leads to the home scene. During one, the user is offered the return
  // to the title instead, so the tutorial is not left halfway.
  if (!SceneTutorialManager::GetInstance()->IsTutorialNow()) {
    FadeManager::GetInstance()->LoadLevel("ownerroom", 0.2f, -0.2f, true);
    return;
  }
  if (WindowBackToTitle* window = WindowBackToTitle::CreateOpen(this)) {
    const int layer = engine::Layers::NameToLayer("TutorialSprite");
    // The window is moved to the tutorial's layer to be drawn with it; if that layer does not
    // exist, it keeps its own.
    if (layer >= 0) Common::SetLayer2(window->gameObject(), layer);
  }
}

void TreatmentManager::DestoryScene() {
  // Releases what the start-up steps took, the background and list icons by their shared key. The
  // base's own clean-up comes last.
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_CTRL_KEY);
  NaviChara::ReleaseAssetSerifData();
  // Walks the same table as the loading, so a sound added there is also unloaded.
  for (const char* se : kLoadSe) AudioManager::UnloadSe(se);
  CommonManager::DestoryScene();
}

void TreatmentManager::ReadProperties(const engine::PropertyReader& reader) {
  // The base binds its parts first; the names below must match the template's properties.
  CommonManager::ReadProperties(reader);
  PITCH_BIND_PARTS(reader, _navi_chara, _scroll, _yarukiInfo, _number_disp_heart, _list_self,
                   _list_friend, _list_log, _tab_control, _tab_check_treatment_self,
                   _tab_check_treatment_friend, _tab_check_treatment_log, _list_self_cell_obj,
                   _list_friend_cell_obj, _list_log_cell_obj, _dialog_self_obj, _dialog_friend_obj,
                   _dialog_complete_obj, _dialog_applicate_obj, _dialog_applicate_result_obj,
                   _user_result_obj, _firend_result_obj);
}

// Ties the scene name to the layout template and to the component that runs it, so the scene can
// be loaded by name once this has been called.
void RegisterTreatmentScene() {
  RegisterLayoutScene<TreatmentManager>(TreatmentManager::SCENE_NAME,
                                        TreatmentManager::LAYOUT_TEMPLATE, "TreatmentManager");
}

}  // namespace Treatment

PITCH_REGISTER_COMPONENT_AS(Treatment::TreatmentManager, TreatmentManager)

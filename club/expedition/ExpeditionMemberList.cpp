// The member selection's player list: who may go, the narrow-down, the sort at the place
// `Expedition`, the pooled rows and the player pop-up.

#include <algorithm>

#include "club/ClubParts.h"
#include "club/expedition/ExpeditionCharaList.h"
#include "club/expedition/ExpeditionManager.h"
#include "club/manage/records/ManageUserData.h"
#include "core/game/GameMgr.h"
#include "data/chara/CharaDataEx.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "sortfilter/place/PlaceSettingController.h"
#include "sortfilter/sort/SortProcessType.h"
#include "team/card/CharaDetailWindow.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"
#include "ui/window/ConfirmBase.h"

namespace Expedition {

namespace {

// Used as a path to look the object up under the main screen, so it must match the layout's object
// name character for character, brackets and spacing included.
const char* const kHint = "title(何も選択されていないorタブが切り替えられた時に表示)";
constexpr const char* kListPath = "list/List/ListList";
constexpr auto kExpeditionPlace =
    static_cast<int32_t>(SortFilterPlaceSetting::PlaceSettingController::PlaceId::Expedition);

}  // namespace

// Collects the reasons independently, so one card can have several at once. A facility of -1 means
// the card is on no staff, whether the lookup gave no value or -1 itself.
ExpeditionManager::Blocks ExpeditionManager::BlocksOf(StdChara::CharaDataEx& card) const {
  Blocks blocks;
  blocks.facility = Manage::ManageUserData::HeldCharaManageType(card._man_id).value_or(-1);
  blocks.staff = blocks.facility != -1;
  blocks.deck = GameLib::GameMgr::GetInstance()->IsInDeck(card._man_id);
  blocks.member = IsExpeditionMember(card);
  if (card.GetInjury() != 0) {
    // An injured player shows only the injury.
    blocks = Blocks{};
    // Set after the reset, which would otherwise wipe it. The reset also puts facility back to -1:
    // a card that is injured and in a deck reports injury alone, and Any() still holds.
    blocks.injury = true;
  }
  return blocks;
}

// Compares by card id with the working list, so a member chosen on the screen counts before any
// request has been sent.
bool ExpeditionManager::IsExpeditionMember(const StdChara::CharaDataEx& card) const {
  return std::find(_expeditionMemberList.begin(), _expeditionMemberList.end(), card._man_id) !=
         _expeditionMemberList.end();
}

// Tests the conditions itself instead of using BlocksOf, where an injury would hide the deck,
// staff and member reasons. An injury alone does not leave a card out, but the top level does:
// level 80 of 80 goes, 79 of 80 stays.
bool ExpeditionManager::IsOutChara(StdChara::CharaDataEx& card) const {
  return GameLib::GameMgr::GetInstance()->IsInDeck(card._man_id) ||
         Manage::ManageUserData::HeldCharaManageType(card._man_id).value_or(-1) != -1 ||
         IsExpeditionMember(card) || card._lv >= card._max_lv;
}

// Builds the list from nothing: old rows go first, then the row pool, the sort button and the
// pop-up are bound, and the sort view is awaited last. Parts missing from the layout are skipped,
// and a null _list makes the later list updates do nothing.
engine::Routine ExpeditionManager::InitListCoroutine() {
  fnc_deleteStaffList();
  engine::SceneObject* main = Screen(0);
  engine::SceneObject* content = Club::Find(main, kListPath);
  _list = content ? content->GetComponent<ScrollControlList>() : nullptr;
  if (_list)
    Club::MakeCardRowPool<ExpeditionCharaListDetail>(
        *_list, ROW_TEMPLATE, main, LIST_ROWS,
        [this](ExpeditionCharaListDetail& unit, std::shared_ptr<StdChara::CharaDataEx> card) {
          unit.SetCharaDetail(this, std::move(card));
        });
  if (engine::SceneObject* button = Club::Find(main, "sort/sortBtn"))
    if (auto* action = button->GetComponent<ButtonAction>())
      action->SetActionFunction([this] { _sortFilterController.Open(); });
  if (engine::SceneObject* window = Club::Find(gameObject(), "PlayerDetailWindow"))
    _charaDetailWindow = window->GetComponent<Team::CharaDetailWindow>();
  _sortFilterController.Init();
  _sortFilterController.AddPlaceSetup(kExpeditionPlace);
  if (!_sortFilterController.IsInitView()) {
    engine::Routine view = _sortFilterController.InitViewCoroutine();
    co_await view;
  }
  // Raised only after the sort view's routine has finished, so the flag covers the view as well as
  // the rows.
  _isListReady = true;
}

// Destroys the row objects, then empties the list component as well, so that it does not go on
// working with rows that are gone.
void ExpeditionManager::fnc_deleteStaffList() {
  engine::SceneObject* content = Club::Find(Screen(0), kListPath);
  if (!content) return;
  content->DestroyChildren();
  if (auto* list = content->GetComponent<ScrollControlList>()) {
    list->RemoveObjectList();
    list->ClearRendererList();
    list->SetNum(0);
  }
}

// Prepares the sort for the place and fills the list a first time. The controller gets the live
// cards, while _copyCharaDataDict gets separate copies that keep the values of this moment for the
// pop-up.
void ExpeditionManager::ListSortParamInit() {
  _copyCharaDataDict.clear();
  SortFilter::ObjectList objects;
  for (const auto& [man_id, card] : GameLib::GameMgr::GetInstance()->GetCharaDataArray()) {
    if (!card) continue;
    _copyCharaDataDict.emplace(man_id, std::make_shared<StdChara::CharaDataEx>(*card));
    objects.emplace_back(card);
  }
  _sortFilterController.SetupProcess(kExpeditionPlace);
  // Serves later changes made in the sort window; the first fill is the direct SortCallback call
  // at the end of this method.
  _sortFilterController.SetupView([this](SortFilter::ObjectList kept) { SortCallback(kept); });
  _sortFilterController.SetObjList(objects);
  const auto newest_first =
      static_cast<int32_t>(SortProcessUtility::SortProcessType::CharaGetTimeDesc);
  _sortFilterController.SetDefaultSort(newest_first);
  _sortFilterController.SetSort(newest_first);
  SortCallback(_sortFilterController.ExeSortFilter());
}

// Turns the sorted objects back into cards by asking the game data for each id again. Objects that
// are not cards, and cards the player no longer holds, drop out while the order is kept.
void ExpeditionManager::SortCallback(const SortFilter::ObjectList& list) {
  const auto game = GameLib::GameMgr::GetInstance();
  _sortedCharaList.clear();
  for (const auto& object : list)
    if (auto* card = object.TryGet<StdChara::CharaDataEx>())
      if (auto owned = game->GetCharaData(card->_man_id)) _sortedCharaList.push_back(owned);
  Club::SetText(Screen(0), "sort/_dytext_sort_type", _sortFilterController.GetSortName());
  fnc_createStaffList();
}

void ExpeditionManager::SetNarrowDown(bool on) {
  Club::Show(Screen(0), "btn_can_put/btn_narrow", !on);
  Club::Show(Screen(0), "btn_can_put/btn_narrow-selected", on);
  _isNarrowDown = on;
  // Must follow the assignment above, because the rebuild reads _isNarrowDown to decide which
  // cards stay.
  fnc_createStaffList();
}

void ExpeditionManager::fnc_createStaffList() {
  _isDispCharaListUpdate = true;
  // A new order or narrow-down starts at the top.
  if (_list) _list->SetNum(0);
  fnc_updateStaffList();
}

// Refreshes the rows, and rebuilds the card list first if fnc_createStaffList asked for it. Called
// without that flag, it keeps the same cards in place, even when one of them would now be narrowed
// out. With no list it returns before clearing the flag, so the rebuild is still due.
void ExpeditionManager::fnc_updateStaffList() {
  if (!_list) return;
  if (_isDispCharaListUpdate) {
    _dispCharaDataList.clear();
    for (const auto& card : _sortedCharaList)
      if (card && !(_isNarrowDown && IsOutChara(*card))) _dispCharaDataList.push_back(card);
    _list->SetBaseObjectList({_dispCharaDataList.begin(), _dispCharaDataList.end()});
    _list->UpdatePos();
    _isDispCharaListUpdate = false;
  }
  _list->UpdateBaseObject(true, true);
}

void ExpeditionManager::fuc_view_selectChara() {
  engine::SceneObject* main = Screen(0);
  Club::Show(main, "selected_player", false);
  Club::Show(main, kHint, false);
  // The cast turns a negative slot number into a huge one, so the single bound check below rejects
  // it too.
  const auto slot = static_cast<size_t>(_scelectMenberNumber);
  const int32_t man_id =
      slot < _staff_obj.size() && _staff_obj[slot]
          ? _staff_obj[slot]->GetComponent<ExpeditionSetMemberControl>()->getCharaManId()
          : -1;
  const auto copy = _copyCharaDataDict.find(man_id);
  // Ids below 1 cover both an empty slot's -1 and a 0. A card without a copy from
  // ListSortParamInit is treated as no selection and brings the hint back.
  if (man_id < 1 || copy == _copyCharaDataDict.end()) {
    Club::Show(main, kHint, true);
    return;
  }
  Club::Show(main, "selected_player", true);
  engine::SceneObject* panel = Club::Find(main, "selected_player");
  if (auto* detail = panel ? panel->GetComponent<ExpeditionCharaDetail>() : nullptr)
    detail->SetCharaDetail(this, copy->second->_chara_id);
}

// Works only for cards copied by ListSortParamInit; for others, or without the window, it logs an
// error and opens nothing.
void ExpeditionManager::ShowCharaDetailWindow(int32_t man_id) {
  const auto copy = _copyCharaDataDict.find(man_id);
  Team::CharaDetailWindow* window = _charaDetailWindow.get();
  if (copy == _copyCharaDataDict.end() || !window) {
    engine::LogError("ExpeditionManager: no player pop-up for card " + std::to_string(man_id));
    return;
  }
  // Each opening takes a new key from the controller, and the window class must have it before
  // OpenDetailWindow runs.
  const std::string key = _detailKeys.GenerateAndRelease(ASSET_CTRL_KEY_BEFORE);
  window->gameObject()->SetActive(true);
  Team::CharaDetailWindow::asset_key(key);
  window->OpenDetailWindow(this, copy->second, Team::CharaDetailWindow::DETAIL_TYPE::STATUS, -1,
                           nullptr, false);
  // The reward pop-up hangs under the same root and is switched off here, so the two do not stay
  // open together.
  if (engine::SceneObject* reward = gameObject()->Find("confirm_reward"))
    if (auto* confirm = reward->GetComponent<ConfirmBase>()) confirm->Off();
}

}  // namespace Expedition

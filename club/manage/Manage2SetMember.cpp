/*
 * Lets the user assign owned cards to the staff slots of the selected facility. Moves are written
 * straight into the held club record and then redrawn from it, so the record, not the widgets, is
 * the source for slots, bonus and panel; sending it is left to the manager. The card list on the
 * right takes the sorter's result, narrows it to unassigned cards if the toggle is on, and is
 * rebuilt only when one of these inputs changes. Screen building runs as a routine once, while
 * SetupScene resets the cursor on each visit.
 */
#include "club/manage/Manage2SetMember.h"

#include <algorithm>

#include "club/ClubParts.h"
#include "club/manage/records/ManageUserData.h"
#include "club/manage/records/StdManage.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/chara/CharaDataEx.h"
#include "data/expedition/ExditionUserData.h"
#include "data/user/UserDataManager.h"
#include "display/sound/AudioManager.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "sortfilter/place/PlaceSettingController.h"
#include "sortfilter/sort/SortProcessType.h"
#include "team/card/CharaDetailWindow.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"

namespace Manage2 {

using Manage::StdManage;

// Static, so the choice outlives this screen and the scene; SetupScene draws the toggle from it.
bool Manage2SetMember::_IsOnlyCanLocation = false;

namespace {

// This array and the next are indexed by facility type from 0, so their order must follow the
// types and their length FACILITY_NUM.
const char* const kTabs[] = {"Tab_Company", "Tab_Studium", "Tab_ClubHouse"};
const char* const kTypeMarks[] = {"company", "stadium", "clubhouse"};
constexpr auto kManagePlace =
    static_cast<int32_t>(SortFilterPlaceSetting::PlaceSettingController::PlaceId::Manage);

// If the object or its button is missing, the action is dropped silently and the rest of the
// screen still gets built.
void SetAction(const engine::SceneObject* root, std::string_view path, std::function<void()> fn) {
  engine::SceneObject* obj = Club::Find(root, path);
  if (auto* button = obj ? obj->GetComponent<ButtonAction>() : nullptr)
    button->SetActionFunction(std::move(fn));
}

std::shared_ptr<StdChara::CharaDataEx> OwnedCard(int32_t man_id) {
  // Callers pass -1 for an empty slot, which ends here as null.
  if (man_id < 0 || !GameLib::GameMgr::IsCreated()) return nullptr;
  return GameLib::GameMgr::GetInstance()->GetCharaData(man_id);
}

}  // namespace

// --- build ----------------------------------------------------------------------------------

void Manage2SetMember::Init(Manage2Manager* manager) {
  _manager = manager;
  if (_mainObject) return;
  _isInitEnd = false;
  // If the routine cannot be run, initialisation is reported as ended, or the manager would wait
  // for it forever.
  if (!Club::RunPersistent(BuildRoutine())) _isInitEnd = true;
}

engine::Routine Manage2SetMember::BuildRoutine() {
  const auto game = GameLib::GameMgr::GetInstance();
  game->StartIndicatorPanel(0.5f);
  engine::SceneObject* screen = MakeScreen(TEMPLATE, "Manage2SetMember");
  if (!screen) {
    game->EndIndicatorPanel();
    // The failed build ends the wait too. _mainObject stays null, so UpdateScene returns early and
    // a later Init tries again.
    _isInitEnd = true;
    co_return;
  }
  const engine::SceneObject* tabs = Club::Find(screen, "Left/Tab");
  for (int32_t type = 0; type < Manage2Manager::FACILITY_NUM; ++type) {
    _tabs[type] = Club::Find(tabs, kTabs[type]);
    // The action sits on the "Off" part, which UpdateTab shows on unselected tabs, so the selected
    // tab offers nothing to tap.
    SetAction(_tabs[type].get(), "Off", [this, type] { ChangeTab(type); });
  }
  SetAction(screen, "Left/btn_do_empty", [this] { RemoveMember(); });
  SetAction(screen, "Right/btn_narrow", [this] { OnCheckOnlyCanLocation(); });
  engine::SceneObject* content = Club::Find(screen, "Right/List/List/ListList");
  _list = content ? content->GetComponent<ScrollControlList>() : nullptr;
  engine::SceneObject* selected = Club::Find(screen, "Right/List/SelectedPlayer");
  if (selected) {
    _rightSelectedUnit = selected->GetComponent<ListUnit>();
    // The template may lack the component, so it is added; the panel reuses the list's row class
    // to show its player.
    if (!_rightSelectedUnit) _rightSelectedUnit = selected->AddComponent<ListUnit>();
  }
  _rightNotSelectedObj = Club::Find(screen, "Right/List/NoSelectImg");
  if (_list)
    Club::MakeCardRowPool<ListUnit>(
        *_list, ROW_TEMPLATE, Club::Find(screen, "Right/List"), LIST_ROWS,
        [this](ListUnit& unit, std::shared_ptr<StdChara::CharaDataEx> card) {
          unit.SetChara(this, std::move(card));
        });
  SetAction(screen, "Right/Sort/sortBtn", [this] { _sortFilterController.Open(); });
  _sortFilterController.Init();
  _sortFilterController.AddPlaceSetup(kManagePlace);
  // The view is created if it does not exist yet, and the build waits for it before InitSort
  // attaches its callback.
  if (!_sortFilterController.IsInitView()) {
    engine::Routine view = _sortFilterController.InitViewCoroutine();
    co_await view;
  }
  InitSort();
  const engine::SceneObject* staffList = Club::Find(screen, "Left/StaffList");
  // Units are made for all STAFF_SLOTS, whatever the facility offers, and UpdateMember hides the
  // surplus. The places are numbered from 1, so index 0 goes to "Set1".
  _staffUnitList.resize(STAFF_SLOTS);
  for (int32_t i = 0; i < STAFF_SLOTS; ++i) {
    engine::SceneObject* place = Club::Find(staffList, "Set" + std::to_string(i + 1));
    engine::SceneObject* slot = place ? engine::Instantiate(STAFF_TEMPLATE, place) : nullptr;
    _staffUnitList[i].Init(i, slot, this);
  }
  if (engine::SceneObject* window = Club::Find(screen, "PlayerDetailWindow"))
    _charaDetailWindow = window->GetComponent<Team::CharaDetailWindow>();
  game->EndIndicatorPanel();
  _isInitEnd = true;
}

// Feeds all owned cards to the sorter and takes its first result, newest first, as the starting
// list. Later results arrive through SortCallback.
void Manage2SetMember::InitSort() {
  _sortFilterController.SetupProcess(kManagePlace);
  _sortFilterController.SetupView([this](SortFilter::ObjectList kept) { SortCallback(kept); });
  SortFilter::ObjectList objects;
  for (const auto& [man_id, card] : GameLib::GameMgr::GetInstance()->GetCharaDataArray())
    if (card) objects.emplace_back(card);
  _sortFilterController.SetObjList(objects);
  const auto newest_first =
      static_cast<int32_t>(SortProcessUtility::SortProcessType::CharaGetTimeDesc);
  _sortFilterController.SetDefaultSort(newest_first);
  _sortFilterController.SetSort(newest_first);
  _sortedCharaListOrigin.clear();
  for (const auto& object : _sortFilterController.ExeSortFilter())
    if (auto* card = object.TryGet<StdChara::CharaDataEx>())
      if (auto owned = OwnedCard(card->_man_id)) _sortedCharaListOrigin.push_back(owned);
  Club::SetText(_mainObject.get(), "Right/Sort/_dytext_sort_type",
                _sortFilterController.GetSortName());
}

// --- the visit ------------------------------------------------------------------------------

void Manage2SetMember::SetupScene() {
  // Each visit starts at the first slot, since the index left from the last one may belong to
  // another facility.
  _selectIconIndex = 0;
  UpdateOnlyCanLocation();
  // This fills the panel with the player of slot 0 through UpdateRight, so the lines that empty it
  // must come afterwards.
  UpdateScene();
  // The panel stays empty until a slot is tapped, though slot 0 carries the cursor.
  if (_rightSelectedUnit) _rightSelectedUnit->gameObject()->SetActive(false);
  if (_rightNotSelectedObj) _rightNotSelectedObj->SetActive(true);
}

void Manage2SetMember::SetVisible(bool isShow) {
  if (_mainObject) _mainObject->SetActive(isShow);
}

void Manage2SetMember::UpdateScene() {
  if (!_mainObject) return;
  UpdateTab();
  UpdateMember();
  UpdateRight();
  // Passes the last sorted list again: a staff move changes where cards are, not their order, so
  // the sorter need not run.
  UpdateList(_sortedCharaListOrigin);
  UpdateStaffCursor();
}

void Manage2SetMember::UpdateTab() {
  const auto record = Manage2Manager::ClubRecord();
  const int32_t selected = _manager->GetSelectedFacility();
  for (int32_t type = 0; type < Manage2Manager::FACILITY_NUM; ++type) {
    engine::SceneObject* tab = _tabs[type].get();
    if (!tab) continue;
    const auto* facility = record ? record->GetFacility(type) : nullptr;
    // Tabs of facilities that are not open are hidden, so they cannot be chosen here.
    tab->SetActive(facility && facility->IsOpen());
    Club::Show(tab, "On", type == selected);
    Club::Show(tab, "Off", type != selected);
  }
}

void Manage2SetMember::UpdateMember() {
  const int32_t type = _manager->GetSelectedFacility();
  const engine::SceneObject* typeDisp = Club::Find(_mainObject.get(), "Left/typeDisp");
  for (int32_t t = 0; t < Manage2Manager::FACILITY_NUM; ++t)
    Club::Show(typeDisp, kTypeMarks[t], t == type);
  Club::SetText(_mainObject.get(), "Left/_dytext_addition",
                "+" + Common::GetValueCommaStr(_manager->fnc_getStaffCharaSumParam(type)) +
                    Manage2Manager::GetTypeEffectUnitStr(type));
  const auto record = Manage2Manager::ClubRecord();
  const auto* facility = record ? record->GetFacility(type) : nullptr;
  const int32_t lv = facility ? facility->GetLv() : 0;
  const int32_t slots = _manager->Tables().GetFacilityMaxStaffNum(type);
  // Gives the reference below something lasting to refer to when there is no record.
  static const std::vector<int32_t> kNone;
  const std::vector<int32_t>& ids = record ? record->GetCharaManIdList(type) : kNone;
  for (int32_t i = 0; i < static_cast<int32_t>(_staffUnitList.size()); ++i) {
    StaffUnit& unit = _staffUnitList[i];
    // With 3 slots, index 2 stays visible because 3 > 3 is false, and index 3 is hidden because 4
    // > 3.
    if (i + 1 > slots) {
      unit.SetVisible(false);
      continue;
    }
    unit.SetVisible(true);
    // The id list may be shorter than the number of slots; the missing ones become -1 and are
    // drawn without a player.
    const int32_t man_id = i < static_cast<int32_t>(ids.size()) ? ids[i] : -1;
    unit.SetChara(this, OwnedCard(man_id), lv, _manager->Tables().GetFacilityStaffNum(type, i));
  }
}

// Gives -1 without a record, without a selection or past the end of the id list. Otherwise it
// passes on whatever id the slot holds, so callers still have to check it.
int32_t Manage2SetMember::SelectedManId() const {
  const auto record = Manage2Manager::ClubRecord();
  if (!record || _selectIconIndex < 0) return -1;
  const auto& ids = record->GetCharaManIdList(_manager->GetSelectedFacility());
  return _selectIconIndex < static_cast<int32_t>(ids.size()) ? ids[_selectIconIndex] : -1;
}

void Manage2SetMember::UpdateRight() {
  const auto card = OwnedCard(SelectedManId());
  // The placeholder and the player panel exclude each other: a slot whose card is no longer owned
  // counts as empty.
  if (_rightNotSelectedObj) _rightNotSelectedObj->SetActive(card == nullptr);
  if (!_rightSelectedUnit) return;
  if (card)
    _rightSelectedUnit->SetChara(this, card);
  else
    _rightSelectedUnit->gameObject()->SetActive(false);
}

void Manage2SetMember::UpdateStaffCursor() {
  for (int32_t i = 0; i < static_cast<int32_t>(_staffUnitList.size()); ++i)
    _staffUnitList[i].SetSelect(i == _selectIconIndex);
}

void Manage2SetMember::UpdateOnlyCanLocation() {
  const engine::SceneObject* toggle = Club::Find(_mainObject.get(), "Right/btn_narrow");
  Club::Show(toggle, "narrow-selected", _IsOnlyCanLocation);
  Club::Show(toggle, "narrow", !_IsOnlyCanLocation);
}

// Rebuilds the shown rows when the toggle or the list differs from what was last shown.
// _hasNowCharaList tells an empty list already shown from none shown yet, which comparing the
// lists alone could not do.
void Manage2SetMember::UpdateList(const CardList& objList) {
  if (_IsOnlyCanLocation != _isNowOnlyCanLocation || !_hasNowCharaList ||
      objList != _nowCharaList) {
    const std::string filters = _sortFilterController.CalcFilterToStr();
    // A changed toggle or filter returns the list to its top.
    const bool to_top = _IsOnlyCanLocation != _isNowOnlyCanLocation || filters != _nowFileterStr;
    if (to_top && _list) _list->SetNum(0);
    _nowCharaList = objList;
    _hasNowCharaList = true;
    // Often the caller passed this very list; assigning it to itself leaves it unchanged.
    _sortedCharaListOrigin = objList;
    _nowFileterStr = filters;
    _isNowOnlyCanLocation = _IsOnlyCanLocation;
    // Kept apart from the sorted list, so turning the toggle off brings the left-out cards back
    // without a new sort.
    _shownList.clear();
    for (const auto& card : objList)
      if (card && (!_IsOnlyCanLocation || GetLocationStateOwn(*card) == LocationStatus::NONE))
        _shownList.push_back(card);
    if (_list) {
      _list->SetUseBaseObject(true);
      _list->SetReverseOffset(1);
      _list->SetBaseObjectList({_shownList.begin(), _shownList.end()});
      _list->UpdatePos();
    }
  }
  // Runs even when nothing was rebuilt, because a card's assignment can change while the list
  // stays the same.
  RefreshRows();
}

void Manage2SetMember::RefreshRows() {
  if (_list) _list->UpdateBaseObject(true, true);
}

// Clears only the remembered values, so the next UpdateList takes its input as new.
// _sortedCharaListOrigin is left alone, since the rebuild draws on it.
void Manage2SetMember::SetForceListUpdate() {
  _nowCharaList.clear();
  _hasNowCharaList = false;
  _nowFileterStr.clear();
}

// --- the user's moves -----------------------------------------------------------------------

void Manage2SetMember::OnSelect(int32_t index) {
  // A locked slot takes no one, whoever calls.
  if (IsLockedSlot(index)) return;
  // A selection changes no assignment, so redrawing the cursor and the panel is enough.
  _selectIconIndex = index;
  UpdateStaffCursor();
  UpdateRight();
}

// Checks the deck, then expeditions, then the club, and the first match wins: a card both in the
// deck and on the COMPANY staff is reported as TEAM_MEMBER. NONE means free to assign; both the
// toggle and OnSelectCharaFunc rely on that.
LocationStatus Manage2SetMember::GetLocationStateOwn(const StdChara::CharaDataEx& charaData) {
  if (GameLib::GameMgr::IsCreated() && GameLib::GameMgr::GetInstance()->IsInDeck(charaData._man_id))
    return LocationStatus::TEAM_MEMBER;
  // Without an expedition record fetched yet nobody counts as away.
  const auto expedition =
      GameLib::UserDataManager::GetInstance()->Get<GameLib::ExpeditionData::ExditionUserData>(
          GameLib::UserDataManager::DataType::EXPEDITION);
  if (expedition && expedition->IsExpeditionMember(charaData._man_id))
    return LocationStatus::EXPEDTION;
  // A card without a club post becomes -1, which matches no facility and falls to NONE.
  switch (Manage::ManageUserData::HeldCharaManageType(charaData._man_id).value_or(-1)) {
    case StdManage::COMPANY:
      return LocationStatus::COMPANY;
    case StdManage::STADIUM:
      return LocationStatus::STADIUM;
    case StdManage::CLUBHOUSE:
      return LocationStatus::CLUBHOUSE;
    default:
      return LocationStatus::NONE;
  }
}

void Manage2SetMember::OnSelectCharaFunc(std::shared_ptr<StdChara::CharaDataEx> charaData) {
  // The slot is checked again because a tab change sets the index to 0 without going through
  // OnSelect.
  if (_selectIconIndex < 0 || !charaData || IsLockedSlot(_selectIconIndex)) return;
  // A blocked row's icon is marked invalid; a stray call must not move her either.
  if (GetLocationStateOwn(*charaData) != LocationStatus::NONE) return;
  const auto record = Manage2Manager::ClubRecord();
  if (!record) return;
  // Played after all the checks, so a refused move makes no sound.
  AudioManager::PlaySe("se_0009");
  // Changes the held record only. The manager notices the difference from its baseline and sends
  // it with the next facility request or at the scene's end.
  record->SetChara(charaData->_man_id, _manager->GetSelectedFacility(), _selectIconIndex);
  // The assigned card must leave the narrowed list, but the sorted list is still the same, so
  // UpdateList would see no reason to rebuild.
  if (_IsOnlyCanLocation) SetForceListUpdate();
  UpdateScene();
}

bool Manage2SetMember::IsLockedSlot(int32_t index) const {
  // The range is tested first, so the unit is read only with a valid index; an index outside the
  // slots counts as locked.
  return index < 0 || index >= static_cast<int32_t>(_staffUnitList.size()) ||
         _staffUnitList[index].IsLocked();
}

void Manage2SetMember::RemoveMember() {
  if (_selectIconIndex < 0) return;
  const auto record = Manage2Manager::ClubRecord();
  if (!record) return;
  const int32_t man_id = SelectedManId();
  // Skipped for -1, when the slot has no entry; the redraw below still runs.
  if (man_id >= 0) record->RemoveChara(man_id);
  if (_selectIconIndex < static_cast<int32_t>(_staffUnitList.size()))
    _staffUnitList[_selectIconIndex].SetSelect(false);
  // The freed card has to reappear in the narrowed list, which again needs a forced rebuild. The
  // selected index is kept, so the next card tapped goes to the same slot.
  if (_IsOnlyCanLocation) SetForceListUpdate();
  UpdateScene();
}

void Manage2SetMember::ChangeTab(int32_t type) {
  _manager->SetSelectedFacility(type);
  // The old index may lie beyond the new facility's slots. Unlike SetupScene, this leaves the
  // panel showing the player of slot 0.
  _selectIconIndex = 0;
  UpdateScene();
}

void Manage2SetMember::OnCheckOnlyCanLocation() {
  _IsOnlyCanLocation = !_IsOnlyCanLocation;
  UpdateOnlyCanLocation();
  // The toggle differs from its remembered value, so this rebuilds the rows from the same sorted
  // cards and returns to the top.
  UpdateList(_sortedCharaListOrigin);
}

// Receives the sorter's result, maps its entries back to the cards currently owned, dropping those
// that are gone, and hands them on. UpdateList then keeps them as the new sorted list.
void Manage2SetMember::SortCallback(const SortFilter::ObjectList& objList) {
  Club::SetText(_mainObject.get(), "Right/Sort/_dytext_sort_type",
                _sortFilterController.GetSortName());
  CardList cards;
  for (const auto& object : objList)
    if (auto* card = object.TryGet<StdChara::CharaDataEx>())
      if (auto owned = OwnedCard(card->_man_id)) cards.push_back(owned);
  UpdateList(cards);
}

void Manage2SetMember::OnDetailBtnFunc(std::shared_ptr<StdChara::CharaDataEx> charaData) {
  Team::CharaDetailWindow* window = _charaDetailWindow.get();
  if (!window || !charaData || !GameLib::GameMgr::IsCreated()) {
    engine::LogError("Manage2SetMember: no detail window to open");
    return;
  }
  // The window runs on the persistent behaviour; without one the method returns before anything
  // has been activated.
  auto* runner = GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour();
  if (!runner) {
    engine::LogError("Manage2SetMember: no persistent behaviour for the detail window");
    return;
  }
  window->gameObject()->SetActive(true);
  // Each opening takes a new key, set before the window opens, so its pictures can be released
  // apart from those of earlier openings.
  Team::CharaDetailWindow::asset_key(_manager->GenerateAndReleaseForCharaImage());
  window->OpenDetailWindow(runner, std::move(charaData),
                           Team::CharaDetailWindow::DETAIL_TYPE::STATUS, -1, nullptr, false);
}

// Gives the label and the bonus this card would add at the selected facility's current level. It
// uses the same formula as the staff total, so the figure in a row matches what the card
// contributes once assigned: a COMPANY parameter of 50 with a base value of 1000 reads "Gold" and
// "+41".
ListUnit::AbilityString Manage2SetMember::GetManageAbilityValue(
    const StdChara::CharaDataEx& charaData) const {
  const int32_t type = _manager ? _manager->GetSelectedFacility() : -1;
  const Manage::ManageBuildDataM* row = _manager ? _manager->GetFaciltyData(type) : nullptr;
  const char* title = type == StdManage::COMPANY     ? "Gold"
                      : type == StdManage::STADIUM   ? "Fans"
                      : type == StdManage::CLUBHOUSE ? "EXP"
                                                     : nullptr;
  // Reached without a manager or a selected facility; past this line the type is one of the three,
  // so the last branch below can only be CLUBHOUSE.
  if (!title) return {"Get Parameter", "0"};
  const int32_t param = type == StdManage::COMPANY   ? charaData._company()
                        : type == StdManage::STADIUM ? charaData._stadium()
                                                     : charaData._clubhouse();
  // Without a row for the current level the bonus reads "+0".
  const int32_t value = row ? Manage2Manager::fnc_staff_param_value(*row, param) : 0;
  return {title, "+" + Common::GetValueCommaStr(value)};
}

}  // namespace Manage2

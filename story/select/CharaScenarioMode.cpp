/*
 * Builds the heroine list in stages that run over several frames. The mode's routine creates the
 * list, waits for its layout and sort view, loads the icons of the owned cards, and only then
 * fills the scroll and reports the set-up finished. Cards pass from the sort engine through Keep,
 * which restores the shared pointers, and makeCharaDataListForDisplay, which filters and cuts them
 * into rows; UpdateList hands these to the scroll. A tap travels back the other way, from icon to
 * row to list, which opens the character screen.
 */
#include "story/select/CharaScenarioMode.h"

#include <map>

#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/chara/CharaDataEx.h"
#include "data/charamaster/CharaDataM.h"
#include "data/charascreen/CharaScreenState.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "sortfilter/place/PlaceSettingController.h"
#include "sortfilter/sort/SortProcessType.h"
#include "story/select/SelectParts.h"
#include "ui/control/ButtonAction2.h"

namespace Scenario2 {

namespace {

constexpr auto kPlace = static_cast<int32_t>(SortFilterPlaceSetting::PlaceId::Scenario);
constexpr auto kDefaultSort =
    static_cast<int32_t>(SortProcessUtility::SortProcessType::CostumeGetTimeDesc);
// The owned cards' icons load under the scene's own group, released with the scene.
constexpr const char* kIconKey = ScenarioSelect2Manager::LOAD_KEY;

}  // namespace

// --- one icon ----------------------------------------------------------------------------------

void CharaIconObjectClass::Init(engine::SceneObject* obj, ScenarioSelect2Manager* manager,
                                CharaIconObjectClassInterface* interfaceObj) {
  _mainObject = obj;
  _manager = manager;
  _interfaceObj = interfaceObj;
  if (ButtonAction2* button = obj ? obj->GetComponent<ButtonAction2>() : nullptr) {
    // The old action is cleared before the new one is set. The new one holds a bare this, so the
    // icon must stay at its address for as long as the button can be tapped.
    button->ResetActionFunction();
    button->SetActionFunction([this] { OnClick(); });
  }
}

void CharaIconObjectClass::SetData(const CardPtr& card) {
  // The card is kept even when it is null, which makes OnClick do nothing; the pictures and texts
  // are then left as they were, and the row hides icons that have no card.
  _charaData = card;
  engine::SceneObject* root = _mainObject.get();
  if (!card || !root) return;
  parts::ShowCharaIcon(parts::Find(root, "_charaIcon"), card->_chara_id, card->_pose,
                       card->_costume);
  const int32_t unread = _manager ? _manager->GetUnreadScenarioNum(card->_chara_id) : 0;
  parts::Show(root, "unread", unread >= 1);
  if (unread >= 1) parts::SetText(root, "unread/_unreadCount", std::to_string(unread));
  parts::SetText(root, "_dyText_charaName", card->_charaDataM ? card->_charaDataM->_name : "");
}

void CharaIconObjectClass::OnClick() {
  if (_interfaceObj && _charaData) _interfaceObj->ClickCallback(_charaData->_chara_id);
}

void CharaIconObjectClass::SetVisible(bool visible) {
  engine::SetShown(_mainObject.get(), visible);
}

void CharaListRowListElementClass::InitListSceneObject(engine::SceneObject* obj) {
  for (std::size_t i = 0; i < _charaIconObjectClsList.size(); ++i)
    _charaIconObjectClsList[i].Init(parts::Find(obj, "charaIcon" + std::to_string(i + 1)),
                                    _manager.get(), this);
}

void CharaListRowListElementClass::SetListElemData(engine::SceneObject* /*obj*/,
                                                   const std::any& data) {
  // The pointer form of any_cast gives null for data of another type, and every icon is then
  // hidden. For a row of two cards, icons 1 and 2 are filled and 3 to 5 hidden, so nothing remains
  // from the row shown here before.
  const auto* row = std::any_cast<CharaListRowData>(&data);
  for (std::size_t i = 0; i < _charaIconObjectClsList.size(); ++i) {
    const bool has = row && i < row->_charaList.size();
    if (has) _charaIconObjectClsList[i].SetData(row->_charaList[i]);
    _charaIconObjectClsList[i].SetVisible(has);
  }
}

void CharaListRowListElementClass::ClickCallback(int32_t charaId) {
  if (_interfaceObj) _interfaceObj->ClickCallback(charaId);
}

// --- the list ----------------------------------------------------------------------------------

ScenarioSelect2Manager* CharaList::Manager() const {
  return _parentCls ? _parentCls->GetSceneManager() : nullptr;
}

void CharaList::Init(CharaScenarioModeClass* parent) {
  _parentCls = parent;
  if (_isInitStarted) return;
  _isInitStarted = true;
  _isInitEnd = false;
  // When the routine can't be started the set-up counts as ended, as the mode's routine would
  // otherwise wait for it forever.
  if (!parts::RunPersistent(InitRoutine(weak_from_this()))) _isInitEnd = true;
}

// Works from a weak pointer and locks it only between waits, so that a running set-up doesn't keep
// the list alive. Without a parent no layout is requested, and the later steps run with a null
// root.
engine::Routine CharaList::InitRoutine(std::weak_ptr<CharaList> weak) {
  std::shared_ptr<engine::InstantiateOperation> op;
  if (const auto self = weak.lock(); self && self->_parentCls)
    op = engine::InstantiateAsync(LIST_TEMPLATE, self->_parentCls->GetMainObject());
  while (op && !op->isDone()) co_await engine::NextFrame{};
  std::shared_ptr<CharaList> self = weak.lock();
  if (!self) co_return;
  self->_mainObject = op ? op->result() : nullptr;
  engine::SceneObject* root = self->_mainObject.get();
  engine::SceneObject* row = parts::MakeRowTemplate(ROW_TEMPLATE, root);
  self->_oneListElemObject = row;
  engine::SceneObject* view = parts::Find(root, "ScrollView");
  self->_customScroll = view ? view->GetComponent<CustomScroll>() : nullptr;
  if (self->_customScroll) self->_customScroll->Init(self.get());
  engine::SceneObject* buttons = parts::Find(root, "grp_buttons");
  const std::weak_ptr<CharaList> me = self;
  // The buttons hold the list weakly, so a tap after the list is gone does nothing. A path without
  // a button is passed over.
  const auto wire = [&](const char* path, void (CharaList::*action)()) {
    if (ButtonAction2* button = parts::Button(buttons, path))
      button->AddActionFunction([me, action] {
        if (const auto list = me.lock()) ((*list).*action)();
      });
  };
  wire("btn_unread", &CharaList::OnCheckOnlyUnread);
  wire("btn_reset", &CharaList::OnResetSort);
  if (ButtonAction2* open = parts::Button(buttons, "btn_filterByChara"))
    open->AddActionFunction([me] {
      if (const auto list = me.lock()) list->_sortFilterController.Open();
    });
  // The check mark and the flag are set together here and must agree, since OnCheckOnlyUnread
  // flips the flag and copies it to the mark.
  parts::Show(buttons, "btn_unread/check", true);
  self->_isOnlyUnread = true;
  self->_sortFilterController.Init();
  self->_sortFilterController.AddPlaceSetup(kPlace);
  if (!self->_sortFilterController.IsInitView()) {
    engine::Routine view_routine = self->_sortFilterController.InitViewCoroutine();
    // The strong reference is dropped for the wait, so the list can be destroyed while the view
    // loads; it is locked again afterwards and the routine ends if that fails.
    self.reset();
    co_await view_routine;
    self = weak.lock();
    if (!self) co_return;
  }
  // Comes after the view is ready, and before the end flag, so that whoever waits for IsInitEnd
  // finds the rows already made.
  self->SetupSort();
  self->_isInitEnd = true;
}

// Serves both the first set-up and the reset button. It collects the owned cards afresh and fills
// the rows through Keep, but doesn't touch the scroll or the only-unread setting; OnResetSort
// follows it with UpdateList.
void CharaList::SetupSort() {
  SortFilter::ObjectList objects;
  for (const auto& [id, card] : GameLib::GameMgr::GetInstance()->GetCharaDataArray())
    if (card) objects.emplace_back(card);
  _sortFilterController.SetupProcess(kPlace);
  const std::weak_ptr<CharaList> me = weak_from_this();
  _sortFilterController.SetupView([me](SortFilter::ObjectList sorted) {
    if (const auto list = me.lock()) list->SortCallback(sorted);
  });
  _sortFilterController.SetObjList(objects);
  _sortFilterController.SetDefaultSort(kDefaultSort);
  _sortFilterController.SetSort(kDefaultSort);
  Keep(_sortFilterController.ExeSortFilter());
}

void CharaList::Keep(const SortFilter::ObjectList& sorted) {
  _sortFileterCharaList.clear();
  // The sort engine returns plain objects, while the rows need shared cards, so each object is
  // matched to its owner by address. The sorted order is kept, and an object that is no longer
  // among the user's cards is dropped.
  std::map<const StdChara::CharaDataEx*, CardPtr> owned;
  for (const auto& [id, card] : GameLib::GameMgr::GetInstance()->GetCharaDataArray())
    if (card) owned[card.get()] = card;
  for (const auto& object : sorted) {
    const auto it = owned.find(object.TryGet<StdChara::CharaDataEx>());
    if (it != owned.end()) _sortFileterCharaList.push_back(it->second);
  }
  parts::SetText(parts::Find(_mainObject.get(), "grp_buttons"), "txtSpace/_dyText_filterByChara",
                 _sortFilterController.GetSortName());
  makeCharaDataListForDisplay(_sortFileterCharaList);
}

void CharaList::makeCharaDataListForDisplay(const std::vector<CardPtr>& cards) {
  _displayList.clear();
  CharaListRowData row;
  ScenarioSelect2Manager* manager = Manager();
  for (const CardPtr& card : cards) {
    // Without a manager no unread count can be had, so the only-unread setting then lets no card
    // through.
    if (_isOnlyUnread && (!manager || manager->GetUnreadScenarioNum(card->_chara_id) < 1)) continue;
    // A full row is stored only when a further card arrives, so 10 cards give two rows of 5 and no
    // empty third, while 11 give 5, 5 and 1.
    if (row._charaList.size() == LIST_ROW_NUM) {
      _displayList.push_back(std::move(row));
      row = CharaListRowData();
    }
    row._charaList.push_back(card);
  }
  // The last row is stored even when it is empty: with no card left the list still has one row,
  // whose icons are all hidden.
  _displayList.push_back(std::move(row));
}

// Requests the icons of all owned cards, not just those that pass the filter, so that a later
// change of sort or filter needs no further loading. IsEndPrepare asks after the same group key.
void CharaList::PrepareData() {
  const auto mgr = GameLib::GameMgr::GetInstance();
  for (const auto& [id, card] : mgr->GetCharaDataArray())
    if (card)
      GameLib::GameAssetMgr::GetInstance()->StartLoadAsset_CharaIcon(
          mgr->GetSystemScenebehaviour(), card->_chara_id, card->_pose, card->_costume, kIconKey);
}

bool CharaList::IsEndPrepare() const {
  return GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(kIconKey);
}

void CharaList::UpdateList() {
  if (!_customScroll) return;
  // The scroll is rebuilt from nothing at each update: emptied, given the row template and its
  // pool, given the data, and closed with SetupEnd. Before the layout is there, the method does
  // nothing.
  _customScroll->Reset();
  _customScroll->AddElemObject(_oneListElemObject.get(), ROW_POOL);
  _customScroll->SetData(std::vector<std::any>(_displayList.begin(), _displayList.end()));
  _customScroll->SetupEnd();
}

void CharaList::SetVisible(bool visible) {
  engine::SetShown(_mainObject.get(), visible);
}

void CharaList::SortCallback(const SortFilter::ObjectList& sorted) {
  Keep(sorted);
  UpdateList();
}

void CharaList::OnCheckOnlyUnread() {
  _isOnlyUnread = !_isOnlyUnread;
  parts::Show(parts::Find(_mainObject.get(), "grp_buttons"), "btn_unread/check", _isOnlyUnread);
  // Starts from the sorted cards kept by Keep, so switching the setting needs no new sort and
  // leaves the order alone.
  makeCharaDataListForDisplay(_sortFileterCharaList);
  UpdateList();
}

void CharaList::OnResetSort() {
  SetupSort();
  UpdateList();
}

std::unique_ptr<CustomScroll::ListElementClass> CharaList::CreateListElementClass() {
  return std::make_unique<CharaListRowListElementClass>(Manager(), this);
}

void CharaList::ClickCallback(int32_t charaId) {
  // The icons report a heroine id, but the character screen is opened by the card's own _man_id,
  // so the card is looked up first.
  const auto card = GameLib::GameMgr::GetInstance()->GetCharaData_fromCharaId(charaId);
  if (!card) {
    engine::LogError("ScenarioSelect: no card of heroine " + std::to_string(charaId));
    return;
  }
  StdChara::LoadLevel(card->_man_id, CHARA_MENU_SCENARIO, 0.5f, -1.0f);
}

// --- the mode ----------------------------------------------------------------------------------

void CharaScenarioModeClass::Init(ScenarioSelect2Manager* manager) {
  if (_manager || !manager) return;
  _manager = manager;
  if (!parts::RunPersistent(InitRoutine(weak_from_this()))) _isInitEnd = true;
}

// The routine owns the list during its waits but not the mode. The mode is therefore checked after
// each wait, so that no icons are requested and nothing is shown for a mode that is gone.
engine::Routine CharaScenarioModeClass::InitRoutine(std::weak_ptr<CharaScenarioModeClass> weak) {
  std::shared_ptr<CharaList> list;
  if (const auto self = weak.lock()) {
    self->_charaList = std::make_shared<CharaList>();
    list = self->_charaList;
    list->Init(self.get());
  }
  if (!list) co_return;
  while (!list->IsInitEnd()) co_await engine::NextFrame{};
  if (!weak.lock()) co_return;
  list->PrepareData();
  while (!list->IsEndPrepare()) co_await engine::NextFrame{};
  const auto self = weak.lock();
  if (!self) co_return;
  list->SetVisible(true);
  // The first fill waits until the icon group has loaded, and the end flag is set last, when the
  // list and the title are already up.
  list->UpdateList();
  if (self->_manager) self->_manager->ShowTitle();
  self->_isInitEnd = true;
}

void CharaScenarioModeClass::OnMainModeChange() {
  if (_manager) _manager->ShowTitle();
}

void CharaScenarioModeClass::SetVisible(bool isShow) {
  if (_charaList) _charaList->SetVisible(isShow);
}

engine::SceneObject* CharaScenarioModeClass::GetMainObject() const {
  return _manager ? _manager->GetMainObject() : nullptr;
}

}  // namespace Scenario2

/*
 * Loads the held training menus, filters them into a pooled list and keeps the player's selection
 * for training or sale. Init wires the buttons and makes the rows; Setup then stores the card id
 * and starts LoadRoutine, which refreshes the user data if needed, loads the icons and fills the
 * list. From there a press on a row reaches OnSelectItemCallback, which edits the selection, and
 * UpdateObject redraws tabs, buttons and rows from it. Both tabs share that one selection, so it
 * is cleared on each tab change and each rebuild.
 */
#include "chara/detail/training/CharaTraining.h"

#include <algorithm>
#include <set>

#include "assets/load/GameAssetMgr.h"
#include "chara/detail/ViewParts.h"
#include "chara/detail/training/CharaTrainingMenuUnit.h"
#include "chara/detail/training/ConfirmCharaTraining.h"
#include "chara/detail/training/ConfirmCharaTrainingBuy.h"
#include "chara/detail/training/ConfirmCharaTrainingResult.h"
#include "chara/detail/training/TrainingWeb.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/campaign/CampaignData.h"
#include "data/charascreen/CharaScreenState.h"
#include "data/item/ItemData.h"
#include "data/user/UserDataManager.h"
#include "display/widget/NumberDisp.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "net/request/HttpLoader.h"
#include "sortfilter/place/PlaceSettingController.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/PooledRows.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListBar.h"

namespace Chara {

namespace {

using Parts::Text;

using GameLib::TrainingData::TrainingUserData;
using BUTTON_STATE = CharaTrainingMenuUnit::BUTTON_STATE;

constexpr int32_t kSortGetTimeDesc = 5002;
constexpr const char* kTrainingListAssetKey = "CharaListManager";
constexpr int kPoolRows = 7;

// Without a path the button is looked for on the object itself, with one on that child. A null
// object, an unknown path or an object without a button all give null, which SetUsable accepts.
ButtonAction* ButtonOf(engine::SceneObject* obj, const char* path = nullptr) {
  engine::SceneObject* at = obj && path ? obj->Find(path) : obj;
  return at ? at->GetComponent<ButtonAction>() : nullptr;
}
void SetUsable(ButtonAction* button, bool usable) {
  if (button) button->SetActive(usable);
}

std::shared_ptr<TrainingUserData> UserTraining() {
  return GameLib::UserDataManager::GetInstance()->Get<TrainingUserData>(
      GameLib::UserDataManager::DataType::TRAINING);
}
std::shared_ptr<GameLib::UserCampaignData> UserCampaign() {
  return GameLib::UserDataManager::GetInstance()->Get<GameLib::UserCampaignData>(
      GameLib::UserDataManager::DataType::CAMPAIGN);
}

// Returns null, after logging the path, both when the template yields no object and when that
// object has no T, so callers test the result before they use it.
template <class T>
T* MakeDialog(const char* path, engine::SceneObject* parent) {
  engine::SceneObject* made = engine::Instantiate(path, parent);
  T* dialog = made ? made->GetComponent<T>() : nullptr;
  if (!dialog) engine::LogError(std::string("CharaTraining: no dialog from ") + path);
  return dialog;
}

}  // namespace

CharaTraining::~CharaTraining() {
  *_alive = false;
}

void CharaTraining::SetConfirmCharaTrainingBuy(ConfirmCharaTrainingBuy* dialog) {
  _confirm_buy = dialog;
}

// Can run more than once: the confirm dialog is made only while there is none, and receives the
// update routine only then; InitList likewise keeps an existing pool. The handlers capture an
// ObjRef, since a button may outlive the tab.
void CharaTraining::Init(SortFilter::SortFilterController* controller, UpdateRoutine update_routine,
                         engine::SceneObject* dialog_parent) {
  _sortFilterController = controller;
  _updateRoutine = std::move(update_routine);
  _dialog_parent = dialog_parent ? dialog_parent : gameObject();
  if (!_confirm_training) {
    _confirm_training = MakeDialog<ConfirmCharaTraining>(CONFIRM_TEMPLATE, _dialog_parent.get());
    if (_confirm_training) {
      _confirm_training->Init(this, false);
      _confirm_training->SetCharaUpdateCoroutine(_updateRoutine);
    }
  }
  // The sale dialog is handed in from outside, so SetConfirmCharaTrainingBuy has to come before
  // Init for the dialog to learn its owner.
  if (_confirm_buy) _confirm_buy->Init(this);
  engine::ObjRef<CharaTraining> self(this);
  Parts::Bind(_button_sort, [self] {
    if (self && self->_sortFilterController) self->_sortFilterController->Open();
  });
  Parts::Bind(ButtonOf(_tab_training[1].get()), [self] {
    if (self) self->SetTab(TAB::TRAINING);
  });
  Parts::Bind(ButtonOf(_tab_buy[1].get()), [self] {
    if (self) self->SetTab(TAB::BUY);
  });
  // One handler serves the plain and the campaign button, as UpdateExeBtn shows just one of them.
  // CanTrain is tested again at the press, so the dialog does not rely on the button's look being
  // up to date.
  auto train = [self] {
    if (self && self->_confirm_training && self->CanTrain())
      self->_confirm_training->Open(self->_charaManId, self->_selectedList);
  };
  Parts::Bind(ButtonOf(_training_btn_obj.get(), "btn_sell"), train);
  Parts::Bind(ButtonOf(_training_btn_obj_campaign.get(), "btn_sell"), train);
  Parts::Bind(_button_sale, [self] {
    if (self && self->_confirm_buy) self->_confirm_buy->Open(self->_selectedList);
  });
  InitList();
  engine::SetShown(_list_empty_obj, false);
  ShowList(false);
}

void CharaTraining::InitList() {
  ScrollControlList* list = _list.get();
  if (!list || !_rows.empty()) return;
  engine::ObjRef<CharaTraining> self(this);
  PooledRows::Make<CharaTrainingMenuUnit>(
      *list, CharaTrainingMenuUnit::TEMPLATE, kPoolRows, "row_", "CharaTraining",
      [self](CharaTrainingMenuUnit& row, const ScrollControlList::Data& data) {
        if (!self) return;
        // The cast is unchecked; it holds because SetListItem fills the list with Container
        // entries only. The menu must be set before UpdateRow, which reads it back from the row to
        // choose its button state.
        row.SetTrainingMenu(std::static_pointer_cast<Container>(data),
                            static_cast<int32_t>(self->_tab),
                            [self](const std::shared_ptr<Container>& m, bool use, bool chosen) {
                              if (self) self->OnSelectItemCallback(m, use, chosen);
                            });
        self->UpdateRow(row);
      },
      _rows);
  // Init makes each row's icon: it joins the row on the list camera's layer.
  for (const auto& row : _rows) {
    row->Init();
    row->gameObject()->SetLayerRecursively(list->GetParent()->layer());
  }
}

void CharaTraining::ShowList(bool shown) {
  engine::SetShown(_list, shown);
  if (ScrollControlListBar* bar = _list ? _list->GetBar() : nullptr) bar->SetBarActive(shown);
}

std::vector<CharaTrainingMenuUnit*> CharaTraining::GetRows() const {
  return PooledRows::Shown(_rows);
}

void CharaTraining::Setup(int32_t man_id) {
  _charaManId = man_id;
  UpdateData();
}

// A call made while a load is running starts no second one. A card id given to Setup meanwhile is
// still stored, and it is the one used when a dialog opens.
void CharaTraining::UpdateData() {
  if (!_confirm_result) {
    _confirm_result = MakeDialog<ConfirmCharaTrainingResult>(RESULT_TEMPLATE, _dialog_parent.get());
    if (_confirm_result) _confirm_result->Init(this, ASSET_KEY, nullptr);
  }
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  if (_loading || !mgr || !mgr->GetSystemScenebehaviour()) return;
  mgr->GetSystemScenebehaviour()->StartRoutine(LoadRoutine());
}

// Runs over several frames on the manager's object, so the tab may be destroyed at any wait. After
// each wait the flag has to be tested before a member is touched. The back key is off from here
// until the load ends or the request fails.
engine::Routine CharaTraining::LoadRoutine() {
  // The test is whether this weak pointer has expired, not the value of the bool. A strong copy
  // kept across a wait would hold the flag alive after the tab is gone and defeat the test.
  std::weak_ptr<bool> alive = _alive;
  _loading = true;
  Training::EnableBackKey(false);
  co_await engine::NextFrame{};
  if (!alive.lock()) co_return;
  GameLib::TrainingMenuParamHolder::GetInstance()->ReadData();
  _campaign_data_m_list = GameLib::GameMgr::GetActiveCampaignDataMList();
  if (IsNeedWebServerAccess()) {
    Training::StartIndicator();
    auto loader = Training::Send("get_chara_training", GET_URL, nullptr);
    while (!loader->IsCmpAll()) co_await engine::NextFrame{};
    if (!alive.lock()) co_return;
    const Dict* response =
        loader->IsError() ? nullptr : loader->GetResponceData("get_chara_training");
    if (!response) {
      // The queue has shown its panel; the tab stays as it was, usable again.
      Training::EndIndicator();
      Training::EnableBackKey(true);
      _loading = false;
      co_return;
    }
    // Each part of the response is parsed into a new object and replaces the user's data only when
    // its own status is ok. If one part is refused, the other can still be stored, and the load
    // goes on with the data already held.
    ReadStatus status;
    if (const Value* data = response->Find("training_data")) {
      auto training = std::make_shared<TrainingUserData>(*data, status);
      if (status.ok())
        GameLib::UserDataManager::GetInstance()->SetData(
            GameLib::UserDataManager::DataType::TRAINING, training);
    }
    if (const Value* text = response->Find("campaign_data")) {
      ReadStatus campaign_status;
      auto campaign = std::make_shared<GameLib::UserCampaignData>();
      campaign->SetResponseData(text->ToText(), campaign_status);
      if (campaign_status.ok())
        GameLib::UserDataManager::GetInstance()->SetData(
            GameLib::UserDataManager::DataType::CAMPAIGN, campaign);
      else
        engine::LogError("CharaTraining: campaign data refused: " + campaign_status.error());
    }
    if (!status.ok()) engine::LogError("CharaTraining: training data refused: " + status.error());
  }
  // The selection goes first because it refers to entries of the list that is about to be
  // replaced.
  ResetSelectItem();
  RebuildMenus();
  auto assets = GameLib::GameAssetMgr::GetInstance();
  // The set allows one load per menu id: held menus 3, 3 and 7 start two loads, since the second
  // insert of 3 reports that nothing was added.
  std::set<int32_t> menus;
  for (const auto& menu : _trainingMenuList)
    if (menu->_userData && menus.insert(menu->_userData->_menu).second)
      assets->StartLoadAsset_Item(this, ItemManager::TrainingMenuId2ItemId(menu->_userData->_menu),
                                  kTrainingListAssetKey);
  // The icons must be ready before the list is filled at the end, because a row sets its icon as
  // soon as it receives an entry.
  while (alive.lock() && !assets->IsEndLoadAsset(kTrainingListAssetKey))
    co_await engine::NextFrame{};
  if (!alive.lock()) co_return;
  UpdateExeBtn();
  if (_sortFilterController) {
    _sortFilterController->SetupProcess(static_cast<int32_t>(
        SortFilterPlaceSetting::PlaceSettingController::PlaceId::CharaDetailTraining));
    _sortFilterController->SetDefaultSort(kSortGetTimeDesc);
    // The remembered sort and filter are restored before the view gets its callback, because
    // ExeSortFilter writes the controller's current values over both of them.
    _sortFilterController->SetSort(StdChara::_sortCharaTraining);
    _sortFilterController->SetFilterByStr(StdChara::_filterCharaTraining);
    HandToController();
    engine::ObjRef<CharaTraining> self(this);
    _sortFilterController->SetupView([self](SortFilter::ObjectList kept) {
      if (self) self->ExeSortFilter(kept);
    });
    _sortFilterController->SetIsUseStrFilter(false);
  }
  // Does the final fill by the same path as after a training or a sale, so the menus are built a
  // second time. The first build served the icon loads and the controller's setup.
  OnItemUseCallback();
  Training::EndIndicator();
  // Set after the first completed load and not cleared by a later one, so it stays true while a
  // reload is running.
  _loaded = true;
  _loading = false;
  Training::EnableBackKey(true);
}

void CharaTraining::RebuildMenus() {
  const auto training = UserTraining();
  _trainingMenuList = training ? Training::BuildMenuList(*training) : Training::MenuList{};
}

void CharaTraining::HandToController() {
  if (!_sortFilterController) return;
  SortFilter::ObjectList objects;
  for (const auto& menu : _trainingMenuList) objects.emplace_back(menu);
  _sortFilterController->SetObjList(objects);
}

// The order matters: the controller must receive the rebuilt entries before it filters, or its
// result would refer to the old list. Without a controller the whole list is shown unfiltered.
void CharaTraining::OnItemUseCallback() {
  ResetSelectItem();
  RebuildMenus();
  if (_sortFilterController) {
    HandToController();
    ExeSortFilter(_sortFilterController->ExeSortFilter());
  } else {
    SetListItem(_trainingMenuList);
  }
  UpdateExeBtn();
  UpdateObject();
}

// Turns the controller's objects back into shared menu entries by comparing addresses. The outer
// loop runs over the result, so its order is kept: from A, B, C a result of C, A gives C, A. An
// object that is not in the current list is dropped.
void CharaTraining::ExeSortFilter(const SortFilter::ObjectList& kept) {
  _sortFilterMenuList.clear();
  for (const auto& object : kept)
    for (const auto& menu : _trainingMenuList)
      if (object.TryGet<Container>() == menu.get()) _sortFilterMenuList.push_back(menu);
  if (_sortFilterController) {
    const std::string name = _sortFilterController->GetSortName();
    if (!name.empty()) Text(_text_sort, name);
    StdChara::_sortCharaTraining = _sortFilterController->GetMainSortType();
    StdChara::_filterCharaTraining = _sortFilterController->CalcFilterToStr();
  }
  SetListItem(_sortFilterMenuList);
  UpdateObject();
}

void CharaTraining::SetListItem(const Training::MenuList& list) {
  // ExeSortFilter passes this very member, so the line is then a self-assignment, which leaves a
  // vector unchanged.
  _sortFilterMenuList = list;
  engine::SetShown(_list_empty_obj, list.empty());
  if (ScrollControlList* scroll = _list.get()) {
    scroll->SetNum(0);
    ShowList(!list.empty());
    std::vector<ScrollControlList::Data> entries(list.begin(), list.end());
    scroll->SetBaseObjectList(entries);
    scroll->UpdateBaseObject(true, true);
    if (ScrollControlListBar* bar = scroll->GetBar(); bar && !list.empty()) bar->SetScale();
  }
  // The count is of the entries left after filtering, not of all held menus. With 12 shown and an
  // _extend of 50 the labels read 12 and /50; without training data the second reads /0.
  Text(_text_menu_num, std::to_string(list.size()));
  const auto training = UserTraining();
  Text(_text_menu_max, "/" + std::to_string(training ? training->_extend : 0));
}

// The order of the tests decides the look. A selected row is tested first and stays ON at the
// limit, so it can still be deselected. With five selected, each other row shows MAX, even one the
// card could not use; below five, IsTraining decides between OFF and NONE.
void CharaTraining::UpdateRow(CharaTrainingMenuUnit& row) const {
  const auto& menu = row.GetMenuData();
  row.UpdateData(static_cast<int32_t>(_tab));
  if (_tab == TAB::BUY) {
    row.SetBuy(IsSelectedMenu(menu));
    return;
  }
  if (IsSelectedMenu(menu))
    row.SetTraining(BUTTON_STATE::ON);
  else if (_selectedList.size() >= static_cast<size_t>(SAME_TRAINING_MENU_MAX))
    row.SetTraining(BUTTON_STATE::MAX);
  else
    row.SetTraining(row.IsTraining() ? BUTTON_STATE::OFF : BUTTON_STATE::NONE);
}

// The selection keeps press order and takes an entry once, so a repeated press of the same kind
// changes nothing. All visible rows are then redrawn, because the fifth choice, or its removal,
// changes the state of the others.
void CharaTraining::OnSelectItemCallback(const std::shared_ptr<Container>& menu, bool /*use*/,
                                         bool chosen) {
  const auto it = std::find(_selectedList.begin(), _selectedList.end(), menu);
  if (chosen && it == _selectedList.end()) _selectedList.push_back(menu);
  if (!chosen && it != _selectedList.end()) _selectedList.erase(it);
  UpdateObject();
}

// Compares pointers, not menu ids, so separate entries with the same id are chosen separately.
bool CharaTraining::IsSelectedMenu(const std::shared_ptr<Container>& menu) const {
  return std::find(_selectedList.begin(), _selectedList.end(), menu) != _selectedList.end();
}

bool CharaTraining::IsNeedWebServerAccess() {
  return Training::NeedFetch(UserTraining().get(), UserCampaign().get());
}

std::shared_ptr<const CampaignDataM> CharaTraining::GetTargetCampaignDataM() const {
  return Training::ChooseCampaign(_campaign_data_m_list, UserCampaign().get());
}

// A running campaign swaps the plain button for the campaign one, so this has to follow any change
// of the campaign data; UpdateObject sets only whether the buttons are usable.
void CharaTraining::UpdateExeBtn() {
  const auto campaign = GetTargetCampaignDataM();
  engine::SetShown(_training_btn_obj, !campaign);
  engine::SetShown(_training_btn_obj_campaign, campaign != nullptr);
  if (campaign && _training_btn_obj_campaign)
    if (engine::SceneObject* text = _training_btn_obj_campaign->Find("_dytext_campaign_text"))
      if (auto* label = text->GetComponent<engine::TextLabel>())
        label->SetText(campaign->GetCampaignText());
}

void CharaTraining::UpdateObject() {
  const bool training = _tab == TAB::TRAINING;
  engine::SetShown(_tab_training[0], training);
  engine::SetShown(_tab_buy[1], training);
  engine::SetShown(_tab_training[1], !training);
  engine::SetShown(_tab_buy[0], !training);
  // Each mode's buttons take only that mode's choice: a sale's choice has no limit of five.
  int64_t total = 0;
  if (!training) {
    total = Training::SaleTotal(_selectedList);
    Text(_text_total_sale, Common::GetValueCommaStr(total));
    if (_number_g) _number_g->updateDisp();
  }
  // The total stays 0 on the training tab, which disables the sale button there. On the sale tab
  // it also stays disabled for an empty selection or one whose total is 0.
  SetUsable(_button_sale.get(), total >= 1);
  SetUsable(ButtonOf(_training_btn_obj.get(), "btn_sell"), CanTrain());
  SetUsable(ButtonOf(_training_btn_obj_campaign.get(), "btn_sell"), CanTrain());
  for (const auto& row : _rows)
    if (row && row->gameObject()->activeSelf()) UpdateRow(*row);
}

bool CharaTraining::CanTrain() const {
  return _tab == TAB::TRAINING && !_selectedList.empty() &&
         _selectedList.size() <= static_cast<size_t>(SAME_TRAINING_MENU_MAX);
}

// The selection is cleared because the modes have different limits: eight menus picked for sale
// would exceed the five allowed for training. The tab is set first, as UpdateObject and the rows
// read it.
void CharaTraining::SetTab(TAB tab) {
  _tab = tab;
  ResetSelectItem();
  UpdateObject();
}

void CharaTraining::Open() {
  gameObject()->SetActive(true);
}

void CharaTraining::Close() {
  gameObject()->SetActive(false);
}

// Hides the rows without destroying them; _rows stays filled, so a later Init reuses the same
// pool.
void CharaTraining::OnDestoryScene() {
  if (_list) _list->SetNum(0);
  for (const auto& row : _rows)
    if (row) row->gameObject()->SetActive(false);
  ShowList(false);
}

// The card is looked up by the id from Setup at the time of the call. If it is not found, or the
// result dialog was not made, nothing opens.
void CharaTraining::OpenConfirmTrainingResult(const GameLib::TrainingData::TrainingResult& result,
                                              const std::vector<std::string>& ssp_names) {
  if (!_confirm_result || !GameLib::GameMgr::IsCreated()) return;
  const auto card = GameLib::GameMgr::GetInstance()->GetCharaData(_charaManId);
  if (card) _confirm_result->Open(result, card, ssp_names);
}

void CharaTraining::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _list, _list_empty_obj, _text_menu_num, _text_menu_max, _tab_training,
                   _tab_buy, _training_btn_obj, _training_btn_obj_campaign, _button_sale,
                   _text_total_sale, _number_g, _button_sort, _text_sort);
}

PITCH_REGISTER_COMPONENT(CharaTraining)

}  // namespace Chara

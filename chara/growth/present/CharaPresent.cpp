/*
 * Lists the items that can be given to one card and sends the request that gives them. Setup
 * starts LoadRoutine, which refreshes the item list, loads assets for newly listed items, reads
 * the cost table and fills the pooled rows through UpdateList. A row's use button opens the
 * confirmation dialog, which comes back through ExePresent; PresentRoutine then posts the request,
 * runs the present callback and opens the result dialog. Init belongs before Setup, because it
 * creates the dialogs and the rows. Both routines watch _alive, which expires with the component,
 * to stop when it is destroyed during their wait for assets or for the response.
 */
#include "chara/growth/present/CharaPresent.h"

#include <algorithm>

#include "assets/load/GameAssetMgr.h"
#include "chara/detail/training/TrainingWeb.h"
#include "chara/growth/GrowthViewParts.h"
#include "chara/growth/present/ConfirmCharaPresent.h"
#include "chara/growth/present/ConfirmCharaResult.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/chara/CharaDataEx.h"
#include "data/charascreen/CharaScreenState.h"
#include "display/icon/ObjectIcon.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "foundation/common/Common.h"
#include "net/device/AnalyticsHelper.h"
#include "net/request/HttpLoader.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/PooledRows.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListBar.h"

namespace Chara {

namespace {

constexpr const char* kKey = "exe_chara_item";
constexpr int kPoolRows = 8;
using Item = std::shared_ptr<const ItemManager::ItemData>;

// Returns null, after logging the path, both when the template can't be instantiated and when it
// lacks a T. Users of the two dialogs test the pointer, so a missing template costs only that
// dialog.
template <class T>
T* MakeDialog(const char* path, engine::SceneObject* parent) {
  engine::SceneObject* made = engine::Instantiate(path, parent);
  T* dialog = made ? made->GetComponent<T>() : nullptr;
  if (!dialog) engine::LogError(std::string("CharaPresent: no dialog from ") + path);
  return dialog;
}

}  // namespace

// The flag and the tutorial action are replaced on each call, so a row can change mode later. The
// icon and the button handler are set up once, since a second pass would add the handler again.
void CharaItemUnit::Init(bool tutorial, std::function<void()> tutorial_use) {
  _tutorial_flg = tutorial;
  _tutorial_use = std::move(tutorial_use);
  if (_isEndInit) return;
  _isEndInit = true;
  if (!_icon && _obj_icon) {
    engine::SceneObject* made = engine::Instantiate("Prefabs/Common/Icon", _obj_icon.get());
    _icon = made ? made->GetComponent<ObjectIcon>() : nullptr;
  }
  if (_button_use) {
    _button_use->SetDecisionState(ButtonAction::State::NONE);
    // The handler holds a checked reference instead of `this`, and reads the mode, item and owner
    // at the time of the tap. A pooled row that has been bound to another item therefore acts on
    // the item it shows now.
    engine::ObjRef<CharaItemUnit> self(this);
    _button_use->AddActionFunction([self] {
      if (!self || !self->_item_data) return;
      if (self->_tutorial_flg) {
        if (self->_tutorial_use) self->_tutorial_use();
        return;
      }
      if (!self->_owner) return;
      // The card id comes from StdChara::_man_id, not from the owner's own _man_id. The null card
      // makes the dialog look the card up by that id, and passing _num keeps its count equal to
      // the one on the row.
      if (ConfirmCharaPresent* dialog = self->_owner->GetConfirmCharaPresent())
        dialog->Open(StdChara::_man_id, self->_item_data->_item_id, self->_owner, nullptr,
                     self->_num);
    });
  }
}

void CharaItemUnit::UpdateData(std::shared_ptr<const ItemManager::ItemData> item,
                               const StdChara::CharaDataEx& card, CharaPresent* owner,
                               int32_t held) {
  _owner = owner;
  _item_data = std::move(item);
  // A null item has already replaced the stored one, so a tap outside tutorial mode does nothing,
  // but the texts and buttons keep their earlier state.
  if (!_item_data) return;
  if (_icon)
    _icon->SetIcon(ObjectIcon::TYPE::ITEM, ObjectIcon::SIZE::SIZE_96, _item_data->_item_id, 0, 0,
                   ObjectIcon::FRAME::NOT_TOUCH);
  Growth::SetText(_text_item_text, _item_data->_item_text);
  _chara_item = false;
  // Only -1 triggers the lookup. A count given by the caller, 0 included, is taken as it is and
  // leaves _chara_item false.
  if (held == -1) {
    const Present::Held found = Present::HeldCount(_item_data->_item_id, card);
    held = found.count;
    _chara_item = found.chara_item;
  }
  // Has to be stored before IsUse below, which judges by _num and not by a parameter.
  _num = held;
  Growth::SetText(_text_name, _item_data->_item_name + " ×" + Common::GetValueCommaStr(held));
  const bool usable = IsUse(*_item_data, card);
  if (_button_use) _button_use->gameObject()->SetActive(usable);
  if (_button_none) _button_none->SetActive(!usable);
}

bool CharaItemUnit::IsUse(const ItemManager::ItemData& item,
                          const StdChara::CharaDataEx& card) const {
  return Present::CanGive(item, card, _num, _owner && _owner->IsRarityFragment());
}

void CharaItemUnit::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _obj_icon, _text_name, _text_item_text, _button_use, _button_none);
}

// Can be called again: the update routine is replaced, while existing dialogs and rows are kept.
// The confirmation dialog is set to normal mode, so its Give reaches ExePresent.
void CharaPresent::Init(UpdateRoutine update_routine, engine::SceneObject* dialog_parent) {
  _charaUpdateCoroutine = std::move(update_routine);
  engine::SceneObject* parent = dialog_parent ? dialog_parent : gameObject();
  if (!_confirm_present) {
    _confirm_present = MakeDialog<ConfirmCharaPresent>(CONFIRM_TEMPLATE, parent);
    if (_confirm_present) _confirm_present->Init(false);
  }
  if (!_confirm_result) {
    _confirm_result = MakeDialog<ConfirmCharaResult>(RESULT_TEMPLATE, parent);
    if (_confirm_result) _confirm_result->Init();
  }
  InitList();
}

void CharaPresent::InitList() {
  ScrollControlList* list = _list.get();
  if (!list || !_rows.empty()) return;
  if (ScrollControlListBar* bar = list->GetBar()) bar->SetBarActive(false);
  engine::ObjRef<CharaPresent> self(this);
  PooledRows::Make<CharaItemUnit>(
      *list, CharaItemUnit::TEMPLATE, kPoolRows, "row_", "CharaPresent",
      [self](CharaItemUnit& row, const ScrollControlList::Data& data) {
        // The card is looked up at each binding, so a row shows the current card; without a
        // manager or card the row is left untouched. The cast is unchecked and relies on
        // UpdateList wrapping each entry as a shared Item.
        GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
        const auto card = self && mgr ? mgr->GetCharaData(self->_man_id) : nullptr;
        if (card) row.UpdateData(*std::static_pointer_cast<Item>(data), *card, self.get());
      },
      _rows);
  // Init makes each row's icon: it joins the row on the list camera's layer.
  for (const auto& row : _rows) {
    row->Init(false);
    row->gameObject()->SetLayerRecursively(list->GetParent()->layer());
  }
}

std::vector<CharaItemUnit*> CharaPresent::GetRows() const {
  return PooledRows::Shown(_rows);
}

// The routine runs on the system scene behaviour when there is one, so it can outlive this
// component. That is why LoadRoutine tests _alive after its waits.
void CharaPresent::Setup(int32_t man_id) {
  _man_id = man_id;
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  if (mgr && mgr->GetSystemScenebehaviour())
    mgr->GetSystemScenebehaviour()->StartRoutine(LoadRoutine());
  else
    StartRoutine(LoadRoutine());
}

// The additions must be collected before _item_list is overwritten. With A and B listed and B and
// C now available, C is returned, A is dropped and the list becomes B, C. Without a card the list
// is emptied and nothing is returned.
ItemManager::ItemRows CharaPresent::UpdateItemList(int32_t man_id) {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  const auto card = mgr ? mgr->GetCharaData(man_id) : nullptr;
  ItemManager::ItemRows kept =
      card ? Present::ListItems(*card, StdChara::_present_category) : ItemManager::ItemRows{};
  ItemManager::ItemRows added;
  for (const auto& item : kept)
    if (std::find(_item_list.begin(), _item_list.end(), item) == _item_list.end())
      added.push_back(item);
  _item_list = std::move(kept);
  return added;
}

engine::Routine CharaPresent::LoadRoutine() {
  // Held weakly on purpose: a shared copy would keep the flag alive after the component is gone,
  // and the tests below could never fail.
  std::weak_ptr<bool> alive = _alive;
  Training::EnableBackKey(false);
  const ItemManager::ItemRows added = UpdateItemList(_man_id);
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  // Only items that were not listed before need loading. With none, the routine goes on to
  // UpdateList without waiting.
  if (!added.empty()) {
    if (mgr) mgr->StartIndicatorPanel(0.5f);
    co_await engine::NextFrame{};
    if (!alive.lock()) co_return;
    auto assets = GameLib::GameAssetMgr::GetInstance();
    for (const auto& item : added)
      assets->StartLoadAsset_Item(this, item->_item_id, CHARA_PRESENT_LOADING_KEY);
    // The loop also ends when the component is destroyed, so the test after it must come before
    // any member is touched.
    while (alive.lock() && !assets->IsEndLoadAsset(CHARA_PRESENT_LOADING_KEY))
      co_await engine::NextFrame{};
    if (!alive.lock()) co_return;
  }
  // Read before the rows are filled, because the confirmation dialog asks GetSNovaCost for its
  // prices once a row is tapped.
  _SNovaCostDic.ReadData();
  UpdateList();
  if (!added.empty() && (mgr = GameLib::GameMgr::IfCreated())) mgr->EndIndicatorPanel();
  Training::EnableBackKey(true);
  _loaded = true;
}

void CharaPresent::UpdateList() {
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  const auto card = mgr ? mgr->GetCharaData(_man_id) : nullptr;
  std::vector<ScrollControlList::Data> entries;
  // Without a card no entries are made, even if _item_list has some, and the empty-list object is
  // shown.
  if (card)
    for (const auto& item : _item_list) entries.push_back(std::make_shared<Item>(item));
  if (ScrollControlList* list = _list.get()) {
    list->SetNum(0);
    list->SetBaseObjectList(entries);
    list->UpdateBaseObject(true, true);
  }
  if (_list_empty_obj) _list_empty_obj->SetActive(entries.empty());
}

std::vector<int32_t> CharaPresent::GetItemIdList() const {
  std::vector<int32_t> ids;
  for (const auto& item : _item_list) ids.push_back(item->_item_id);
  return ids;
}

// A call made while a present is being processed is dropped, not queued.
void CharaPresent::ExePresent(int32_t man_id, int32_t item_id, int32_t count) {
  if (_isLoading) return;
  GameLib::GameMgr::ShowIndicator(true);
  StartRoutine(PresentRoutine(man_id, item_id, count));
}

engine::Routine CharaPresent::PresentRoutine(int32_t man_id, int32_t item_id, int32_t count) {
  std::weak_ptr<bool> alive = _alive;
  Training::EnableBackKey(false);
  _isLoading = true;
  // Runs to its end before the card is read and the request built, so `before` is the card as it
  // stands after that update.
  if (_charaUpdateCoroutine) co_await _charaUpdateCoroutine();
  GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
  const auto before = mgr ? mgr->GetCharaData(man_id) : nullptr;
  Dict form;
  form.Set("man_id", man_id);
  form.Set("item_id", item_id);
  form.Set("num", count);
  // The form lives in the routine's frame, so the pointer stays valid while the request is
  // pending.
  auto loader = Training::Send(kKey, EXE_URL, &form);
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  if (!alive.lock()) co_return;
  // An error and an answer without this key both end up as null and take the same failure path.
  const Dict* response = loader->IsError() ? nullptr : loader->GetResponceData(kKey);
  if (!response || !(mgr = GameLib::GameMgr::IfCreated())) {
    // The panel has shown the failure: no analytics, no result.
    if ((mgr = GameLib::GameMgr::IfCreated())) mgr->EndIndicatorPanel();
    Training::EnableBackKey(true);
    // Without this reset, ExePresent would ignore every later call.
    _isLoading = false;
    co_return;
  }
  AnalyticsHelper::Send_user_gives_present(std::to_string(item_id),
                                           std::to_string(before ? before->_chara_id : 0));
  if (const Value* scenario = response->Find("scenario_user"))
    mgr->SetScenarioUserInfoData(scenario->TryGetDict());
  // Stays empty when the answer has no "result"; the dialog is opened all the same.
  std::optional<Value> result;
  if (const Value* value = response->Find("result")) result = *value;
  // Runs before `after` is fetched, so changes the callback makes to the stored cards are in place
  // when the result dialog opens.
  if (_pesentCallback) _pesentCallback();
  const auto after = mgr->GetCharaData(man_id);
  if (_confirm_result && after) _confirm_result->Open(after, item_id, result, before);
  mgr->EndIndicatorPanel();
  Training::EnableBackKey(true);
  _isLoading = false;
}

void CharaPresent::Open() {
  gameObject()->SetActive(true);
}

void CharaPresent::Close() {
  gameObject()->SetActive(false);
}

void CharaPresent::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _list, _list_empty_obj);
}

PITCH_REGISTER_COMPONENT(CharaItemUnit)
PITCH_REGISTER_COMPONENT(CharaPresent)

}  // namespace Chara

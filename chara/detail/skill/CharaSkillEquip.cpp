/*
 * Lets the user pick a held skill item to put in a card's slot or to sell. Init stores the
 * callbacks and builds the pooled rows, and Setup then chooses the card and slot and starts the
 * data flow. Held items go through the sort and filter controller to ExeSortFilter and on to
 * SetListItem, which hands them to the list; the list calls BindRow for its pooled rows. Presses
 * on a row come back through callbacks to one of two dialogs. The current mode is kept here and
 * applied again whenever the list or a row is refilled.
 */
#include "chara/detail/skill/CharaSkillEquip.h"

#include <cmath>

#include "assets/load/GameAssetMgr.h"
#include "chara/detail/ViewParts.h"
#include "chara/detail/skill/CharaSkillEquipUnit.h"
#include "chara/detail/skill/ConfirmCharaSkillBuy.h"
#include "chara/detail/skill/ConfirmCharaSkillEquip.h"
#include "chara/detail/status/CharaStatusInfo.h"
#include "chara/detail/status/CharaStatusInfoSkillUnit.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/charascreen/CharaScreenState.h"
#include "data/item/ItemData.h"
#include "data/item/UserItemHolder.h"
#include "data/user/UserData.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "engine/text/TextLabel.h"
#include "engine/time/Time.h"
#include "foundation/common/Common.h"
#include "sortfilter/place/PlaceSettingController.h"
#include "ui/list/PooledRows.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListBar.h"

namespace Chara {

namespace {

constexpr const char* kListAssetKey = "CharaListManager";
constexpr int32_t kSortSkillTypeAsc = 4001;

}  // namespace

// Init comes before Setup: without the pooled rows and the controller there is nothing to bind
// entries to or to sort them with. The callbacks are stored before the dialog is made because the
// dialog receives copies of two of them.
void CharaSkillEquip::Init(SortFilter::SortFilterController* sort_filter,
                           CharaSkill::Action after_equip, ErrorAction error,
                           CharaSkill::FooterMessageAction footer_message,
                           CharaSkill::UpdateRoutine update_routine) {
  _sortFilterController = sort_filter;
  _afterEquipAction = std::move(after_equip);
  _errorAction = std::move(error);
  _setFooterMessageAction = std::move(footer_message);
  _charaUpdateCoroutine = std::move(update_routine);
  if (!_confirm_equip) {
    engine::SceneObject* made = engine::Instantiate(ConfirmCharaSkillEquip::TEMPLATE, gameObject());
    _confirm_equip = made ? made->GetComponent<ConfirmCharaSkillEquip>() : nullptr;
    if (_confirm_equip)
      _confirm_equip->Init(_afterEquipAction, _charaUpdateCoroutine);
    else
      engine::LogError(std::string("CharaSkillEquip: no dialog from ") +
                       ConfirmCharaSkillEquip::TEMPLATE);
  }
  // The panel's "Next >" turns its pages here as it does on the status page.
  if (_status_info) _status_info->InitPageSwitch(true);
  // The button handlers hold a reference they can test, not a bare pointer, and do nothing once it
  // is empty.
  engine::ObjRef<CharaSkillEquip> self(this);
  Parts::Bind(_button_sort, [self] {
    if (self && self->_sortFilterController) self->_sortFilterController->Open();
  });
  Parts::Bind(_btnToEquipMode, [self] {
    if (self) self->SetMode(CharaSkill::MODE::EQUIP);
  });
  Parts::Bind(_btnToSaleMode, [self] {
    if (self) self->SetMode(CharaSkill::MODE::BUY);
  });
  InitList();
}

void CharaSkillEquip::InitList() {
  ScrollControlList* list = _list.get();
  // Filled rows mean the pool exists already, so a repeated Init doesn't make a second set.
  if (!list || !_rows.empty()) return;
  if (ScrollControlListBar* bar = list->GetBar()) bar->gameObject()->SetActive(false);
  engine::ObjRef<CharaSkillEquip> self(this);
  PooledRows::Make<CharaSkillEquipUnit>(
      *list, CharaSkillEquipUnit::TEMPLATE, POOL_ROWS, "row_", "CharaSkillEquip",
      [self](CharaSkillEquipUnit& row, const ScrollControlList::Data& data) {
        // The list carries its entries without their type. This cast is valid only because
        // SetListItem wraps every entry as a shared Item; change both together.
        if (self) self->BindRow(row, *std::static_pointer_cast<Item>(data));
      },
      _rows);
}

std::vector<CharaSkillEquipUnit*> CharaSkillEquip::GetRows() const {
  return PooledRows::Shown(_rows);
}

// Both ids must be stored before UpdateData, which looks up the card by the first and the panel
// row by the second. The mode is reset as well, so a window left in sale mode comes back in equip
// mode.
void CharaSkillEquip::Setup(int32_t man_id, int32_t record_id) {
  _man_id = man_id;
  _skill_man_id = record_id;
  SetMode(CharaSkill::MODE::EQUIP);
  UpdateGold();
  UpdateData();
}

// Refreshes the panel and the list. The first call starts a routine that loads the pictures before
// filling the list; later calls, such as the one after a sale, read the held items again and fill
// it at once.
void CharaSkillEquip::UpdateData() {
  const auto card = GameLib::GameMgr::IsCreated()
                        ? GameLib::GameMgr::GetInstance()->GetCharaData(_man_id)
                        : nullptr;
  if (_status_info && card) {
    _status_info->SetParam(card, CharaStatusInfo::SKILL);
    _skill_unit = _status_info->GetSkillUnit_fromManId(_skill_man_id);
    // The panel has just been refilled: the previous row goes back to its own colour.
    if (_pulse_back) _pulse_back->SetColor(_pulse_base);
    // The old row got its colour back above, before this lookup. If the lookup yields the same
    // renderer, reading it in mid-pulse would make a tinted colour the new base, and the row would
    // grow darker with each refresh.
    engine::SceneObject* back = _skill_unit ? _skill_unit->gameObject()->Find("back") : nullptr;
    _pulse_back = back ? back->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (_pulse_back) _pulse_base = _pulse_back->color();
  }
  if (!_isEndSetupData) {
    // Set when the load starts, not when it ends; _loaded marks the end.
    _isEndSetupData = true;
    GameLib::GameMgr* mgr = GameLib::GameMgr::IfCreated();
    if (mgr && mgr->GetSystemScenebehaviour())
      mgr->GetSystemScenebehaviour()->StartRoutine(GetDataCoroutine());
    return;
  }
  _item_list = HeldItems();
  HandToController(false);
}

// An item counts as held when the user has at least one. After the last copy is sold, the next
// refresh therefore drops its row.
std::vector<CharaSkillEquip::Item> CharaSkillEquip::HeldItems() const {
  std::vector<Item> held;
  for (const auto& item :
       ItemManager::GetItemData_fromCategory({ItemManager::CATEGORY::CHARA_SKILL}))
    if (item && UserItemHolder::GetInstance()->GetItemNum(std::to_string(item->_item_id)) > 0)
      held.push_back(item);
  return held;
}

engine::Routine CharaSkillEquip::GetDataCoroutine() {
  // The routine runs on the system scene behaviour, so it can outlive this window. The weak
  // pointer expires with the window's _alive member, which is why it is tested after each wait
  // before any member is touched.
  std::weak_ptr<bool> alive = _alive;
  _item_list = HeldItems();
  auto assets = GameLib::GameAssetMgr::GetInstance();
  // The loads share one key, so a single question to the asset manager covers the whole batch.
  for (const auto& item : _item_list)
    assets->StartLoadAsset_Item(this, item->_image_id, kListAssetKey);
  while (alive.lock() && !assets->IsEndLoadAsset(kListAssetKey)) co_await engine::NextFrame{};
  if (!alive.lock()) co_return;
  HandToController(true);
  _loaded = true;
}

// Passes the held items to the controller with the place, sort and filter already set, then shows
// the result. Without a controller the items are listed as they come. The first run also sets the
// default sort and turns the string filter off.
void CharaSkillEquip::HandToController(bool first) {
  if (!_sortFilterController) {
    SetListItem(_item_list);
    return;
  }
  _sortFilterController->SetupProcess(static_cast<int32_t>(
      SortFilterPlaceSetting::PlaceSettingController::PlaceId::CharaDetailSkill));
  if (first) _sortFilterController->SetDefaultSort(kSortSkillTypeAsc);
  _sortFilterController->SetSort(StdChara::_sortCharaSkill);
  _sortFilterController->SetFilterByStr(StdChara::_filterCharaSkill);
  SortFilter::ObjectList objects;
  for (const auto& item : _item_list) objects.emplace_back(item);
  _sortFilterController->SetObjList(objects);
  engine::ObjRef<CharaSkillEquip> self(this);
  // The controller calls this with the entries it kept. The direct call at the end goes through
  // the same ExeSortFilter, so both paths fill the list and store the settings alike.
  _sortFilterController->SetupView([self](SortFilter::ObjectList kept) {
    if (self) self->ExeSortFilter(kept);
  });
  if (first) _sortFilterController->SetIsUseStrFilter(false);
  ExeSortFilter(_sortFilterController->ExeSortFilter());
}

// Turns the controller's objects back into shared items by comparing addresses with _item_list.
// The outer loop runs over the kept objects, so their order wins: with A, B, C held and C, A kept,
// the list shows C, A. An object that isn't in _item_list is dropped.
void CharaSkillEquip::ExeSortFilter(const SortFilter::ObjectList& kept) {
  std::vector<Item> shown;
  for (const auto& object : kept)
    for (const auto& item : _item_list)
      if (object.TryGet<ItemManager::ItemData>() == item.get()) shown.push_back(item);
  if (_sortFilterController) {
    if (_text_sort) _text_sort->SetText(_sortFilterController->GetSortName());
    // Sort and filter are stored outside the window, and HandToController reads them back, so the
    // choice survives a refresh.
    StdChara::_sortCharaSkill = _sortFilterController->GetMainSortType();
    StdChara::_filterCharaSkill = _sortFilterController->CalcFilterToStr();
  }
  SetListItem(shown);
}

void CharaSkillEquip::SetListItem(const std::vector<Item>& items) {
  // Must be stored before the SetMode call at the end, which decides from _shown whether the empty
  // notice appears.
  _shown = items;
  if (ScrollControlList* list = _list.get()) {
    std::vector<ScrollControlList::Data> entries;
    // Each entry is a shared pointer to an Item that is itself a shared pointer, the exact form
    // the row binder casts back to.
    for (const auto& item : items) entries.push_back(std::make_shared<Item>(item));
    list->SetNum(0);
    list->SetBaseObjectList(entries);
    list->UpdateBaseObject(true, true);
    list->SetPosY_fromRate(0.0f, true, true);
  }
  SetMode(_mode);
}

// Called when the list gives a pooled row an entry. The equip handler reads the card and slot ids
// at the press, not now, so it follows a later Setup even if the row wasn't bound again.
void CharaSkillEquip::BindRow(CharaSkillEquipUnit& row, const Item& item) {
  engine::ObjRef<CharaSkillEquip> self(this);
  auto equip = [self](const Item& chosen) {
    if (self && self->_confirm_equip)
      self->_confirm_equip->Open(self->_man_id, self->_skill_man_id, chosen);
  };
  auto sell = [self](int32_t skill_id) {
    if (!self) return;
    auto skill = GameLib::GameMgr::GetSkillData(skill_id);
    if (!skill) return;
    // The sale dialog is made at the first sale and then reused. It is tested again afterwards
    // because making it can fail.
    if (!self->_confirm_buy) self->InitSaleMode();
    if (self->_confirm_buy) self->_confirm_buy->Open(skill);
  };
  row.Init(_man_id, item, equip, sell);
  // Init has just put the row in equip mode, so the window's mode has to be applied after it.
  row.SetMode(_mode);
}

// Switches the window, the footer message and the active rows together. Inactive rows are skipped,
// as BindRow gives them the mode when they are next used. Calling it with the current mode is
// useful too: SetListItem does so to refresh the empty notice.
void CharaSkillEquip::SetMode(CharaSkill::MODE mode) {
  _mode = mode;
  const bool buy = mode == CharaSkill::MODE::BUY;
  engine::SetShown(_objSaleMode, buy);
  engine::SetShown(_objEquipMode, !buy);
  if (_setFooterMessageAction)
    _setFooterMessageAction(buy ? std::optional<std::string>(kSaleMessage) : std::nullopt);
  for (const auto& row : _rows)
    if (row && row->gameObject()->activeSelf()) row->SetMode(mode);
  engine::SetShown(_list_empty, _shown.empty());
  if (_shown.empty() && _text_no_item)
    _text_no_item->SetText(buy ? "[No Skills to be sold!]" : "[No Skills to be equipped!]");
}

void CharaSkillEquip::InitSaleMode() {
  engine::SceneObject* made = engine::Instantiate(SALE_TEMPLATE, gameObject());
  _confirm_buy = made ? made->GetComponent<ConfirmCharaSkillBuy>() : nullptr;
  if (!_confirm_buy) {
    engine::LogError(std::string("CharaSkillEquip: no sale dialog from ") + SALE_TEMPLATE);
    return;
  }
  engine::ObjRef<CharaSkillEquip> self(this);
  // A sale changes both the item counts and the gold, so both are read again.
  _confirm_buy->Init([self] {
    if (!self) return;
    self->UpdateData();
    self->UpdateGold();
  });
  _confirm_buy->SetErrorAction(_errorAction);
}

void CharaSkillEquip::Update() {
  if (!_pulse_back) return;
  _pulse_time += engine::Time::deltaTime();
  // Ping-pong of time x 6 over 0..1: white blended towards (0, 0, 0, 0.25).
  const float t = std::fmod(_pulse_time * 6.0f, 2.0f);
  const float p = t <= 1.0f ? t : 2.0f - t;
  const float shade = 1.0f - p;
  _pulse_back->SetColor({_pulse_base.r * shade, _pulse_base.g * shade, _pulse_base.b * shade,
                         _pulse_base.a * (1.0f - 0.75f * p)});
}

void CharaSkillEquip::UpdateGold() {
  if (_text_gold) _text_gold->SetText(Common::GetValueCommaStr(UserData::GetGold()));
}

void CharaSkillEquip::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _status_info, _list, _list_empty, _objEquipMode, _objSaleMode,
                   _text_sort, _text_no_item, _text_gold, _button_sort, _btnToSaleMode,
                   _btnToEquipMode);
}

PITCH_REGISTER_COMPONENT(CharaSkillEquip)

}  // namespace Chara

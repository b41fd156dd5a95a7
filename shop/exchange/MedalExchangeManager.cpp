/*
 * Runs the medal exchange scene from its opening request to its teardown. The start-up routine
 * fetches the data, loads the pictures, looks up the layout parts and fills the list, and raises
 * the ready flag last. From then on _medal_data_index names the period on show, and the list,
 * header, pop-ups and purchase all look their period up through it. Rows open a pop-up, the
 * pop-up's confirmation starts a purchase, and the purchase updates the entries in memory and
 * redraws them without asking for the opening data again. Sort and filter choices are written back
 * to the period at each redraw, so paging can restore them.
 */
#include "shop/exchange/MedalExchangeManager.h"

#include "assets/load/GameAssetMgr.h"
#include "core/MenuHooks.h"
#include "core/game/GameMgr.h"
#include "core/game/GameMgrSceneBehaviour.h"
#include "data/chara/CharaKeys.h"
#include "data/item/ItemData.h"
#include "data/item/UserItemHolder.h"
#include "display/sound/AudioManager.h"
#include "display/sprite/DelaySprite.h"
#include "display/text/TextUnit.h"
#include "engine/draw/components/SpriteRenderer.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "foundation/record/NumberText.h"
#include "foundation/time/TimeManager.h"
#include "net/request/HttpLoader.h"
#include "shop/exchange/MedalExchangeParts.h"
#include "shop/exchange/MedalExchangeViews.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"
#include "ui/list/ScrollControlList.h"
#include "ui/list/ScrollControlListObject.h"

namespace MedalExchange {

namespace {

// Loaded at start-up, played when the result appears and unloaded in DestoryScene.
constexpr const char* kSe = "se_0107";

// Gives null when the root, the path or the component is missing, so a layout lacking a part costs
// that part alone as long as callers test the result.
template <class T>
T* Part(engine::SceneObject* root, const char* path) {
  engine::SceneObject* obj = root ? root->Find(path) : nullptr;
  return obj ? obj->GetComponent<T>() : nullptr;
}

void SetBackKey(bool enabled) {
  if (BackButtonCtrl* back = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl())
    back->SetEnableBackButton(enabled);
}

// An unknown item id gives an empty name, not an error.
std::string ItemName(int32_t item_id) {
  const auto item = ItemManager::GetItemData(item_id);
  return item ? item->_item_name : std::string();
}

int32_t Held(int32_t item_id) {
  return UserItemHolder::GetInstance()->GetItemNum(std::to_string(item_id));
}

}  // namespace

// The function-local static makes one hook for the whole program, which outlives each scene. It is
// handed out by reference so that it can be assigned, and stays empty until then; BuyCoroutine
// tests for that before calling.
std::function<void(int32_t, int32_t)>& MedalExchangeManager::RemoveInformHook() {
  static std::function<void(int32_t, int32_t)> hook;
  return hook;
}

// Returns a reference, so the empty answer has to be a static; a temporary would be gone by the
// time the caller read it.
const std::string& MedalExchangeManager::ResultText() const {
  static const std::string kNone;
  return _text_recieve ? _text_recieve->_text : kNone;
}

void MedalExchangeManager::InitScene() {
  // On the game manager's persistent object; every wait checks the scene is still there.
  engine::Component* runner = GameLib::GameMgr::GetInstance()->GetSystemScenebehaviour();
  if (!runner) {
    engine::LogError("MedalExchangeManager: no persistent object; the start-up runs on the scene");
    runner = this;
  }
  runner->StartRoutine(GetOpenResponseDataCoroutine(), "MedalExchangeStartup");
}

// Raises the flag that the start-up waits for together with the opening answer. It runs beside the
// request, so the two waits overlap.
engine::Routine MedalExchangeManager::InitSortViewCoroutine() {
  co_await _sortFilterController.InitViewCoroutine();
  _is_sort_view_ready = true;
}

// Stays false for good when the opening request fails, because that path ends the start-up before
// _is_startup_cmp is set.
bool MedalExchangeManager::IsStartSceneOK() {
  return GameLib::GameMgr::GetInstance()->IsFinishInitMenu() && _is_startup_cmp;
}

// The routine can outlive the scene, since it normally runs on another object. Members are used
// freely up to the first wait; after a wait, self has to be tested before any member is touched.
engine::Routine MedalExchangeManager::GetOpenResponseDataCoroutine() {
  engine::ObjRef<MedalExchangeManager> self(this);
  LoadBGAsset(ASSET_KEY);
  AudioManager::LoadSe(kSe);
  const auto mgr = GameLib::GameMgr::GetInstance();
  mgr->RequestMenuResponse();
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest("get_medal_exchange", Common::GetWebServerURL(GET_URL));
  loader->StartRequest();
  _sortFilterController.Init();
  _sortFilterController.AddPlaceSetup(kPlaceChara);
  _sortFilterController.AddPlaceSetup(kPlaceItem);
  // A view that is already built needs no wait, so the flag is set here; otherwise the loop below
  // would wait for a routine that was never started.
  if (_sortFilterController.IsInitView()) {
    _is_sort_view_ready = true;
  } else {
    StartRoutine(InitSortViewCoroutine(), "InitSortView");
  }
  while (self && !(self->_is_sort_view_ready && loader->IsCmpAll())) co_await engine::NextFrame{};
  // The loop above also ends when the scene is gone, so this test tells the two endings apart.
  if (!self) co_return;
  const Dict* response = loader->GetResponceData("get_medal_exchange");
  if (!response) {
    // The request engine's panel leads on; the scene stays behind it.
    engine::LogError("MedalExchangeManager: the opening request failed");
    co_return;
  }
  mgr->InitStartMenu();
  mgr->InitFooterManager(0);
  // Kept as a member because purchases append to its present box list later and work out ownership
  // from it again.
  _response = StartResponseData(*response);
  // Requested before the wait on DelaySprite further down, so that wait covers this sheet and
  // UpdateDispItemData can take the medal icon from it.
  DelaySprite::RequestLoadImg(ICON_IMAGE_FILE_NAME);
  _medal_exchange_data_manager.Init(TimeManager::GetNowDateTime(), _response);
  _medal_data_index = 0;
  // A missing parameter, text that is no integer or a medal that no period uses (index -1) all
  // leave the start at period 0. If the medal belongs to the period at index 2, the search below
  // starts at 2.
  const std::string param = GetParamNum() > 0 ? GetParam(0, std::string()) : std::string();
  if (const auto medal = NumberText::ParseInt32(param)) {
    const int32_t index = _medal_exchange_data_manager.GetMedalExchangeDataIndexByUseItemId(*medal);
    if (index != -1) _medal_data_index = index;
  }
  // The search may move _medal_data_index on to a period with goods, so the pictures loaded here
  // belong to the period that InitDisp will show.
  co_await Coroutine_LoadSprite(GetMedalExchangeData_ProccessToFind(_medal_data_index, true));
  // The medal icons of the header come from the delayed sheet.
  while (self && (!AudioManager::GetInstance()->IsLoadingEnd() || DelaySprite::isNowLoading()))
    co_await engine::NextFrame{};
  if (!self) co_return;
  SetupBG();
  // findObj has to come before InitDisp, which works on the references it fills; the ready flag
  // follows once both are done.
  findObj();
  InitDisp();
  _is_startup_cmp = true;
}

// Walks the periods as a ring from start and stops at the first with goods, storing its index as
// the period on show. With 3 periods, start 2 and forward, it tries 2, then 3 wraps to 0, then 1.
// Start must lie between 0 and count - 1, because without goods the loop ends only on meeting
// start again. With no periods it returns null and leaves the index alone.
MedalExchangePeriodData* MedalExchangeManager::GetMedalExchangeData_ProccessToFind(int32_t start,
                                                                                   bool forward) {
  const int32_t count = _medal_exchange_data_manager.GetMedalExchangeDataCount();
  if (count <= 0) return nullptr;
  int32_t i = start;
  do {
    MedalExchangePeriodData* period = _medal_exchange_data_manager.GetMedalExchangeData(i);
    if (period && period->GetMedalExchangeItemDataList()) {
      _medal_data_index = i;
      return period;
    }
    i += forward ? 1 : -1;
    if (i >= count) i = 0;
    if (i < 0) i = count - 1;
  } while (i != start);
  // No period has goods: the start period is chosen all the same, so the header can still show its
  // medal. Callers therefore have to test the goods list for null.
  _medal_data_index = start;
  return _medal_exchange_data_manager.GetMedalExchangeData(start);
}

// Requests the medal's picture and one per goods entry, then waits until nothing under ASSET_KEY
// is still loading. A null period requests nothing and goes straight to that wait.
engine::Routine MedalExchangeManager::Coroutine_LoadSprite(MedalExchangePeriodData* period) {
  engine::ObjRef<MedalExchangeManager> self(this);
  auto assets = GameLib::GameAssetMgr::GetInstance();
  if (period) {
    const auto medal = ItemManager::GetItemData(period->GetMedalExchangeDataM().use_item_id);
    if (medal) assets->StartLoadAsset_Item(this, medal->_image_id, ASSET_KEY);
    int counter = 0;
    if (const auto* goods = period->GetMedalExchangeItemDataList()) {
      for (const ContainerPtr& entry : *goods) {
        const GameLib::ObjectData* object = entry->_medalExchangeItemDataM->_item_obj_data.get();
        if (object && object->_type == kGoodsChara) {
          assets->StartLoadAsset_CharaIcon(this, object->_id, object->_chara_pose,
                                           object->_chara_costume, ASSET_KEY);
        } else if (object) {
          // Gold entries borrow the picture of item 4; other goods that are not heroines use their
          // own id.
          const auto item = ItemManager::GetItemData(object->_type == kGoodsGold ? 4 : object->_id);
          if (item) assets->StartLoadAsset_Item(this, item->_image_id, ASSET_KEY);
        }
        // Spreads the requests over frames, eleven entries at a time: with 25 goods it pauses
        // after the 11th and the 22nd.
        if (++counter > 10) {
          counter = 0;
          co_await engine::NextFrame{};
          // The goods being looped over belong to the manager, so the loop must not go on once the
          // manager is gone.
          if (!self) co_return;
        }
      }
    }
  }
  while (self && !assets->IsEndLoadAsset(ASSET_KEY)) co_await engine::NextFrame{};
}

// Looks up the layout parts and wires the buttons. Absent parts leave empty references, which the
// other methods test before use. The period data has to be built already, since the paging buttons
// are shown or hidden by its count.
void MedalExchangeManager::findObj() {
  engine::SceneObject* root = gameObject();
  _dialog_base_obj = root->Find("Dialog");
  _dialog_exchange = Part<MedalExchangeDialog>(root, "Dialog/MedalExchangeDialog");
  _chara_detail = Part<MedalExchangeDetail>(root, "Dialog/MedalExchangeDetail");
  _obj_sort = root->Find("Sort");
  _text_sort = Part<TextUnit>(root, "Sort/_dytext_sort_type");
  // The handlers capture this reference and not the bare pointer, so a press after the manager is
  // gone does nothing.
  engine::ObjRef<MedalExchangeManager> self(this);
  if (auto* sort = Part<ButtonAction>(root, "Sort/captain_4"))
    sort->SetActionFunction([self] {
      if (self) self->_sortFilterController.Open();
    });
  _scroll_list = Part<ScrollControlList>(root, "Scroll/ScrollList/Tab1/Window/List/List");
  _text_item_num = Part<TextUnit>(root, "remain_medal/_dytext_status");
  _item_icon_sprite = Part<engine::SpriteRenderer>(root, "remain_medal/use_item_icon");
  _text_serif = Part<TextUnit>(root, "talking_kasumi/text_serihu1");
  _item_icon_sprite_2 = Part<engine::SpriteRenderer>(root, "talking_kasumi/use_item_icon");
  _anim_exe_buy = root->Find("result/reward");
  _text_recieve = Part<TextUnit>(root, "result/reward/animation_base/text_recieve");
  // The button hands over the same owner, name and action that BuyCoroutine registers for the back
  // key, so both ways of closing the result end in BuyAnimOff.
  if (auto* ok = Part<ButtonAction>(root, "result/reward/animation_base/btn_ok"))
    ok->SetActionFunction([self] {
      if (self)
        BackButtonInterfaceClass::InvokeBackButtonFunc({self.get(), "BuyAnimOff", [self] {
                                                          if (self) self->BuyAnimOff();
                                                        }});
    });
  // The pop-ups and the result draw over the goods list through the scene's dialog camera,
  // their parts that the result's animation shows later too.
  for (engine::SceneObject* layer : {_dialog_base_obj.get(), root->Find("result")})
    if (layer) Common::SetLayer2(layer, engine::Layers::NameToLayer("Dialog"));
  _btn_next = Part<ButtonAction>(root, "btn_next_page");
  _btn_prev = Part<ButtonAction>(root, "btn_prev_page");
  // Counts all periods, those without goods included; the search in ChangePeriodCoroutine skips
  // the empty ones.
  const int32_t count = _medal_exchange_data_manager.GetMedalExchangeDataCount();
  for (ButtonAction* button : {_btn_next.get(), _btn_prev.get()})
    if (button) button->gameObject()->SetActive(count > 1);
  // Wraps past the last period: with 3 periods, index 2 leads to 0. This keeps the target inside
  // the range that the search needs.
  if (_btn_next)
    _btn_next->SetActionFunction([self] {
      if (!self) return;
      const int32_t n = self->_medal_exchange_data_manager.GetMedalExchangeDataCount();
      self->ChangePeriod(self->_medal_data_index + 1 >= n ? 0 : self->_medal_data_index + 1, true);
    });
  // Wraps the other way, from index 0 to 2 when there are 3 periods, and searches backwards so
  // that empty periods are skipped in the direction of travel.
  if (_btn_prev)
    _btn_prev->SetActionFunction([self] {
      if (!self) return;
      const int32_t n = self->_medal_exchange_data_manager.GetMedalExchangeDataCount();
      self->ChangePeriod(self->_medal_data_index - 1 < 0 ? n - 1 : self->_medal_data_index - 1,
                         false);
    });
}

void MedalExchangeManager::InitDisp() {
  InitScrol();
  if (_dialog_base_obj) _dialog_base_obj->SetActive(false);
  if (_dialog_exchange) _dialog_exchange->gameObject()->SetActive(false);
  if (_chara_detail) _chara_detail->gameObject()->SetActive(false);
  UpdateDispItemData();
  if (_anim_exe_buy) _anim_exe_buy->SetActive(false);
}

// Builds the row pool once, then fills it. A chosen period without goods means the search found
// none in any period, so leaving before the pool exists loses nothing; UpdateScrollList does
// nothing without a pool.
void MedalExchangeManager::InitScrol() {
  MedalExchangePeriodData* period =
      _medal_exchange_data_manager.GetMedalExchangeData(_medal_data_index);
  if (!period || !period->GetMedalExchangeItemDataList() || !_scroll_list) return;
  if (!_pool_made) {
    engine::SceneObject* row =
        engine::Instantiate(MedalExchangeRow::kTemplate, _scroll_list->gameObject());
    if (!row) {
      engine::LogError(std::string("MedalExchangeManager: no ") + MedalExchangeRow::kTemplate);
      return;
    }
    // This row is the pattern for the pool and stays hidden; fill switches on the cells that
    // receive data.
    row->SetActive(false);
    engine::ObjRef<MedalExchangeManager> self(this);
    // Looks the period up at each call instead of capturing it, because the same cells are filled
    // again after paging and must show the medal and terms of the period then on show.
    const auto fill = [self](ScrollControlListObject* cell,
                             const ScrollControlListObject::Data& data) {
      if (!cell || !data || !self) return;
      MedalExchangePeriodData* shown =
          self->_medal_exchange_data_manager.GetMedalExchangeData(self->_medal_data_index);
      if (!shown) return;
      cell->gameObject()->SetActive(true);
      Common::SetLayer2(cell->gameObject(), engine::Layers::NameToLayer("List"));
      if (auto* goods_row = cell->gameObject()->GetComponent<MedalExchangeRow>())
        goods_row->Init(
            shown->GetMedalExchangeDataM(), *static_cast<MedalExchangeItemContainer*>(data.get()),
            [self](const MedalExchangeItemDataM& g) {
              if (self) self->OpenDialogExchange(g);
            },
            [self](const MedalExchangeItemDataM& g) {
              if (self) self->OpenDetail(g);
            });
    };
    _scroll_list->SetNum(0);
    _scroll_list->SetUseBaseObject(true);
    _scroll_list->SetReverseOffset(1);
    _scroll_list->CreateBaseObject(row, kPoolRows, fill, fill);
    _pool_made = true;
  }
  RebuildList(false);
}

// Works out the shown entries for the current period. Without goods the list is emptied; uniform
// periods keep the order of their data and bypass the sort controller; the rest go through it.
// With restore the period's saved sort and filter are applied, without it the default order.
void MedalExchangeManager::RebuildList(bool restore) {
  MedalExchangePeriodData* period =
      _medal_exchange_data_manager.GetMedalExchangeData(_medal_data_index);
  if (!period || !period->GetMedalExchangeItemDataList()) {
    _disp_medal_exchange_item_data_list.clear();
    UpdateScrollList();
    return;
  }
  const std::vector<ContainerPtr>& goods = *period->GetMedalExchangeItemDataList();
  if (period->IsUniformData()) {
    _disp_medal_exchange_item_data_list = goods;
    UpdateScrollList();
    return;
  }
  // Periods without heroine goods use the item setting and are given no sort here; a single
  // heroine among the goods is enough for the heroine setting.
  const bool only_item = period->IsOnlyItem();
  SortFilter::ObjectList objects;
  for (const ContainerPtr& entry : goods) objects.emplace_back(entry);
  _sortFilterController.SetupProcess(only_item ? kPlaceItem : kPlaceChara);
  _sortFilterController.SetObjList(objects);
  engine::ObjRef<MedalExchangeManager> self(this);
  _sortFilterController.SetupView([self](SortFilter::ObjectList kept) {
    if (self) self->ShowSorted(kept);
  });
  _sortFilterController.SetIsUseStrFilter(false);
  if (!only_item) {
    // A period not shown before still holds 2002 from its own initial value, the same as
    // kSortStartTimeDesc, so restoring it gives the default order.
    const int32_t sort = restore ? period->GetSort() : kSortStartTimeDesc;
    _sortFilterController.SetSort(sort);
    _sortFilterController.SetDefaultSort(sort);
  }
  // The saved filter has to be in place before ExeSortFilter runs. ShowSorted then saves the
  // controller's state over the period's, so a filter not restored here would be lost.
  if (restore) _sortFilterController.SetFilterByStr(period->GetFilter());
  ShowSorted(_sortFilterController.ExeSortFilter());
}

// Turns the controller's result back into shared entries by comparing addresses, which keeps the
// controller's order and drops anything that is not in the current period. It also saves sort and
// filter in the period, where RebuildList finds them when the user pages back.
void MedalExchangeManager::ShowSorted(const SortFilter::ObjectList& kept) {
  MedalExchangePeriodData* period =
      _medal_exchange_data_manager.GetMedalExchangeData(_medal_data_index);
  _disp_medal_exchange_item_data_list.clear();
  if (period && period->GetMedalExchangeItemDataList()) {
    for (const auto& object : kept) {
      const auto* raw = object.TryGet<MedalExchangeItemContainer>();
      for (const ContainerPtr& entry : *period->GetMedalExchangeItemDataList())
        if (entry.get() == raw) _disp_medal_exchange_item_data_list.push_back(entry);
    }
  }
  UpdateScrollList();
  if (_text_sort) _text_sort->SetText(_sortFilterController.GetSortName());
  if (period) {
    period->SetSort(_sortFilterController.GetMainSortType());
    period->SetFilter(_sortFilterController.CalcFilterToStr());
  }
}

// Passes the entries on as the list's general data type. The fill function casts them back without
// a check, so nothing but MedalExchangeItemContainer may be put into this list.
void MedalExchangeManager::UpdateScrollList() {
  if (!_scroll_list || !_pool_made) return;
  std::vector<ScrollControlListObject::Data> data(_disp_medal_exchange_item_data_list.begin(),
                                                  _disp_medal_exchange_item_data_list.end());
  _scroll_list->SetNum(0);
  _scroll_list->SetBaseObjectList(data);
  _scroll_list->UpdatePos();
  _scroll_list->UpdateBaseObject(true, true);
}

// Refreshes the medal count, the host's line and both medal icons for the period on show. The sort
// button is hidden for uniform periods, whose order RebuildList never hands to the controller.
void MedalExchangeManager::UpdateDispItemData() {
  MedalExchangePeriodData* period =
      _medal_exchange_data_manager.GetMedalExchangeData(_medal_data_index);
  if (!period) return;
  const MedalExchangeDataM& row = period->GetMedalExchangeDataM();
  const std::string medal = ItemName(row.use_item_id);
  if (_text_item_num) _text_item_num->SetText(Common::GetValueCommaStr(Held(row.use_item_id)));
  if (_text_serif) _text_serif->SetText3(TalkMessage(row, medal), 18);
  if (const auto item = ItemManager::GetItemData(row.use_item_id)) {
    const auto sprite =
        DelaySprite::GetSprite(ICON_IMAGE_FILE_NAME, std::to_string(item->_image_id));
    for (engine::SpriteRenderer* icon : {_item_icon_sprite.get(), _item_icon_sprite_2.get()})
      if (icon) icon->SetSprite(sprite);
  }
  if (_obj_sort)
    _obj_sort->SetActive(!period->IsUniformData() && _sortFilterController.IsExistFilter());
}

// Presses during a running change are dropped, not queued. The target has to be a valid index,
// which the paging buttons ensure by wrapping.
void MedalExchangeManager::ChangePeriod(int32_t target, bool forward) {
  if (_is_change_period_coroutine) return;
  StartRoutine(ChangePeriodCoroutine(target, forward));
}

engine::Routine MedalExchangeManager::ChangePeriodCoroutine(int32_t target, bool forward) {
  _is_change_period_coroutine = true;
  const auto mgr = GameLib::GameMgr::GetInstance();
  SetBackKey(false);
  mgr->StartIndicatorPanel(0.5f);
  co_await engine::NextFrame{};
  // The search sets _medal_data_index before the pictures load, and the two calls below read it;
  // moved ahead of this line they would draw the period being left.
  co_await Coroutine_LoadSprite(GetMedalExchangeData_ProccessToFind(target, forward));
  UpdateDispItemData();
  RebuildList(true);
  mgr->EndIndicatorPanel();
  SetBackKey(true);
  _is_change_period_coroutine = false;
}

// Does nothing while the shared dialog base is active, so the exchange pop-up and the heroine
// detail cannot be opened over each other.
void MedalExchangeManager::OpenDialogExchange(const MedalExchangeItemDataM& goods) {
  if (!_dialog_exchange || (_dialog_base_obj && _dialog_base_obj->activeSelf())) return;
  MedalExchangePeriodData* period =
      _medal_exchange_data_manager.GetMedalExchangeData(_medal_data_index);
  if (!period) return;
  engine::ObjRef<MedalExchangeManager> self(this);
  _dialog_exchange->SetData(period->GetMedalExchangeDataM(), goods,
                            [self](const MedalExchangeItemDataM& g) {
                              if (self) self->ExeBuy(g);
                            });
  if (_dialog_base_obj) _dialog_base_obj->SetActive(true);
  _dialog_exchange->Open();
  // Started after Open because the watch ends at the first look that finds the dialog inactive.
  StartRoutine(WatchDialog(false));
}

// Goods without object data have no heroine to show and open nothing. The pictures are loaded
// under the scene's key, so DestoryScene releases them with the rest.
void MedalExchangeManager::OpenDetail(const MedalExchangeItemDataM& goods) {
  if (!_chara_detail || (_dialog_base_obj && _dialog_base_obj->activeSelf())) return;
  const GameLib::ObjectData* object = goods._item_obj_data.get();
  if (!object) return;
  GameLib::GameAssetMgr::GetInstance()->StartLoadAsset_Chara(this, object->_id, object->_chara_pose,
                                                             object->_chara_costume, ASSET_KEY);
  if (_dialog_base_obj) _dialog_base_obj->SetActive(true);
  _chara_detail->Open(goods);
  StartRoutine(WatchDialog(true));
}

// Checks each frame whether the chosen pop-up is still active, then hides the shared base, which
// lets the next pop-up open. The references are read afresh each time, so a pop-up that no longer
// exists counts as closed.
engine::Routine MedalExchangeManager::WatchDialog(bool detail) {
  const auto shown = [this, detail] {
    engine::SceneObject* obj = detail
                                   ? (_chara_detail ? _chara_detail->gameObject() : nullptr)
                                   : (_dialog_exchange ? _dialog_exchange->gameObject() : nullptr);
    return obj && obj->activeSelf();
  };
  while (shown()) co_await engine::NextFrame{};
  if (_dialog_base_obj) _dialog_base_obj->SetActive(false);
}

// The flag is raised before the routine starts, so a second confirmation cannot send a second
// request. The goods are copied, which keeps them valid through the waits whatever happens to the
// caller's object.
void MedalExchangeManager::ExeBuy(const MedalExchangeItemDataM& goods) {
  if (_is_buy_coroutine) return;
  _is_buy_coroutine = true;
  StartRoutine(BuyCoroutine(std::make_shared<MedalExchangeItemDataM>(goods)));
}

// Sends one exchange, then brings the data in memory into line with it: count, present box,
// ownership, list and header. Both ways out clear _is_buy_coroutine; left set, it would make
// ExeBuy ignore all later confirmations.
engine::Routine MedalExchangeManager::BuyCoroutine(std::shared_ptr<MedalExchangeItemDataM> goods) {
  const Dict form{{"period_id", goods->_period_id}, {"exchange_item_id", goods->_exchange_item_id}};
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest("exe_medal_exchange", Common::GetWebServerURL(EXE_URL), &form);
  loader->StartRequest();
  engine::ObjRef<MedalExchangeManager> self(this);
  auto back = BackButtonInterfaceClass::RegisterBackButtonFunc({this, "BuyAnimOff", [self] {
                                                                  if (self) self->BuyAnimOff();
                                                                }});
  // The back key is off just for the request. It is on again before the result shows, when the
  // action registered above can close it.
  SetBackKey(false);
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  SetBackKey(true);
  MedalExchangePeriodData* period =
      _medal_exchange_data_manager.GetMedalExchangeData(_medal_data_index);
  // A failed exchange counts nothing and tells of no present; the engine's panel has spoken.
  if (loader->IsError() || !loader->GetResponceData("exe_medal_exchange") || !period) {
    BackButtonInterfaceClass::RemoveInterfaceClass(back);
    if (_dialog_exchange) _dialog_exchange->Off();
    _is_buy_coroutine = false;
    co_return;
  }
  // The count is raised here because the opening data is not fetched again. The entry is shared
  // with the displayed list, so redrawing is enough to show the new number.
  if (const ContainerPtr entry = period->GetMedalExchangeItemContainerByPeriodIdAndExchangeItemId(
          goods->_period_id, goods->_exchange_item_id))
    ++entry->_medalExchangeItemDataI._exchangeNum;
  const GameLib::ObjectData* object = goods->_item_obj_data.get();
  // The heroine now waits in the present box, so her packed id joins the list that SetupOwnership
  // reads below; this has to come first. Uniform goods are left out.
  if (object && object->_type == kGoodsChara && !goods->IsUniformData())
    _response._chara_list_from_present_box->push_back(
        StdChara::CharaFormat(object->_id, object->_chara_pose, object->_chara_costume));
  if (goods->_is_inform && RemoveInformHook())
    RemoveInformHook()(goods->_period_id, goods->_exchange_item_id);
  // All entries are worked out again, not just the one bought, since another entry may offer the
  // same heroine.
  for (const ContainerPtr& entry : *period->GetMedalExchangeItemDataList())
    SetupOwnership(*entry, *_response._chara_list_from_present_box);
  if (period->IsUniformData()) {
    UpdateScrollList();
  } else {
    // Sorting and filtering run again because the changed count and ownership flags may alter what
    // the current filter keeps.
    SortFilter::ObjectList objects;
    for (const ContainerPtr& entry : *period->GetMedalExchangeItemDataList())
      objects.emplace_back(entry);
    _sortFilterController.SetObjList(objects);
    ShowSorted(_sortFilterController.ExeSortFilter());
  }
  const MedalExchangeDataM& row = period->GetMedalExchangeDataM();
  if (_text_item_num) _text_item_num->SetText(Common::GetValueCommaStr(Held(row.use_item_id)));
  // The dialog is still open behind the result, so it gets its data again to take in the new
  // state.
  if (_dialog_exchange)
    _dialog_exchange->SetData(row, *goods, [self](const MedalExchangeItemDataM& g) {
      if (self) self->ExeBuy(g);
    });
  // Uniform goods are reported by item name over two lines; anything else, and uniform goods
  // without object data, gets the inbox message.
  const std::string result = goods->IsUniformData() && object
                                 ? ItemName(object->_id) + "\nhas been unlocked."
                                 : std::string("Present(s) sent to Inbox.");
  if (_text_recieve) _text_recieve->SetText(result);
  if (_anim_exe_buy) _anim_exe_buy->SetActive(true);
  AudioManager::PlaySe(kSe);
  while (_anim_exe_buy && _anim_exe_buy->activeSelf()) co_await engine::NextFrame{};
  // Reached once BuyAnimOff has hidden the result, or at once if the layout has none. Closing the
  // dialog also lets WatchDialog hide the shared base.
  if (_dialog_exchange) _dialog_exchange->Off();
  _is_buy_coroutine = false;
}

// Hiding the result is all that is needed: BuyCoroutine waits for it to become inactive and then
// closes the dialog and clears the busy flag itself.
void MedalExchangeManager::BuyAnimOff() {
  if (_anim_exe_buy) _anim_exe_buy->SetActive(false);
}

// Releases everything loaded under ASSET_KEY in one call, which is why all the picture requests in
// this scene use that key.
void MedalExchangeManager::DestoryScene() {
  AudioManager::UnloadSe(kSe);
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(ASSET_KEY);
  CommonManager::DestoryScene();
}

// The layout is expected to bring the manager component with it. If the layout is missing, a bare
// object with the component takes its place: the scene still starts, and findObj leaves its
// references empty.
void RegisterMedalExchangeScene() {
  engine::RegisterScene(MedalExchangeManager::SCENE_NAME, [] {
    engine::SceneObject* root = engine::Instantiate(MedalExchangeManager::LAYOUT_TEMPLATE);
    if (!root) {
      engine::LogError(std::string("MedalExchangeManager: no layout ") +
                       MedalExchangeManager::LAYOUT_TEMPLATE);
      root = engine::CreateObject("MedalExchangeManager");
      root->AddComponent<MedalExchangeManager>();
    }
    root->SetName("MedalExchangeManager");
  });
}

}  // namespace MedalExchange

PITCH_REGISTER_COMPONENT_AS(MedalExchange::MedalExchangeManager, MedalExchangeManager)

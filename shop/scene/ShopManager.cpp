/*
 * Runs the shop scene from loading to teardown. InitScene starts a routine that requests the shop
 * answer, spreads it over the goods lists and VipState in SetData, lets the store price the heart
 * packs, starts the picture loads and wires the buy dialog. IsStartSceneOK holds the scene back
 * until that routine, the loads and the menu are done; StartScene then fills the lists and tabs.
 * After that, taps on rows lead to the confirmation or the detail dialog, and UpdateAfter watches
 * the payment deadline. Most callbacks hold an ObjRef and test it, since they can fire after the
 * shop object is gone.
 */
#include "shop/scene/ShopManager.h"

#include "assets/load/DataLoaderMgr.h"
#include "assets/load/GameAssetMgr.h"
#include "core/game/GameMgr.h"
#include "data/campaign/DurationPass.h"
#include "data/debug/DebugStatus.h"
#include "data/item/ItemData.h"
#include "data/item/UserItemHolder.h"
#include "data/user/UserData.h"
#include "data/user/UserDataManager.h"
#include "display/sound/AudioManager.h"
#include "engine/io/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonText.h"
#include "foundation/record/Json.h"
#include "foundation/time/TimeManager.h"
#include "navi/navi/NaviChara.h"
#include "net/codec/CastMethod.h"
#include "net/codec/KstFile.h"
#include "net/request/DataRequestPool.h"
#include "net/request/HttpLoader.h"
#include "net/request/OfferWallRequest.h"
#include "net/store/PurchasePlugin.h"
#include "shop/ShopUi.h"
#include "shop/buy/ConfirmAmount.h"
#include "shop/goods/SaleItemLook.h"
#include "shop/vip/VipRules.h"
#include "ui/back/BackButtonCtrl.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"
#include "ui/control/TabControl.h"
#include "ui/scene/FadeManager.h"
#include "ui/window/DialogLayer.h"

namespace Shop {

namespace {

using DataType = GameLib::UserDataManager::DataType;

int64_t TotalHearts() {
  return UserItemHolder::GetInstance()->GetItemNum("1");
}

// The values of a dictionary member that are rows; other members are skipped.
template <class Make>
std::vector<StoreItemInfo> Rows(const Dict& response, std::string_view key, Make make) {
  std::vector<StoreItemInfo> out;
  const Value* member = response.Find(key);
  // A missing member gives an empty list, and SetData assigns that over the old one, so goods from
  // an earlier answer do not linger.
  if (!member || !member->IsDict()) {
    engine::LogWarning("ShopManager: the shop answer has no \"" + std::string(key) + "\"");
    return out;
  }
  for (const auto& [id, row] : member->AsDict()) {
    if (!row.IsDict()) continue;
    ReadStatus status;
    StoreItemInfo info = make(row.AsDict(), status);
    // A row that does not read costs only itself; the rows after it are still taken.
    if (!status) {
      engine::LogError("ShopManager: \"" + std::string(key) + "\" row " + id +
                       " skipped: " + status.error());
      continue;
    }
    out.push_back(std::move(info));
  }
  return out;
}

}  // namespace

// A function static: built on first use and kept for the whole run, so the counts outlive a single
// visit to the shop.
std::map<std::string, int32_t>& ShopManager::BuyCountDic() {
  static std::map<std::string, int32_t> counts;
  return counts;
}

// Empty until someone assigns it, so callers test the hook before calling it. The same holds for
// the login bonus hook below.
std::function<void(const std::string&)>& ShopManager::HalfTimeFooterHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

std::function<void()>& ShopManager::LoginBonusNoticeHook() {
  static std::function<void()> hook;
  return hook;
}

// --- set-up ------------------------------------------------------------------------------------

void ShopManager::InitScene() {
  // Settled once here from the scene that lies behind the shop. The flag later decides the menu
  // request, the footer, the tab bar, the login notice and where the back key leads.
  _shopIsHalfTime = FadeManager::GetInstance()->GetBackScenePeek() == HALF_TIME_SCENE;
  for (auto* dialog :
       {_confirm_gold_dialog.get(), _result_gold_dialog.get(), _vip_dialog_confirm_obj.get(),
        _vip_dialog_result_obj.get(), _vip_dialog_goods_reset_obj.get(),
        _vip_anime_vip_lvup_obj.get(), _vip_anime_goods_reset_obj.get(),
        _goods_reset_mask_obj.get(), _caution_obj.get()}) {
    engine::SetShown(dialog, false);
    // Drawn and tapped above the lists, the footer and the navigator while open.
    DialogLayer::Raise(dialog);
  }
  // Cleared before the routine starts, so IsStartSceneOK cannot pass on a flag left from an
  // earlier load.
  _isLoadEnd = false;
  StartRoutine(sceneInitCoroutine());
}

// The order of steps matters. The answer must fill _saleItemList before the store can be asked
// about its ids, the store must drop unknown packs before SceneAssetLoad picks banners, and
// _isLoadEnd must come last.
engine::Routine ShopManager::sceneInitCoroutine() {
  // Null when the scene runs without a GameMgr; the menu and footer steps are then left out.
  const auto mgr = GameLib::GameMgr::IsCreated() ? GameLib::GameMgr::GetInstance() : nullptr;
  NaviChara::CharaLoadData navi;
  navi._placeId = NAVI_PLACE;
  navi._isNaviChara = true;
  NaviChara::LoadSerifData(this, {navi});
  if (!_shopIsHalfTime && mgr) mgr->RequestMenuResponse();
  // ListContext reads the end times of the passes from this data, so it is flagged for a request
  // when not held yet.
  if (!GameLib::UserDataManager::GetInstance()->Has(DataType::DURATION_PASS)) {
    GameLib::DataRequestPool::SetFlag(static_cast<int32_t>(DataType::DURATION_PASS));
  }
  // Passed to the loader by address. As a local of the coroutine it lives in its frame, so the
  // address stays good across the waits below.
  const Dict form{{"platform", Common::GetPlatformType()}};
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest("get_shop", Common::GetWebServerURL(GET_SHOP_URL), &form);
  loader->StartRequest();
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  while (NaviChara::IsLoadingSerifData()) co_await engine::NextFrame{};
  if (mgr) {
    if (_shopIsHalfTime) {
      mgr->InitFooterManager(2);
      if (HalfTimeFooterHook()) HalfTimeFooterHook()(HALF_TIME_FOOTER_TEXT);
    } else {
      mgr->InitStartMenu();
      mgr->InitFooterManager(0);
    }
  }
  if (const Dict* response = loader->GetResponceData("get_shop")) {
    SetData(*response);
  } else {
    // The request engine has shown its panel; the shop stays empty rather than half-filled.
    engine::LogError("ShopManager: the shop request failed");
  }
  engine::ObjRef<ShopManager> self(this);
  PurchasePlugin::SetupPaymentPlugin(this, [self](int result, int code) {
    if (self) self->PaymentCallback(result, code);
  });
  PurchasePlugin::SetAliveCallback([self](int seconds) {
    if (self) self->SetAliveCallback(seconds);
  });
  // Set before GetProduct is called, because the store's answer reaches _saleItemList only through
  // this callback.
  PurchasePlugin::setProductRequestCallback([self](const std::string& data) {
    if (self) self->productRequestCallback(data);
  });
  int32_t waited = 0;
  // Counts frames, not seconds, so the scene cannot hang on a store that does not answer. The
  // state is asked again after the loop because it may have changed on the last frame waited.
  while (!PurchasePlugin::IsSetupEnd() && waited++ < STORE_WAIT_FRAMES)
    co_await engine::NextFrame{};
  if (!PurchasePlugin::IsSetupEnd()) {
    DebugStatus::SetDebugString2("ShopManager: the store set-up did not end");
    engine::LogError("ShopManager: the store set-up did not end; the heart packs are left out");
    // Only the heart packs take their price from the store, so only they are dropped; the other
    // goods lists stay.
    _saleItemList.clear();
  } else if (!_saleItemList.empty()) {
    std::vector<std::string> ids;
    for (const StoreItemInfo& pack : _saleItemList) ids.push_back(pack.StoreId.value_or(""));
    PurchasePlugin::GetProduct(ids);
    // Starts from zero again, so frames spent on the set-up do not shorten the wait for the
    // products.
    waited = 0;
    while (PurchasePlugin::IsWaitingProductRequest() && waited++ < STORE_WAIT_FRAMES) {
      co_await engine::NextFrame{};
    }
    if (PurchasePlugin::IsWaitingProductRequest()) {
      engine::LogError(
          "ShopManager: the store's product list did not come; the packs are left out");
      // An answer that comes after this finds an empty list in ApplyProducts and so brings no pack
      // back.
      _saleItemList.clear();
    }
  }
  SceneAssetLoad();
  const auto items = UserItemHolder::GetInstance();
  // The balances are passed as functions, not numbers, so each call reads the current value, also
  // after a purchase has changed it.
  _shopBuyDialog.Init(_confirm_gold_dialog.get(), {[] { return UserData::GetGold(); },
                                                   [items] { return items->GetItemNum("1"); },
                                                   [items] { return items->GetItemNum("2"); }});
  _shopBuyDialog.SetCloseAction([self] {
    if (self) {
      BackButtonInterfaceClass::InvokeBackButtonFunc({self.get(), "CloseConfirmDialog", [self] {
                                                        if (self) self->CloseConfirmDialog();
                                                      }});
    }
  });
  _shopBuyDialog.SetGoldOKBtnAction([self] {
    // Both OK buttons test the same flag, so a tap on either is dropped while it is set.
    if (self && !self->_buy_routine_running) self->StartRoutine(self->fnc_exeGoldBuyItem());
  });
  _shopBuyDialog.SetNovaHeartOKBtnAction([self] {
    if (self && !self->_buy_routine_running) self->StartRoutine(self->fnc_exeNHeartBuyItem());
  });
  // Opens the gate in IsStartSceneOK and lets UpdateAfter begin the VIP updates.
  _isLoadEnd = true;
}

// The loads are requested only near the end of the init routine, so LoadsEnded says nothing useful
// until _isLoadEnd is set. Without a GameMgr there is no menu to wait for.
bool ShopManager::IsStartSceneOK() {
  if (!_isLoadEnd || !LoadsEnded()) return false;
  return !GameLib::GameMgr::IsCreated() || GameLib::GameMgr::GetInstance()->IsFinishInitMenu();
}

void ShopManager::StartScene() {
  for (auto* point : {_account_point.get(), _chara_gold_point.get()}) {
    engine::SetShown(ui::Child(point, "heart/btn_plus_circle"), false);
  }
  SetupBG();
  // Runs once the loads have ended, so a banner that still has no picture here is one that was
  // refused or failed.
  FillLists();
  if (NaviChara* navi = _navi_chara.get()) {
    navi->SetSerifForList(NAVI_PLACE, -1, nullptr);
    navi->UpdateComment(-1);
  }
  // Without its template the shop still opens; the failure is logged and _confirm_amount stays
  // unset. When it is there, the callback given to it carries the purchase on to ExeBuy.
  if (engine::SceneObject* confirm = engine::Instantiate(ConfirmAmount::TEMPLATE, gameObject())) {
    _confirm_amount = confirm->GetComponent<ConfirmAmount>();
  }
  if (_confirm_amount) {
    engine::ObjRef<ShopManager> self(this);
    _confirm_amount->Init(_amount_total, [self](const StoreItemInfo& sale) {
      if (self) self->ExeBuy(sale);
    });
  } else {
    engine::LogError(std::string("ShopManager: no confirmation from ") + ConfirmAmount::TEMPLATE);
  }
  if (_tabCtrl) {
    for (int i = 0; i < _tabCtrl->TabCount(); ++i) {
      engine::ObjRef<ShopManager> self(this);
      // Tab objects are numbered from 1 and indexes from 0: i = 0 binds "Tab1/off" to
      // ChangeTab(0).
      ui::OnTap(_tabObj.get(), "Tab" + std::to_string(i + 1) + "/off", [self, i] {
        if (self) self->ChangeTab(i);
      });
    }
  }
  // Also needed in half time: the tab bar is hidden on the next line, so this call alone settles
  // which page is seen.
  ChangeTab(0);
  engine::SetShown(_tabObj.get(), !_shopIsHalfTime);
  ShowCurrency();
  fnc_VipParamInit();
  if (!_shopIsHalfTime && LoginBonusNoticeHook()) LoginBonusNoticeHook()();
}

bool ShopManager::LoadsEnded() {
  return GameLib::GameAssetMgr::GetInstance()->IsEndLoadAsset(LOAD_KEY) &&
         DataLoaderMgr::GetInstance()->isLoadingEnd();
}

// Gives up after STORE_WAIT_FRAMES frames and lets the caller go on with the pictures that are
// there. IsStartSceneOK has no such limit.
engine::Routine ShopManager::WaitForLoads() {
  int32_t waited = 0;
  while (!LoadsEnded() && waited++ < STORE_WAIT_FRAMES) co_await engine::NextFrame{};
  if (!LoadsEnded()) engine::LogError("ShopManager: the shop's pictures did not all load in time");
}

// Shows the page whose position equals index and hides the others; an index past the end of
// _tab_pages hides them all.
void ShopManager::ChangeTab(int index) {
  _tab_index = index;
  if (_tabCtrl) _tabCtrl->ChangeTab(index);
  for (size_t i = 0; i < _tab_pages.size(); ++i) {
    engine::SetShown(ui::Child(gameObject(), _tab_pages[i]), static_cast<int>(i) == index);
  }
}

// Packs what the rows need into functions, so balances, buy counts and the time are read when a
// row is asked for, not when the context is made.
StoreItemList::Context ShopManager::ListContext() {
  StoreItemList::Context context;
  engine::ObjRef<ShopManager> self(this);
  context.buy = [self](const StoreItemInfo& sale) {
    if (self) self->ExeBuyConfirm(sale);
  };
  context.row = [](const StoreItemInfo& sale) {
    RowContext row;
    row.gold = UserData::GetGold();
    row.total_hearts = TotalHearts();
    const auto counts = BuyCountDic().find(sale.IdText());
    // An id with no entry has not been counted in this run and reads as 0.
    row.run_buy_count = counts == BuyCountDic().end() ? 0 : counts->second;
    row.now = TimeManager::GetNowDateTime();
    // When no icon item is found, the name and text keep their default values.
    if (const auto item = SaleIconItem(sale)) {
      row.item_name = SaleItemName(sale);
      row.item_text = item->_item_text;
    }
    const auto passes =
        GameLib::UserDataManager::GetInstance()->Get<DurationPassManager>(DataType::DURATION_PASS);
    // Without pass data the pass end times stay unset and the rest of the row is still filled.
    if (passes) {
      if (const auto scout = passes->GetScoutPass()) row.scout_pass_end = scout->ScoutPassEndTime();
      // Goods that are not a pass also get NHPass_2 here; the test below keeps them from using it.
      const auto id =
          sale.IsNHPass() ? DurationPass::PassId::NHPass_1 : DurationPass::PassId::NHPass_2;
      if (sale.IsNHPass() || sale.IsNHPass2()) {
        if (const auto pass = passes->GetDurationPass(id)) row.heart_pass_end = pass->EndTime();
      }
    }
    return row;
  };
  return context;
}

void ShopManager::FillLists() {
  // The context and the detail action go in before SetData, since that is the call that makes the
  // rows which use them. A list that is not bound is skipped.
  const auto fill = [this](StoreItemList* list, const std::vector<StoreItemInfo>& records) {
    if (!list) return;
    list->SetContext(ListContext());
    list->SetShowItemDetailAction([this](const StoreItemInfo& sale) { ShowItemDetail(sale); });
    list->SetData(records);
  };
  // Handed over before the packs are filled in, for the same reason. The other two lists get no
  // banners.
  if (_storeItemList) _storeItemList->getBannerDataList(_bana_data_list);
  fill(_storeItemList.get(), _saleItemList);
  fill(_storeNHeartItemList.get(), _saleNHeartItemList);
  fill(_storeGoldItemList.get(), _saleGoldItemList);
}

// Goods without an object list have no details, and a tap on them does nothing.
void ShopManager::ShowItemDetail(const StoreItemInfo& sale) {
  if (!sale.ObjectDataList) return;
  if (!_saleItemDetailDialog) {
    auto dialog = std::make_unique<SaleItemDetailDialog::SaleItemDetailDialog>();
    // The dialog is kept only after Init succeeds, so a failed attempt is tried afresh on the next
    // tap. Once kept, it is reused and only Setup changes its content.
    if (!dialog->Init(LOAD_KEY)) return;
    _saleItemDetailDialog = std::move(dialog);
  }
  _saleItemDetailDialog->Setup(sale);
  StartRoutine(_saleItemDetailDialog->OpenCoroutine(), "SaleItemDetailDialog");
}

// --- data --------------------------------------------------------------------------------------

void ShopManager::SetData(const Dict& response) {
  std::vector<StoreItemInfo> packs =
      Rows(response, "sale_data",
           [](const Dict& row, ReadStatus& status) { return StoreItemInfo(row, status); });
  _saleItemList.clear();
  for (StoreItemInfo& pack : packs) {
    // Drops bannered packs that are sold out. With BanaViewType 1, LimitCount 3 and BuyCount 3 the
    // pack goes, unless it is weekly. A LimitCount of -1 means no limit, and a pack with
    // BanaViewType 0 stays even when its count is used up.
    const bool gone = pack.BanaViewType >= 1 && pack.LimitCount != -1 &&
                      pack.BuyCount >= pack.LimitCount && !pack.IsWeekly;
    if (!gone) _saleItemList.push_back(std::move(pack));
  }
  const auto gold = [](const Dict& row, ReadStatus& status) {
    StoreItemInfo info;
    info.SetStoreGoldItemInfo(row, status);
    return info;
  };
  _saleGoldItemList = Rows(response, "sale_gold_data", gold);
  _saleGoldCharaItemList = Rows(response, "sale_gold_chara_data", gold);
  _saleNHeartItemList = Rows(response, "sale_item_data", [](const Dict& row, ReadStatus& status) {
    StoreItemInfo info;
    info.SetStoreUseNHeartItemInfo(row, status);
    return info;
  });
  // The rows arrive in the order of the dictionary, so each list is put in its sort order before
  // it is shown.
  for (auto* list :
       {&_saleItemList, &_saleGoldItemList, &_saleGoldCharaItemList, &_saleNHeartItemList}) {
    SortBySortNo(*list);
  }
  // Must come before the user's record is read, because RecordFromShopAnswer works from
  // VipState::Table().
  ReadVipTable(response);
  if (const Value* vip = response.Find("user_vip_data"); vip && vip->IsDict()) {
    ReadStatus status;
    auto record = std::make_shared<UserVipInfo>(
        RecordFromShopAnswer(vip->AsDict(), VipState::Table(), status));
    // If the record does not read, the one held before stays in place.
    if (status) {
      VipState::SetRecord(std::move(record));
    } else {
      engine::LogError("ShopManager: \"user_vip_data\" does not read: " + status.error());
    }
  }
  if (const Value* amounts = response.Find("amount_data")) {
    _amount_total = std::make_shared<AmountTable>();
    for (const auto& [key, row] : amounts->AsDict()) {
      ReadStatus status;
      const std::string month = CastMethod::GetString(row.AsDict(), "amount_date", "", status);
      const int64_t yen = CastMethod::GetLong(row.AsDict(), "amount", 0, status);
      // Rows that do not read or have no month are left out of the table without a log line.
      if (status && !month.empty()) (*_amount_total)[month] = yen;
    }
  }
  ShowCurrency();
}

void ShopManager::ReadVipTable(const Dict& response) {
  // Declared outside the branch because rows may point into it; it has to live until the loop
  // below is done.
  std::optional<Dict> master;
  const Dict* rows = nullptr;
  if (const Value* table = response.Find("vip_base_data"); table && table->IsDict()) {
    rows = &table->AsDict();
  } else {
    // The answer carried no table, so the locally installed file stands in for it.
    int error = 0;
    std::string reason;
    master = KstFile::LoadLocalDBFile_toDicionary(Common::GetLocalInstallFilePath(EXPEDITION_DATA),
                                                  Common::RESPONSE_ENCRYPT_STR(), error, &reason);
    if (!master) {
      engine::LogError(std::string("ShopManager: no VIP table in the answer and ") +
                       EXPEDITION_DATA + " does not read: " + reason);
      return;  // the table held before stays
    }
    rows = &*master;
  }
  std::vector<ExpeditionBaseInfo> table;
  for (const auto& [key, row] : *rows) {
    ReadStatus status;
    ExpeditionBaseInfo info = ExpeditionBaseInfo::FromRow(row.AsDict(), status);
    if (!status) {
      engine::LogError("ShopManager: VIP row " + key + " skipped: " + status.error());
      continue;
    }
    table.push_back(std::move(info));
  }
  // Replaced in one step after the loop, so the shared table is never seen half filled.
  VipState::Table() = std::move(table);
}

void ShopManager::productRequestCallback(const std::string& data) {
  const std::optional<Value> parsed = Json::Parse(data);
  if (!parsed) engine::LogError("ShopManager: the store's product list does not read");
  // A text that does not parse counts as an empty product list, which removes every pack.
  ApplyProducts(parsed ? parsed->AsDict() : Dict());
}

// Matches packs to products by StoreId and keeps only those the store knows, in their old order. A
// pack without a product has no price to show.
void ShopManager::ApplyProducts(const Dict& products) {
  std::vector<StoreItemInfo> kept;
  for (StoreItemInfo& pack : _saleItemList) {
    const Value* product = products.Find(pack.StoreId.value_or(""));
    if (!product || !product->IsDict()) continue;
    ReadStatus row_status;
    const Dict& p = product->AsDict();
    const std::string code = CastMethod::GetString(p, "currencyCode", "", row_status);
    // Price "120" with code "JPY" gives "120(JPY)".
    pack.PriceStr = CastMethod::GetString(p, "price", "", row_status) + "(" + code + ")";
    pack.PriceValue = CastMethod::GetFloat(p, "priceValue", 0, row_status);
    pack.Currency = code;
    // Moves the pack out of _saleItemList, whose entries are spent from here on; the assignment
    // after the loop replaces them.
    kept.push_back(std::move(pack));
  }
  _saleItemList = std::move(kept);
}

void ShopManager::ShowCurrency() {
  const std::string hearts = CommonText::GetValueCommaStr(TotalHearts());
  const std::string gold = CommonText::GetValueCommaStr(UserData::GetGold());
  ui::SetText(_account_point.get(), "_dytext_own_hearts", hearts);
  ui::SetText(_chara_gold_point.get(), "_dytext_own_hearts", hearts);
  ui::SetText(_chara_gold_point.get(), "_dytext_gold", gold);
  ui::SetText(_gold_point.get(), "_dytext_gold", gold);
}

// Refreshes the hearts and the VIP points still needed, but not the gold; ShowCurrency does that.
// Without a VIP record the points show as 0.
void ShopManager::updateGameTokenDisp() {
  const std::string hearts = CommonText::GetValueCommaStr(TotalHearts());
  ui::SetText(_account_point.get(), "_dytext_own_hearts", hearts);
  ui::SetText(_chara_gold_point.get(), "_dytext_own_hearts", hearts);
  const auto record = VipState::Record();
  ui::SetText(ui::Child(_vip_obj.get(), "Next"), "_dytext_next",
              std::to_string(record ? PointsStillNeeded(VipState::Table(), *record) : 0));
}

// --- mask, back key, end -----------------------------------------------------------------------

void ShopManager::SetMaskFlg(bool flag) {
  // The mask and the back key go in opposite directions: while the mask is on, the back key is
  // off.
  _mask_flg = flag;
  SetBackKey(!flag);
}

// Sets a deadline for the payment answer and masks the shop meanwhile. With 30 seconds at
// 12:00:00, UpdateAfter acts from 12:00:30 on.
void ShopManager::SetAliveCallback(int seconds) {
  SetMaskFlg(true);
  _alive_until = TimeManager::GetNowDateTime().AddSeconds(seconds);
}

void ShopManager::SetBackKey(bool enable) {
  if (!GameLib::GameMgr::IsCreated()) return;
  if (BackButtonCtrl* ctrl = GameLib::GameMgr::GetInstance()->GetBackButtonCtrl()) {
    ctrl->SetEnableBackButton(enable);
  }
}

void ShopManager::BackButtonFuncSub() {
  // Half time goes straight back to the scene behind the shop and does not run the base class's
  // handling.
  if (_shopIsHalfTime) {
    FadeManager::GetInstance()->GoBack(0.2f);
    return;
  }
  CommonManager::BackButtonFuncSub();
}

void ShopManager::DestoryScene() {
  PurchasePlugin::EndPaymentPlugin();
  // One release covers the icons from SceneAssetLoad and SceneRewardAssetLoad, which share this
  // key.
  GameLib::GameAssetMgr::GetInstance()->ReleaseAsset(LOAD_KEY);
  for (const std::string& se : _load_se) AudioManager::UnloadSe(se);
  if (GameLib::GameMgr::IsCreated()) {
    // Switched on here whatever its state, so leaving the shop cannot leave it off for the next
    // scene.
    GameLib::GameMgr::GetInstance()->SetIsAllowResumeHttpRequest(true);
  }
  NaviChara::ReleaseAssetSerifData();
  CommonManager::DestoryScene();
}

void ShopManager::EndAdwallContents() {
  StartRoutine(updateItemWhenEndAdwall(), "updateItemWhenEndAdwall");
}

// Sends the request and looks at its done flag once a frame. The request object is a local of the
// coroutine, so the flag can be reached across the waits.
engine::Routine ShopManager::updateItemWhenEndAdwall() {
  // A failure has shown the request engine's panel; the routine then waits no longer.
  const OfferWallRequest sent = SendOfferWallRequest(true);
  while (!*sent.done) co_await engine::NextFrame{};
}

void ShopManager::UpdateAfter() {
  if (_alive_until && TimeManager::GetNowDateTime() >= *_alive_until) {
    engine::LogError("ShopManager: the charged purchase got no payment answer in time");
    // Reports the timeout through the same path as a real payment answer, as a connection error.
    PaymentCallback(0, PurchasePlugin::CONNECTION_APPSERVER_ERROR);
  }
  // The VIP display works on data from the init routine, so it waits for that to end.
  if (_isLoadEnd) fnc_VipUpdate();
}

void ShopManager::ReadProperties(const engine::PropertyReader& reader) {
  PITCH_BIND_PARTS(reader, _tabCtrl, _tabObj, _account_point, _chara_gold_point, _gold_point,
                   _confirm_gold_dialog, _result_gold_dialog, _storeItemList, _storeNHeartItemList,
                   _storeGoldItemList, _account_item_list, _nheart_item_list, _gold_item_list,
                   _vip_obj, _vip_dialog_confirm_obj, _vip_confirm_reward_list_obj,
                   _vip_dialog_result_obj, _vip_result_reward_list_obj, _vip_dialog_goods_reset_obj,
                   _vip_anime_vip_lvup_obj, _vip_anime_goods_reset_obj, _goods_reset_mask_obj,
                   _goods_reset_obj, _caution_obj, _purchaseErrorDialog, _navi_chara);
  // The order must match the tabs, because ChangeTab(i) shows the page at position i.
  _tab_pages = reader.GetStringList("tabPages");
}

PITCH_REGISTER_COMPONENT(ShopManager)

void RegisterShopScene() {
  engine::RegisterScene(ShopManager::SCENE_NAME, [] {
    engine::SceneObject* root = engine::Instantiate(ShopManager::LAYOUT_TEMPLATE);
    if (!root) {
      engine::LogError(std::string("ShopManager: no layout ") + ShopManager::LAYOUT_TEMPLATE);
      // Without the layout a bare object carries the component. Its parts stay unbound, a case
      // that the null tests on _tabCtrl and the lists cover.
      root = engine::CreateObject("ShopManager");
      root->AddComponent<ShopManager>();
    }
    root->SetName("ShopManager");
  });
}

}  // namespace Shop

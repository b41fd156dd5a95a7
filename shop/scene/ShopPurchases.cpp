// The shop's buy entries, the gold and heart purchase routines and the real-money payment
// callback.
#include "core/game/GameMgr.h"
#include "data/debug/DebugStatus.h"
#include "data/item/ItemData.h"
#include "data/item/UserItemHolder.h"
#include "data/user/UserData.h"
#include "data/user/UserDataManager.h"
#include "display/sound/AudioManager.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "foundation/common/Common.h"
#include "foundation/common/CommonText.h"
#include "foundation/time/TimeManager.h"
#include "net/codec/CastMethod.h"
#include "net/device/AnalyticsHelper.h"
#include "net/panel/ErrorPanelGeneralPurpose.h"
#include "net/request/DataRequestPool.h"
#include "net/request/HttpLoader.h"
#include "net/store/PurchasePlugin.h"
#include "shop/ShopUi.h"
#include "shop/buy/ConfirmAmount.h"
#include "shop/buy/ConfirmExchange.h"
#include "shop/buy/ShopBuyData.h"
#include "shop/buy/SoldThingView.h"
#include "shop/goods/SaleItemLook.h"
#include "shop/scene/ShopManager.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/control/ButtonAction.h"

namespace Shop {

namespace {

using DataType = GameLib::UserDataManager::DataType;

constexpr const char* kCaution =
    "There is some risk of a double\ntransaction. If you receive a\nmail from the store, wait "
    "some\ntime before restarting the game.";

// Ids keep the list's order and a comma goes only between two of them: sales 12 and 15 give
// "12,15", an empty list gives an empty string.
std::string JoinIds(const std::vector<StoreItemInfo>& list) {
  std::string out;
  for (const StoreItemInfo& sale : list) {
    if (!out.empty()) out += ",";
    out += sale.IdText();
  }
  return out;
}

// A second tap within 5 whole seconds of game time of an accepted one, during a purchase.
bool IsGuarded(bool buying, DateTime pressed) {
  // A difference of 4 whole seconds still blocks the tap and 5 lets it through; with `buying`
  // false the time does not matter.
  return buying && (TimeManager::GetNowDateTime() - pressed).WholeSeconds() < 5;
}

// Reads the rows under `key` with the gold or the heart reader, then sorts them, so the display
// order does not hang on the dictionary's own order. A row that does not read is logged and left
// out, and the others still arrive.
std::vector<StoreItemInfo> GoodsRows(const Dict& response, std::string_view key, bool gold) {
  std::vector<StoreItemInfo> out;
  for (const auto& [id, row] : response[key].AsDict()) {
    // Fresh for each row, so one row's error cannot make the rows after it fail as well.
    ReadStatus status;
    StoreItemInfo info;
    if (gold) {
      info.SetStoreGoldItemInfo(row.AsDict(), status);
    } else {
      info.SetStoreUseNHeartItemInfo(row.AsDict(), status);
    }
    if (!status) {
      engine::LogError("ShopManager: \"" + std::string(key) + "\" row " + id +
                       " skipped: " + status.error());
      continue;
    }
    out.push_back(std::move(info));
  }
  SortBySortNo(out);
  return out;
}

}  // namespace

// Goods for hearts or gold go straight to ExeBuy, which opens its own dialog; heart packs first
// pass the amount confirmation. Taps are dropped while _do_vip_lvup_flg is up, which both a
// running level-up and a running store purchase raise.
void ShopManager::ExeBuyConfirm(const StoreItemInfo& sale) {
  if (_do_vip_lvup_flg) return;
  if (_tab_index >= 1) {
    ExeBuy(sale);
    return;
  }
  // The caution comes before the confirmation only when a suspended purchase is reported and the
  // caution has not been shown yet.
  if (!PurchasePlugin::CheckSuspendedPuchase() || _isShowCautionWindow) {
    if (_confirm_amount) _confirm_amount->Open(sale);
    return;
  }
  StartRoutine(CautionPurchaseWindow(sale));
}

// The sale is taken by value because the routine goes on after the caller has returned; a
// reference could dangle after the first co_await.
engine::Routine ShopManager::CautionPurchaseWindow(StoreItemInfo sale) {
  co_await ErrorPanelGeneralPurpose::StartMsgWnd_Coroutine(kCaution);
  // Must be set before the call below, or ExeBuyConfirm would start this routine again and the
  // caution would come back without end.
  _isShowCautionWindow = true;
  ExeBuyConfirm(sale);
}

// On tab 0 this starts the store purchase at once. On the other tabs it only remembers the sale
// and opens the buy dialog; the request is sent later by BuyRoutine, which reads _buyStoreItem.
void ShopManager::ExeBuy(const StoreItemInfo& sale) {
  if (IsGuarded(_isNowBuyProcess, _pressBuyBtnTime)) return;
  if (_tab_index == 0) {
    ExeStorePurchase(sale);
    return;
  }
  _buyStoreItem = sale;
  _pressBuyBtnTime = TimeManager::GetNowDateTime();
  _shopBuyDialog.Oepn(
      _tab_index == 1 ? ShopBuyDialog::SaleType::NovaHeart : ShopBuyDialog::SaleType::Gold, sale);
  engine::ObjRef<ShopManager> self(this);
  // BuyRoutine names this entry by the same owner and the same text, so the two places have to
  // change together.
  BackButtonInterfaceClass::RegisterBackButtonFunc({this, "CloseConfirmDialog", [self] {
                                                      if (self) self->CloseConfirmDialog();
                                                    }});
}

// Only hides the dialog. _buyStoreItem stays set, because BuyRoutine calls this first and reads
// the sale afterwards.
void ShopManager::CloseConfirmDialog() {
  engine::SetShown(_confirm_gold_dialog.get(), false);
}

// Raises the state of a real-money purchase, which PaymentCallback takes down again. The sale is
// stored before the plugin starts, since the callback finds the bought pack through _buyStoreItem.
void ShopManager::ExeStorePurchase(const StoreItemInfo& sale) {
  if (GameLib::GameMgr::IsCreated()) {
    GameLib::GameMgr::GetInstance()->SetIsAllowResumeHttpRequest(false);
  }
  GameLib::DataRequestPool::SetFlag(static_cast<int32_t>(DataType::SHOP_BUY));
  _buyStoreItem = sale;
  _isNowBuyProcess = true;
  _pressBuyBtnTime = TimeManager::GetNowDateTime();
  if (PurchasePlugin::IsSetupError()) return;
  SetMaskFlg(true);
  // Serves as a lock here, as ExeBuyConfirm refuses taps while it is up. PaymentCallback lowers it
  // on an error, and fnc_VipLvUpChk resets it for both outcomes.
  _do_vip_lvup_flg = true;
  PurchasePlugin::StartPurchaseForge(sale.StoreId.value_or(""));
}

// Needs _buyStoreItem to hold a sale; BuyRoutine checks that before it calls.
Dict ShopManager::BuyFields(bool gold) {
  const StoreItemInfo& sale = *_buyStoreItem;
  const int32_t buy_num = BuyNum(sale, _shopBuyDialog.GetSelectNum());
  Dict form{{"platform", Common::GetPlatformType()},
            {"sale_id", sale.IdText()},
            {"sale_type", sale.SaleType},
            {"buy_num", buy_num}};
  if (gold) {
    // Widened before multiplying, because a product such as 50,000 x 50,000 = 2,500,000,000 does
    // not fit in 32 bits. At a price of 500 and a count of 3 the field is 1500.
    form.Set("use_gold", static_cast<int64_t>(sale.SalePrice) * buy_num);
    // Both gold lists are sent, whichever of them the sale came from.
    form.Set("buy_item_list", JoinIds(_saleGoldItemList));
    form.Set("buy_chara_list", JoinIds(_saleGoldCharaItemList));
  }
  return form;
}

// Runs after an answered and an unanswered request alike, so the back key and the indicator never
// depend on the outcome.
void ShopManager::EndBuyRoutine() {
  SetBackKey(true);
  GameLib::GameMgr::ShowIndicator(false);
  _buy_routine_running = false;
}

engine::Routine ShopManager::fnc_exeGoldBuyItem() {
  return BuyRoutine(true);
}

engine::Routine ShopManager::fnc_exeNHeartBuyItem() {
  return BuyRoutine(false);
}

// Closes the buy dialog, locks the back key, sends the form and looks once per frame whether the
// request has ended. The answer then goes to TakeGoldBuy or TakeHeartBuy, which refresh the lists
// and open the result.
engine::Routine ShopManager::BuyRoutine(bool gold) {
  // Nothing has been changed yet at this point, so leaving without EndBuyRoutine is right.
  if (!_buyStoreItem) co_return;
  _buy_routine_running = true;
  // The function passed here is empty and hides nothing itself; the direct call that follows makes
  // sure the dialog is down.
  BackButtonInterfaceClass::InvokeBackButtonFunc({this, "CloseConfirmDialog", [] {}});
  CloseConfirmDialog();
  GameLib::GameMgr::ShowIndicator(true);
  SetBackKey(false);
  // A copy, so the answer is handled for the sale that was sent even if _buyStoreItem is assigned
  // again during the wait.
  const StoreItemInfo sale = *_buyStoreItem;
  const Dict form = BuyFields(gold);
  const char* key = gold ? "exe_gold_buy" : "exe_nheart_buy";
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest(key, Common::GetWebServerURL(gold ? BUY_GOLD_URL : BUY_NHEART_URL), &form);
  loader->StartRequest();
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  // Without an answer the request engine has shown its panel; the lists stay as they were.
  if (const Dict* response = loader->GetResponceData(key)) {
    if (gold) {
      TakeGoldBuy(sale, *response);
    } else {
      TakeHeartBuy(sale, *response);
    }
  }
  EndBuyRoutine();
}

void ShopManager::TakeGoldBuy(const StoreItemInfo& sale, const Dict& response) {
  AnalyticsHelper::Send_user_item_purchase(sale.IdText());
  if (response.Contains("sale_gold_data")) {
    std::vector<StoreItemInfo> fresh = GoodsRows(response, "sale_gold_data", true);
    // Only the rows of the bought sale's own type are replaced.
    if (sale.SaleType != 0) {
      _saleGoldCharaItemList = std::move(fresh);
    } else {
      _saleGoldItemList = std::move(fresh);
      // The old rows go first, so that the fresh list does not stand beside them.
      if (_gold_item_list) _gold_item_list->DestroyChildren();
      if (_storeGoldItemList) {
        _storeGoldItemList->SetContext(ListContext());
        _storeGoldItemList->SetData(_saleGoldItemList);
      }
    }
  }
  const std::string gold = CommonText::GetValueCommaStr(UserData::GetGold());
  ui::SetText(_chara_gold_point.get(), "_dytext_gold", gold);
  ui::SetText(_gold_point.get(), "_dytext_gold", gold);
  fnc_ResultDialogView();
  ShowResultDialog();
  // Gold and heart purchases share this pop-up, so each of them sets its own title.
  ui::SetText(_result_gold_dialog.get(), "Dialog/text_title", "Gold Shop Purchase");
}

void ShopManager::TakeHeartBuy(const StoreItemInfo& sale, const Dict& response) {
  ReadStatus status;
  // A sale whose period has ended is treated as a failed payment: no list changes, the error
  // pop-up opens, and closing it reloads the goods through ShowPurchaseError.
  if (CastMethod::GetInt(response, "is_out_period", 0, status) != 0) {
    PaymentCallback(0, PurchasePlugin::OUT_PERIOD_ERROR);
    return;
  }
  if (sale.SaleType == 2 && response.Contains("sale_item_data")) {
    _saleNHeartItemList = GoodsRows(response, "sale_item_data", false);
    if (_storeNHeartItemList) {
      // The list works on a copy, so the member keeps its sorted order whatever the list does with
      // its argument.
      std::vector<StoreItemInfo> shown_order = _saleNHeartItemList;
      if (_nheart_item_list) _nheart_item_list->DestroyChildren();
      _storeNHeartItemList->SetContext(ListContext());
      _storeNHeartItemList->SetDataToUpdate(shown_order);
    }
  }
  if (const Value* currency = response.Find("virtual_currancy_data");
      currency && GameLib::GameMgr::IsCreated()) {
    // Applied before ShowCurrency so that the display can follow the new balance. Data that does
    // not read is only logged, and the result still opens.
    const ReadStatus applied = GameLib::GameMgr::GetInstance()->SetVitrualCurrancyData(*currency);
    if (!applied)
      engine::LogError("ShopManager: the currency data does not read: " + applied.error());
  }
  ShowCurrency();
  AnalyticsHelper::Send_user_item_purchase(sale.IdText());
  fnc_ResultDialogView();
  ShowResultDialog();
  ui::SetText(_result_gold_dialog.get(), "Dialog/text_title",
              "Purchase with Nova Hearts complete.");
}

// Fills the pop-up and plays the sound but does not open it; ShowResultDialog follows for that. A
// sale without an icon item gets an empty name.
void ShopManager::fnc_ResultDialogView() {
  engine::SceneObject* root = _result_gold_dialog.get();
  if (!root || !_buyStoreItem) return;
  const StoreItemInfo& sale = *_buyStoreItem;
  AudioManager::PlaySe(RESULT_SE);
  const auto item = SaleIconItem(sale);
  ShowSoldThing(root, sale, item ? item->_item_text : std::string());
  if (sale.SaleType != 1) {
    // A negative count is shown as "(0)"; sales of type 1 get no held count.
    const int32_t held = std::max(
        0, UserItemHolder::GetInstance()->GetItemNum(std::to_string(SaleIconItemId(sale))));
    ui::SetText(ui::Child(root, "Set"), "_dytext_item_name_count",
                "(" + std::to_string(held) + ")");
  }
  ui::CloseSound(ui::Child(root, "ButtonClose"));
}

void ShopManager::ShowResultDialog() {
  auto* result =
      _result_gold_dialog ? _result_gold_dialog->GetComponent<ConfirmExchange>() : nullptr;
  if (!result) {
    engine::LogError("ShopManager: the result pop-up has no ConfirmExchange");
    return;
  }
  result->On();
}

// Ends what ExeStorePurchase began; a non-zero `result` means success. TakeHeartBuy also calls it
// to report an ended sale period.
void ShopManager::PaymentCallback(int result, int code) {
  // The answer has come, so the time limit must no longer turn this purchase into an error.
  _alive_until.reset();
  DebugStatus::AddString(std::string("PaymentCallback :") + (result ? "True" : "False"));
  if (GameLib::GameMgr::IsCreated()) {
    GameLib::GameMgr::GetInstance()->SetIsAllowResumeHttpRequest(true);
  }
  if (result) {
    if (_confirm_amount && _buyStoreItem) _confirm_amount->AddAmount(_buyStoreItem->SalePrice);
    bool found = false;
    if (_buyStoreItem) {
      for (StoreItemInfo& pack : _saleItemList) {
        if (pack.Id != _buyStoreItem->Id) continue;
        ++pack.BuyCount;
        // The run-wide map is kept in step with the pack: a count of 2 becomes 3 in both, and the
        // map outlives this scene object.
        BuyCountDic()[pack.IdText()] = pack.BuyCount;
        found = true;
      }
    }
    if (found) {
      if (_account_item_list) _account_item_list->DestroyChildren();
      if (_storeItemList) {
        _storeItemList->getBannerDataList(_bana_data_list);
        _storeItemList->SetContext(ListContext());
        _storeItemList->SetData(_saleItemList);
      }
    }
    // On success the mask falls at once; on an error it stays up until the error pop-up is closed.
    SetMaskFlg(false);
  } else {
    ShowPurchaseError(code);
    _do_vip_lvup_flg = false;
  }
  fnc_VipLvUpChk(false);
  updateGameTokenDisp();
  _isNowBuyProcess = false;
}

void ShopManager::ShowPurchaseError(int code) {
  ConfirmShopError* dialog = _purchaseErrorDialog.get();
  if (!dialog) {
    engine::LogError("ShopManager: no purchase error pop-up; the mask goes down");
    // Without a pop-up nothing would ever be closed to lower the mask, so it is lowered here.
    SetMaskFlg(false);
    return;
  }
  const PurchaseErrorText text = PurchaseErrorFor(code);
  dialog->SetText(text.title, text.message);
  engine::ObjRef<ShopManager> self(this);
  const bool reload = code == PurchasePlugin::OUT_PERIOD_ERROR;
  dialog->SetFunctionDisable([self, reload] {
    // Copies first: clearing the callback destroys this lambda and its captures.
    const engine::ObjRef<ShopManager> shop = self;
    const bool reload_goods = reload;
    if (!shop) return;
    if (ConfirmShopError* shown = shop->_purchaseErrorDialog.get()) {
      shown->SetFunctionDisable(ConfirmBase::DelegateFunc{});
    }
    shop->SetMaskFlg(false);
    // Flag 0 asks for the goods without a list reset, unlike the reset button's 1; the second
    // argument plays the animation.
    if (reload_goods) shop->StartReset(0, 1);
  });
  // Hidden first, so that On starts from the closed state even if an earlier error still stands.
  dialog->gameObject()->SetActive(false);
  dialog->On();
}

}  // namespace Shop

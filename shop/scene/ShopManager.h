#pragma once

// The shop scene "shop": heart packs for real money (tab 0), goods for hearts (tab 1) and for
// gold (tab 2), the VIP panel and windows, the goods reset, and the purchase flows. Opened from
// the home footer's shop button, the heart counter's pop-up and the half-time scene (whose back
// key then returns to the match).
//
// Layout: the template "Prefabs/Shop/Shop"; its root carries this component with the named
// objects bound by the properties below (see ReadProperties).

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scene/CommonManager.h"
#include "engine/scene/ObjRef.h"
#include "engine/time/Routine.h"
#include "foundation/time/DateTime.h"
#include "shop/buy/AmountStages.h"
#include "shop/buy/ShopBuyDialog.h"
#include "shop/goods/SaleItemDetailDialog.h"
#include "shop/goods/StoreItemInfo.h"
#include "shop/goods/StoreItemList.h"
#include "shop/vip/VipInfo.h"

class Dict;
class NaviChara;
class TabControl;

namespace Shop {

class ConfirmAmount;
class ConfirmShopError;

class ShopManager : public CommonManager {
 public:
  using StoreItemInfo = Shop::StoreItemInfo;
  using UserVipInfo = Shop::UserVipInfo;

  static constexpr const char* SCENE_NAME = "shop";
  static constexpr const char* LAYOUT_TEMPLATE = "Prefabs/Shop/Shop";
  static constexpr const char* GET_SHOP_URL = "web/shop/get_shop.php";
  static constexpr const char* BUY_GOLD_URL = "web/shop/exe_buy_gold.php";
  static constexpr const char* BUY_NHEART_URL = "web/shop/exe_buy_nheart.php";
  static constexpr const char* VIP_LVUP_URL = "web/shop/exe_vip_lvup.php";
  static constexpr const char* EXPEDITION_DATA = "db/expedition_data_m.dat";
  static constexpr const char* HALF_TIME_SCENE = "league_game_halftime2";
  static constexpr const char* LOAD_KEY = "ShopManager";
  static constexpr const char* RESULT_SE = "se_0107";
  static constexpr const char* BANNER_FOLDER = "cmn/";
  static constexpr const char* HALF_TIME_FOOTER_TEXT = "Here you can buy Nova Hearts and items.";
  static constexpr int32_t NAVI_PLACE = 102;
  // Frames the bridge's set-up and the product query may take before the shop goes on without
  // them (the packs are then left out).
  static constexpr int32_t STORE_WAIT_FRAMES = 30 * 20;
  // Frames the level-up and reset animations stand before they count as played.
  static constexpr int32_t ANIME_FRAMES = 45;

  // Purchases per heart pack in this run of the application.
  static std::map<std::string, int32_t>& BuyCountDic();
  // Filled by the app (the footers and the login bonus live above this folder): the half-time
  // footer's message line with its scene-back button, and the login-bonus day-change notice,
  // offered when the scene has no tutorial to show.
  static std::function<void(const std::string& message)>& HalfTimeFooterHook();
  static std::function<void()>& LoginBonusNoticeHook();

  // --- scene steps ---
  void InitScene() override;
  bool IsStartSceneOK() override;
  void StartScene() override;
  void DestoryScene() override;
  void UpdateAfter() override;
  void BackButtonFuncSub() override;
  void ReadProperties(const engine::PropertyReader& reader) override;

  // --- data ---
  void SetData(const Dict& response);
  void productRequestCallback(const std::string& data);
  void updateGameTokenDisp();
  void SetMaskFlg(bool flag);
  void SetAliveCallback(int seconds);
  // The loads of the goods held: backgrounds, sound, banners, item and heroine icons, the VIP
  // table's level-up rewards; all under LOAD_KEY.
  void SceneAssetLoad();
  // The icons of the next VIP level's rewards and of the level before it.
  void SceneRewardAssetLoad();
  // A banner load's end: the picture goes to the banner when it loaded.
  void onEndLoadImg(bool success, int32_t kind, const std::string& url, const std::any& data,
                    const std::any& banner);
  // The platform's offer wall closed: the items it may have given are fetched.
  void EndAdwallContents();

  // --- taps and purchases ---
  void ExeBuyConfirm(const StoreItemInfo& sale);
  void ExeBuy(const StoreItemInfo& sale);
  void CloseConfirmDialog();
  void PaymentCallback(int result, int code);
  void ChangeTab(int index);
  // The content dialog of a goods set; nothing for goods without objects.
  void ShowItemDetail(const StoreItemInfo& sale);

  // --- VIP and goods reset ---
  void fnc_VipParamInit();
  void fnc_VipLvUpChk(bool buy_flag);
  void fnc_VipComfirmDialogView();
  void CloseVipConfirmDialog();
  void fnc_VipResultDialogView();
  void VipCloseResultDialog();
  void fnc_VipUpdate();
  // The level-up and reset animations' sound, once per showing.
  void PlayAnimeSoundOnce();
  void fnc_GoodsResetDialogView();
  void ShowGoldResetConfirmDialog();
  void CloseGoldResetConfirmDialog();
  void StartReset(int list_reset_flg, int anime_flg);
  void fnc_createRewardList(engine::SceneObject* list, int32_t kind);

  // --- what tests and the footer read ---
  bool IsLoadEnd() const { return _isLoadEnd; }
  bool IsHalfTime() const { return _shopIsHalfTime; }
  bool IsMaskUp() const { return _mask_flg || _do_reset_gold_data_flg; }
  bool IsBuying() const { return _isNowBuyProcess; }
  bool IsVipLvUp() const { return _do_vip_lvup_flg; }
  const std::vector<StoreItemInfo>& SaleItems() const { return _saleItemList; }
  const std::vector<StoreItemInfo>& GoldItems() const { return _saleGoldItemList; }
  const std::vector<StoreItemInfo>& GoldCharaItems() const { return _saleGoldCharaItemList; }
  const std::vector<StoreItemInfo>& NHeartItems() const { return _saleNHeartItemList; }
  const std::shared_ptr<AmountTable>& AmountTotal() const { return _amount_total; }
  ShopBuyDialog& BuyDialog() { return _shopBuyDialog; }
  SaleItemDetailDialog::SaleItemDetailDialog* ItemDetailDialog() const {
    return _saleItemDetailDialog.get();
  }
  ConfirmAmount* Confirm() const { return _confirm_amount.get(); }
  ConfirmShopError* ErrorDialog() const { return _purchaseErrorDialog.get(); }
  int TabIndex() const { return _tab_index; }

 private:
  // One frame of a VIP animation while `playing`: shown, its sound once; true on the frame it
  // ends (the flag then down, the caller hides it).
  bool StepVipAnime(bool& playing, engine::SceneObject* anime);
  engine::Routine sceneInitCoroutine();
  engine::Routine fnc_exeGoldBuyItem();
  engine::Routine fnc_exeNHeartBuyItem();
  // The purchase of the dialog's sale for gold or hearts; the answer's lists, counts and result.
  engine::Routine BuyRoutine(bool gold);
  void TakeGoldBuy(const StoreItemInfo& sale, const Dict& response);
  void TakeHeartBuy(const StoreItemInfo& sale, const Dict& response);
  engine::Routine fnc_VipLvUP();
  engine::Routine fnc_ResetItemList(int list_reset_flg, int anime_flg);
  engine::Routine CautionPurchaseWindow(StoreItemInfo sale);
  engine::Routine updateItemWhenEndAdwall();
  void ReadVipTable(const Dict& response);
  // Store prices onto the packs; packs the store does not list are left out.
  void ApplyProducts(const Dict& products);
  // Every load under LOAD_KEY and every banner load has ended.
  static bool LoadsEnded();
  // Waits for LoadsEnded, at most STORE_WAIT_FRAMES (a banner on the retry panel holds no
  // screen for ever).
  engine::Routine WaitForLoads();
  void FillLists();
  void ShowCurrency();
  void ShowPurchaseError(int code);
  void fnc_ResultDialogView();
  // Opens the result pop-up through its window (grow animation, back-key entry).
  void ShowResultDialog();
  void SetBackKey(bool enable);
  void ExeStorePurchase(const StoreItemInfo& sale);
  StoreItemList::Context ListContext();
  Dict BuyFields(bool gold);
  // Restores what a purchase routine changed when its request failed.
  void EndBuyRoutine();

  // Layout objects.
  engine::ObjRef<TabControl> _tabCtrl;
  engine::ObjRef<engine::SceneObject> _tabObj;
  engine::ObjRef<engine::SceneObject> _account_point, _chara_gold_point, _gold_point;
  engine::ObjRef<engine::SceneObject> _confirm_gold_dialog, _result_gold_dialog;
  engine::ObjRef<StoreItemList> _storeItemList, _storeNHeartItemList, _storeGoldItemList;
  engine::ObjRef<engine::SceneObject> _account_item_list, _nheart_item_list, _gold_item_list;
  engine::ObjRef<engine::SceneObject> _vip_obj, _vip_dialog_confirm_obj,
      _vip_confirm_reward_list_obj, _vip_dialog_result_obj, _vip_result_reward_list_obj,
      _vip_dialog_goods_reset_obj, _vip_anime_vip_lvup_obj, _vip_anime_goods_reset_obj,
      _goods_reset_mask_obj, _goods_reset_obj, _caution_obj;
  engine::ObjRef<ConfirmShopError> _purchaseErrorDialog;
  engine::ObjRef<ConfirmAmount> _confirm_amount;
  engine::ObjRef<NaviChara> _navi_chara;
  std::vector<std::string> _tab_pages;

  // State.
  static inline const std::vector<std::string> _load_se{"se_0107"};
  std::vector<StoreItemInfo> _saleItemList, _saleGoldItemList, _saleGoldCharaItemList,
      _saleNHeartItemList;
  BannerList _bana_data_list;
  std::shared_ptr<AmountTable> _amount_total = std::make_shared<AmountTable>();
  bool _shopIsHalfTime = false;
  bool _isLoadEnd = false;
  bool _mask_flg = false;
  int32_t _reset_use_heart_num = 100;
  bool _do_reset_gold_data_flg = false;
  bool _vip_goods_reset_anime_view_flg = false;
  bool _vip_goods_reset_dialog_view_flg = false;
  bool _anime_first_flg = false;
  bool _vip_comfirm_dialog_view_flg = false;
  bool _vip_result_dialog_view_flg = false;
  bool _vip_lvup_anime_view_flg = false;
  int32_t _anime_frames = 0;
  bool _isNowBuyProcess = false;
  std::optional<StoreItemInfo> _buyStoreItem;
  DateTime _pressBuyBtnTime;
  bool _isShowCautionWindow = false;
  bool _do_vip_lvup_flg = false;
  bool _buy_routine_running = false;
  // Set by the bridge's alive call: a charged purchase whose payment answer never comes ends
  // in the purchase error at this game time (the bridge's journal keeps it for the login).
  std::optional<DateTime> _alive_until;
  int _tab_index = 0;
  ShopBuyDialog _shopBuyDialog;
  std::unique_ptr<SaleItemDetailDialog::SaleItemDetailDialog> _saleItemDetailDialog;
};

void RegisterShopScene();

}  // namespace Shop

// The shop's VIP panel, level check and level-up, its windows, the per-frame VIP step and the
// goods reset.
#include "core/game/GameMgr.h"
#include "data/item/UserItemHolder.h"
#include "display/icon/ObjectIcon.h"
#include "display/sound/AudioManager.h"
#include "engine/io/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shown.h"
#include "engine/scene/Templates.h"
#include "foundation/common/Common.h"
#include "net/request/HttpLoader.h"
#include "net/store/PurchasePlugin.h"
#include "shop/ShopUi.h"
#include "shop/scene/ShopManager.h"
#include "shop/vip/VipRules.h"
#include "ui/back/BackButtonInterfaceClass.h"
#include "ui/list/ScrollControlList.h"

namespace Shop {

namespace {

constexpr const char* kRewardRow = "Prefabs/Shop/VIP_reward_one";
constexpr float kRewardRowStep = 0.55f;

// The reward's item icon, loaded with the shop's reward pictures.
void ShowRewardIcon(const engine::SceneObject* row, int32_t item_id) {
  engine::SceneObject* holder = ui::Child(row, "Icon");
  auto* icon = holder ? holder->GetComponent<ObjectIcon>() : nullptr;
  if (!icon) {
    engine::LogWarning("ShopManager: a VIP reward row without its icon");
    return;
  }
  icon->SetIcon(ObjectIcon::TYPE::ITEM, ObjectIcon::SIZE::SIZE_96, item_id, 0, 0,
                ObjectIcon::FRAME::NOT_TOUCH);
}

// A back-key entry `name` that runs the shop's `close` while the shop lives.
BackButtonAction CloseEntry(ShopManager* shop, const char* name, void (ShopManager::*close)()) {
  engine::ObjRef<ShopManager> self(shop);
  return {shop, name, [self, close] {
            if (ShopManager* live = self.get()) (live->*close)();
          }};
}

// Opening, the close button and the end of the reset animation must all mean the same back-key
// entry, so they all build it here.
BackButtonAction GoldResetClose(ShopManager* shop) {
  return CloseEntry(shop, "CloseGoldResetConfirmDialog", &ShopManager::CloseGoldResetConfirmDialog);
}

// The dialog's "ButtonClose" closes it along the back key's path.
void WireClose(const engine::SceneObject* dialog, const BackButtonAction& close) {
  ui::CloseSound(ui::Child(dialog, "ButtonClose"));
  ui::OnTap(dialog, "ButtonClose",
            [close] { BackButtonInterfaceClass::InvokeBackButtonFunc(close); });
}

// Opens a dialog that its close button and the back key close.
void OpenClosable(engine::SceneObject* dialog, const BackButtonAction& close) {
  WireClose(dialog, close);
  // Registered before the dialog appears, so the back key has its entry from the first frame it is
  // seen.
  BackButtonInterfaceClass::RegisterBackButtonFunc(close);
  dialog->SetActive(true);
}

}  // namespace

// Brings the VIP panel and the reset button in line with the held record. It runs again after a
// level-up and after a goods reset; without a record the panel stays as it is.
void ShopManager::fnc_VipParamInit() {
  const auto record = VipState::Record();
  const VipTable& table = VipState::Table();
  if (!record) return;
  // The marks are children named "1", "2" and so on up to the table's size. With five levels and a
  // record at level 3 only "3" is active; a level outside the table leaves them all off.
  for (size_t level = 1; level <= table.size(); ++level) {
    if (engine::SceneObject* mark = _vip_obj ? _vip_obj->Find(std::to_string(level)) : nullptr) {
      mark->SetActive(static_cast<int32_t>(level) == record->lv);
    }
  }
  ui::SetText(ui::Child(_vip_obj.get(), "Next"), "_dytext_next",
              std::to_string(PointsStillNeeded(table, *record)));
  engine::ObjRef<ShopManager> self(this);
  // The taps only raise a flag; fnc_VipUpdate opens the window in its next pass.
  ui::OnTap(_vip_obj.get(), "vip_level_btn", [self] {
    if (self) self->_vip_comfirm_dialog_view_flg = true;
  });
  ui::OnTap(_goods_reset_obj.get(), [self] {
    if (self) self->_vip_goods_reset_dialog_view_flg = true;
  });
  const ResetButtonView button = ResetButton(table, *record);
  ui::Show(_goods_reset_obj.get(), "NotificationUnreadBG", button.badge);
  ui::Show(_tabObj.get(), "Tab3/NotificationUnreadBG", button.badge);
  ui::SetText(_goods_reset_obj.get(), "_dytext_leave", button.leave_text);
  ui::SetText(_goods_reset_obj.get(), "text_hearts", button.hearts_text);
}

// Compares the record's level with the one its points have reached: level 2 with points for level
// 3 starts the level-up, an equal level does nothing.
void ShopManager::fnc_VipLvUpChk(bool /*buy_flag*/) {
  const auto record = VipState::Record();
  // Lowered first, which also ends the lock that ExeStorePurchase set; it goes up again only when
  // a level-up starts.
  _do_vip_lvup_flg = false;
  if (!record) return;
  if (record->lv < ReachedLevel(VipState::Table(), record->pay_point)) {
    _do_vip_lvup_flg = true;
    StartRoutine(fnc_VipLvUP());
  }
}

// Requests the level-up, applies the answer, loads the reward icons and then starts the animation,
// after which fnc_VipUpdate opens the result window. The caller has raised _do_vip_lvup_flg, so
// each way out has to lower it and give the back key back.
engine::Routine ShopManager::fnc_VipLvUP() {
  SetBackKey(false);
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest("scene_vip_lvup", Common::GetWebServerURL(VIP_LVUP_URL));
  loader->StartRequest();
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  const Dict* response = loader->GetResponceData("scene_vip_lvup");
  // Fetched after the wait, not before, so the answer is applied to the record held now.
  const auto record = VipState::Record();
  if (!response || !record) {
    // The request engine has shown its panel; the shop takes taps again.
    _do_vip_lvup_flg = false;
    SetBackKey(true);
    co_return;
  }
  ReadStatus status;
  // Has to come before the icon loads and the panel refresh, which both work from the VIP state.
  ApplyLevelUpAnswer(*response, VipState::Table(), *record, status);
  if (!status) {
    engine::LogError("ShopManager: the level-up answer does not read: " + status.error());
    _do_vip_lvup_flg = false;
    SetBackKey(true);
    co_return;
  }
  SceneRewardAssetLoad();
  // The animation waits for the icons, so the result window does not normally open before its
  // pictures; the wait itself is limited.
  co_await WaitForLoads();
  fnc_VipParamInit();
  _vip_lvup_anime_view_flg = true;
  // The sound flag and the frame counter are shared with the reset animation, so each start must
  // set both anew.
  _anime_first_flg = true;
  _anime_frames = 0;
  _do_vip_lvup_flg = false;
  SetBackKey(true);
}

// Shows the next level with its rewards, list kind 0, before it is reached;
// fnc_VipResultDialogView shows the level now held, kind 1.
void ShopManager::fnc_VipComfirmDialogView() {
  engine::SceneObject* dialog = _vip_dialog_confirm_obj.get();
  const auto record = VipState::Record();
  if (!dialog || !record) return;
  ui::SetText(dialog, "_dytext_level", std::to_string(record->next_lv));
  ui::SetText(dialog, "_dytext_next_vip", NextLevelSentence(VipState::Table(), *record));
  fnc_createRewardList(_vip_confirm_reward_list_obj.get(), 0);
  OpenClosable(dialog,
               CloseEntry(this, "CloseVipConfirmDialog", &ShopManager::CloseVipConfirmDialog));
}

// Runs as the function of the dialog's back-key entry, for the key and for "ButtonClose" alike.
void ShopManager::CloseVipConfirmDialog() {
  engine::SetShown(_vip_dialog_confirm_obj.get(), false);
}

void ShopManager::fnc_VipResultDialogView() {
  engine::SceneObject* dialog = _vip_dialog_result_obj.get();
  const auto record = VipState::Record();
  if (!dialog || !record) return;
  ui::SetText(dialog, "_dytext_level", std::to_string(record->lv));
  fnc_createRewardList(_vip_result_reward_list_obj.get(), 1);
  OpenClosable(dialog,
               CloseEntry(this, "VipCloseResultDialog", &ShopManager::VipCloseResultDialog));
}

void ShopManager::VipCloseResultDialog() {
  engine::SetShown(_vip_dialog_result_obj.get(), false);
}

// Empties the list and builds one row for each reward of `kind`. It can run at every opening,
// since nothing of the previous rows is kept.
void ShopManager::fnc_createRewardList(engine::SceneObject* list, int32_t kind) {
  const auto record = VipState::Record();
  if (!list || !record) return;
  list->DestroyChildren();
  ScrollControlList* scroll = list->GetComponent<ScrollControlList>();
  if (scroll) {
    // The scroll component keeps its own record of the rows; without clearing it, it would still
    // count those just destroyed.
    scroll->ClearObjectList();
    scroll->ClearRendererList();
    scroll->SetNum(0);
  }
  int32_t index = 0;
  for (const VipRewardRow& data : RewardRows(VipState::Table(), *record, kind)) {
    engine::SceneObject* row = engine::Instantiate(kRewardRow, list);
    if (!row) {
      engine::LogError(std::string("ShopManager: no reward row from ") + kRewardRow);
      // Ends the whole list, as every further row would need the same template.
      return;
    }
    row->SetActive(true);
    if (scroll) {
      scroll->SetObjectParam(row, index++);
      // The window is still hidden here, and the list's camera draws only the list's layer.
      row->SetLayerRecursively(list->layer());
      scroll->AddNum(row);
    } else {
      // Without scrolling the rows are stacked downwards by hand, from the index alone.
      row->SetLocalPosition({0.0f, -kRewardRowStep * static_cast<float>(index++), 0.0f});
    }
    // The three icon objects exclude each other: the row shows the one that matches data.icon and
    // hides the others.
    ui::Show(row, "Icon", data.icon == VipRewardRow::Icon::Item);
    if (data.icon == VipRewardRow::Icon::Item) ShowRewardIcon(row, data.item_id);
    ui::Show(row, "icon_expedition", data.icon == VipRewardRow::Icon::Expedition);
    ui::Show(row, "icon_reset", data.icon == VipRewardRow::Icon::Reset);
    ui::SetMarkedText(row, "_dytext_recieve_item", data.text);
  }
}

void ShopManager::PlayAnimeSoundOnce() {
  if (!_anime_first_flg) return;
  // Lowered before playing, so the later frames of the same animation stay silent.
  _anime_first_flg = false;
  AudioManager::PlaySe(RESULT_SE);
}

// The per-frame step: opens windows whose flags were raised, advances the two animations and keeps
// the reset mask in line. Each window flag is lowered before its window opens, so one tap opens it
// once.
void ShopManager::fnc_VipUpdate() {
  if (_vip_comfirm_dialog_view_flg) {
    _vip_comfirm_dialog_view_flg = false;
    fnc_VipComfirmDialogView();
  }
  if (_vip_result_dialog_view_flg) {
    _vip_result_dialog_view_flg = false;
    fnc_VipResultDialogView();
  }
  if (_vip_goods_reset_dialog_view_flg) {
    _vip_goods_reset_dialog_view_flg = false;
    fnc_GoodsResetDialogView();
  }
  if (StepVipAnime(_vip_lvup_anime_view_flg, _vip_anime_vip_lvup_obj.get())) {
    engine::SetShown(_vip_anime_vip_lvup_obj.get(), false);
    // The check for this flag lies further up, so the result window opens in the next pass, when
    // the animation is already hidden.
    _vip_result_dialog_view_flg = true;
    // The back key returns only if no mask is up; otherwise it has to stay off.
    SetBackKey(!_mask_flg);
  }
  // Set again in every pass from the two flags, so code that changes them need not touch the mask
  // object.
  engine::SetShown(_goods_reset_mask_obj.get(), _do_reset_gold_data_flg || _mask_flg);
  if (StepVipAnime(_vip_goods_reset_anime_view_flg, _vip_anime_goods_reset_obj.get())) {
    // The reset dialog stays open under the animation and is closed here through its back-key
    // entry, not just hidden.
    if (_vip_dialog_goods_reset_obj && _vip_dialog_goods_reset_obj->activeSelf()) {
      BackButtonInterfaceClass::InvokeBackButtonFunc(GoldResetClose(this));
    }
    engine::SetShown(_vip_anime_goods_reset_obj.get(), false);
    SetBackKey(!_mask_flg);
  }
}

bool ShopManager::StepVipAnime(bool& playing, engine::SceneObject* anime) {
  if (!playing) return false;
  SetBackKey(false);
  engine::SetShown(anime, true);
  PlayAnimeSoundOnce();
  // The counter starts at 0, so with ANIME_FRAMES at 45 the first 44 calls return false and the
  // 45th ends the animation.
  if (++_anime_frames < ANIME_FRAMES) return false;
  playing = false;
  return true;
}

// --- goods reset -------------------------------------------------------------------------------

void ShopManager::fnc_GoodsResetDialogView() {
  engine::SceneObject* dialog = _vip_dialog_goods_reset_obj.get();
  const auto record = VipState::Record();
  if (!dialog || !record) return;
  // The view is worked out from the VIP record, the held number of item "1" and the price in
  // hearts; the dialog only displays it.
  const GoodsResetView view =
      GoodsReset(VipState::Table(), *record, UserItemHolder::GetInstance()->GetItemNum("1"),
                 _reset_use_heart_num);
  ui::SetText(dialog, "_dytext_before_count", std::to_string(view.before));
  ui::SetText(dialog, "_dytext_after_count", std::to_string(view.after));
  engine::SceneObject* hearts = ui::Child(dialog, "heart_confirm");
  ui::SetText(hearts, "_dytext_heart_before", view.hearts_before);
  ui::SetText(hearts, "_dytext_heart_after", view.hearts_after);
  engine::SetShown(hearts, view.heart_confirm);
  engine::SceneObject* enough = ui::Child(dialog, "_case_enough_heart");
  engine::SceneObject* lack = ui::Child(dialog, "_case_lack_heart");
  // Exactly one of the two cases is visible, and the reset button belongs to the one that offers
  // the reset.
  engine::SetShown(enough, view.offers_reset());
  engine::SetShown(lack, !view.offers_reset());
  if (!view.offers_reset()) ui::SetText(lack, "_dytext_heart_after", view.lack_text);
  engine::ObjRef<ShopManager> self(this);
  ui::OnTap(enough, "btn_reset", [self] {
    if (self) self->StartReset(1, 1);
  });
  // Only the button is wired here; ShowGoldResetConfirmDialog registers the back key, so
  // OpenClosable is not used, which would do both.
  WireClose(dialog, GoldResetClose(this));
  ShowGoldResetConfirmDialog();
}

void ShopManager::ShowGoldResetConfirmDialog() {
  BackButtonInterfaceClass::RegisterBackButtonFunc(GoldResetClose(this));
  engine::SetShown(_vip_dialog_goods_reset_obj.get(), true);
}

void ShopManager::CloseGoldResetConfirmDialog() {
  engine::SetShown(_vip_dialog_goods_reset_obj.get(), false);
}

void ShopManager::StartReset(int list_reset_flg, int anime_flg) {
  // A second request during a running reset is dropped; the routine repeats the check for itself.
  if (_do_reset_gold_data_flg) return;
  StartRoutine(fnc_ResetItemList(list_reset_flg, anime_flg));
}

// Fetches the goods, rebuilds all lists and the VIP panel, and then starts the animation if it is
// wanted. It serves both the paid reset and the reload after an ended sale period;
// `list_reset_flg` tells the server which.
engine::Routine ShopManager::fnc_ResetItemList(int list_reset_flg, int anime_flg) {
  if (_do_reset_gold_data_flg) co_return;
  SetBackKey(false);
  // From here fnc_VipUpdate keeps the reset mask up, until the flag falls at the end.
  _do_reset_gold_data_flg = true;
  const Dict form{{"platform", Common::GetPlatformType()},
                  {"list_reset_flg", list_reset_flg},
                  {"use_heart_num", std::to_string(_reset_use_heart_num)}};
  auto loader = std::make_shared<HttpLoader>();
  loader->Startup();
  loader->AddRequest("scene_item_reset", Common::GetWebServerURL(GET_SHOP_URL), &form);
  loader->StartRequest();
  while (!loader->IsCmpAll()) co_await engine::NextFrame{};
  const Dict* response = loader->GetResponceData("scene_item_reset");
  if (!response) {
    // The request engine has shown its panel; the lists, the mask and the back key are as
    // before the reset.
    _do_reset_gold_data_flg = false;
    SetMaskFlg(false);
    co_return;
  }
  // Rows are removed only once an answer is there, so a failed request leaves the old goods on
  // screen.
  for (auto* parent : {_account_item_list.get(), _nheart_item_list.get(), _gold_item_list.get()}) {
    if (parent) parent->DestroyChildren();
  }
  SetData(*response);
  // The reset answer carries no store prices: the packs take those of the product list held.
  const Value* products = PurchasePlugin::ProductJson();
  // Without a held product list an empty one is applied, and the packs are then left out, as the
  // store lists none of them.
  ApplyProducts(products ? products->AsDict() : Dict());
  SceneAssetLoad();
  // The rows are filled after the loads, so that their pictures are there when they are built.
  co_await WaitForLoads();
  FillLists();
  fnc_VipParamInit();
  // With 0 the flag stays down and StepVipAnime returns at once: no animation and no sound.
  _vip_goods_reset_anime_view_flg = anime_flg != 0;
  _anime_first_flg = true;
  _anime_frames = 0;
  // Both flags must fall for the reset mask to go, as fnc_VipUpdate shows it while either is up.
  _do_reset_gold_data_flg = false;
  SetMaskFlg(false);
}

}  // namespace Shop

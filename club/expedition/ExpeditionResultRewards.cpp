// The expedition result's rewards: their pictures loaded before the screen shows, then an icon
// and count per slot with the reward pop-up.

#include <string>

#include "club/ClubParts.h"
#include "club/expedition/ExpeditionManager.h"
#include "data/expedition/ExditionUserData.h"
#include "data/item/ItemData.h"
#include "data/object/ObjectData.h"
#include "display/icon/ObjectIcon.h"
#include "display/widget/NumericObj.h"
#include "engine/scene/SceneObject.h"
#include "rewards/dialog/ConfirmRewardDetail.h"
#include "ui/control/ButtonAction.h"

namespace Expedition {

namespace {

// Slots count from 1: for 3 the path is "animation_root/animation_item3/item", relative to the
// "Item" area.
std::string RewardSlot(int32_t n) {
  return "animation_root/" + std::string(ExpeditionManager::EXPEDITION_RESULT_ICON_OBJ_BASE_NAME) +
         std::to_string(n) + "/item";
}

}  // namespace

// Keeps _isNowSetup raised until the reward pictures are loaded. The under-way screen's assets,
// the pop-up keys and an earlier result's pictures are released first, so the wait covers only
// what is requested here. Without a record the level counts as 0.
engine::Routine ExpeditionManager::ExpedtionResultSetupCoroutine() {
  _isNowSetup = true;
  const auto assets = GameLib::GameAssetMgr::GetInstance();
  assets->ReleaseAsset(ASSET_CTRL_KEY_NOW);
  assets->ReleaseAsset(ASSET_CTRL_KEY_RESULT);
  _detailKeys.ReleaseAll();
  const int32_t lv = _expeditionUserData ? _expeditionUserData->_expeditionLv : 0;
  for (const auto& [index, reward] :
       ExpeditionRules::getExpeditionRewardDetailData(lv, _expeditionDataMList))
    if (reward->_item_data)
      assets->StartLoadAsset_Item(this, reward->_item_data->_image_id, ASSET_CTRL_KEY_RESULT);
  while (!assets->IsEndLoadAsset(ASSET_CTRL_KEY_RESULT)) co_await engine::NextFrame{};
  _isNowSetup = false;
}

// Fills the slots from the same level and table rows that the setup routine used to load the
// pictures, so that routine has to finish first.
void ExpeditionManager::setResultRewardItemView() {
  engine::SceneObject* area = Club::Find(Screen(2), "Item");
  if (!area) return;
  const int32_t lv = _expeditionUserData ? _expeditionUserData->_expeditionLv : 0;
  const auto rewards = ExpeditionRules::getExpeditionRewardDetailData(lv, _expeditionDataMList);
  if (rewards.empty()) {
    Club::Show(area, "animation_root", false);
    return;
  }
  Club::Show(area, "animation_root", true);
  // Every slot is hidden first, so with fewer rewards than before no old icon stays visible.
  for (int32_t n = 1; n <= ExpeditionRules::EXPEDITION_REWAED_MAX; ++n)
    Club::Show(area, RewardSlot(n), false);
  engine::SceneObject* confirm = gameObject()->Find("confirm_reward");
  engine::ObjRef<ConfirmRewardDetail> detail(confirm ? confirm->GetComponent<ConfirmRewardDetail>()
                                                     : nullptr);
  // Counts the rewards instead of using their index, so gaps in the indices leave no empty slot
  // between icons. A slot missing from the layout still uses up its number, and its reward is not
  // moved to the next one.
  int32_t n = 0;
  for (const auto& [index, reward] : rewards) {
    // The screen has five slots.
    if (++n > ExpeditionRules::EXPEDITION_REWAED_MAX) break;
    engine::SceneObject* slot = Club::Find(area, RewardSlot(n));
    if (!slot) continue;
    // Shown first: the count's places are collected when it wakes.
    slot->SetActive(true);
    engine::SceneObject* icon_obj = Club::Find(slot, "Icon");
    if (auto* icon = icon_obj ? icon_obj->GetComponent<ObjectIcon>() : nullptr)
      icon->SetIcon(ObjectIcon::TYPE::ITEM, ObjectIcon::SIZE::SIZE_120,
                    reward->_item_data ? reward->_item_data->_item_id : reward->_id, 0, 0,
                    ObjectIcon::FRAME::TOUCH);
    engine::SceneObject* number = Club::Find(slot, "number");
    if (auto* numeric = number ? number->GetComponent<NumericObj>() : nullptr) {
      numeric->SetNum(reward->_num);
      // Moves the "by" mark to the place belonging to the number's length: a count of 250 has
      // three digits, so it takes the position of place 3.
      const auto digits = static_cast<int32_t>(std::to_string(reward->_num).size());
      engine::SceneObject* by = number->Find("by");
      if (engine::SceneObject* place = numeric->GetNumObjcet(digits); by && place)
        by->SetLocalPosition(place->localPosition());
    }
    if (auto* button = slot->GetComponent<ButtonAction>()) {
      button->SetDecisionState(ButtonAction::State::NONE);
      // Captures copies, because the button is pressed long after this method's locals are gone.
      // Without the pop-up in the layout, a press does nothing.
      button->SetActionFunction([detail, shown = reward] {
        if (detail) detail->Open(*shown, "", nullptr);
      });
    }
  }
}

}  // namespace Expedition

// The reward folder's template component types.
#include "rewards/RewardsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "shop/ShopComponents.h"

void RegisterRewardsComponents() {
  RegisterShopComponents();
  PITCH_LINK_COMPONENT(ConfirmLoiginBonus);
  PITCH_LINK_COMPONENT(ConfirmRewardDetail);
  PITCH_LINK_COMPONENT(ConfirmSoraReview);
  PITCH_LINK_COMPONENT(PresentBoxOverConfirm);
  PITCH_LINK_COMPONENT(NoticeCodeResult);
}

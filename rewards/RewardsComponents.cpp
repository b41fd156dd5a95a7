// The reward folder's template component types.
#include "rewards/RewardsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "shop/ShopComponents.h"

// Pulls in the shop's component types through their own registration, so the caller of this
// function gets both sets from one call. A new template component type in this folder needs its
// own line in the list below.
void RegisterRewardsComponents() {
  RegisterShopComponents();
  PITCH_LINK_COMPONENT(ConfirmLoiginBonus);
  PITCH_LINK_COMPONENT(ConfirmRewardDetail);
  PITCH_LINK_COMPONENT(ConfirmSoraReview);
  PITCH_LINK_COMPONENT(PresentBoxOverConfirm);
  PITCH_LINK_COMPONENT(NoticeCodeResult);
  PITCH_LINK_COMPONENT(PresentIcon);
  PITCH_LINK_COMPONENT(PresentList);
  PITCH_LINK_COMPONENT(PresentManager);
  PITCH_LINK_COMPONENT(PresentReceived);
  PITCH_LINK_COMPONENT(ConfirmPresentResult);
  PITCH_LINK_COMPONENT(PresentOverConfirm);
  PITCH_LINK_COMPONENT(PresentGetConfirm);
  PITCH_LINK_COMPONENT(LoginBonusVer5Manager);
}

// The shop folder's template component types.
#include "shop/ShopComponents.h"

#include "chara/navi/CharaNaviComponents.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterShopComponents() {
  RegisterCharaNaviComponents();
  PITCH_LINK_COMPONENT(ConfirmVirtualCurrency);
  PITCH_LINK_COMPONENT(VirtualCurrencyManager);
}

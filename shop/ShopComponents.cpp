// The shop folder's template component types.
#include "shop/ShopComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "navi/CharaNaviComponents.h"

namespace Shop {

// Defined inside the namespace so that the bare type names resolve to the shop's own types.
void LinkShopComponents() {
  PITCH_LINK_COMPONENT(ShopSaleUnit);
  PITCH_LINK_COMPONENT(StoreItemList);
  PITCH_LINK_COMPONENT(ConfirmAmount);
  PITCH_LINK_COMPONENT(ConfirmShopError);
  PITCH_LINK_COMPONENT(ConfirmExchange);
  PITCH_LINK_COMPONENT(ShopManager);
}

}  // namespace Shop

// Registers the character navi types through their own function first. A new component in
// namespace Shop belongs in LinkShopComponents, a global one in this list.
void RegisterShopComponents() {
  RegisterCharaNaviComponents();
  PITCH_LINK_COMPONENT(ConfirmVirtualCurrency);
  PITCH_LINK_COMPONENT(VirtualCurrencyManager);
  Shop::LinkShopComponents();
  PITCH_LINK_COMPONENT(MedalExchangeRow);
  PITCH_LINK_COMPONENT(MedalExchangeDialog);
  PITCH_LINK_COMPONENT(MedalExchangeDetail);
  PITCH_LINK_COMPONENT(MedalExchangeManager);
}

// The scout menus' template component types.
#include "scout/menu/ScoutMenuComponents.h"

#include "shop/ShopComponents.h"

void RegisterScoutMenuComponents() {
  RegisterShopComponents();
}

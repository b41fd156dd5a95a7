// The scout menus' template component types.
#include "scout/menu/ScoutMenuComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "shop/ShopComponents.h"

namespace Gacha {

// These calls name their types unqualified, so they sit inside `Gacha`, where `ConfirmGacha` and
// `ConfirmBoxReset` live.
static void LinkConfirmComponents() {
  PITCH_LINK_COMPONENT(ConfirmGacha);
  PITCH_LINK_COMPONENT(ConfirmBoxReset);
  PITCH_LINK_COMPONENT(ConfirmLuneReset);
  PITCH_LINK_COMPONENT(GachaUnit);
  PITCH_LINK_COMPONENT(GachaUnitLune);
  PITCH_LINK_COMPONENT(GachaThumbnail);
  PITCH_LINK_COMPONENT(GachaFlick);
}

}  // namespace Gacha

// Links the shop's components first, then the global types, then the `Gacha` ones through the
// helper above.
void RegisterScoutMenuComponents() {
  RegisterShopComponents();
  PITCH_LINK_COMPONENT(CanvasItemNum);
  PITCH_LINK_COMPONENT(CanvasNovaHeartNum);
  PITCH_LINK_COMPONENT(CanvasUserNovaHeartDialog);
  PITCH_LINK_COMPONENT(GachaVer5PlayDialog);
  PITCH_LINK_COMPONENT(RarityDialog);
  PITCH_LINK_COMPONENT(ScoutOnceMore);
  Gacha::LinkConfirmComponents();
}
